/*
 * Covers several small services, each in tests of its own: numeric constants, guild permissions,
 * texts, reminders, the order of fingers and the cookie line. A test supplies what input it needs
 * and compares the answers with written-out values. Many checks concern a lookup that finds
 * nothing, which gives 0, an empty text or null depending on the service.
 */
#include "Manager/CookieManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Reminders/PushManager.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Manager/TouchManager.h"
#include "support/GameFixture.h"

namespace {

using SmallServicesTest = BareGameFixture;

TEST_F(SmallServicesTest, AnUnknownConstantIsZero) {
    EXPECT_EQ(playerData()->getLevelLimit(), 400);
    EXPECT_EQ(gameConstant("_KEY_MARKET_REFRESH_TIME_3"), 21);
    // Number 2 is missing between 1 and 3, and the answer is 0 and no error. A caller therefore
    // cannot tell an unknown name from a constant that is 0.
    EXPECT_EQ(gameConstant("_KEY_MARKET_REFRESH_TIME_2"), 0);
    // The index is the grade, so grade 5 gives 10 and grade 14 gives 150. The zeros at the ends,
    // for 0 and 15, check that grades outside 1 to 14 give nothing back.
    const int feedback[] = {0, 1, 1, 1, 4, 10, 20, 30, 40, 50, 60, 80, 100, 120, 150, 0};
    for (int grade = 0; grade < std::ssize(feedback); ++grade)
        EXPECT_EQ(playerData()->getRecruitDisbandFeedback(grade), feedback[grade]) << grade;
}

// The costs, limits, timers and opening levels that the screens show and check; the disband feedbacks are above.
TEST_F(SmallServicesTest, EveryTuningNumberHasItsValue) {
    // No value in this table is 0, the answer for an unknown name, so a renamed or dropped
    // constant fails its row. _KEY_MARKET_REFRESH_TIME_2 has no row because the test above expects
    // that name to be unknown. The friend limits rise by 10 per band, from 10 for 1_10 to 100 for
    // 50_50.
    const std::pair<const char*, int> tuning[] = {{"_KEY_GAME_MAX_LEVEL", 400},
                                                  {"_KEY_GAME_MAX_VIP_LEVEL", 15},
                                                  {"_KEY_PER_ENERGY_RECOVER_TIME", 360},
                                                  {"_KEY_MAX_HERO_NUM_1", 25},
                                                  {"_KEY_MAX_HERO_NUM_2", 99},
                                                  {"_KEY_FORMATION_OPEN_LEVEL_1", 1},
                                                  {"_KEY_FORMATION_OPEN_LEVEL_2", 1},
                                                  {"_KEY_FORMATION_OPEN_LEVEL_3", 1},
                                                  {"_KEY_FORMATION_OPEN_LEVEL_4", 1},
                                                  {"_KEY_FORMATION_OPEN_LEVEL_5", 30},
                                                  {"_KEY_FRIEND_MAX_1_10", 10},
                                                  {"_KEY_FRIEND_MAX_10_15", 20},
                                                  {"_KEY_FRIEND_MAX_15_20", 30},
                                                  {"_KEY_FRIEND_MAX_20_25", 40},
                                                  {"_KEY_FRIEND_MAX_25_30", 50},
                                                  {"_KEY_FRIEND_MAX_30_35", 60},
                                                  {"_KEY_FRIEND_MAX_35_40", 70},
                                                  {"_KEY_FRIEND_MAX_40_45", 80},
                                                  {"_KEY_FRIEND_MAX_45_50", 90},
                                                  {"_KEY_FRIEND_MAX_50_50", 100},
                                                  {"_KEY_FRIEND_RECEIVE_TIMES", 30},
                                                  {"_KEY_DIALY_TASK_OPEN_LEVEL", 15},
                                                  {"_KEY_CHAT_INTERVAL", 5},
                                                  {"_KEY_MISSION_PER_ENERGY_COST", 5},
                                                  {"_KEY_MISSION_SWEEP_OPEN_LEVEL", 10},
                                                  {"_KEY_MISSION_PER_SWEEP_TIMES", 5},
                                                  {"_KEY_DUNGEON_OPEN_LEVEL", 6},
                                                  {"_KEY_DUNGEON_START_ENERGY", 10},
                                                  {"_KEY_DUNGEON_RESET_ENERGY", 20},
                                                  {"_KEY_MANOR_OPEN_LEVEL", 10},
                                                  {"_KEY_MINER_GOLD_MAX_TIMES", 3},
                                                  {"_KEY_MINER_CHANGE_COST_1", 20},
                                                  {"_KEY_MINER_CHANGE_COST_2", 50},
                                                  {"_KEY_MINER_CHANGE_COST_3", 100},
                                                  {"_KEY_MINER_IMMEDIATE_COST", 50},
                                                  {"_KEY_SMITHY_OPEN_LEVEL", 22},
                                                  {"_KEY_RECRUIT_OVERDUE_TIME", 259200},
                                                  {"_KEY_RECRUIT_1_COST_SUMMON", 2},
                                                  {"_KEY_RECRUIT_2_COST_SUMMON", 10},
                                                  {"_KEY_RECRUIT_3_COST_SUMMON", 50},
                                                  {"_KEY_RECRUIT_OPEN_LEVEL", 1},
                                                  {"_KEY_RECRUIT_MAX_ITEM_COUNT", 10},
                                                  {"_KEY_RECRUIT_1_MAX_TIMES", 5},
                                                  {"_KEY_RECRUIT_1_CD", 600},
                                                  {"_KEY_RECRUIT_1_RESET_TIME", 86400},
                                                  {"_KEY_RECRUIT_2_RESET_TIME", 86400},
                                                  {"_KEY_RECRUIT_3_RESET_TIME", 172800},
                                                  {"_KEY_MARKET_RESET_TIMES", 3},
                                                  {"_KEY_MARKET_RESET_COST_1", 50},
                                                  {"_KEY_MARKET_RESET_COST_2", 80},
                                                  {"_KEY_MARKET_RESET_COST_3", 100},
                                                  {"_KEY_MARKET_REFRESH_TIME_0", 9},
                                                  {"_KEY_MARKET_REFRESH_TIME_1", 18},
                                                  {"_KEY_MARKET_REFRESH_TIME_3", 21},
                                                  {"_KEY_COMPAIGN_OPEN_LEVEL", 18},
                                                  {"_KEY_COMPAIGN_RESET_CD_COST", 5},
                                                  {"_KEY_COMPAIGN_RESET_TIMES_COST", 50},
                                                  {"_KEY_COMPAIGN_RESET_TIMES_MAX", 3},
                                                  {"_KEY_GUILD_CREATE_COST", 2000},
                                                  {"_KEY_GUILD_CREATE_LEVEL", 25},
                                                  {"_KEY_GUILD_SHOP_OPEN_LEVEL", 5},
                                                  {"_KEY_GUILD_FORTRESS_OPEN_LEVEL", 10},
                                                  {"_KEY_GUILD_INVEST_1_COUNT", 20000},
                                                  {"_KEY_GUILD_INVEST_2_COUNT", 20},
                                                  {"_KEY_GUILD_INVEST_3_COUNT", 100},
                                                  {"_KEY_GUILD_INVEST_4_COUNT", 300},
                                                  {"_KEY_GUILD_INVEST_1_EXP", 10},
                                                  {"_KEY_GUILD_INVEST_2_EXP", 40},
                                                  {"_KEY_GUILD_INVEST_3_EXP", 60},
                                                  {"_KEY_GUILD_INVEST_4_EXP", 80},
                                                  {"_KEY_GUILD_INVEST_1_MONEY", 1},
                                                  {"_KEY_GUILD_INVEST_2_MONEY", 3},
                                                  {"_KEY_GUILD_INVEST_3_MONEY", 15},
                                                  {"_KEY_GUILD_INVEST_4_MONEY", 45},
                                                  {"_KEY_EXPEDITION_OPEN_LEVEL", 35},
                                                  {"_KEY_FORT_OPEN_LEVEL", 30}};
    for (const auto& [name, value] : tuning) EXPECT_EQ(gameConstant(name), value) << name;
}

TEST_F(SmallServicesTest, OnlyTheTwoHighestPostsRunAGuild) {
    const auto may = [](int post, int event) {
        // The cast lets a test pass event numbers below 0 and above 7, which a caller using the
        // enumerators would not.
        return GameConstantManager::sharedInstance()->getGuildPermission(post, static_cast<GUILD_EVENT>(event));
    };
    EXPECT_TRUE(may(2, 0) && may(3, 7));
    // Post 4 is refused although 3 is allowed, so a check for a post of at least 2 would be wrong.
    // Events 0 and 7 are granted, while 8 and -1, just beyond them, are refused even to posts 2
    // and 3.
    EXPECT_FALSE(may(1, 0) || may(4, 0) || may(2, 8) || may(3, -1));
}

TEST_F(SmallServicesTest, WithoutATextTableEveryTextIsEmptyAndReported) {
    // No text table has been written at this point. The caller gets an empty string, not the key,
    // and the missing entry is noted with its kind in front, as "text STRING_PUSH_1".
    EXPECT_EQ(tr("STRING_PUSH_1"), "");
    EXPECT_THAT(m_missing, testing::Contains("text STRING_PUSH_1"));
}

TEST_F(SmallServicesTest, EachReminderHasItsHourAndText) {
    writeTexts({{"STRING_PUSH_1", "late"}, {"STRING_PUSH_2", "noon"}, {"STRING_PUSH_3", "dusk"}});
    std::vector<std::string> reminders;
    for (const int kind : {1, 2, 3}) {
        const auto [identifier, message] = PushManager::sharedInstance()->addPush(kind);
        // Both calls must give the same identifier for a kind, otherwise a reminder could not be
        // matched with the one to cancel.
        EXPECT_EQ(PushManager::sharedInstance()->removePush(kind), identifier);
        reminders.push_back(identifier + " " + message);
    }
    // The kinds and the text numbers are shifted against each other: kind 1 is noon with
    // STRING_PUSH_2, kind 2 dusk with STRING_PUSH_3 and kind 3 late with STRING_PUSH_1. The list
    // is filled in the order 1, 2, 3, so numbering the texts by kind would break it.
    EXPECT_THAT(reminders, testing::ElementsAre("time12 noon", "time18 dusk", "time21 late"));
}

TEST_F(SmallServicesTest, TheFirstFingerIsTheOldestThatIsStillDown) {
    TouchManager* fingers = TouchManager::create();
    // The first finger down has the higher id, 5 against 2, so sorting by id would give the wrong
    // order.
    Touch* a = make<Touch>(5, Vec2());
    Touch* b = make<Touch>(2, Vec2());
    EXPECT_EQ(fingers->getFirstTouch(), nullptr);
    fingers->setTouches({a});
    // setTouches adds to the fingers already down and does not replace them, so b becomes the
    // second.
    fingers->setTouches({b});
    EXPECT_EQ(fingers->getSecondTouch()->getTouch(), b);

    // Lifting the first finger moves the next one up, so a finger's place can change while it
    // stays down, and the second place becomes null.
    fingers->removeTouches({a});
    EXPECT_EQ(fingers->getTouchCount(), 1);
    EXPECT_EQ(fingers->getFirstTouch()->getTouch(), b);
    EXPECT_EQ(fingers->getSecondTouch(), nullptr);
}

TEST_F(SmallServicesTest, ACookieIsTheLastTwoFieldsOfItsLineAndOnlyAValueCounts) {
    CookieManager* cookies = CookieManager::sharedInstance();
    // The line has seven fields parted by tabs, and the last two are the name SID and the value
    // abc. Counting from the end lets the two-field line for LANG work as well.
    cookies->addCookie(".example\tFALSE\t/\tFALSE\t0\tSID\tabc");
    cookies->addCookie("LANG\ten");
    // A line without a tab has no value, and one that ends in its tab has an empty one; neither
    // gets into the string.
    cookies->addCookie("lonely");
    cookies->addCookie("EMPTY\t");
    // LANG stands before SID though it was added later, so the string does not follow the order of
    // arrival. Each pair ends in a semicolon, the last one too.
    EXPECT_EQ(cookies->getCookieString(), "LANG=en;SID=abc;");
}

}  // namespace
