#pragma once

#include "AI/Controller/BaseBattleEntity.h"

/// The battle in which the player watches how much damage each hero deals. It never ends and drops nobody.
class StatisticsBattleEntity : public BaseBattleEntity {
public:
    static StatisticsBattleEntity* create(Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters);
    StatisticsBattleEntity(Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters);
    template <class Layer>
    void setStatisticsLayer(Layer* layer) {
        setBattleLayer(layer);
    }

protected:
    void sweepFallen() override {}
    BattleResult checkBattleResult() override { return BattleResult::running; }
};
