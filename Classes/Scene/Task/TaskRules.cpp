/*
 * Works out which tasks to list and how far each one is, by comparing master data with the
 * player's records and the clock. A daily task carries its condition as JSON text, and progressOf
 * picks the helper that reads the keys for its kind. Nothing is cached, so results follow the
 * stores at the moment of the call. A missing player record counts as no progress and nothing
 * claimed.
 */
#include "Scene/Task/TaskRules.h"

#include "Manager/Stores.h"
#include "Model/Activity/SubscriptionEvents.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/TaskRecords.h"
#include "Util/RecordLists.h"
#include "Util/Util.h"

namespace tasks {
namespace {

constexpr int kMonthCardDays = 30;

JsonValue conditionOf(const DailyTaskInfo& task, const char* key) {
    return JsonValue::parse(task.getComplete())[key];
}

/// Today's moment of the hour under that key.
std::optional<int> hourOf(const DailyTaskInfo& task, const char* key) {
    const JsonValue hour = conditionOf(task, key);
    return hour.isNull() ? std::nullopt : std::optional(Util::getFormationTime(hour.asInt(), 0, true));
}

// A mission without a record, or with 0 stars, is not won.
bool isWon(const MissionInfo* mission) {
    const PlayerMission* played = playerData()->getPlayerMissionById(mission->getId());
    return played && played->getStar() > 0;
}

std::optional<Progress> chapterProgress(const DailyTaskInfo& task) {
    const auto stage = stageOf(task);
    if (!stage) return std::nullopt;
    return Progress{.finished = isCleared(*stage)};
}

std::optional<Progress> hoursProgress(const DailyTaskInfo& task) {
    const auto start = hourOf(task, "startTime");
    const auto end = hourOf(task, "endTime");
    if (!start || !end) return std::nullopt;
    const int now = Util::getCurrentTime();
    // Both ends are excluded: for 12:00 to 14:00 the task is finished at 13:00, but not at 12:00
    // or 14:00 sharp.
    return Progress{.finished = *start < now && now < *end, .opensAt = start};
}

std::optional<Progress> countProgress(const DailyTaskInfo& task) {
    const JsonValue count = conditionOf(task, "count");
    if (count.isNull()) return std::nullopt;
    const PlayerDailyTask* record = playerData()->getPlayerDailyTaskById(task.getId());
    const int step = record ? record->getStep() : 0;
    const int needed = count.asInt();
    // `finished` compares the raw step, while the shown count is capped: step 7 of 5 gives "5/5",
    // finished.
    return Progress{.finished = step >= needed, .count = Count{std::min(step, needed), needed}};
}

// Hours that are running now count as well as later ones; a task without an end hour never does.
bool isStillToCome(const DailyTaskInfo* task) {
    const auto end = hourOf(*task, "endTime");
    return isUnclaimed(task) && end && *end >= Util::getCurrentTime();
}

}  // namespace

bool isUnclaimed(const DailyTaskInfo* task) {
    const PlayerDailyTask* record = playerData()->getPlayerDailyTaskById(task->getId());
    return !record || !record->isClaimed();
}

std::optional<Stage> stageOf(const DailyTaskInfo& task) {
    const JsonValue chapter = conditionOf(task, "topMissionId");
    const JsonValue grade = conditionOf(task, "grade");
    if (chapter.isNull() || grade.isNull()) return std::nullopt;
    return Stage{chapter.asInt(), grade.asInt()};
}

bool isCleared(Stage stage) {
    // A stage for which the master data has no missions counts as cleared, since all_of holds for
    // an empty list.
    return std::ranges::all_of(masterData()->getMissionInfoArrayByTopIdAndGrade(stage.chapter, stage.grade), isWon);
}

std::optional<Progress> progressOf(const DailyTaskInfo& task) {
    // The helpers parse the text again without a check, so broken JSON has to be turned away here.
    if (!JsonValue::tryParse(task.getComplete())) return std::nullopt;
    const int kind = task.getType2();
    if (kind == DailyKind::chapter) return chapterProgress(task);
    if (kind == DailyKind::hours) return hoursProgress(task);
    // Relies on the order of DailyKind: 3 to 8 are all plain counts, and a new kind placed between
    // them would be treated as one. Kinds outside 1 to 8 are reported as unfinished, without a
    // count.
    if (kind >= DailyKind::taxes && kind <= DailyKind::dungeonResets) return countProgress(task);
    return Progress{};
}

Progress progressOf(const MainTaskInfo& task) {
    const PlayerMainTask* record = playerData()->getPlayerMainTask(task.getId());
    const bool waiting = record && !record->isClaimed();
    // Such a task counts as done once it has an unclaimed record, so it shows "1/1" with one and
    // "0/1" otherwise.
    if (task.getTaskType() != MainKind::playerLevel) return {.finished = waiting, .count = Count{waiting ? 1 : 0, 1}};

    const int level = playerData()->getPlayerInfo()->getPlayerLevel();
    return {.finished = record ? waiting : level == task.getLevel(),
            .count = Count{std::min(level, task.getLevel()), task.getLevel()}};
}

std::vector<DailyTaskInfo*> dailyTasksToShow() {
    std::vector<DailyTaskInfo*> shown = {firstOf(masterData()->getDailyTaskInfoType1Array(), isUnclaimed),
                                         firstOf(masterData()->getDailyTaskInfoType2Array(), isStillToCome)};
    // A chain or hours list without a match leaves a null, which has to go before callers walk the
    // result.
    std::erase(shown, nullptr);
    std::ranges::copy_if(masterData()->getDailyTaskInfoType3Array(), std::back_inserter(shown), isUnclaimed);
    return shown;
}

bool isMonthCardWaiting() {
    const PlayerActivityYueka* card = playerData()->getPlayerActivityYueka();
    return card && card->isEffect() && !card->isReceive();
}

int monthCardDay(int startTime, int now) {
    // Counts from 1: a card begun a day and a half ago gives 1 + 1, day 2. The subtraction runs in
    // 64 bits so that it cannot overflow an int, and a start in the future is raised to day 1.
    return static_cast<int>(
        std::clamp<std::int64_t>((std::int64_t{now} - startTime) / kSecondsPerDay + 1, 1, kMonthCardDays));
}

}  // namespace tasks
