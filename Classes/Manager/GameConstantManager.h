/*
 * Declares a read-only lookup of game numbers by name, together with the names themselves. A
 * caller passes a KEY_ constant to gameConstant, which goes through the shared instance to the
 * table and returns an int. The constants hold only the text of a name; the table in the
 * implementation file pairs that text with its number. A new number therefore needs a constant
 * here and an entry there, and a constant without an entry reads as 0. The guild permission rule
 * belongs to the same class but does not use the table.
 */
#pragma once

#include <map>
#include <string_view>

/// What a guild member may or may not do.
enum class GUILD_EVENT {
    // The values run from 0 to 7 without a gap, and getGuildPermission accepts an event by testing
    // that it lies between the first and the last. An event added after arrangeLeague is refused
    // until the upper bound in that test moves with it.
    editAnnouncement = 0,
    handleRequests = 1,
    renamePosts = 2,
    setPost = 3,
    chooseDungeon = 4,
    fireMember = 5,
    changeFlag = 6,
    arrangeLeague = 7,
};

/// The game's fixed tuning numbers, by name. Durations are seconds.
class GameConstantManager {
public:
    // The instance is created on the first call and belongs to the class; callers must not delete
    // it.
    static GameConstantManager* sharedInstance();

    /// 0 for an unknown name.
    int getConstant(std::string_view name) const;
    // The answer depends on the post alone once the event is a known one: posts 2 and 3 may do all
    // eight things, any other post none. Post 2 with setPost gives true, post 1 with setPost gives
    // false.
    bool getGuildPermission(int post, GUILD_EVENT event) const;

private:
    // Private, so that outside code goes through sharedInstance and does not build a second table.
    GameConstantManager();

    // Being const, it can be read from several threads without a lock. The keys are views of the
    // KEY_ literals below, which the map does not own.
    const std::map<std::string_view, int> m_constants;
};

/// Short for `GameConstantManager::sharedInstance()->getConstant(name)`.
int gameConstant(std::string_view name);

// Player
inline constexpr const char* KEY_GAME_MAX_LEVEL = "_KEY_GAME_MAX_LEVEL";
// The inline keyword gives the program one variable for each key, however many files include this
// header. The pointer leads to a string literal, which lives as long as the program, as the
// table's views require.
inline constexpr const char* KEY_GAME_MAX_VIP_LEVEL = "_KEY_GAME_MAX_VIP_LEVEL";
// The value is 360 seconds, that is six minutes, or ten periods in an hour.
inline constexpr const char* KEY_PER_ENERGY_RECOVER_TIME = "_KEY_PER_ENERGY_RECOVER_TIME";
inline constexpr const char* KEY_MAX_HERO_NUM_1 = "_KEY_MAX_HERO_NUM_1";
inline constexpr const char* KEY_MAX_HERO_NUM_2 = "_KEY_MAX_HERO_NUM_2";
inline constexpr const char* KEY_FORMATION_OPEN_LEVEL_1 = "_KEY_FORMATION_OPEN_LEVEL_1";
inline constexpr const char* KEY_FORMATION_OPEN_LEVEL_2 = "_KEY_FORMATION_OPEN_LEVEL_2";
inline constexpr const char* KEY_FORMATION_OPEN_LEVEL_3 = "_KEY_FORMATION_OPEN_LEVEL_3";
inline constexpr const char* KEY_FORMATION_OPEN_LEVEL_4 = "_KEY_FORMATION_OPEN_LEVEL_4";
// This one is 30, while the four before it are all 1.
inline constexpr const char* KEY_FORMATION_OPEN_LEVEL_5 = "_KEY_FORMATION_OPEN_LEVEL_5";

