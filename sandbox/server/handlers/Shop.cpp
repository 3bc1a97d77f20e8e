// The shop: goods for diamonds and coins, and diamonds and the month card for real money.

#include "sandbox/server/handlers/events/Events.h"

namespace server {
namespace {

// Sells goods for diamonds and coins, and credits diamonds and the month card once an order is
// paid. Both paths go through one purchase record per goods, which holds the limit and tells a
// first recharge from a later one. A real-money purchase takes two requests: the first stores an
// order in the player's notes, the second asks whether it is paid and credits it at most once. The
// month card is not a row of the goods table but a value built here in the same form, so that the
// payment path can treat it like other goods.
constexpr const char* kRecords = "playerShopRecordArray";
constexpr const char* kCard = "playerActivityYueka";
constexpr int kRechargeGoods = 1;
constexpr int kDailyGoods = 2;
constexpr int kPaidInDiamonds = 1;
constexpr int kMonthCardId = 123;
constexpr int kMonthCardDays = 30;
constexpr int kMonthCardDailyDiamonds = 100;

/// Limited daily goods share the limit of the energy potions. 0 is no limit.
int limitOf(Player& player, const Value& goods) {
    // For daily goods a max_times other than 0 only says that there is a limit; the number itself
    // comes from the row of the player's VIP level.
    const int limit = goods["max_times"].asInt();
    if (limit == 0 || goods["type"].asInt() != kDailyGoods) return limit;
    return master("mst_vip_info").row(player.info()["vip_level"].asInt())["energy_potion_limit"].asInt();
}

/// Gives how many the player has now bought.
int notePurchase(Request& request, const Value& goods, int count) {
    Player& player = request.player();
    Value& record = player.ensure(kRecords, "shop_goods_id", goods["id"].asInt());
    const int limit = limitOf(player, goods);
    // The count is added before the test, so the limit covers this purchase too: with a limit of 5
    // and 4 bought, 2 more make 6 and are refused.
    const int times = add(record["times"], count);
    require(limit == 0 || times <= limit, "You cannot buy more of these.");
    // forgetDailyPurchases() finds the records to drop by this field.
    record["shop_goods_type"] = goods["type"];
    record["max_times"] = limit;
    record["update_time"] = now();
    request.reply["playerShopRecord"] = record;
    return times;
}

void buy(Request& request) {
    Player& player = request.player();
    const Value& goods = master("mst_shop_item_info").row(request.number("shopItemId"));
    const int count = request.number("count");
    require(count >= 1 && count <= 999, "That amount cannot be bought.");
    // Recharge goods may only be credited through a paid order, in verifyOrder().
    require(goods["type"].asInt() != kRechargeGoods, "These goods cost real money.");
    require(player.info()["vip_level"].asInt() >= goods["vip_limit"].asInt(), "Your VIP level is too low.");
    notePurchase(request, goods, count);

    const Currency currency = goods["money_type"].asInt() == kPaidInDiamonds ? Currency::diamond : Currency::coin;
    // Price and amount are both per unit: 3 of goods that cost 50 and hold 2 charge 150 and grant
    // 6.
    player.charge(currency, goods["money_count"].asInt() * count);
    const auto kind = static_cast<GoodsKind>(goods["shop_item_type"].asInt());
    const int id = goods["shop_item_id"].asInt();
    const int amount = goods["shop_item_count"].asInt() * count;
    if (kind == GoodsKind::item) {
        request.reply["playerItem"] = player.grantItem(id, amount);
    } else {
        player.grantGoods(kind, id, amount);
    }
}

// Dropping the records starts the daily limits again. Records of recharge goods stay, and with
// them the knowledge that the first purchase is over.
void forgetDailyPurchases(Player& player) {
    removeFrom(player[kRecords], "shop_goods_type", kDailyGoods);
}

// ---- The month card

Value monthCardGoods() {
    // credit() reads shop_item_count as diamonds, so the card brings 300 at once. Fields that are
    // left out, such as max_times and first_give, read as 0: no limit and no bonus.
    return object({{"id", kMonthCardId},
                   {"name", "Month Card"},
                   {"type", kRechargeGoods},
                   {"shop_item_type", static_cast<int>(GoodsKind::item)},
                   {"shop_item_id", kMonthCardId},
                   {"shop_item_count", 300},
                   {"money_count", 5},
                   {"is_hot", 1}});
}

void offerMonthCard(Request& request) {
    const Value params =
        object({{"duration", kMonthCardDays}, {"effect", kMonthCardDailyDiamonds}, {"shopItemInfo", monthCardGoods()}});
    request.reply["activityYueka"] = object({{"id", kMonthCardId}, {"params", toText(params)}});
}

// The day of purchase counts as the first of the 30, and end_time is the first moment that is no
// longer covered. An update_time of 0 lets the first claim follow at once. The whole record is
// replaced, so the days count from today.
void startMonthCard(Player& player) {
    player[kCard] = player.newRecord(object({{"effect", kMonthCardDailyDiamonds},
                                             {"start_time", startOfToday()},
                                             {"end_time", startOfToday() + kMonthCardDays * kSecondsPerDay},
                                             {"update_time", 0}}));
}

void claimMonthCard(Request& request) {
    Value& card = request.player()[kCard];
    // Without a card end_time reads as 0, so this refuses that case as well.
    require(now() < card["end_time"].asInt(), "You have no month card.");
    require(card["update_time"].asInt() <= startOfToday(), "You have had today's diamonds.");
    // The stamp has to lie after the start of the day, because the test above still accepts a
    // stamp equal to it. A claim in the very first second is therefore stamped one second later.
    card["update_time"] = std::max(now(), startOfToday() + 1);
    request.player().grant(Currency::diamond, card["effect"].asInt());
}

// ---- Payments

Value productOf(int id) {
    // The type is part of the lookup, so goods sold for diamonds or coins do not match as a
    // product.
    return id == kMonthCardId ? monthCardGoods()
                              : master("mst_shop_item_info").row({{"id", id}, {"type", kRechargeGoods}});
}

void addOrder(Request& request) {
    const int id = add(shared("lastOrderId"), 1);
    request.reply = object({{"id", id},
                            {"orderNum", fmt::format("QM-{}", id)},
                            {"productId", productOf(request.number("productId"))["id"]},
                            {"submit_time", std::to_string(now())}});
    // The stored order is the same value as the reply. It has no "credited" field yet, which
    // verifyOrder() counts from 0.
    request.player().notes()["orders"].append(request.reply);
}

// The level is the highest row whose cost the total reaches, whatever the order of the rows, and
// it never falls. With costs of 100, 300 and 1000 for levels 1 to 3, a total of 350 gives level 2.
void grantVipExp(Player& player, int diamonds) {
    const int total = add(player.info()["vip_exp"], diamonds);
    Value& level = player.info()["vip_level"];
    for (const Value& vip : master("mst_vip_info").rows()) {
        if (vip["cost_diamond"].asInt() <= total) level = std::max(level.asInt(), vip["id"].asInt());
    }
}

void credit(Request& request, const Value& goods) {
    Player& player = request.player();
    const int diamonds = goods["shop_item_count"].asInt();
    // The purchase must be noted first, as its running count decides between first_give and
    // extra_give.
    const bool isFirst = notePurchase(request, goods, 1) == 1;
    player.grant(Currency::diamond, diamonds + goods[isFirst ? "first_give" : "extra_give"].asInt());
    // VIP experience and the recharge events count the diamonds bought, without the bonus.
    grantVipExp(player, diamonds);
    if (goods["id"].asInt() == kMonthCardId) startMonthCard(player);
    advanceRechargeEvents(request, diamonds);
}

/// An order that is not paid yet, or was credited before, is answered with the player as they are.
void verifyOrder(Request& request) {
    Player& player = request.player();
    Value* order = findIn(player.notes()["orders"], "id", request.number("shopOrderId"));
    // Says that the order exists, not that it is paid.
    request.reply["verified"] = order ? 1 : 0;
    if (!order) return;
    const bool isPaid = isOrderPaid((*order)["orderNum"].asString()) && !player.notes()["paymentsHeld"].asBool();
    // The counter moves only when the order is paid, so asking early costs nothing. The first paid
    // check gives 1 and credits; each later one gives 2 or more and does not.
    if (isPaid && add((*order)["credited"], 1) == 1) credit(request, productOf((*order)["productId"].asInt()));
    // Read after the credit, so that the reply shows the new VIP level.
    request.reply["playerInfo"] = player.info();
}

const Area shop("shop", [](Area& area) {
    area.route("game/shop/buy", buy);
    area.route("game/shop/addOrder", addOrder);
    area.route("pay/pay/verifyOrder", verifyOrder);
    area.route("game/activity/receiveActivityYueka", claimMonthCard);
    area.onStart(offerMonthCard);
    area.onNewDay(forgetDailyPurchases);
    area.setting("paymentsHeld",
                 [](Player& player, const std::string& on) { player.notes()["paymentsHeld"] = toInt(on); });
});

}  // namespace
}  // namespace server
