#pragma once

#include "Model/Fwd.h"
#include "Scene/Battle/TwoTeams/TwoTeamResultLayer.h"

class TeamCompaignBattleLayer;

/// The result of a round. It brings on the next one when its button is pressed, or after five seconds.
class TeamCompaignRoundLayer : public BattleResultLayer {
public:
    static void RoundSuccess(TeamCompaignBattleLayer* battle);
    static void RoundFail(TeamCompaignBattleLayer* battle);

    TeamCompaignRoundLayer(TeamCompaignBattleLayer* battle, bool won);

private:
    void countDown();
    void nextTouched();
    void beginNextRound();

    Weak<TeamCompaignBattleLayer> m_battle;
    Label* m_clock;
    int m_secondsLeft = 5;
};

/// The result of a match: the player's grade with its rewards, and what the match has brought.
class TeamCompaignResultLayer : public TwoTeamResultLayer {
public:
    /// The result of a round, which is a `TeamCompaignRoundLayer`.
    static void RoundSuccess(TeamCompaignBattleLayer* battle) { TeamCompaignRoundLayer::RoundSuccess(battle); }
    static void RoundFail(TeamCompaignBattleLayer* battle) { TeamCompaignRoundLayer::RoundFail(battle); }

    static void TeamCompaignResultSucceedOn(TwoTeamBattleLayer* battle, int scoreChange);
    static void TeamCompaignResultFailOn(TwoTeamBattleLayer* battle, int scoreChange);

    TeamCompaignResultLayer(TwoTeamBattleLayer* battle, bool won, int scoreChange);

private:
    void addGrade();
    void addGain(bool won, int scoreChange);
    /// Up to two pictures, `step` apart, each with its count `countOffset` to its right.
    void addRewards(const TwoGoodsReward* reward, Vec2 first, float step, float countOffset);

    Sprite* m_panel;
};