// Friends, tasks and chat
inline constexpr const char* KEY_FRIEND_MAX_1_10 = "_KEY_FRIEND_MAX_1_10";
// Each key of this series is worth 10 more than the one before: 10 for the first, 20 here and 100
// for the last. Neighbouring names share a bound, such as 10, and the table does not settle which
// of the two applies there; the code that picks the key does.
inline constexpr const char* KEY_FRIEND_MAX_10_15 = "_KEY_FRIEND_MAX_10_15";
inline constexpr const char* KEY_FRIEND_MAX_15_20 = "_KEY_FRIEND_MAX_15_20";
inline constexpr const char* KEY_FRIEND_MAX_20_25 = "_KEY_FRIEND_MAX_20_25";
inline constexpr const char* KEY_FRIEND_MAX_25_30 = "_KEY_FRIEND_MAX_25_30";
inline constexpr const char* KEY_FRIEND_MAX_30_35 = "_KEY_FRIEND_MAX_30_35";
inline constexpr const char* KEY_FRIEND_MAX_35_40 = "_KEY_FRIEND_MAX_35_40";
inline constexpr const char* KEY_FRIEND_MAX_40_45 = "_KEY_FRIEND_MAX_40_45";
inline constexpr const char* KEY_FRIEND_MAX_45_50 = "_KEY_FRIEND_MAX_45_50";
inline constexpr const char* KEY_FRIEND_MAX_50_50 = "_KEY_FRIEND_MAX_50_50";
inline constexpr const char* KEY_FRIEND_RECEIVE_TIMES = "_KEY_FRIEND_RECEIVE_TIMES";
inline constexpr const char* KEY_DIALY_TASK_OPEN_LEVEL = "_KEY_DIALY_TASK_OPEN_LEVEL";
inline constexpr const char* KEY_CHAT_INTERVAL = "_KEY_CHAT_INTERVAL";

// Missions and dungeons
inline constexpr const char* KEY_MISSION_PER_ENERGY_COST = "_KEY_MISSION_PER_ENERGY_COST";
inline constexpr const char* KEY_MISSION_SWEEP_OPEN_LEVEL = "_KEY_MISSION_SWEEP_OPEN_LEVEL";
inline constexpr const char* KEY_MISSION_PER_SWEEP_TIMES = "_KEY_MISSION_PER_SWEEP_TIMES";
// The value is 6. checkGuide15 compares the player's level with its own constant, also 6, and does
// not read this entry, so a change here does not move that guide.
inline constexpr const char* KEY_DUNGEON_OPEN_LEVEL = "_KEY_DUNGEON_OPEN_LEVEL";
inline constexpr const char* KEY_DUNGEON_START_ENERGY = "_KEY_DUNGEON_START_ENERGY";
inline constexpr const char* KEY_DUNGEON_RESET_ENERGY = "_KEY_DUNGEON_RESET_ENERGY";

// Manor
inline constexpr const char* KEY_MANOR_OPEN_LEVEL = "_KEY_MANOR_OPEN_LEVEL";
inline constexpr const char* KEY_MINER_GOLD_MAX_TIMES = "_KEY_MINER_GOLD_MAX_TIMES";
// The three costs rise from 20 through 50 to 100. The number at the end is part of the name, so
// the caller chooses the key that fits.
inline constexpr const char* KEY_MINER_CHANGE_COST_1 = "_KEY_MINER_CHANGE_COST_1";
inline constexpr const char* KEY_MINER_CHANGE_COST_2 = "_KEY_MINER_CHANGE_COST_2";
inline constexpr const char* KEY_MINER_CHANGE_COST_3 = "_KEY_MINER_CHANGE_COST_3";
inline constexpr const char* KEY_MINER_IMMEDIATE_COST = "_KEY_MINER_IMMEDIATE_COST";
inline constexpr const char* KEY_SMITHY_OPEN_LEVEL = "_KEY_SMITHY_OPEN_LEVEL";

