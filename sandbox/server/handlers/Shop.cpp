#include "sandbox/server/Handler.h"

namespace server {
namespace {

constexpr int kEnergyPotionGoods = 9;
constexpr int kPaidInDiamonds = 1;

/// 0 for no limit.
int dailyLimit(Player& player, const Value& goods) {
    if (goods["id"].asInt() != kEnergyPotionGoods) return goods["max_times"].asInt();
    return master("mst_vip_info").row(player.info()["vip_level"].asInt())["energy_potion_limit"].asInt();
}

void buy(Request& request) {
    Player& player = request.player();
    const Value& goods = master("mst_shop_item_info").row(request.number("shopItemId"));
    const int count = request.number("count");
    require(count >= 1 && count <= 999, "That amount cannot be bought.");

    Value& record = player.ensure("playerShopRecordArray", "shop_goods_id", goods["id"].asInt());
    const int limit = dailyLimit(player, goods);
    const int times = add(record["times"], count);
    require(limit == 0 || times <= limit, "No more of these today.");
    record["shop_goods_type"] = goods["type"];
    record["max_times"] = limit;
    record["update_time"] = now();
    request.reply["playerShopRecord"] = record;

    const Currency currency = goods["money_type"].asInt() == kPaidInDiamonds ? Currency::diamond : Currency::coin;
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

void forgetPurchases(Player& player) {
    player["playerShopRecordArray"] = Value(Json::arrayValue);
}

const Area shop("shop", [](Area& area) {
    area.route("game/shop/buy", buy);
    area.seedPlayer(forgetPurchases);
    area.onNewDay(forgetPurchases);
});

}  // namespace
}  // namespace server
