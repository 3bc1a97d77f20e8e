/*
 * Sets up the shared medal shop for the arena and adds a countdown to the daily reset. The arena's
 * stores, requests and pictures go to the base class in one Mode record, and the restock is
 * described in the same way. updateInfo starts the countdown, which then runs each frame and stops
 * itself when the shop state is gone.
 */
#include "Scene/Arena/CompaignShopLayer.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Mode/ArenaRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/CountDown.h"

namespace {

constexpr int kRestocksPerDay = 5;

// No player record gives an empty optional, which differs from a balance of 0 medals.
std::optional<int> medals() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    return player ? std::optional(player->getReputation()) : std::nullopt;
}

MedalShopLayer::Mode arenaShop() {
    return {.look = {.title = "compaign_label_shop.png",
                     .pricePlate = "compaign_medal_bg.png",
                     .centredCorners = true,
                     .purchaseOrnament = false},
            .medalIcon = "icon_medal.png",
            .balance = medals,
            .shop = [] { return playerData()->getPlayerCompaignShop(); },
            .goods = [](int id) { return masterData()->getCompaignShopList(id); },
            .buy = WebApi::compaignBuyItem,
            .store = [](const Reply& reply) { reply.store(keys::playerCompaignShop, keys::playerInfo.withNotices()); }};
}

}  // namespace

CompaignShopLayer::CompaignShopLayer() : MedalShopLayer(arenaShop()) {
    ui::aplSprite(panel(), "image/npc/npc514", {100, 18}).anchor(Anchor::bottom);
    ui::bitmapLabel(panel(), tr("STRING_DUNGEON_TIPS_2"), {480, 45}).color(GAME_DEFAULT_CONTENT_COLOR_1);
    m_countDown = ui::bitmapLabel(panel(), "00:00:00", {580, 45});
    // The price is read from the shop state whenever it is asked for, so it follows a state stored
    // after a restock.
    addRestock({.button = "compaign_btn_refresh.png",
                .level = 1,
                .limit = kRestocksPerDay,
                .price = [] { return playerData()->getPlayerCompaignShop()->getCostMedal(); },
                .send = WebApi::compaignReset});
}

void CompaignShopLayer::updateInfo() {
    MedalShopLayer::updateInfo();
    // Without a shop state the countdown is left as it is.
    if (!getShop()) return;
    // The old schedule is dropped before a new one starts, so repeated updates leave a single
    // timer. The direct call sets the text at once, without waiting for the next frame.
    unschedule(&CompaignShopLayer::updateCountDown);
    updateCountDown(0);
    schedule(&CompaignShopLayer::updateCountDown);
}

void CompaignShopLayer::updateCountDown(float) {
    // The callback removes itself here; a later updateInfo with a shop state starts it again.
    if (!getShop()) {
        m_countDown->setText("--:--:--");
        return unschedule(&CompaignShopLayer::updateCountDown);
    }
    m_countDown->setText(Util::getFormatTimeStr(ui::secondsUntilDailyReset()));
}
