#pragma once

#include "Model/Record.h"

/// Goods of the shop.
class ShopItemInfo : public Record<ShopItemInfo> {
    RECORD(ShopItemInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, IconNum, "icon_num");
    FIELD(int, Type, "type");  // its page
    FIELD(int, SortOrder, "sort_order");
    FIELD(int, ShopItemType, "shop_item_type");
    FIELD(int, ShopItemId, "shop_item_id");
    FIELD(int, ShopItemCount, "shop_item_count");
    FIELD(int, MoneyType, "money_type");
    FIELD(int, MoneyCount, "money_count");
    FIELD(int, CostPrice, "cost_price");  // the former price, or 0
    FIELD(int, IsHot, "is_hot");
    FIELD(int, MaxTimes, "max_times");  // 0 for no limit
    FIELD(int, VipLimit, "vip_limit");
    FIELD(int, FirstGive, "first_give", .logged = false);  // the bonus of the first purchase
    FIELD(int, ExtraGive, "extra_give", .logged = false);
    FIELD(Text, IapProductId, "iap_product_id");

    enum : int { costsDiamonds = 1, costsCoins = 2 };
};

/// How often the player has bought a `ShopItemInfo`.
class PlayerShopRecord : public Record<PlayerShopRecord> {
    RECORD(PlayerShopRecord);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, ShopGoodsType, "shop_goods_type", .logged = false);
    FIELD(int, ShopGoodsId, "shop_goods_id");
    FIELD(int, Times, "times");
    FIELD(int, MaxTimes, "max_times");  // 0 for no limit
    TIME_FIELD(UpdateTime, "update_time", .shifted = true, .logged = false);

    /// The goods type whose purchases are counted by the day.
    static constexpr int kDailyGoods = 2;

    void adjustTime() { shiftServerTimes(); }
    /// Clears the count of daily goods from midnight on.
    void adjustData();
};
