#pragma once

#include "Model/Record.h"

/// So many of an item or a piece of equipment.
struct Goods {
    /// A `GoodsKind`; 0 in lists that hold only items.
    int type = 0;
    int id = 0;
    int count = 0;

    static Goods fromJson(const JsonValue& object);
    bool operator==(const Goods&) const = default;
};

/// The columns of a master row that gives up to five items. A slot whose item id is below 1 is empty.
class FiveItemReward : public Record<FiveItemReward> {
    RECORD(FiveItemReward);
    FIELD(int, Id, "id");
    FIELD(int, ItemId1, "item_id_1");
    FIELD(int, ItemCount1, "item_count_1");
    FIELD(int, ItemId2, "item_id_2");
    FIELD(int, ItemCount2, "item_count_2");
    FIELD(int, ItemId3, "item_id_3");
    FIELD(int, ItemCount3, "item_count_3");
    FIELD(int, ItemId4, "item_id_4");
    FIELD(int, ItemCount4, "item_count_4");
    FIELD(int, ItemId5, "item_id_5");
    FIELD(int, ItemCount5, "item_count_5");

    static constexpr int kSlots = 5;
    /// Slots count from 1; any other number gives 0.
    int getItemId(int slot) const;
    int getItemCount(int slot) const;
};

/// The columns of a master row that gives up to two items or pieces of equipment. An id below 1 means none.
class TwoGoodsReward : public Record<TwoGoodsReward> {
    RECORD(TwoGoodsReward);
    FIELD(int, Id, "id");
    FIELD(int, ItemType1, "item_type_1");
    FIELD(int, ItemId1, "item_id_1");
    FIELD(int, ItemCount1, "item_count_1");
    FIELD(int, ItemType2, "item_type_2");
    FIELD(int, ItemId2, "item_id_2");
    FIELD(int, ItemCount2, "item_count_2");
};
