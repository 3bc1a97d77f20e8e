#pragma once

#include "Model/Fwd.h"
#include "Scene/Guild/GuildScreen.h"
#include "Scene/Guild/GuildWidgets.h"

class GuildAuctionLayer;
class GuildDropLayer;
class GuildRecordLayer;

/// The bosses of one chapter of the guild dungeon, with the health that the guild has left them.
class GuildDungeonListLayer : public GuildScreen {
public:
    /// Of the table and of the menus in its rows.
    static constexpr int kTablePriority = -202;

    GuildDungeonListLayer();

    void setTopDungeonId(int topDungeonId) { m_topDungeonId = topDungeonId; }
    /// Lists the chapter's bosses and fetches their states.
    void updateInfo();
    /// Redraws the player's DKP and fights left.
    void updateTopInfo();

    void activateGuildAuctionLayer(int bossId);
    void activateGuildDropLayer(GuildDungeon* dungeon);
    /// The damage records are made anew for each opening.
    void activateGuildRecordLayer();
    void deactivateGuildRecordLayer();

private:
    /// The network alert, without a re-send.
    static void apiFailed();
    void addTopBar();
    void addButtons();
    void addTable();
    Node* makeCell(int index);
    PlayerGuildDungeonInfo* stateOf(const GuildDungeon& dungeon) const;
    void getBossInfoSuccess(const char* body);
    void onClickHurt();
    void onClickReturn();

    int m_topDungeonId = 0;
    std::vector<Ref<GuildDungeon>> m_dungeons;
    /// By boss id.
    std::map<int, Ref<PlayerGuildDungeonInfo>> m_states;
    guild::Counter m_dkp{};
    Label* m_fightsLeft = nullptr;
    Sprite* m_title = nullptr;
    TableView* m_table = nullptr;

    GuildAuctionLayer* m_auction = nullptr;
    // Children of the scene.
    GuildDropLayer* m_drops = nullptr;
    GuildRecordLayer* m_records = nullptr;
};
