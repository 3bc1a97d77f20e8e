#pragma once

#include "Scene/Battle/TwoTeams/TwoTeamBattleLayer.h"

/// The screen of a match in the team campaign.
class TeamCompaignBattleScene : public Scene {
public:
    static Scene* scene(TeamCompaignBattleEntity* battle, int oppServerId);
};

/// Plays rounds until a side has won two, each after its banner and before its result, and reports the match.
class TeamCompaignBattleLayer : public TwoTeamBattleLayer {
public:
    /// The match needs nothing of the opponent's server, which the loading screen hands on.
    TeamCompaignBattleLayer(TeamCompaignBattleEntity* match, int oppServerId);

    /// Lets the next round open as soon as its teams are there.
    void resetDelay() { skipIntroWait(); }
    /// Brings on the teams of the next round.
    void showSwithLayer();

private:
    void handleTimeShow() override;
    void onTimeUp() override;
    void onRoundOver() override;
    // The battle counts a round won as it answers, which would score a round that the time-out then loses.
    bool stepsIntoTimeUp() const override { return false; }
    void showScore();
    void reportEnd(bool won) override;
    void endBattleSuccessed(const char* body);

    TeamCompaignBattleEntity* m_match;  // owned by the base
    int m_oppServerId;
    /// Those of rounds 1 to 3; each shows only just before its round begins.
    std::array<Sprite*, 3> m_roundBanners{};
};
