/*
 * Pins down when the hub refuses a building, offers an activity button or raises a flag on an
 * entry. Each test puts records and event definitions into the player data, sets the player's
 * level, VIP level or energy, then asks buildingRefusal, isOffered or hasFlag. Most cases sit in
 * pairs on either side of a limit, so a comparison changed from strict to inclusive fails a test.
 * Records are often changed after they are stored, and the next query has to see the change.
 */
#include "Scene/Hub/HubRules.h"

#include "Manager/Stores.h"
#include "Model/Activity/ActivityRecords.h"
#include "Model/Records.h"
#include "support/GameFixture.h"

namespace {

class HubRules : public BareGameFixture {
protected:
    HubRules() {
        // Later tests lean on this level: a plan or dungeon grade asking for 20 is within reach,
        // one asking for 21 is not.
        m_player->setPlayerLevel(20);
        playerData()->setPlayerInfo(m_player, false);
    }

    /// An event definition with those parameters.
    template <class Kind>
    static Kind* event(std::string_view params) {
        // The definition receives its parameters as JSON text under one key, not as a nested
        // object.
        return Kind::create(JsonValue::object().set("params", params));
    }

    /// Stores a new record, for the test to shape.
    template <class Kind>
    static Kind* store(void (DataManager::*setter)(Kind*), std::string_view json = "{}") {
        // Tests keep changing the record through the returned pointer, which works only while the
        // setter keeps this very object and not a copy.
        Kind* record = fromJson<Kind>(json);
        (playerData()->*setter)(record);
        return record;
    }

