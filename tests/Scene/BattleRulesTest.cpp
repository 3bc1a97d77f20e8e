/*
 * Pins the numeric rules of a battle (stars, zoom, camera, warning bars, damage rate) and the
 * rules that open missions. The battle rules are plain functions fed with boundary values. The
 * mission tests change the player's or the master data first and then read a chapter's stages
 * back, so each expectation rests on the missions cleared before it in the same test.
 */
#include "Scene/Battle/BattleRules.h"

#include "Manager/Stores.h"
#include "Model/Mode/MissionRecords.h"
#include "Scene/Battle/Statistics/DamageMeter.h"
#include "Scene/Mission/MissionRules.h"
#include "support/GameFixture.h"

namespace {

TEST(BattleRules, StarsNeedAllOrMoreThanHalfOfTheBuilding) {
    const std::pair<float, int> cases[] = {{100, 3}, {99.9f, 2}, {60, 2}, {50, 1}, {49.9f, 1}, {0, 1}};
    for (const auto& [percent, stars] : cases) EXPECT_EQ(starsFor(percent), stars) << percent;
}

TEST(BattleRules, TheWonScreenLightsTheMiddleStarFromExactlyHalf) {
    // Exactly 50 lights two stars here, while starsFor gives one for it.
    const std::pair<float, int> cases[] = {{100, 3}, {99.9f, 2}, {50, 2}, {49.9f, 1}, {0, 1}};
    for (const auto& [percent, stars] : cases) EXPECT_EQ(litStarsFor(percent), stars) << percent;
}

TEST(BattleRules, APinchZoomsWithinItsLimits) {
    EXPECT_FLOAT_EQ(pinchScale(0.8f, 300), 1.0f);
    EXPECT_FLOAT_EQ(pinchScale(0.8f, -75), 0.8f);
    // A spread of 300 adds 0.2; at that rate 450 would lead to 1.3, which is cut to 1.2.
    EXPECT_FLOAT_EQ(pinchScale(1.0f, 450), 1.2f);
}

TEST(BattleRules, TheCameraNeverShowsWhatLiesBeyondTheMap) {
    const Size window(1136, 640);
    // The lowest position is window minus map: 640 - 1536 = -896 and 1136 - 2048 = -912. A map
    // smaller than the window would make that bound positive, and then 0 holds.
    EXPECT_EQ(clampMapPosition({50, -2000}, {2048, 1536}, window), Vec2(0, -896));
    EXPECT_EQ(clampMapPosition({-300, -400}, {2048, 1536}, window), Vec2(-300, -400));
    EXPECT_EQ(clampMapPosition({-2000, 50}, {2048, 1536}, window), Vec2(-912, 0));
    EXPECT_EQ(clampMapPosition({-30, 30}, {512, 512}, window), Vec2(0, 0));
}

TEST(BattleRules, WarningBarsFillColumnsOfThree) {
    EXPECT_EQ(warningBarOffset(0), Vec2(-80, -67));
    // Bar 5 is in column 1, row 2: x = -80 + 240 and y = -67 - 2 * 22.
    EXPECT_EQ(warningBarOffset(5), Vec2(160, -111));
    EXPECT_EQ(warningBarOffset(6), Vec2(400, -67));
}

TEST(BattleRules, TheDamageRateCoversTheLastTenSeconds) {
    DamageMeter meter;
    meter.add({100, 300});
    EXPECT_EQ(meter.rateAt(100), 300);
    meter.add({101, 300});
    meter.add({102, 300});
    // 900 damage over the 2 seconds since the first blow gives 450. At 111 the blow of second 100
    // has dropped out, which leaves 600 / 10 = 60.
    EXPECT_EQ(meter.rateAt(102), 450);
    EXPECT_EQ(meter.rateAt(111), 60);
    EXPECT_EQ(meter.rateAt(113), 0);
}

class MissionRules : public GameFixture {
protected:
    static void clear(int firstId, int lastId, int stars) {
        for (int id = firstId; id <= lastId; ++id) {
            playerData()->setPlayerMission(
                fromJson<PlayerMission>(fmt::format(R"({{"mission_id": {}, "star": {}}})", id, stars)));
        }
    }

    /// A letter for each mission: cleared, open or locked.
    static std::string statesOf(int chapter, int grade) {
        std::string letters;
        // The state's number picks the letter, so the enum must keep the order locked, open,
        // cleared.
        for (const auto& stage : missionRules::stagesOf(chapter, grade))
            letters += "LOC"[static_cast<int>(stage.state)];
        return letters;
    }
};

TEST_F(MissionRules, EachMissionOpensTheNextAndTheLastOpensAGradeAndAChapter) {
    using namespace missionRules;
    EXPECT_EQ(statesOf(1, 1), "OLLLLL");
    EXPECT_EQ(statesOf(2, 1), "LLLLLL");
    EXPECT_EQ(nextMission(stagesOf(2, 1)), nullptr);

    clear(1, 8, 2);
    EXPECT_EQ(statesOf(2, 1), "CCOLLL");
    EXPECT_EQ(statesOf(2, 2), "LLLLLL");
    EXPECT_EQ(nextMission(stagesOf(2, 1))->getId(), 9);
    EXPECT_FALSE(canLeaveChapter(2));

    clear(9, 12, 3);
    EXPECT_EQ(statesOf(2, 2), "OLLLLL");
    EXPECT_EQ(statesOf(3, 1), "OLLLLL");
    EXPECT_EQ(nextMission(stagesOf(2, 1)), nullptr);
    EXPECT_TRUE(canLeaveChapter(2));

    // Missions 7 and 8 have 2 stars and 9 to 12 have 3, 16 in all. Without the special one's 3
    // that makes 13 of 5 * 3 = 15.
    const StarCount stars = countStars(stagesOf(2, 1));
    EXPECT_EQ(stars.gathered, 13) << "the special mission has no stars";
    EXPECT_EQ(stars.possible, 15);

    clear(13, 24, 1);
    EXPECT_FALSE(canLeaveChapter(4));
}

TEST_F(MissionRules, TheNextMissionIsOneThatTheMapShows) {
    using namespace missionRules;
    clear(1, 2, 3);
    MissionInfo* third = masterData()->getMissionInfo(3);
    ASSERT_NE(third, nullptr);
    third->setType(2);
    // The changed type leaves the states alone; only nextMission passes over the open mission and
    // falls back to the last cleared one.
    EXPECT_EQ(statesOf(1, 1), "CCOLLL");
    EXPECT_EQ(nextMission(stagesOf(1, 1))->getId(), 2) << "the open mission of another type has no place on the map";
}

TEST(MissionSwipe, IsLongOrQuick) {
    EXPECT_TRUE(missionRules::isSwipe(150, 5));
    EXPECT_TRUE(missionRules::isSwipe(50, 0.05f));
    EXPECT_FALSE(missionRules::isSwipe(100, 1));
    // Even in no time at all, 40 is too short to count as quick.
    EXPECT_FALSE(missionRules::isSwipe(40, 0));
}

}  // namespace
