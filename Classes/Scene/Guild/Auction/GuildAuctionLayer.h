#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class GuildAuctionDetailLayer;
class EquipmentTipsPanel;
class GuildDungeonListLayer;
class IconTips;
class ItemTips;
class TableView;

/// The drops of one guild boss, for which the members bid DKP.
class GuildAuctionLayer : public DialogLayer {
public:
    explicit GuildAuctionLayer(GuildDungeonListLayer* list);
    /// The dungeon list, whose top bar a bid refreshes.
    void setGuildDungeonListLayer(GuildDungeonListLayer* list);

    void setInfo(int bossId) { m_bossId = bossId; }
    /// Null once the list has gone.
    GuildDungeonListLayer* getGuildDungeonListLayer() const { return m_list.get(); }
    /// Fetches the boss's lots.
    void onactivatedEnd() override;

    /// Replaces the lot of the same id; the flag keeps the list where it was scrolled to.
    void updateGuildAuction(GuildAuction* lot, bool keepOffset);
    /// The bid popup, made on first use.
    GuildAuctionDetailLayer* getGuildAuctionDetailLayer();
    /// The lots' tooltips, made on first use.
    EquipmentTipsPanel* getEquipmentTipsPanel();
    ItemTips* getItemTips();
    void showAuctionDetail(GuildAuction* lot);
    void hideTips();
    /// Closes, and leaves for the no-guild screen.
    void leaveGuild();

private:
    /// The network alert, without a re-send.
    static void apiFailed();
    Node* makeCell(int index);
    void getAuctionListSuccess(const char* body);
    void setCountDown(int latestStart);
    void countDown();
    void rowTouched(int index);
    void placeTips(Node* tip, const Node& row);

    Weak<GuildDungeonListLayer> m_list;
    int m_bossId = 0;
    int m_endTime = 0;
    std::vector<Ref<GuildAuction>> m_lots;
    Node* m_timeCaption;
    Label* m_timeLeft;
    TableView* m_table;
    IconTips* m_tips;
    GuildAuctionDetailLayer* m_bidding = nullptr;
};
