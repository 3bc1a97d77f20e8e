/*
 * Runs shops with six slots, whose goods and sold marks lie in one record of the player under
 * numbered keys. Opening and restocking both refill all slots, and the id in the last slot doubles
 * as the place in the table from which the next offer goes on. Buying checks the slot against what
 * the client saw, takes the price through the shop's own function and marks the slot as sold.
 */
#include "sandbox/server/handlers/SlotShops.h"

namespace server {
namespace {

constexpr int kSlots = 6;

std::string goodsKey(int slot) {
    return fmt::format("shop_item_id_{}", slot);
}

std::string soldKey(int slot) {
    return fmt::format("shop_item_sold_{}", slot);
}

/// Offers the rows that follow the one that was in the last slot, so that every row has its turn.
void fillSlots(Value& shop, const std::vector<Value>& rows) {
    // The remainder below would divide by zero.
    if (rows.empty()) return;
    const auto last =
        std::ranges::find(rows, shop[goodsKey(kSlots)].asInt(), [](const Value& row) { return row["id"].asInt(); });
    // A new shop has no last id and starts at the first row. With 8 rows the first offer is rows 1
    // to 6 and the second 7, 8, 1, 2, 3, 4. With fewer than six rows, goods repeat within one
    // offer.
    std::size_t next = last == rows.end() ? 0 : last - rows.begin() + 1;
    for (int slot = 1; slot <= kSlots; ++slot) {
        shop[goodsKey(slot)] = rows[next++ % rows.size()]["id"];
        shop[soldKey(slot)] = 0;
    }
    shop["update_time"] = now();
}

}  // namespace

void SlotShop::open(Player& player) const {
    Value& shop = player[record];
    // An existing record is kept, since its last slot tells where to go on.
    if (shop.isNull()) shop = player.newRecord();
    shop["reset_times"] = 0;
    fillSlots(shop, master(table).rows());
}

void SlotShop::buy(Request& request) const {
    Player& player = request.player();
    const int slot = request.number("idx");
    const Value& goods = master(table).row(request.number("itemId"));
    Value& shop = player[record];
    // The client names both slot and goods, so a purchase from an offer that has been replaced is
    // refused instead of selling something else.
    require(shop[goodsKey(slot)].asInt() == goods["id"].asInt(), "These goods are no longer on offer.");
    require(shop[soldKey(slot)].asInt() == 0, "These goods are sold out.");
    chargeFor(player, goods);
    shop[soldKey(slot)] = 1;
    request.reply["playerItem"] = player.grantItem(goods["item_id"].asInt(), goods["count"].asInt());
}

int SlotShop::restock(Player& player, const std::vector<int>& prices) const {
    Value& shop = player[record];
    // With prices 50 and 100 the first call gives 50, the second 100, and the third is refused.
    // Nothing is charged here; that is left to the caller.
    const int restocks = add(shop["reset_times"], 1);
    require(restocks <= std::ssize(prices), "The shop cannot be restocked again today.");
    fillSlots(shop, master(table).rows());
    return prices[restocks - 1];
}

void chargeMedals(Value& balance, int price) {
    // A price equal to the balance is accepted and leaves 0.
    require(add(balance, -price) >= 0, "You do not have enough medals.");
}

}  // namespace server
