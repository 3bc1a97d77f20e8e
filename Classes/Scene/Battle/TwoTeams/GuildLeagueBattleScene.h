#pragma once

#include "Scene/Battle/TwoTeams/TwoTeamBattleLayer.h"

/// The screen of a plunder fight in the guild league.
class GuildLeagueBattleScene : public Scene {
public:
    static Scene* scene(GuildLeagueBattleEntity* battle);
};

/// Sends the outcome over the league's socket, and shows it without waiting for an answer. To quit is to lose.
class GuildLeagueBattleLayer : public TwoTeamBattleLayer {
public:
    explicit GuildLeagueBattleLayer(GuildLeagueBattleEntity* battle);

    State getGuildLeagueBattleState() const { return getCompaignBattleState(); }
    /// The battle has been left; the switch to the guild screen has been asked for.
    void GuildLeagueRetun() { markLeft(); }

private:
    bool endsBeforeReport(bool) const override { return true; }
    void reportEnd(bool won) override;
    void compaignReturn() override;
};
