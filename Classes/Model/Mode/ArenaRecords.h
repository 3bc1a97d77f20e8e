#pragma once

#include "Model/Shared/Ladder.h"
#include "Model/Shared/SlotShop.h"

/// What a range of arena places earns.
class CompaignRankReward : public Record<CompaignRankReward> {
    RECORD(CompaignRankReward);
    FIELD(int, RankTop, "rank_top");
    FIELD(int, RankBottom, "rank_bottom");
    FIELD(int, Medal, "medal");
    FIELD(int, Coin, "coin");
    FIELD(int, Summon, "summon");
    FIELD(int, Diamond, "diamond");
};

/// The diamonds for holding a lucky place.
class CompaignLuckyReward : public Record<CompaignLuckyReward> {
    RECORD(CompaignLuckyReward);
    FIELD(int, Rank, "rank");
    FIELD(int, Diamond, "diamond");
};

/// Goods of the arena shop.
class CompaignShopList : public Record<CompaignShopList, MedalGoods> {
    RECORD(CompaignShopList);
};

/// The player's standing in the arena.
class PlayerCompaign : public Record<PlayerCompaign, LadderStanding> {
    RECORD(PlayerCompaign);
    FIELD(int, ResetTimes, "reset_times");  // fresh sets of battles bought today

    static constexpr std::array kFieldOrder = {"Id",           "PlayerId",    "Medal",
                                               "WinTimes",     "BattleTimes", "CompaignTimes",
                                               "CompaignTime", "ResetTimes",  "UpdateTime"};

    /// Clears the daily counters and the cool-down after midnight.
    void adjustData();
};

/// One battle of the arena log.
class PlayerCompaignLog : public Record<PlayerCompaignLog, LadderLog> {
    RECORD(PlayerCompaignLog);
};

/// The player's offer of `CompaignShopList` goods.
class PlayerCompaignShop : public Record<PlayerCompaignShop, SlotShop> {
    RECORD(PlayerCompaignShop);

    /// The price of the next reset; 0 when none is left.
    int getCostMedal() const { return nextResetPrice({10, 20, 30, 40, 50}); }
};
