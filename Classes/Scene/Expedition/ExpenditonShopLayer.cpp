/*
 * Sets up the expedition's medal shop by handing its look, data sources and server calls to
 * MedalShopLayer, which runs it. The restock button is added on top, with its own limit and price.
 */
#include "Scene/Expedition/ExpenditonShopLayer.h"

#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Mode/ExpeditionRecords.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kRestockLimit = 3;

std::optional<int> medals() {
    const PlayerExpeditionInfo* info = playerData()->getPlayerExpeditionInfo();
    // Nothing, rather than 0, tells an unknown balance from an empty one.
    return info ? std::optional(info->getMedal()) : std::nullopt;
}

// Balance, shop and goods are functions, not values, so each call reads the store afresh and sees
// what the last reply put there.
MedalShopLayer::Mode expeditionShop() {
    return {.look = {.title = "expedition_are_title_.png",
                     .pricePlate = "expedition_are_bg.png",
                     .level = 10,
                     .purchaseLevel = 20,
                     .ownedKey = "STRING_Expenditon_SHOP_TIPS_1",
                     .centredCorners = true,
                     .purchaseOrnament = false},
            .medalIcon = "expediton_are_medal.png",
            .balance = medals,
            .shop = [] { return playerData()->getPlayerExpenditionShop(); },
            .goods = [](int id) { return masterData()->getExpenditionShopList(id); },
            .buy = WebApi::expeditionBuyItem,
            .store = [](const Reply& reply) { reply.store(keys::playerExpeditionShop, keys::playerExpeditionInfo); }};
}

}  // namespace

ExpenditonShopLayer::ExpenditonShopLayer() : MedalShopLayer(expeditionShop()) {
    ui::aplSprite(panel(), "image/npc/npc527", {100, 18}).anchor(Anchor::bottom);
    ui::sprite(panel(), "expedition_are_time.png", {550, 45});
    // The price too is read when it is asked for, and needs the shop to be stored by then.
    addRestock({.button = "expedition_btn_refesh.png",
                .level = 30,
                .limit = kRestockLimit,
                .usedUpKey = "STRING_EXPEDITION_TIP_5",
                .price = [] { return playerData()->getPlayerExpenditionShop()->getCostMedal(); },
                .send = WebApi::expeditionReset});
}