    // Created by its initializer, so it exists before the constructor body uses it.
    Ref<PlayerInfo> m_player = PlayerInfo::create();
};

TEST_F(HubRules, BuildingsOpenAtTheirLevels) {
    using enum MAJOR_BUILD;
    writeTexts({{"STRING_OPEN_GUILD_COMPAIGN", "At %d"}});
    const std::pair<MAJOR_BUILD, int> levels[] = {{recruit, 1},   {dungeon, 6},     {castle, 10},
                                                  {compaign, 18}, {blacksmith, 22}, {guild, 25},
                                                  {fort, 30},     {expedition, 35}, {guildCompaign, 45}};
    // Each building is tried one level short and exactly at its level: the dungeon is refused at 5
    // and open at 6. A refusal that tests false means open.
    for (const auto& [place, level] : levels) {
        m_player->setPlayerLevel(level - 1);
        EXPECT_TRUE(buildingRefusal(place)) << level;
        m_player->setPlayerLevel(level);
        EXPECT_FALSE(buildingRefusal(place)) << level;
    }
    m_player->setPlayerLevel(44);
    EXPECT_EQ(buildingRefusal(guildCompaign), "At 45");

    // The mine and the market follow the castle level in this record. The player's level stays at
    // 44 throughout the loop, so it cannot cause the change.
    PlayerManorBuild* manor = store(&DataManager::setPlayerManorBuild);
    for (const int level : {1, 2, 3}) {
        manor->setCastleLevel(level);
        EXPECT_EQ(!buildingRefusal(mine), level >= 2);
        EXPECT_EQ(!buildingRefusal(market), level >= 3);
    }
}

TEST_F(HubRules, TheMineIsFlaggedOnceItsRunIsOver) {
    PlayerManorBuild* manor =
        store(&DataManager::setPlayerManorBuild, R"({"castle_level": 2, "is_mining": 1, "need_time": 60})");
    // The run needs 60 seconds, and exactly 60 elapsed is not yet over; the flag comes at 61.
    manor->setGoldStartTime(kNow - 60);
    EXPECT_FALSE(hasFlag(MAJOR_BUILD::mine));
    manor->setGoldStartTime(kNow - 61);
    EXPECT_TRUE(hasFlag(MAJOR_BUILD::mine));
    // The run is still over by the clock, but this count alone takes the flag down.
    manor->setGoldTimes(3);
    EXPECT_FALSE(hasFlag(MAJOR_BUILD::mine));
}

TEST_F(HubRules, TheTavernIsFlaggedForAFreeRecruit) {
    PlayerRecord* record = store(&DataManager::setPlayerRecord);
    // Five left raises the flag with no wait. Four left needs more than 600 seconds since the last
    // use, and none left gives no flag however long ago that was.
    const std::tuple<int, int, bool> cases[] = {{5, 0, true}, {4, 600, false}, {4, 601, true}, {0, 601, false}};
    for (const auto& [left, secondsAgo, flagged] : cases) {
        record->setRecruitTimes1(left);
        record->setRecruitUseTime1(kNow - secondsAgo);
        EXPECT_EQ(hasFlag(MAJOR_BUILD::recruit), flagged) << left << " left, " << secondsAgo << " s ago";
    }
}

TEST_F(HubRules, DailyTasksAreFlaggedByCountHourOrChapter) {
    // One task for each way to finish: a step count, a span of hours, and a chapter at a grade.
    addRows("mst_daily_task_info",
            {{{"id", 1}, {"type1", 3}, {"type2", 0}, {"sort", 1}, {"complete", R"({"count": 2})"}},
             {{"id", 2}, {"type1", 2}, {"type2", 2}, {"sort", 2}, {"complete", R"({"startTime": 12, "endTime": 14})"}},
             {{"id", 3}, {"type1", 1}, {"type2", 0}, {"sort", 3}, {"complete", R"({"topMissionId": 1, "grade": 1})"}}});
    addRow("mst_mission_info", {{"id", 1}, {"top_mission_id", 1}, {"grade", 1}});
    preloadCache();
    const auto flagged = [] { return hasFlag(MenuEntry::dailyTasks); };

    PlayerDailyTask* counted = store(&DataManager::setPlayerDailyTask, R"({"daily_task_id": 1, "step": 1})");
    EXPECT_FALSE(flagged());
    counted->setStep(2);
    EXPECT_TRUE(flagged());
    // The step still meets the count of 2, so status 1 is what silences this task for the rest of
    // the test.
    counted->setStatus(1);
    EXPECT_FALSE(flagged());

    // The second task's hours are open one second after kNow but not at kNow itself, and closed
    // again two hours later, so both edges lie outside.
    setClock(kNow + 1);
    EXPECT_TRUE(flagged());
    setClock(kNow + 2 * 3600);
    EXPECT_FALSE(flagged());

    // With the first task silenced and the hours past, only the chapter task can raise the flag
    // now.
    store(&DataManager::setPlayerMission, R"({"mission_id": 1, "star": 1})");
    EXPECT_TRUE(flagged());
}

TEST_F(HubRules, FriendsAreFlaggedForOneGiftOfEnergyOrOneRequest) {
    // Naming the tuple type in the first case fixes the element type, which lets the others be
    // bare braces.
    for (const auto& [energy, requests, flagged] : {std::tuple(0, 0, false), {1, 0, true}, {0, 1, true}}) {
        playerData()->setFriendEnergy(energy);
        playerData()->setFriendRequire(requests);
        EXPECT_EQ(hasFlag(MenuEntry::friends), flagged) << energy << " " << requests;
    }
}

TEST_F(HubRules, ABoughtPlanDecidesItsButton) {
    playerData()->setActivityPlan(event<ActivityPlanParams>("{}"));
    EXPECT_TRUE(isOffered(ActivityKind::investmentPlan));
    store(&DataManager::setPlayerActivityPlan, R"({"status": 1})");
    EXPECT_FALSE(isOffered(ActivityKind::investmentPlan));
}

TEST_F(HubRules, TheSecondSevenDayRewardCountsOnlyAtItsVipLevel) {
    playerData()->setSevenDayParams(event<SevenDayParams>(R"([{"id": 1, "vip": 2}])"));
    m_player->setSignUp(1);
    EXPECT_TRUE(hasFlag(ActivityKind::sevenDays));
    // The record settles the ordinary reward for day 1. The flag returns below without touching
    // it, once the VIP level reaches the 2 that the second reward asks for.
    store(&DataManager::setSevenDayRecord, R"({"sign_day": 1, "status": 1})");
    EXPECT_FALSE(hasFlag(ActivityKind::sevenDays));
    m_player->setVipLevel(2);
    EXPECT_TRUE(hasFlag(ActivityKind::sevenDays));
}

TEST_F(HubRules, TheTurntableIsFlaggedForAnEarnedSpin) {
    store(&DataManager::setPlayerActivityLuckyTable, R"({"item_count": 200, "times": 1})");
    // With 200 counted and one spin used, a price of 100 earns two spins and leaves one, while 101
    // earns just one. A limit of one spin is already used up, and a price of 0 must give no flag.
    const std::tuple<int, int, bool> cases[] = {{100, 5, true}, {101, 5, false}, {100, 1, false}, {0, 5, false}};
    for (const auto& [price, mostSpins, flagged] : cases) {
        const std::string table = fmt::format(R"({{"count": {}, "times": {}}})", price, mostSpins);
        playerData()->setActivityLuckyTable(event<ActivityLuckyTableParams>(table));
        // Without a parsed table the cases expecting no flag could pass for the wrong reason, so
        // the test stops here.
        ASSERT_NE(playerData()->getActivityLuckyTableParams()->getLuckyTableItem(), nullptr);
        EXPECT_EQ(hasFlag(ActivityKind::rechargeEvents), flagged) << price << ", " << mostSpins;
    }
}

TEST_F(HubRules, TheMountGiftIsFlaggedFromTheSecondDay) {
    m_player->setCreateTime(kMidnight);
    EXPECT_FALSE(hasFlag(ActivityKind::initialGift));
    // One second earlier falls on the previous calendar day, which is enough.
    m_player->setCreateTime(kMidnight - 1);
    EXPECT_TRUE(hasFlag(ActivityKind::initialGift));
}

TEST_F(HubRules, APlansReturnIsFlaggedFromItsLevelUntilClaimed) {
    PlayerActivityPlan* plan = store(&DataManager::setPlayerActivityPlan);
    for (const auto& [level, status, flagged] : {std::tuple(20, ActivityPlan::unclaimed, true),
                                                 {21, ActivityPlan::unclaimed, false},
                                                 {20, ActivityPlan::claimed, false}}) {
        ActivityPlan* due = ActivityPlan::create();
        due->setLevel(level);
        due->setStatus(status);
        // Replaces the whole list, so each case is judged on a single entry.
        plan->setPlan({due});
        EXPECT_EQ(hasFlag(ActivityKind::investmentPlan), flagged) << level << " " << status;
    }
}

TEST_F(HubRules, ADungeonEventsRewardWaitsAndItsVipRewardOnlyAtItsVipLevel) {
    ActivityDungeonParams* tasks = event<ActivityDungeonParams>("{}");
    // Dungeon 4 ties this task to the cleared record stored below.
    tasks->setTaskVector({fromJson<ActivityDungeonTask>(R"({"dungeonId": 4, "v_require": 3})")});
    playerData()->setActivityDungeon(tasks);
    EXPECT_TRUE(isOffered(ActivityKind::dungeonTasks));
    EXPECT_FALSE(hasFlag(ActivityKind::dungeonTasks)) << "nothing cleared";
    PlayerActivityDungeon* cleared = store(&DataManager::setPlayerActivityDungeon,
                                           R"({"id": 1, "dungeon_id": 4, "item_1_status": 0, "item_2_status": 0})");
    EXPECT_TRUE(hasFlag(ActivityKind::dungeonTasks));
    // With the first reward taken, only the VIP reward is left to raise the flag.
    cleared->setItem1Status(1);
    m_player->setVipLevel(2);
    EXPECT_FALSE(hasFlag(ActivityKind::dungeonTasks)) << "the VIP reward asks for level 3";
    m_player->setVipLevel(3);
    EXPECT_TRUE(hasFlag(ActivityKind::dungeonTasks));
    cleared->setItem2Status(1);
    EXPECT_FALSE(hasFlag(ActivityKind::dungeonTasks));
}

TEST_F(HubRules, AWeekdayDungeonIsFlaggedWhileAGradeOfThePlayersLevelIsAffordable) {
    m_player->setEnergy(12);
    // The player has level 20 and energy 12, so the first case meets both limits exactly and each
    // other case misses one by a single point.
    for (const auto& [level, energy, flagged] : {std::tuple(20, 12, true), {21, 12, false}, {20, 13, false}}) {
        playerData()->setActivityDungeon2(event<ActivityDungeon2Params>(
            fmt::format(R"({{"dungeonSet": {{"1": {{"grade": 1, "level": {}, "energy": {}}}}}}})", level, energy)));
        EXPECT_EQ(hasFlag(ActivityKind::weekdayDungeons), flagged) << level << " " << energy;
    }
}

}  // namespace
