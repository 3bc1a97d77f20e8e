#pragma once

#include "AI/Controller/BaseBattleEntity.h"

/// Monsters lie in wait on the map. Won as soon as no boss is in the game; lost with the last hero.
class BossBattleEntity : public BaseBattleEntity {
protected:
    BossBattleEntity(Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters);

    BattleResult checkBattleResult() override;
    void onBattleOver(BattleResult result) override;
};
