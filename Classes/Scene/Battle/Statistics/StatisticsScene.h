#pragma once

#include "Scene/Battle/Field/OneTeamBattleLayer.h"
#include "Scene/Battle/Hud/OneTeamMenuLayer.h"
#include "Scene/Battle/Statistics/DamageMeter.h"

class StatisticsBattleEntity;

/// The screen of the training fight against dummies, which shows how much damage each hero deals.
class StatisticsScene : public Scene {
public:
    static Scene* scene(StatisticsBattleEntity* battle);
};

/// Steps the training fight, which has no opening, no end and a camera that stands still.
class StatisticsLayer : public OneTeamBattleLayer {
public:
    explicit StatisticsLayer(StatisticsBattleEntity* battle);
    void setStatisticsMenuLayer(OneTeamMenuLayer* hud) { setMenuLayer(hud); }

    bool isFighting() const override { return true; }
    /// The fight has the one state, 1, from start to end.
    int getStatisticsBattleState() const { return 1; }
    void addBattleCount(int heroId, int damage) override;
    void update(float dt) override { battle()->updateGame(dt); }
    void back() { leaveTo(SceneIdentifier::hub); }
    /// Does nothing: the quit button leaves by itself.
    void statisticeRetun() {}

private:
    void updateMapPosition(float, bool) override {}
};

/// The display of the training fight, with each hero's damage a second beside its card.
class StatisticsMenuLayer : public OneTeamMenuLayer {
public:
    static StatisticsMenuLayer* createWithBattleLayer(StatisticsLayer* layer);
    explicit StatisticsMenuLayer(StatisticsLayer* layer);

    void addBattleCount(int heroId, int damage);
    /// The quit button, which asks nothing: back to the town.
    void returnTouched();

private:
    void addHeroCards();
    void updateRates();

    Weak<StatisticsLayer> m_layer;

    /// Both by hero id. A hero gets its meter with its first blow.
    std::map<int, DamageMeter> m_meters;
    std::map<int, Label*> m_rateLabels;
};
