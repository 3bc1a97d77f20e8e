#pragma once

#include "AI/Controller/BaseBattleEntity.h"

/// The battle in which the player watches how much damage each hero deals. It never ends and drops nobody.
class StatisticsBattleEntity : public BaseBattleEntity {
public:
    static StatisticsBattleEntity* create(Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters);
    StatisticsBattleEntity(Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters);
    // The screen, by the name of this mode.
    template <class Layer>
    void setStatisticsLayer(Layer* layer) {
        setBattleLayer(layer);
    }
    Node* getStatisticsLayer() const { return getBattleLayer(); }

protected:
    void sweepFallen() override {}
    BattleResult checkBattleResult() override { return BattleResult::running; }
};
