#pragma once

#include "Model/Shared/Rewards.h"

/// Nothing unless the text is an object with "id" and "count"; the tables write "0" for none.
void readField(const RecordSource& source, const FieldDeclaration& field, std::optional<Goods>& goods);

/// An item template.
class ItemInfo : public Record<ItemInfo> {
    RECORD(ItemInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, Type, "type");              // an `ItemKind`
    FIELD(Text, TypeValue, "type_value");  // JSON whose shape depends on the kind
    FIELD(int, Grade, "grade");
    FIELD(int, IconNum, "icon_num");
    FIELD(Text, Description, "description");
    FIELD(int, RequireLevel, "require_level");
    FIELD(int, MaxStackSize, "max_stack_size");
    FIELD(std::optional<Goods>, AssembleInfo, "assemble_info");        // `count` of this item make one `id`
    FIELD(std::optional<Goods>, DisassembleInfo, "disassemble_info");  // one of this item gives `count` of `id`
    FIELD(int, SortOrder, "sort_order", .logged = false);              // the bag lists the highest first
    FIELD(int, Cost, "cost", .logged = false);                         // what it sells for

    /// The energy or experience that a potion gives; 0 for an item whose value names no amount.
    int getPotionAmount() const;

    /// Only a row gives the sort order and the two conversions.
    bool initWithJson(const JsonValue& object);
};

/// How many of an item the player has.
class PlayerItem : public Record<PlayerItem> {
    RECORD(PlayerItem);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, ItemId, "item_id");
    FIELD(int, ItemCount, "item_count");
};

/// One slot of the bag.
class PlayerBagItem : public Record<PlayerBagItem> {
    RECORD(PlayerBagItem);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, Type, "type");       // a `GoodsKind`
    FIELD(int, RealId, "real_id");  // of the `ItemInfo` or the `PlayerEquipment`
    FIELD(int, Grade, "grade");
    FIELD(int, StackSize, "stack_size");
    FIELD(int, IconNum, "icon_num");
};

/// What a recipe makes, from up to four materials and a fee.
class RecipeInfo : public Record<RecipeInfo> {
    RECORD(RecipeInfo);
    FIELD(int, Id, "id");
    FIELD(int, ProductType, "product_type");  // a `GoodsKind`
    FIELD(int, ProductId, "product_id");
    FIELD(int, ProductCount, "product_count");
    FIELD(int, MaterialId1, "material_id_1");
    FIELD(int, MaterialId2, "material_id_2");
    FIELD(int, MaterialId3, "material_id_3");
    FIELD(int, MaterialId4, "material_id_4");
    FIELD(int, MaterialCount1, "material_count_1");
    FIELD(int, MaterialCount2, "material_count_2");
    FIELD(int, MaterialCount3, "material_count_3");
    FIELD(int, MaterialCount4, "material_count_4");
    FIELD(int, CostType, "cost_type");
    FIELD(int, CostCount, "cost_count");

    enum : int { costsCoins = 1, costsDiamonds = 2 };

    static constexpr int kSlots = 4;
    /// Slots count from 1; any other number gives 0.
    int getMaterialId(int slot) const;
    int getMaterialCount(int slot) const;
};
