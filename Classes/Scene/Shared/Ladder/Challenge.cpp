#include "Scene/Shared/Ladder/Challenge.h"

#include "Manager/BattleNeeds.h"
#include "Widget/Overlay/TipsLayer.h"

std::optional<Reply> acceptSearchReply(const char* body) {
    const auto envelope = JsonValue::tryParse(body);
    if (!envelope) TipsLayer::TipsOn(body);
    if (!envelope || envelope->isNull()) return std::nullopt;
    return Reply::accept(body, {.encrypted = false});
}

void checkHeroResources(std::initializer_list<std::vector<PlayerHero*>> teams, std::function<void()> onReady,
                        std::function<void()> onFailed) {
    BattleNeeds needs;
    for (const auto& team : teams) needs.addHeroes(team);
    needs.fetch(std::move(onReady), std::move(onFailed));
}
