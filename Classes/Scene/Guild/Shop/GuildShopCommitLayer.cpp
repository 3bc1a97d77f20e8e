/*
 * Runs a guild shop purchase from the dialog to the stored result. `updateInfo` hands `buy` to the
 * base dialog, `buy` checks what can be known locally before it sends the request, and the reply
 * updates the shop screen and the store, tells the listeners and closes the dialog.
 */
#include "Scene/Guild/Shop/GuildShopCommitLayer.h"

#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildShopRecords.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/Shop/GuildShopLayer.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Checks.h"

GuildShopCommitLayer::GuildShopCommitLayer(GuildShopLayer* screen)
    : SlotShopCommitLayer({.title = "", .pricePlate = "count_bg.png", .priceBesideIcon = false}), m_screen(screen) {}

void GuildShopCommitLayer::updateInfo(GuildShopInfo* entry, GuildShopRecord* purchases) {
    if (!entry) return;
    m_entry = entry;
    m_purchases = purchases;
    const GuildShopItem* goods = masterData()->getGuildShopItem(entry->getItemId());
    if (!goods) return;
    // The callback is handed over only after the entry is set and its goods are found, so `buy`
    // can use `m_entry` without a null check.
    SlotShopCommitLayer::updateInfo({.itemId = goods->getItemId(),
                                     .count = goods->getCount(),
                                     .price = goods->getCoin(),
                                     .currencyIcon = guild::kCoinPicture},
                                    [this] { buy(); });
}

void GuildShopCommitLayer::setGuildShopLayer(GuildShopLayer* screen) {
    m_screen = screen;
}

// The checks go from stock to limit, purse and bag, and the first that fails ends the purchase
// before a request is sent.
void GuildShopCommitLayer::buy() {
    if (!ui::require(m_entry->getStockCount() >= 1, "STRING_GUILD_SHOP_TIP5")) return;
    const GuildShopItem* goods = masterData()->getGuildShopItem(m_entry->getItemId());
    if (!goods) return;
    // With a limit of 5, the sixth purchase stops here. No purchase record means nothing bought
    // yet, so the limit is not checked.
    if (m_purchases && m_purchases->getBuyCount() >= goods->getLimitCount()) return ui::tip("STRING_GUILD_SHOP_TIP4");
    if (!playerData()->getPlayerGuildInfo()) return;
    // The bag is looked at only if the money is enough, so a player short of both hears about the
    // money first.
    if (!ui::require(guild::ownMoney() >= goods->getCoin(), "STRING_GUILD_SHOP_TIP6") || !ui::requireBagRoom()) return;
    WebApi::guildShopBuyItem(m_entry->getItemId(),
                             {this, &GuildShopCommitLayer::buyItemSuccessed, &GuildShopCommitLayer::apiFailed});
}

void GuildShopCommitLayer::buyItemSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Goods the server no longer has end in a tip; nothing is stored and the dialog stays open.
    if (reply->has("notexist")) return ui::tip("STRING_GUILD_BUILD_TIPS_6");

    // The dialog can be without a screen, and the purchase is still stored and announced then.
    if (m_screen) {
        m_screen->clearSet();
        m_screen->takeStock(*reply);
    }
    reply->store(keys::playerGuildInfo, keys::playerInfo.withNotices(), keys::playerItem.withNotices(),
                 keys::playerBagItemArray, keys::annexArray);
    // Posted after the store is filled, so that listeners who read it on this notice find the new
    // amounts.
    Notifications::post(Topic::kUpdateGuildShopInfo);
    deactivate();
}

void GuildShopCommitLayer::apiFailed() {
    Reply::failed();
}
