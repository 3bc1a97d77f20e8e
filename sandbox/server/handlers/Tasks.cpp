// Daily and main tasks. The other areas advance them; here they are listed and paid.

#include "sandbox/server/Handler.h"

namespace server {
namespace {

// Lists daily and main tasks and pays each one once, with the status in the task's record as the
// guard. Whether a daily task is done is worked out at the claim, from the missions won, the hour
// or a recorded step. Main tasks need a record that was made when they were reached; the level
// tasks among them are brought up to date before each listing and claim. A new day clears the
// daily records, except those of the chain.
constexpr const char* kDaily = "playerDailyTaskArray";
constexpr const char* kMain = "playerMainTaskArray";
constexpr int kClaimed = 1;
constexpr int kChainTask = 1;
constexpr int kChapterKind = 1;
constexpr int kHoursKind = 2;
constexpr int kLevelTask = 3;

void grantTaskExp(Request& request, const Value& task) {
    Player& player = request.player();
    player.grantExp(task["exp"].asInt());
    request.reply["playerHero"] = player.hero(player.info()["castellan_hero_id"].asInt());
}

bool hasWonChapter(Player& player, int chapter, int grade) {
    const auto missions = master("mst_mission_info").where({{"top_mission_id", chapter}, {"grade", grade}});
    // For a chapter and grade without missions this is true, as all_of is for an empty list.
    return std::ranges::all_of(missions, [&](const Value& mission) {
        return player.find("playerMissionArray", "mission_id", mission["id"].asInt()) != nullptr;
    });
}

bool isFinished(Player& player, const Value& task, const Value& progress) {
    // The goal is JSON kept as text in the table, and its fields depend on type2.
    const Value goal = parse(task["complete"].asString());
    // Whole hours since the day began, so 13:59 is 13. A window from 12 to 14 is open from 12:00
    // until just before 14:00.
    const int hour = (now() - startOfToday()) / kSecondsPerHour;
    switch (task["type2"].asInt()) {
    case kChapterKind: return hasWonChapter(player, goal["topMissionId"].asInt(), goal["grade"].asInt());
    case kHoursKind: return hour >= goal["startTime"].asInt() && hour < goal["endTime"].asInt();
    // Every other kind compares the step that was counted in the record.
    default: return progress["step"].asInt() >= goal["count"].asInt();
    }
}

void listDaily(Request& request) {
    request.reply[kDaily] = request.player()[kDaily];
}

void completeDaily(Request& request) {
    Player& player = request.player();
    const Value& task = master("mst_daily_task_info").row(request.number("dailyTaskId"));
    // Tasks judged by missions or by the hour need no counted step, so a record may be first asked
    // for here.
    Value& progress = player.ensure(kDaily, "daily_task_id", task["id"].asInt());
    require(progress["status"].asInt() != kClaimed, "You have had this reward.");
    require(isFinished(player, task, progress), "This task is not done yet.");
    progress["status"] = kClaimed;
    progress["datetime"] = now();

    grantTaskExp(request, task);
    // An item id of 0 means that the task pays experience only.
    if (const int itemId = task["item_id"].asInt()) {
        request.reply["playerItem"] = player.grantItem(itemId, task["item_counts"].asInt());
    }
}

/// The records are reset and not dropped, so that they replace the game's. The chain goes on from day to day.
void resetDaily(Player& player) {
    for (Value& progress : player[kDaily]) {
        const Value* task = master("mst_daily_task_info").find({{"id", progress["daily_task_id"].asInt()}});
        // type1 tells whether a task belongs to the chain, while type2 tells how it is judged. A
        // record whose task is no longer in the table is reset like the others.
        if (task && (*task)["type1"].asInt() == kChainTask) continue;
        progress["step"] = 0;
        progress["status"] = 0;
    }
}

// Reports each level task up to the present level, not just the newest, so that levels gained
// several at a time are all covered.
void reachLevelTasks(Player& player) {
    for (const Value& task : master("mst_main_task").where({{"task_type", kLevelTask}})) {
        if (task["level"].asInt() <= player.level()) player.reachMainTask(kLevelTask, task["level"].asInt());
    }
}

void listMain(Request& request) {
    reachLevelTasks(request.player());
    request.reply[kMain] = request.player()[kMain];
}

void completeMain(Request& request) {
    Player& player = request.player();
    const Value& task = master("mst_main_task").row(request.number("mainTaskId"));
    // Has to come before the record is fetched, because the task may belong to a level gained
    // since the last listing.
    reachLevelTasks(player);
    Value& record = player.get(kMain, "main_task_id", task["id"].asInt());
    require(record["status"].asInt() != kClaimed, "You have had this reward.");
    record["status"] = kClaimed;
    record["updatetime"] = now();
    // Taken after the status is set, so that the client sees the task as claimed.
    request.reply["playerTask"] = record;
    grantTaskExp(request, task);
    player.grantItemsOf(task);
}

/// The veteran has had the rewards of all that lies behind them.
void seed(Player& player) {
    if (!player.isVeteran()) return;
    // The level tasks must be reached first, so that the loop closes them too. Main tasks reached
    // after seeding stay open.
    reachLevelTasks(player);
    for (Value& record : player[kMain]) record["status"] = kClaimed;
}

const Area tasks("tasks", [](Area& area) {
    area.route("game/task/playerDailyList", listDaily);
    area.route("game/task/completeDaily", completeDaily);
    area.route("game/task/playerMainTask", listMain);
    area.route("game/task/completeMainTask", completeMain);
    area.seedPlayer(seed, Stage::summary);
    area.onNewDay(resetDaily);
});

}  // namespace
}  // namespace server
