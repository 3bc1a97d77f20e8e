#pragma once

#include "Scene/Guild/Buildings/GuildBuilding.h"
#include "Scene/Guild/GuildScreen.h"

class GuildBuildBaseItem;
class GuildInvestCommitLayer;
class GuildInvestLayer;

/// The guild's four buildings, in which members invest.
class GuildBuildLayer : public GuildScreen {
public:
    GuildBuildLayer();

    void updateInfo();
    /// Offers the ways to invest, unless the player has invested in that building already.
    void viewInvestLayer(GUILD_BUILD_TYPE type);
    void viewInvestCommitLayer(GUILD_BUILD_TYPE type, int investId);

    GuildInvestLayer* getGuildInvestLayer();
    GuildInvestCommitLayer* getGuildInvestCommitLayer();

private:
    std::vector<GuildBuildBaseItem*> m_cards;
    GuildInvestLayer* m_options = nullptr;
    GuildInvestCommitLayer* m_confirmation = nullptr;
};
