#pragma once

#include "Scene/Battle/TwoTeams/TwoTeamBattleLayer.h"

/// The screen of a fight in the guild campaign.
class GuildCompaignBattleScene : public Scene {
public:
    static Scene* scene(GuildCompaignBattleEntity* battle, int oppServerId);
};

/// Reports the outcome, and shows it with the points that it has won or cost.
class GuildCompaignBattleLayer : public TwoTeamBattleLayer {
public:
    /// The fight needs nothing of the opponent's server, which the loading screen hands on.
    GuildCompaignBattleLayer(GuildCompaignBattleEntity* battle, int oppServerId);

private:
    void reportEnd(bool won) override;
    void endBattleSuccessed(const char* body);

    int m_oppServerId;
};
