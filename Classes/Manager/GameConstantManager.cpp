/*
 * Keeps a fixed table of integers keyed by name and answers lookups from it. The table is built
 * once, when the shared instance is first asked for, and stays unchanged from then on.
 * gameConstant is the short route: it fetches that instance and hands the name to getConstant. The
 * guild permission test lives in the same class but reads nothing from the table.
 */
#include "Manager/GameConstantManager.h"

namespace {

// The two post numbers that getGuildPermission accepts; it refuses any other number.
constexpr int kDeputyPost = 2;
constexpr int kLeaderPost = 3;

// The map's keys are views, not copies, so they rely on the KEY_ literals existing for the whole
// run. A key taken from a temporary string would dangle.
std::map<std::string_view, int> tuningTable() {
    // Times are easiest to check in days or minutes: 259200 is 3 x 86400, so three days, and 360
    // is six minutes. Two entries with the same key text would compile, but the map would keep
    // only one of them.
    return {
        {KEY_GAME_MAX_LEVEL, 400},
        {KEY_GAME_MAX_VIP_LEVEL, 15},
        {KEY_PER_ENERGY_RECOVER_TIME, 360},
        {KEY_MAX_HERO_NUM_1, 25},
        {KEY_MAX_HERO_NUM_2, 99},
        {KEY_FORMATION_OPEN_LEVEL_1, 1},
        {KEY_FORMATION_OPEN_LEVEL_2, 1},
        {KEY_FORMATION_OPEN_LEVEL_3, 1},
        {KEY_FORMATION_OPEN_LEVEL_4, 1},
        {KEY_FORMATION_OPEN_LEVEL_5, 30},

        {KEY_FRIEND_MAX_1_10, 10},
        {KEY_FRIEND_MAX_10_15, 20},
        {KEY_FRIEND_MAX_15_20, 30},
        {KEY_FRIEND_MAX_20_25, 40},
        {KEY_FRIEND_MAX_25_30, 50},
        {KEY_FRIEND_MAX_30_35, 60},
        {KEY_FRIEND_MAX_35_40, 70},
        {KEY_FRIEND_MAX_40_45, 80},
        {KEY_FRIEND_MAX_45_50, 90},
        {KEY_FRIEND_MAX_50_50, 100},
        {KEY_FRIEND_RECEIVE_TIMES, 30},
        {KEY_DIALY_TASK_OPEN_LEVEL, 15},
        {KEY_CHAT_INTERVAL, 5},

        {KEY_MISSION_PER_ENERGY_COST, 5},
        {KEY_MISSION_SWEEP_OPEN_LEVEL, 10},
        {KEY_MISSION_PER_SWEEP_TIMES, 5},
        {KEY_DUNGEON_OPEN_LEVEL, 6},
        {KEY_DUNGEON_START_ENERGY, 10},
        {KEY_DUNGEON_RESET_ENERGY, 20},

        {KEY_MANOR_OPEN_LEVEL, 10},
        {KEY_MINER_GOLD_MAX_TIMES, 3},
        {KEY_MINER_CHANGE_COST_1, 20},
        {KEY_MINER_CHANGE_COST_2, 50},
        {KEY_MINER_CHANGE_COST_3, 100},
        {KEY_MINER_IMMEDIATE_COST, 50},
        {KEY_SMITHY_OPEN_LEVEL, 22},

        {KEY_RECRUIT_OVERDUE_TIME, 259200},
        {KEY_RECRUIT_1_COST_SUMMON, 2},
        {KEY_RECRUIT_2_COST_SUMMON, 10},
        {KEY_RECRUIT_3_COST_SUMMON, 50},
        {KEY_RECRUIT_OPEN_LEVEL, 1},
        {KEY_RECRUIT_MAX_ITEM_COUNT, 10},
        {KEY_RECRUIT_1_MAX_TIMES, 5},
        {KEY_RECRUIT_1_CD, 600},
        {KEY_RECRUIT_1_RESET_TIME, 86400},
        {KEY_RECRUIT_2_RESET_TIME, 86400},
        {KEY_RECRUIT_3_RESET_TIME, 172800},
        {KEY_RECRUIT_DISBAND_FEEDBACK_1, 1},
        {KEY_RECRUIT_DISBAND_FEEDBACK_2, 1},
        {KEY_RECRUIT_DISBAND_FEEDBACK_3, 1},
        {KEY_RECRUIT_DISBAND_FEEDBACK_4, 4},
        {KEY_RECRUIT_DISBAND_FEEDBACK_5, 10},
        {KEY_RECRUIT_DISBAND_FEEDBACK_6, 20},
        {KEY_RECRUIT_DISBAND_FEEDBACK_7, 30},
        {KEY_RECRUIT_DISBAND_FEEDBACK_8, 40},
        {KEY_RECRUIT_DISBAND_FEEDBACK_9, 50},
        {KEY_RECRUIT_DISBAND_FEEDBACK_10, 60},
        {KEY_RECRUIT_DISBAND_FEEDBACK_11, 80},
        {KEY_RECRUIT_DISBAND_FEEDBACK_12, 100},
        {KEY_RECRUIT_DISBAND_FEEDBACK_13, 120},
        {KEY_RECRUIT_DISBAND_FEEDBACK_14, 150},

        {KEY_MARKET_RESET_TIMES, 3},
        {KEY_MARKET_RESET_COST_1, 50},
        {KEY_MARKET_RESET_COST_2, 80},
        {KEY_MARKET_RESET_COST_3, 100},
        {KEY_MARKET_REFRESH_TIME_0, 9},
        {KEY_MARKET_REFRESH_TIME_1, 18},
        {KEY_MARKET_REFRESH_TIME_3, 21},

        {KEY_COMPAIGN_OPEN_LEVEL, 18},
        {KEY_COMPAIGN_RESET_CD_COST, 5},
        {KEY_COMPAIGN_RESET_TIMES_COST, 50},
        {KEY_COMPAIGN_RESET_TIMES_MAX, 3},

        {KEY_GUILD_CREATE_COST, 2000},
        {KEY_GUILD_CREATE_LEVEL, 25},
        {KEY_GUILD_SHOP_OPEN_LEVEL, 5},
        {KEY_GUILD_FORTRESS_OPEN_LEVEL, 10},
        {KEY_GUILD_INVEST_1_COUNT, 20000},
        {KEY_GUILD_INVEST_2_COUNT, 20},
        {KEY_GUILD_INVEST_3_COUNT, 100},
        {KEY_GUILD_INVEST_4_COUNT, 300},
        {KEY_GUILD_INVEST_1_EXP, 10},
        {KEY_GUILD_INVEST_2_EXP, 40},
        {KEY_GUILD_INVEST_3_EXP, 60},
        {KEY_GUILD_INVEST_4_EXP, 80},
        {KEY_GUILD_INVEST_1_MONEY, 1},
        {KEY_GUILD_INVEST_2_MONEY, 3},
        {KEY_GUILD_INVEST_3_MONEY, 15},
        {KEY_GUILD_INVEST_4_MONEY, 45},

        {KEY_EXPEDITION_OPEN_LEVEL, 35},
        {KEY_FORT_OPEN_LEVEL, 30},
    };
}

}  // namespace

