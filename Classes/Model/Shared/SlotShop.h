#pragma once

#include "Model/Record.h"

/// The player's state in a shop that offers six goods at a time, each to be bought once.
class SlotShop : public Record<SlotShop> {
    RECORD(SlotShop);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, ShopItemId1, "shop_item_id_1");
    FIELD(int, ShopItemId2, "shop_item_id_2");
    FIELD(int, ShopItemId3, "shop_item_id_3");
    FIELD(int, ShopItemId4, "shop_item_id_4");
    FIELD(int, ShopItemId5, "shop_item_id_5");
    FIELD(int, ShopItemId6, "shop_item_id_6");
    FIELD(int, ShopItemSold1, "shop_item_sold_1");
    FIELD(int, ShopItemSold2, "shop_item_sold_2");
    FIELD(int, ShopItemSold3, "shop_item_sold_3");
    FIELD(int, ShopItemSold4, "shop_item_sold_4");
    FIELD(int, ShopItemSold5, "shop_item_sold_5");
    FIELD(int, ShopItemSold6, "shop_item_sold_6");
    FIELD(int, ResetTimes, "reset_times");
    TIME_FIELD(UpdateTime, "update_time", .shifted = true);  // only the market has an `adjustTime`

    static constexpr int kSlots = 6;
    /// Slots count from 1; any other number gives 0.
    int getShopItemId(int slot) const;
    /// A slot that does not exist counts as sold.
    int getShopItemSold(int slot) const;

protected:
    /// The price of the next reset, given those of the first, the second and so on; 0 once they are used up.
    int nextResetPrice(std::initializer_list<int> prices) const;
};

/// A master row of goods that a `SlotShop` can offer for medals.
class MedalGoods : public Record<MedalGoods> {
    RECORD(MedalGoods);
    FIELD(int, Id, "id");
    FIELD(int, ItemId, "item_id");
    FIELD(Text, ItemName, "item_name");
    FIELD(int, Count, "count");
    FIELD(int, Medal, "medal");
    FIELD(int, Rate, "rate");
};
