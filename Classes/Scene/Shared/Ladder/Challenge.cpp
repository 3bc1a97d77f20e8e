#include "Scene/Shared/Ladder/Challenge.h"

#include "Manager/ResourceManager.h"
#include "Model/Hero/PlayerHero.h"
#include "Widget/Overlay/TipsLayer.h"

std::optional<Reply> acceptSearchReply(const char* body) {
    const auto envelope = JsonValue::tryParse(body);
    if (!envelope) TipsLayer::TipsOn(body);
    if (!envelope || envelope->isNull()) return std::nullopt;
    return Reply::accept(body, {.encrypted = false});
}

void checkHeroResources(std::initializer_list<std::vector<PlayerHero*>> teams, std::function<void()> onReady,
                        std::function<void()> onFailed) {
    ResourceManager::Ids models;
    ResourceManager::Ids skills;
    for (const auto& team : teams) {
        for (const PlayerHero* hero : team) {
            if (!hero) continue;
            models.insert(hero->getModelId());
            for (int slot = 1; slot <= PlayerHero::kSkillSlots; ++slot) skills.insert(hero->getSkillId(slot));
        }
    }
    skills.erase(0);
    ResourceManager::sharedInstance()->checkGameResource(models, skills, {}, std::move(onReady), std::move(onFailed));
}
