#pragma once

#include "Model/Record.h"

/// One battle in the log of the arena, the guild campaign or the team campaign.
class LadderLog : public Record<LadderLog> {
    RECORD(LadderLog);
    FIELD(int, Id, "id");
    FIELD(int, AttackerId, "attacker_id");
    FIELD(Text, AttackerName, "attacker_name");
    FIELD(int, AttackerGender, "attacker_gender");
    FIELD(int, AttackerLevel, "attacker_level");
    FIELD(int, DefenderId, "defender_id");
    FIELD(Text, DefenderName, "defender_name");
    FIELD(int, DefenderGender, "defender_gender");
    FIELD(int, DefenderLevel, "defender_level");
    FIELD(int, Result, "result");
    FIELD(int, RankChange, "rank_change");  // places gained; negative when lost
    TIME_FIELD(CreateTime, "create_time");  // stays on the server's clock

    bool isWin() const { return m_Result == 1; }
};

/// One entry of a cross-server ranking.
class LadderRank : public Record<LadderRank> {
    RECORD(LadderRank);
    FIELD(int, Id, "id");
    FIELD(int, ServerId, "server_id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, Vip, "vip");
    FIELD(Text, PlayerName, "player_name");
    FIELD(int, Score, "score");
    FIELD(int, CreateTime, "create_time");
};

/// The player's standing in a ladder, whose battles are limited for each day and followed by a cool-down.
class LadderStanding : public Record<LadderStanding> {
    RECORD(LadderStanding);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, Medal, "medal");
    FIELD(int, WinTimes, "win_times");
    FIELD(int, BattleTimes, "battle_times");
    FIELD(int, CompaignTimes, "compaign_times");                 // battles fought today
    TIME_FIELD(CompaignTime, "compaign_time", .shifted = true);  // when the cool-down ends
    TIME_FIELD(UpdateTime, "update_time", .shifted = true);

    void adjustTime() { shiftServerTimes(); }

protected:
    /// Once midnight has passed since the last update, clears today's battles and the cool-down and answers true.
    bool startNewDay();
};

/// The scores that a rating covers, both ends included.
struct ScoreRange {
    int lowest = 0;
    int highest = 0;

    /// From a text such as "[100,199]". Nothing for any text that is not an array of two integers.
    static std::optional<ScoreRange> parse(std::string_view text);
    /// From the first two elements of any JSON, each read as a number. Nothing only when the text is no JSON.
    static std::optional<ScoreRange> parseBounds(std::string_view text);
    bool contains(int score) const { return lowest <= score && score <= highest; }
};
