#pragma once

#include "Model/Shared/Ladder.h"
#include "Model/Shared/Rewards.h"

/// The reward of a finished match, by its result.
class TeamCompaignGain : public Record<TeamCompaignGain, TwoGoodsReward> {
    RECORD(TeamCompaignGain);

    /// The ids.
    enum : int { won = 1, lost = 2 };
};

/// A rating of the team campaign and its reward.
class TeamCompaignJudge : public Record<TeamCompaignJudge, TwoGoodsReward> {
    RECORD(TeamCompaignJudge);
    FIELD(Text, Judge, "judge");  // its name
    FIELD(Text, Score, "score");

    static constexpr std::array kFieldOrder = {"Id",         "Judge",     "Score",   "ItemType1", "ItemId1",
                                               "ItemCount1", "ItemType2", "ItemId2", "ItemCount2"};

    /// Nothing when the score text is malformed; such a rating never applies.
    std::optional<ScoreRange> getScoreRange() const { return ScoreRange::parse(m_Score); }
};

/// The player's standing in the team campaign, with the hero ids of the team for each round.
class PlayerTeamCompaign : public Record<PlayerTeamCompaign, LadderStanding> {
    RECORD(PlayerTeamCompaign);
    FIELD(int, Score, "score");
    LIST_FIELD(std::vector<int>, Formation1, "formation_1", .logged = false);
    LIST_FIELD(std::vector<int>, Formation2, "formation_2", .logged = false);
    LIST_FIELD(std::vector<int>, Formation3, "formation_3", .logged = false);

    static constexpr std::array kFieldOrder = {"Id",          "PlayerId",      "Medal",        "Score",
                                               "Formation1",  "Formation2",    "Formation3",   "WinTimes",
                                               "BattleTimes", "CompaignTimes", "CompaignTime", "UpdateTime"};

    /// Rounds count from 1; any other number gives an empty team.
    std::vector<int> getFormation(int round) const;
    /// Clears today's battles and the cool-down after midnight.
    void adjustData() { startNewDay(); }

protected:
    void finishReading(const RecordSource& source);
};

/// One match of the team campaign log.
class PlayerTeamCompaignLog : public Record<PlayerTeamCompaignLog, LadderLog> {
    RECORD(PlayerTeamCompaignLog);
};

/// One entry of the team campaign ranking.
class PlayerTeamCompaignRank : public Record<PlayerTeamCompaignRank, LadderRank> {
    RECORD(PlayerTeamCompaignRank);
};
