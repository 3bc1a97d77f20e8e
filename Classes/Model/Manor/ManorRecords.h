#pragma once

#include "Model/Shared/Rewards.h"
#include "Model/Shared/SlotShop.h"

/// A miner of the gold mine.
class MinerInfo : public Record<MinerInfo> {
    RECORD(MinerInfo);
    FIELD(int, Id, "id");
    FIELD(Text, MinerName, "miner_name");
    FIELD(int, Effect, "effect");
    FIELD(int, IconNum, "icon_num");
};

/// A combination of miners that earns the gold mine a bonus.
class MinerTeamInfo : public Record<MinerTeamInfo> {
    RECORD(MinerTeamInfo);
    FIELD(int, Id, "id");
    FIELD(Text, TeamName, "team_name");
    FIELD(std::vector<Goods>, Component, "component");  // `count` of the miner `id`
    FIELD(std::vector<Goods>, Effect, "effect");        // `count` of the bonus `type`, 1 or 2
    FIELD(int, IconNum, "icon_num");
};

/// A bonus for the castellan, which the player can buy after collecting enough different heroes.
class ManorHero : public Record<ManorHero> {
    RECORD(ManorHero);
    FIELD(int, Id, "id");
    FIELD(int, HeroNum, "hero_num");
    FIELD(int, CoinNum, "coin_num");
    FIELD(int, AttId, "att_id");  // an `AttributeType`
    FIELD(int, AttValue, "att_value");
};

/// Goods of the market.
class MarketList : public Record<MarketList> {
    RECORD(MarketList);
    FIELD(int, Id, "id");
    FIELD(int, ItemId, "item_id");
    FIELD(Text, ItemName, "item_name");
    FIELD(int, Count, "count");
    FIELD(int, Type, "type");
    FIELD(int, Cost, "cost");
    FIELD(int, Rate, "rate");

    enum : int { costsDiamonds = 1, costsCoins = 2 };
};

/// What decomposing yields, for equipment of the grade that is its id and of a range of required levels.
class SmithyDecomposeInfo : public Record<SmithyDecomposeInfo> {
    RECORD(SmithyDecomposeInfo);
    FIELD(int, Id, "id");
    FIELD(int, LevelMin, "level_min");
    FIELD(int, LevelMax, "level_max");
    FIELD(int, ItemId, "item_id");
    FIELD(int, CountMin, "count_min");
    FIELD(int, CountMax, "count_max");
};

/// What enchanting costs, for equipment of the grade that is its id and of a range of required levels.
class SmithyEnchantInfo : public Record<SmithyEnchantInfo> {
    RECORD(SmithyEnchantInfo);
    FIELD(int, Id, "id");
    FIELD(int, LevelMin, "level_min");
    FIELD(int, LevelMax, "level_max");
    // The first step.
    FIELD(int, ItemId1, "item_id_1");
    FIELD(int, ItemCount1, "item_count_1");
    FIELD(int, CoinCost, "coin_cost");
    // The second step.
    FIELD(int, ItemId2, "item_id_2");
    FIELD(int, ItemCount2, "item_count_2");
    FIELD(int, DiamondCost, "diamond_cost");
};

/// The player's castle and gold mine.
class PlayerManorBuild : public Record<PlayerManorBuild> {
    RECORD(PlayerManorBuild);
    FIELD(int, Id, "id");
    FIELD(int, CastleLevel, "castle_level");
    TIME_FIELD(TaxUpdateTime, "tax_update_time", .shifted = true);
    FIELD(int, TaxTimes, "tax_times");                           // collections today
    FIELD(int, GoldTimes, "gold_times");                         // collections today
    FIELD(int, RefreshTimes, "refresh_times", .logged = false);  // of the miners
    TIME_FIELD(GoldUpdateTime, "gold_update_time", .shifted = true);
    LIST_FIELD(std::vector<int>, GoldMiner, "gold_miner", .logged = false);
    FIELD(int, IsMining, "is_mining");
    FIELD(int, SumEffect, "sum_effect");  // the yield of an hour
    TIME_FIELD(GoldStartTime, "gold_start_time", .shifted = true);
    FIELD(int, NeedTime, "need_time");  // the seconds that the mining takes

    /// Shifts the times, then clears the counts of earlier days and answers whether it cleared any. The argument is
    /// not used.
    bool adjustTime(long unused = 0);
    /// The coins of one tax collection; 0 for a level that does not exist.
    static int getTax(int castleLevel);
    /// The tax tokens that the next collection costs.
    int getTaxToken() const;
};

/// A `ManorHero` bonus that the player has activated.
class PlayerManorHero : public Record<PlayerManorHero> {
    RECORD(PlayerManorHero);
    FIELD(int, Id, "id");
    FIELD(int, ManorHeroId, "manor_hero_id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, UpdateTime, "update_time");
};

/// The player's offer of `MarketList` goods.
class PlayerMarket : public Record<PlayerMarket, SlotShop> {
    RECORD(PlayerMarket);

    void adjustTime() { shiftServerTimes(); }
    /// The price of the next reset; 0 when none is left.
    int getCostDiamond() const;
};
