#pragma once

#include "Model/Shared/Ladder.h"
#include "Model/Shared/SlotShop.h"

/// The medals for a number of wins.
class GuildCompaignGain : public Record<GuildCompaignGain> {
    RECORD(GuildCompaignGain);
    FIELD(int, Id, "id");
    FIELD(int, Win, "win");
    FIELD(int, Medal, "medal");
};

/// A rating of the guild campaign and its medals.
class GuildCompaignJudge : public Record<GuildCompaignJudge> {
    RECORD(GuildCompaignJudge);
    FIELD(int, Id, "id");
    FIELD(Text, Judge, "judge");  // its name
    FIELD(Text, Score, "score");
    FIELD(int, Medal, "medal");

    /// Nothing when the score text is malformed; such a rating never applies.
    std::optional<ScoreRange> getScoreRange() const { return ScoreRange::parseBounds(m_Score); }
};

/// Goods of the guild campaign shop.
class GuildCompaignShopList : public Record<GuildCompaignShopList, MedalGoods> {
    RECORD(GuildCompaignShopList);
};

/// The player's standing in the guild campaign.
class PlayerGuildCompaign : public Record<PlayerGuildCompaign, LadderStanding> {
    RECORD(PlayerGuildCompaign);
    FIELD(int, Score, "score");
    FIELD(int, ResetTimes, "reset_times");  // fresh sets of battles bought today

    static constexpr std::array kFieldOrder = {"Id",         "PlayerId",    "Medal",         "Score",
                                               "WinTimes",   "BattleTimes", "CompaignTimes", "CompaignTime",
                                               "ResetTimes", "UpdateTime"};

    /// Clears the daily counters and the cool-down after midnight.
    void adjustData();
};

/// One battle of the guild campaign log.
class PlayerGuildCompaignLog : public Record<PlayerGuildCompaignLog, LadderLog> {
    RECORD(PlayerGuildCompaignLog);
};

/// One entry of the guild campaign ranking.
class PlayerGuildCompaignRank : public Record<PlayerGuildCompaignRank, LadderRank> {
    RECORD(PlayerGuildCompaignRank);
};

/// The player's offer of `GuildCompaignShopList` goods.
class PlayerGuildCompaignShop : public Record<PlayerGuildCompaignShop, SlotShop> {
    RECORD(PlayerGuildCompaignShop);

    /// The price of the next reset; 0 when none is left.
    int getCostMedal() const { return nextResetPrice({10, 20, 30, 40, 50}); }
};
