// Which items of the slide-out menu have something waiting.

#include "Manager/Stores.h"
#include "Model/Player/TaskRecords.h"
#include "Scene/Hub/HubRules.h"
#include "Scene/Task/TaskRules.h"
#include "Util/RecordLists.h"
#include "Util/Saturated.h"

namespace {

// With a count of 3, a step of 3 or more is enough. A claimed task, one unknown to the master data
// and one whose condition has no count all answer no.
bool hasReachedCount(const PlayerDailyTask* progress) {
    const DailyTaskInfo* task = masterData()->getDailyTaskInfo(progress->getDailyTaskId());
    if (!task || progress->isClaimed()) return false;
    const JsonValue count = JsonValue::parse(task->getComplete())["count"];
    return !count.isNull() && progress->getStep() >= count.asInt();
}

bool isInItsHours(const DailyTaskInfo* task) {
    const auto progress = tasks::progressOf(*task);
    return tasks::isUnclaimed(task) && progress && progress->finished;
}

/// Only the first unclaimed task of the chain counts.
bool isNextChapterDone() {
    const DailyTaskInfo* next = firstOf(masterData()->getDailyTaskInfoType1Array(), tasks::isUnclaimed);
    const auto stage = next ? tasks::stageOf(*next) : std::nullopt;
    // The stage is empty when no unclaimed task is left or the next one yields none; either way
    // there is no flag.
    return stage && tasks::isCleared(*stage);
}

}  // namespace

// Friends need at least one from the two counters together. Daily tasks need any one of four
// tests, tried in order until one holds. Other entries never show a flag.
bool hasFlag(MenuEntry entry) {
    switch (entry) {
    case MenuEntry::friends:
        return saturated::sum(playerData()->getFriendEnergy(), playerData()->getFriendRequire()) >= 1;
    case MenuEntry::dailyTasks:
        return tasks::isMonthCardWaiting() ||
               std::ranges::any_of(playerData()->getPlayerDailyTaskArray(), hasReachedCount) ||
               std::ranges::any_of(masterData()->getDailyTaskInfoType2Array(), isInItsHours) || isNextChapterDone();
    default: return false;
    }
}
