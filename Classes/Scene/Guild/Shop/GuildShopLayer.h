#pragma once

#include "Model/Fwd.h"
#include "Scene/Guild/GuildScreen.h"

class GuildShopCommitLayer;
class Reply;
class TabView;

/// The guild's shop, which sells for guild money.
class GuildShopLayer : public GuildScreen {
public:
    GuildShopLayer();

    /// Fetches the stock.
    void initData();
    void updateInfo();
    /// Empties the stock and the player's purchases, which `takeStock` fills.
    void clearSet();
    /// Each of the two is replaced if the reply has any.
    void takeStock(const Reply& reply);
    /// Goes after the goods already there.
    void setShopInfo(GuildShopInfo* entry);
    /// Kept under its item id.
    void setShopRecord(GuildShopRecord* record);
    void activateGuildShopCommitLayer(GuildShopInfo* entry, GuildShopRecord* purchases);
    /// Every frame: the time to the next restock at 18:00.
    void updateCountDown(float dt);

    void setTouchEnabled(bool enabled) override;
    void onEnter() override;
    void onExit() override;

private:
    /// The network alert, without a re-send.
    static void apiFailed();
    void addCounters();
    void addRestockClock();
    void addShelves();
    GuildShopRecord* purchasesOf(int goodsId) const;
    void getShopSuccessed(const char* body);
    void onClickShowDetail(Node* item);
    void onClickReturn() { returnGuild(); }

    std::vector<Ref<GuildShopInfo>> m_stock;
    /// By goods id.
    std::map<int, Ref<GuildShopRecord>> m_purchases;
    Label* m_money = nullptr;
    Label* m_restockClock = nullptr;
    TabView* m_shelves = nullptr;
    GuildShopCommitLayer* m_confirmation = nullptr;
};