// Recruiting
inline constexpr const char* KEY_RECRUIT_OVERDUE_TIME = "_KEY_RECRUIT_OVERDUE_TIME";
inline constexpr const char* KEY_RECRUIT_1_COST_SUMMON = "_KEY_RECRUIT_1_COST_SUMMON";
inline constexpr const char* KEY_RECRUIT_2_COST_SUMMON = "_KEY_RECRUIT_2_COST_SUMMON";
inline constexpr const char* KEY_RECRUIT_3_COST_SUMMON = "_KEY_RECRUIT_3_COST_SUMMON";
inline constexpr const char* KEY_RECRUIT_OPEN_LEVEL = "_KEY_RECRUIT_OPEN_LEVEL";
inline constexpr const char* KEY_RECRUIT_MAX_ITEM_COUNT = "_KEY_RECRUIT_MAX_ITEM_COUNT";
inline constexpr const char* KEY_RECRUIT_1_MAX_TIMES = "_KEY_RECRUIT_1_MAX_TIMES";
// 600 seconds are ten minutes, far shorter than the reset time in the next key.
inline constexpr const char* KEY_RECRUIT_1_CD = "_KEY_RECRUIT_1_CD";
// 86400 seconds are 24 x 3600, one full day.
inline constexpr const char* KEY_RECRUIT_1_RESET_TIME = "_KEY_RECRUIT_1_RESET_TIME";
inline constexpr const char* KEY_RECRUIT_2_RESET_TIME = "_KEY_RECRUIT_2_RESET_TIME";
// Twice the two reset times above: 172800 seconds are two days.
inline constexpr const char* KEY_RECRUIT_3_RESET_TIME = "_KEY_RECRUIT_3_RESET_TIME";
// The fourteen keys of this series differ only in the number at the end. As lookup goes by text, a
// name may be built from a number: 7 finds 30, and 14 finds 150. Numbers outside 1 to 14 have no
// entry and give 0, so the text before the number must stay the same throughout the series.
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_1 = "_KEY_RECRUIT_DISBAND_FEEDBACK_1";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_2 = "_KEY_RECRUIT_DISBAND_FEEDBACK_2";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_3 = "_KEY_RECRUIT_DISBAND_FEEDBACK_3";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_4 = "_KEY_RECRUIT_DISBAND_FEEDBACK_4";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_5 = "_KEY_RECRUIT_DISBAND_FEEDBACK_5";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_6 = "_KEY_RECRUIT_DISBAND_FEEDBACK_6";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_7 = "_KEY_RECRUIT_DISBAND_FEEDBACK_7";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_8 = "_KEY_RECRUIT_DISBAND_FEEDBACK_8";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_9 = "_KEY_RECRUIT_DISBAND_FEEDBACK_9";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_10 = "_KEY_RECRUIT_DISBAND_FEEDBACK_10";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_11 = "_KEY_RECRUIT_DISBAND_FEEDBACK_11";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_12 = "_KEY_RECRUIT_DISBAND_FEEDBACK_12";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_13 = "_KEY_RECRUIT_DISBAND_FEEDBACK_13";
inline constexpr const char* KEY_RECRUIT_DISBAND_FEEDBACK_14 = "_KEY_RECRUIT_DISBAND_FEEDBACK_14";

// Market; the refresh times are hours of the day
inline constexpr const char* KEY_MARKET_RESET_TIMES = "_KEY_MARKET_RESET_TIMES";
// There is one cost key for each of the 3 resets that KEY_MARKET_RESET_TIMES allows: 50, 80 and
// 100, or 230 for all of them. Allowing a fourth reset would call for a fourth cost as well.
inline constexpr const char* KEY_MARKET_RESET_COST_1 = "_KEY_MARKET_RESET_COST_1";
inline constexpr const char* KEY_MARKET_RESET_COST_2 = "_KEY_MARKET_RESET_COST_2";
inline constexpr const char* KEY_MARKET_RESET_COST_3 = "_KEY_MARKET_RESET_COST_3";
inline constexpr const char* KEY_MARKET_REFRESH_TIME_0 = "_KEY_MARKET_REFRESH_TIME_0";
// The values of the three refresh keys are 9, 18 and 21, on a 24-hour clock.
inline constexpr const char* KEY_MARKET_REFRESH_TIME_1 = "_KEY_MARKET_REFRESH_TIME_1";
inline constexpr const char* KEY_MARKET_REFRESH_TIME_3 = "_KEY_MARKET_REFRESH_TIME_3";

