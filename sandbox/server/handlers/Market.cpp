// The manor's market, its smithy and its heroes' hall.

#include "sandbox/server/handlers/SlotShops.h"

namespace server {
namespace {

// The market is a SlotShop whose slots are filled and sold by the shared kMarket object, while
// this code decides when it restocks and in which currency it charges. It is opened for a new
// player and on each new day, and getMarketInfo opens it again when a restocking hour has passed.
// The smithy enchants pieces and breaks them up, with costs and yields looked up by the piece's
// grade. The heroes' hall sells each bonus once, for coins.
constexpr int kCostsDiamonds = 1;
constexpr int kResetPrice = 200;
constexpr std::array kRestockHours{9, 18, 21};

// Goods of type 1 cost diamonds, and goods of any other type cost coins.
const SlotShop kMarket{"playerMarket", "mst_market_list", [](Player& player, const Value& goods) {
                           const bool diamonds = goods["type"].asInt() == kCostsDiamonds;
                           player.charge(diamonds ? Currency::diamond : Currency::coin, goods["cost"].asInt());
                       }};

void getMarketInfo(Request& request) {
    Player& player = request.player();
    Value& market = player[kMarket.record];
    // An hour counts if it has passed today and the stock is older than it. With stock from 10:00
    // and a request at 19:00, 18 has struck, while 9 was before the stock and 21 is still to come.
    // Several missed hours lead to a single restock.
    const auto hasStruck = [stocked = market["update_time"].asInt()](int hour) {
        const int moment = startOfToday() + hour * kSecondsPerHour;
        return stocked < moment && moment <= now();
    };
    if (std::ranges::any_of(kRestockHours, hasStruck)) {
        // The count is saved before open and put back after it, so that a restock by the clock
        // leaves the number of the player's own resets as it was.
        const int resets = market["reset_times"].asInt();
        kMarket.open(player);
        market["reset_times"] = resets;
    }
    request.reply["playerMarket"] = market;
}

void resetMarket(Request& request) {
    Player& player = request.player();
    // restock gives back the price to charge, so it runs before the payment. The three prices are
    // equal.
    player.charge(Currency::diamond, kMarket.restock(player, {kResetPrice, kResetPrice, kResetPrice}));
}

// The row depends on the grade alone, so all pieces of a grade share their costs and yields,
// whatever slot they are for.
const Value& smithyRow(const char* table, const Value& piece) {
    return master(table).row(piece["grade"].asInt());
}

void enchant(Request& request) {
    Player& player = request.player();
    Value& piece = player.equipment(request.number("playerEquipmentId"));
    const int type = request.number("type");
    // An enchantment can only go up: from 0 to 1 or straight to 2, and from 1 to 2. A piece at 2
    // can gain no more.
    require(type > piece["enchant_flag"].asInt() && (type == 1 || type == 2), "That would not improve the piece.");

    const Value& cost = smithyRow("mst_smithy_enchant_info", piece);
    // The type picks the pair of columns, such as "item_id_2" and "item_count_2". Coins are added
    // to the price for type 1, and diamonds for type 2.
    request.reply["playerItem"] = player.chargeItem(cost[fmt::format("item_id_{}", type)].asInt(),
                                                    cost[fmt::format("item_count_{}", type)].asInt());
    if (type == 1) player.charge(Currency::coin, cost["coin_cost"].asInt());
    if (type == 2) player.charge(Currency::diamond, cost["diamond_cost"].asInt());
    piece["enchant_flag"] = type;
    request.reply["playerEquipment"] = piece;
}

void decompose(Request& request) {
    Player& player = request.player();
    for (const int id : request.numbers("equipmentIdArray")) {
        // This has to be a copy, since the grade and the enchantment are still read after the
        // piece has been removed.
        const Value piece = player.equipment(id);
        require(piece["hero_id"].asInt() == 0, "A hero is wearing that.");
        player.removeEquipment(id);
        const Value& yield = smithyRow("mst_smithy_decompose_info", piece);
        player.grantItem(yield["item_id"].asInt(), randomInt(yield["count_min"].asInt(), yield["count_max"].asInt()));
        // The items of the present enchantment come back in full, but not its coins or diamonds. A
        // piece raised from 1 to 2 returns the items of type 2 alone.
        if (const int flag = piece["enchant_flag"].asInt()) {
            const Value& spent = smithyRow("mst_smithy_enchant_info", piece);
            player.grantItem(spent[fmt::format("item_id_{}", flag)].asInt(),
                             spent[fmt::format("item_count_{}", flag)].asInt());
        }
    }
}

void activateBonus(Request& request) {
    Player& player = request.player();
    const int id = request.number("manorHeroId");
    // An entry in the array is what marks a bonus as active, so this keeps it from being paid for
    // twice.
    require(!player.find("playerManorHeroArray", "manor_hero_id", id), "That bonus is active already.");
    player.charge(Currency::coin, master("mst_manor_hero").row(id)["coin_num"].asInt());
    request.reply["playerManorHero"] = player.ensure("playerManorHeroArray", "manor_hero_id", id);
}

const Area market("market", [](Area& area) {
    const auto open = [](Player& player) { kMarket.open(player); };
    area.seedPlayer(open);
    area.onNewDay(open);
    area.route("game/manor/getMarketInfo", getMarketInfo);
    area.route("game/manor/buyItem", [](Request& request) { kMarket.buy(request); });
    area.route("game/manor/resetItem", resetMarket);
    area.route("game/manor/enchantEquipment", enchant);
    area.route("game/manor/decomposeEquipment", decompose);
    area.route("game/manor/activate", activateBonus);
});

}  // namespace
}  // namespace server
