/*
 * Checks the rules behind the daily list, quest progress and the month card without building a
 * screen. Tasks are written as master rows and read through the cache, while records and the clock
 * supply the player's side. Rows must be added before preloadCache(), but records and the clock
 * may change afterwards, as the rules read them anew at each call.
 */
#include "Scene/Task/TaskRules.h"

#include "Manager/Stores.h"
#include "Model/Records.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;

class TaskRules : public BareGameFixture {
protected:
    // The id doubles as the sort key, so within a group the tasks are expected by rising id.
    static void addDaily(int id, int type1, int type2, const char* goal) {
        addRow("mst_daily_task_info",
               {{"id", id}, {"type1", type1}, {"type2", type2}, {"complete", goal}, {"sort", id}});
    }

    static void record(int taskId, int step, int status) {
        playerData()->setPlayerDailyTask(PlayerDailyTask::create(
            JsonValue::object().set("daily_task_id", taskId).set("step", step).set("status", status)));
    }

    static std::vector<int> shownIds() {
        std::vector<int> ids;
        for (const DailyTaskInfo* task : tasks::dailyTasksToShow()) ids.push_back(task->getId());
        return ids;
    }

    // The task always has id 1, so it is measured against the record stored for daily task 1. The
    // result is empty when the goal text cannot be used.
    static std::optional<tasks::Progress> progress(int type2, const char* goal) {
        return tasks::progressOf(
            *DailyTaskInfo::create(JsonValue::object().set("id", 1).set("type2", type2).set("complete", goal)));
    }
};

TEST_F(TaskRules, TheListHasOneChainTaskOneWindowAndEveryFreeTask) {
    addDaily(1, 2, 6, R"({"count":3})");
    addDaily(2, 1, 1, "{}");
    addDaily(3, 1, 1, "{}");
    addDaily(4, 2, 2, "broken");
    addDaily(5, 2, 2, R"({"startTime":12,"endTime":14})");
    addDaily(6, 2, 2, R"({"startTime":18,"endTime":20})");
    addDaily(7, 2, 5, R"({"count":1})");
    preloadCache();
    // Task 2 leads the chain and holds back 3. The broken goal of 4 is skipped, so 5 gives the
    // window; 1 and 7 are free.
    EXPECT_THAT(shownIds(), ElementsAre(2, 5, 1, 7));

    // Claiming 2 lets 3 take its place, while the claimed free task 1 just leaves.
    record(2, 0, 1);
    record(1, 3, 1);
    // The end of a window belongs to it: 14:00:00 still shows task 5, and one second later task 6
    // follows.
    setClock(kMidnight + 14 * 3600);
    EXPECT_THAT(shownIds(), ElementsAre(3, 5, 7));
    setClock(kMidnight + 14 * 3600 + 1);
    EXPECT_THAT(shownIds(), ElementsAre(3, 6, 7));
}

TEST_F(TaskRules, ProgressFollowsTheKindOfTask) {
    // Seven steps finish a goal of 5, shown as 5, but not a goal of 8.
    record(1, 7, 0);
    EXPECT_TRUE(progress(3, R"({"count":5})")->finished);
    EXPECT_EQ(progress(3, R"({"count":5})")->count->done, 5);
    EXPECT_FALSE(progress(8, R"({"count":8})")->finished);
    EXPECT_FALSE(progress(9, R"({"count":1})")->finished);
    EXPECT_FALSE(progress(2, R"({"startTime":12,"endTime":14})")->finished) << "the first second is outside";
    EXPECT_TRUE(progress(2, R"({"startTime":11,"endTime":14})")->finished);
    // These goals lack the count or start time that their kind needs, so there is no progress at
    // all.
    for (const int kind : {1, 2, 3}) EXPECT_FALSE(progress(kind, R"({"grade":1,"endTime":3})")) << kind;
    EXPECT_FALSE(progress(9, "broken"));
}

TEST_F(TaskRules, ALevelQuestWithoutARecordCountsOnlyAtThatVeryLevel) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"player_level": 10})"), false);
    // Level 9 is already passed, yet counts 9 and is not finished; only 10 is. For 11 the count
    // stops at the player's 10.
    for (const int level : {9, 10, 11}) {
        const auto found =
            tasks::progressOf(*MainTaskInfo::create(JsonValue::object().set("task_type", 3).set("level", level)));
        EXPECT_EQ(found.finished, level == 10);
        EXPECT_EQ(found.count->done, std::min(level, 10));
    }
}

TEST(MonthCard, ItsDayRunsFromOneToThirty) {
    // The day changes at 86,400 seconds, not one earlier. Forty days would be day 41 and are held
    // at 30; a start still ahead gives day 1.
    const std::pair<int, int> cases[] = {{-200'000, 1}, {0, 1}, {86'399, 1}, {86'400, 2}, {40 * 86'400, 30}};
    for (const auto& [age, day] : cases) EXPECT_EQ(tasks::monthCardDay(1000, 1000 + age), day) << age;
}

}  // namespace
