#pragma once

#include "Scene/Battle/TwoTeams/TwoTeamBattleLayer.h"

/// The screen of a fight on the expedition.
class ExpeditionBattleScene : public Scene {
public:
    static Scene* scene(ExpeditionBattleEntity* battle, int expeditionId);
};

/// Both sides start with the health that earlier fights have left them, and the report says what this one leaves.
class ExpeditionBattleLayer : public TwoTeamBattleLayer {
public:
    /// By hero id, in ten-thousandths of the full health.
    using BloodMap = std::map<int, int>;

    ExpeditionBattleLayer(ExpeditionBattleEntity* battle, int expeditionId);

    State getExpeditionBattleState() const { return getCompaignBattleState(); }
    void setExpeditionId(int expeditionId) { m_expeditionId = expeditionId; }
    /// The battle has been left; the switch to the expedition has been asked for.
    void ExpeditionRetun() { markLeft(); }

    /// Takes both sides' health from their icons.
    void updateBloodMap();
    /// What was reported of the player's heroes, and of the opponent's.
    BloodMap getCurrentHeroBloodMap() const { return m_currentBlood; }
    BloodMap getOpponentHeroBloodMap() const { return m_opponentBlood; }
    /// Leaves without asking.
    void backClicked() override;

private:
    ExpeditionBattleMenuLayer* hud() const;
    HeroBattleIcon* makeHeroIcon(BattleSide side, const PlayerHero& hero) const override;
    int carriedBlood(BattleSide side, int heroId) const;
    BloodMap bloodMapOf(BattleSide side) const;
    void reportEnd(bool won) override;
    void endBattleSuccessed(const char* body);

    int m_expeditionId;
    BloodMap m_currentBlood;
    BloodMap m_opponentBlood;
};
