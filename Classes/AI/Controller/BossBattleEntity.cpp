/*
 * Decides boss battles by testing for heroes first, so losing the last hero counts as defeat even
 * if no boss is left, and then brings the living fighters to rest.
 */
#include "AI/Controller/BossBattleEntity.h"

#include "AI/Entity/MonsterEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"

BossBattleEntity::BossBattleEntity(Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters)
    : BaseBattleEntity(map, heroes, monsters, nullptr, {.deaths = false}) {}

BattleResult BossBattleEntity::checkBattleResult() {
    if (!hasHeroes()) return announce(BattleResult::lost);
    const auto isLivingBoss = [](const MonsterEntity* monster) { return monster->isBoss() && !monster->isOutOfGame(); };
    // With no boss in the team at all, the battle counts as won.
    const bool bossLives = std::ranges::any_of(getMonsterTeamEntity()->getMonsterEntityArray(), isLivingBoss);
    return bossLives ? BattleResult::running : BattleResult::won;
}

void BossBattleEntity::onBattleOver(BattleResult result) {
    if (result == BattleResult::won) restHeroes(Whom::living);
    restMonsters(Whom::living);
}