// The member is const, so it has to be filled in the initialiser list.
GameConstantManager::GameConstantManager() : m_constants(tuningTable()) {}

GameConstantManager* GameConstantManager::sharedInstance() {
    // Built on the first call, even if that comes from another file's static initialiser, because
    // the KEY_ constants need no run-time set-up. The caller gets a pointer to an object it does
    // not own.
    static GameConstantManager instance;
    return &instance;
}

int GameConstantManager::getConstant(std::string_view name) const {
    // The comparison is by text, so a name put together at run time finds its entry as well as a
    // KEY_ constant does.
    const auto found = m_constants.find(name);
    // No entry in the table is 0, so a 0 here means that the name is missing. A level test such as
    // playerLevel() >= 0 would then let everybody through.
    return found == m_constants.end() ? 0 : found->second;
}

bool GameConstantManager::getGuildPermission(int post, GUILD_EVENT event) const {
    // An enum value can be cast from any integer, hence the range test. It relies on these two
    // being the lowest and highest events.
    const bool known = event >= GUILD_EVENT::editAnnouncement && event <= GUILD_EVENT::arrangeLeague;
    return known && (post == kDeputyPost || post == kLeaderPost);
}

int gameConstant(std::string_view name) {
    return GameConstantManager::sharedInstance()->getConstant(name);
}
