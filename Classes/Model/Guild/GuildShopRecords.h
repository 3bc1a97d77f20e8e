#pragma once

#include "Model/Record.h"

/// The level of the guild shop that is its id.
class GuildShop : public Record<GuildShop> {
    RECORD(GuildShop);
    FIELD(int, Id, "id");
    FIELD(int, Exp, "exp");
    FIELD(int, TotalExp, "total_exp");        // the total at which the shop leaves this level
    FIELD(int, Storage, "storage");           // its slots
    FIELD(Text, Description, "description");  // a JSON array of lines
};

/// Goods of the guild shop.
class GuildShopItem : public Record<GuildShopItem> {
    RECORD(GuildShopItem);
    FIELD(int, Id, "id");
    FIELD(int, StorageId, "storage_id");
    FIELD(Text, Name, "name");
    FIELD(int, ItemId, "item_id");
    FIELD(int, Count, "count");
    FIELD(int, Coin, "coin");               // guild coins
    FIELD(int, LimitCount, "limit_count");  // for each member
    FIELD(int, ShopLevel, "shop_level");
};

/// The guild's stock of a `GuildShopItem`.
class GuildShopInfo : public Record<GuildShopInfo> {
    RECORD(GuildShopInfo);
    FIELD(int, Id, "id");
    FIELD(int, GuildId, "guild_id");
    FIELD(int, StorageId, "storage_id");
    FIELD(int, ItemId, "item_id");  // of the goods, not of an item
    FIELD(int, StockCount, "stock_count");
    FIELD(int, UpdateTime, "update_time");
};

/// The player's purchases of a `GuildShopItem`.
class GuildShopRecord : public Record<GuildShopRecord> {
    RECORD(GuildShopRecord);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, ItemId, "item_id");  // of the goods, not of an item
    FIELD(int, BuyCount, "buy_count");
    FIELD(int, UpdateTime, "update_time");
};

/// The stock of a slot at a shop level.
class GuildStock : public Record<GuildStock> {
    RECORD(GuildStock);
    FIELD(int, Id, "id");
    FIELD(int, StorageId, "storage_id");
    FIELD(int, Stock, "stock");
    FIELD(int, ShopLevel, "shop_level");
};