// Arena
inline constexpr const char* KEY_COMPAIGN_OPEN_LEVEL = "_KEY_COMPAIGN_OPEN_LEVEL";
inline constexpr const char* KEY_COMPAIGN_RESET_CD_COST = "_KEY_COMPAIGN_RESET_CD_COST";
// Unlike the market, which has a key for each reset, there is one cost here, 50, beside a maximum
// of 3.
inline constexpr const char* KEY_COMPAIGN_RESET_TIMES_COST = "_KEY_COMPAIGN_RESET_TIMES_COST";
inline constexpr const char* KEY_COMPAIGN_RESET_TIMES_MAX = "_KEY_COMPAIGN_RESET_TIMES_MAX";

// Guild
inline constexpr const char* KEY_GUILD_CREATE_COST = "_KEY_GUILD_CREATE_COST";
inline constexpr const char* KEY_GUILD_CREATE_LEVEL = "_KEY_GUILD_CREATE_LEVEL";
inline constexpr const char* KEY_GUILD_SHOP_OPEN_LEVEL = "_KEY_GUILD_SHOP_OPEN_LEVEL";
inline constexpr const char* KEY_GUILD_FORTRESS_OPEN_LEVEL = "_KEY_GUILD_FORTRESS_OPEN_LEVEL";
// The investments are spread over three series, COUNT, EXP and MONEY, joined only by the number in
// the name. Number 1 reads as 20000, 10 and 1, and number 4 as 300, 80 and 45. A fifth kind would
// need a key in each series.
inline constexpr const char* KEY_GUILD_INVEST_1_COUNT = "_KEY_GUILD_INVEST_1_COUNT";
inline constexpr const char* KEY_GUILD_INVEST_2_COUNT = "_KEY_GUILD_INVEST_2_COUNT";
inline constexpr const char* KEY_GUILD_INVEST_3_COUNT = "_KEY_GUILD_INVEST_3_COUNT";
inline constexpr const char* KEY_GUILD_INVEST_4_COUNT = "_KEY_GUILD_INVEST_4_COUNT";
inline constexpr const char* KEY_GUILD_INVEST_1_EXP = "_KEY_GUILD_INVEST_1_EXP";
inline constexpr const char* KEY_GUILD_INVEST_2_EXP = "_KEY_GUILD_INVEST_2_EXP";
inline constexpr const char* KEY_GUILD_INVEST_3_EXP = "_KEY_GUILD_INVEST_3_EXP";
inline constexpr const char* KEY_GUILD_INVEST_4_EXP = "_KEY_GUILD_INVEST_4_EXP";
inline constexpr const char* KEY_GUILD_INVEST_1_MONEY = "_KEY_GUILD_INVEST_1_MONEY";
inline constexpr const char* KEY_GUILD_INVEST_2_MONEY = "_KEY_GUILD_INVEST_2_MONEY";
inline constexpr const char* KEY_GUILD_INVEST_3_MONEY = "_KEY_GUILD_INVEST_3_MONEY";
inline constexpr const char* KEY_GUILD_INVEST_4_MONEY = "_KEY_GUILD_INVEST_4_MONEY";

// Expedition and fort
inline constexpr const char* KEY_EXPEDITION_OPEN_LEVEL = "_KEY_EXPEDITION_OPEN_LEVEL";
inline constexpr const char* KEY_FORT_OPEN_LEVEL = "_KEY_FORT_OPEN_LEVEL";
