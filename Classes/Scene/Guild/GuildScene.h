#pragma once

#include "Prelude.h"

class GuildBuildLayer;
class GuildDungeonListLayer;
class GuildLayer;
class GuildLeagueLayer;
class GuildNewLayer;
class GuildShopLayer;

/// The guild screen. It shows one of its full-screen layers at a time; each is made on first use and then kept.
class GuildScene : public Scene {
public:
    /// With `needRefresh` the home fetches the guild's details on entering; without, it shows what is stored.
    static GuildScene* scene(bool needRefresh);

    /// Starts on the home for a member, else on the no-guild screen.
    void updateLayer(bool needRefresh);

    void viewGuildLayer();
    /// The home, with the guild dungeon's entry open over it.
    void viewGuildLayerAndShowDungeon();
    void viewGuildNewLayer();
    void viewGuildBuildLayer();
    void activateGuildShopLayer();
    void activateGuildDungeonListLayer(int topDungeonId);
    void activateGuildLeagueLayer();

    GuildLayer* getGuildLayer();
    GuildNewLayer* getGuildNewLayer();
    GuildBuildLayer* getGuildBuildLayer();
    GuildShopLayer* getGuildShopLayer();
    GuildDungeonListLayer* getGuildDungeonListLayer();
    GuildLeagueLayer* getGuildLeagueLayer();

    // These only read and write the kept layers; they make nothing.
    GuildShopLayer* getGuildShopLayer() const { return m_shop; }
    void setGuildShopLayer(GuildShopLayer* layer) { m_shop = layer; }
    GuildDungeonListLayer* getGuildDungeonListLayer() const { return m_dungeonList; }
    void setGuildDungeonListLayer(GuildDungeonListLayer* layer) { m_dungeonList = layer; }
    GuildLeagueLayer* getGuildLeagueLayer() const { return m_league; }
    void setGuildLeagueLayer(GuildLeagueLayer* layer) { m_league = layer; }

private:
    template <class Screen>
    Screen* host(Screen*& slot, int z = 0);
    /// Shows the layer in place of the current one.
    void switchTo(Node* layer, bool takesTouches = true);

    Node* m_current = nullptr;
    GuildLayer* m_home = nullptr;
    GuildNewLayer* m_noGuild = nullptr;
    GuildBuildLayer* m_buildings = nullptr;
    GuildShopLayer* m_shop = nullptr;
    GuildDungeonListLayer* m_dungeonList = nullptr;
    GuildLeagueLayer* m_league = nullptr;
};
