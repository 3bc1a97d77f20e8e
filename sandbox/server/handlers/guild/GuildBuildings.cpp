// Investing in a guild's buildings, and its shop.

#include "sandbox/server/handlers/guild/Guilds.h"

namespace server {
namespace {

using namespace guilds;

// Members pay coins or diamonds into a building and receive coins and guild money, which the shop
// then takes as payment. The level of building 1 decides which buildings accept investments, and
// the level of building 2 which goods are offered. Sales are counted twice, in the guild's notes
// for the shared stock and in the player's notes for the personal limit. Both counts lapse at the
// evening restock, while the investments are freed by the new day.
constexpr int kCostsCoins = 1;
constexpr int kRestockSecond = 18 * 60 * 60;
constexpr int kStockPerGoods = 8;
/// The hall level at which each building opens.
constexpr std::array kOpeningLevels{1, 5, 10};

void invest(Request& request, Value& guild) {
    Player& player = request.player();
    const int building = request.number("buildId");
    // The range must be checked first, since the next line uses the number as an index into
    // kOpeningLevels.
    require(building >= 1 && building <= std::ssize(kOpeningLevels), "There is no such building.");
    require(guild["guild_build_1_level"].asInt() >= kOpeningLevels[building - 1], "That building has not opened.");
    const Value& option = master("mst_guild_invest_info").row(request.number("investId"));

    Value& investments = player["playerGuildBuild"];
    // The counter rises from 0 to 1 on the day's first investment and to 2 on a second, which is
    // refused. allowInvestments sets it back to 0.
    require(add(investments[fmt::format("invest_{}", building)], 1) == 1, "You have invested there today.");
    player.charge(option["type"].asInt() == kCostsCoins ? Currency::coin : Currency::diamond, option["count"].asInt());
    player.grant(Currency::coin, option["coin"].asInt());
    add(membership(player)["guild_money"], option["money"].asInt());

    const int exp = option["exp"].asInt();
    add(investments["invest_value"], exp);
    // setBuildingExp takes the new total, not the gain.
    setBuildingExp(guild, building, guild[fmt::format("guild_build_{}_exp", building)].asInt() + exp);
}

void allowInvestments(Player& player) {
    for (int building = 1; building <= std::ssize(kOpeningLevels); ++building) {
        player["playerGuildBuild"][fmt::format("invest_{}", building)] = 0;
    }
}

/// The counts under `notes`, by goods id, that have run up since the last restock.
Value& sinceRestock(Value& notes) {
    const int today = startOfToday() + kRestockSecond;
    // Before 18:00 the latest restock was yesterday's: at 17:00 this gives 18:00 of the day
    // before, at 19:00 that of today.
    const int restock = now() >= today ? today : today - kSecondsPerDay;
    // The counts sit beside the time of their restock, so replacing the object drops them all at
    // once. This happens on the first access after a restock and needs no timer.
    if (notes["restock"].asInt() != restock) notes = object({{"restock", restock}});
    return notes;
}

// Returns the stored count itself, which buyItem raises; goods not yet sold read as 0.
Value& soldBy(const Value& guild, const Value& goods) {
    return sinceRestock(notesOf(guild["id"].asInt())["shop"])[goods["id"].asString()];
}

Value& boughtBy(Player& player, const Value& goods) {
    return sinceRestock(player.notes()["guildShop"])[goods["id"].asString()];
}

bool isOffered(const Value& guild, const Value& goods) {
    return goods["shop_level"].asInt() <= guild["guild_build_2_level"].asInt();
}

void getGuildShop(Request& request) {
    const Value& guild = of(request.player());
    for (const Value& goods : master("mst_guild_shop_item").rows()) {
        if (!isOffered(guild, goods)) continue;
        const int stock = kStockPerGoods - soldBy(guild, goods).asInt();
        const int bought = boughtBy(request.player(), goods).asInt();
        request.reply["guildShopInfoArray"].append(object({{"item_id", goods["id"]}, {"stock_count", stock}}));
        request.reply["guildShopRecordArray"].append(object({{"item_id", goods["id"]}, {"buy_count", bought}}));
    }
}

void buyItem(Request& request) {
    Player& player = request.player();
    const Value* guild = find(player.guildId());
    if (!guild) {
        request.reply["notexist"] = 1;
        return;
    }
    const Value& goods = master("mst_guild_shop_item").row(request.number("shopItemId"));
    // The stock is only checked here. It is counted after the limit and the payment have passed,
    // so a refused purchase takes nothing from the other members.
    require(isOffered(*guild, goods) && soldBy(*guild, goods).asInt() < kStockPerGoods, "That is sold out.");
    require(add(boughtBy(player, goods), 1) <= goods["limit_count"].asInt(), "You have had your share of that.");
    // add returns the balance after the payment, so spending the last coin is allowed.
    require(add(membership(player)["guild_money"], -goods["coin"].asInt()) >= 0, "You lack the guild coins.");
    request.reply["playerItem"] = player.grantItem(goods["item_id"].asInt(), goods["count"].asInt());
    add(soldBy(*guild, goods), 1);
    // The sale must be counted by now, for the lists sent here show the remaining stock and the
    // player's purchases.
    getGuildShop(request);
}

const Area guildBuildings("guild-buildings", [](Area& area) {
    area.route("game/guild/invest", action(0, invest));
    area.route("game/guild/getGuildShop", getGuildShop);
    area.route("game/guild/buyItem", buyItem);
    area.onNewDay(allowInvestments);
    area.setting("guildExp", [](Player& player, const std::string& exp) { setBuildingExp(of(player), 1, toInt(exp)); });
});

}  // namespace
}  // namespace server
