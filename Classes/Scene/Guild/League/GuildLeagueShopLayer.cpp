/*
 * Sets up the general medal shop for league money: a table of pictures, texts and callbacks goes
 * to the base class, which runs the shelves and the purchase. The callbacks read the balance and
 * the shop from the store when they are called, and a purchase reply is written back there.
 */
#include "Scene/Guild/League/GuildLeagueShopLayer.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Scene/Guild/League/GuildLeagueLayer.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

// Nothing is returned while the store has no league record, which keeps an unknown balance apart
// from a balance of 0.
std::optional<int> leagueMoney() {
    const PlayerGuildLeagueInfo* purse = playerData()->getPlayerGuildLeagueInfo();
    return purse ? std::optional(purse->getLeagueMoney()) : std::nullopt;
}

// The shop and the purse are taken from the same reply, so the goods and the money change
// together.
void storePurchaseReply(const Reply& reply) {
    // This one reply spells the key without its "d".
    reply.store(keys::playerLeagueShop, keys::playerGuildLeagueInfo.named("playerGuilLeagueInfo"));
}

// The shop is fetched anew at each call instead of being captured, since a purchase reply stores
// new data and a kept pointer could be out of date.
MedalShopLayer::Mode leagueShop() {
    return {.look = {.title = "guild_league_label_shop.png",
                     .pricePlate = "guild_league_are_bg.png",
                     .level = 10,
                     .purchaseLevel = 20,
                     .ownedKey = "STRING_Expenditon_SHOP_TIPS_1",
                     .cellNameSize = 16,
                     .nameSize = 18,
                     .descriptionSize = 16,
                     .cellPlaysOpenSound = true,
                     .emptySlotsAct = true,
                     .bareFrame = true,
                     .purchaseOrnament = false,
                     .purchaseButtonsAfterPopIn = true},
            .medalIcon = "guild_league_money.png",
            .tooPoorKey = "STRING_ERROR_LEAGUEMONEY_NOT_ENOUGH",
            .balance = leagueMoney,
            .shop = [] { return playerData()->getPlayerGuildLeagueShop(); },
            .goods = [](int id) { return masterData()->getGuildLeagueShopList(id); },
            .buy = WebApi::guildLeagueBuyItem,
            .store = storePurchaseReply};
}

}  // namespace

GuildLeagueShopLayer::GuildLeagueShopLayer() : MedalShopLayer(leagueShop()) {
    ui::sprite(panel(), "image/npc/npctree.png", {100, 18});
    ui::sprite(panel(), "guild_league_label_shop_refresh.png", {680, 45});
}

void GuildLeagueShopLayer::setGuildLeagueLayer(GuildLeagueLayer* screen) {
    setOnChanged(weakCall(screen, &GuildLeagueLayer::updateTopInfo));
}
