/*
 * Prepares a battle against another player: it opens the search reply, turns hero ids into the
 * player's own heroes, sums their power and has their resources fetched. The two hero helpers
 * share one lookup, so an id that names no hero adds nothing to the power either.
 */
#include "Scene/Shared/Ladder/Challenge.h"

#include "Manager/Resources/BattleNeeds.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Util/Saturated.h"
#include "Web/Network/ReplyWatch.h"
#include "Widget/Overlay/TipsLayer.h"

std::optional<Reply> acceptSearchReply(const char* body) {
    const auto envelope = JsonValue::tryParse(body);
    if (!envelope) TipsLayer::TipsOn(body);
    if (!envelope || envelope->isNull()) return std::nullopt;
    // JSON of another kind than an object carries no code of 1: a refusal, which leaves the player where they are.
    if (!envelope->isObject()) {
        ReplyWatch::judge(ReplyWatch::Verdict::refused);
        ResultManager::sharedInstance()->handle((*envelope)["code"].asInt(), (*envelope)["msg"].asString());
        return std::nullopt;
    }
    // The body is parsed a second time here, with the clock left alone, so that a refused reply
    // cannot move it; the next line sets the time once the reply is accepted.
    auto reply = Reply::accept(body, {.encrypted = false, .setsClock = false});
    if (reply) playerData()->setAdjustTime((*envelope)["currentTime"].asTime());
    return reply;
}

void checkHeroResources(std::initializer_list<std::vector<PlayerHero*>> teams, std::function<void()> onReady,
                        std::function<void()> onFailed) {
    BattleNeeds needs;
    for (const auto& team : teams) needs.addHeroes(team);
    needs.fetch(std::move(onReady), std::move(onFailed));
}

std::vector<PlayerHero*> ownedHeroes(const std::vector<int>& heroIds) {
    std::vector<PlayerHero*> heroes;
    for (const int id : heroIds) {
        if (PlayerHero* hero = playerData()->getPlayerHeroById(id)) heroes.push_back(hero);
    }
    return heroes;
}

int teamPower(const std::vector<int>& heroIds) {
    int power = 0;
    // The saturated sum keeps a very large team from overflowing `int`.
    for (PlayerHero* hero : ownedHeroes(heroIds)) power = saturated::sum(power, hero->getBattleCount());
    return power;
}
