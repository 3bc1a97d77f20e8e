#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

// Which tasks are listed and how far the player is with them, worked out from the stores.
namespace tasks {

/// `DailyTaskInfo::getType2()`: what a daily task counts.
struct DailyKind {
    enum : int { chapter = 1, hours, taxes, mining, recruits, missions, dungeons, dungeonResets };
};

/// `MainTaskInfo::getTaskType()`. The task's level names a mission, except for these two.
struct MainKind {
    enum : int { dungeon = 2, playerLevel = 3 };
};

/// "3/5". `done` is never above `needed`.
struct Count {
    int done = 0;
    int needed = 0;
};

struct Progress {
    bool finished = false;
    std::optional<Count> count = {};
    /// For a task of certain hours: when they begin today, on the device's clock.
    std::optional<int> opensAt = {};
};

/// A chapter of the mission map in one grade.
struct Stage {
    int chapter = 0;
    int grade = 0;

    /// The stage whose last mission opens this one.
    Stage previous() const { return grade >= 2 ? Stage{chapter, grade - 1} : Stage{chapter - 1, 1}; }
};

bool isUnclaimed(const DailyTaskInfo* task);
/// Nothing when the task's condition names none.
std::optional<Stage> stageOf(const DailyTaskInfo& task);
/// Whether every mission of the stage has been won.
bool isCleared(Stage stage);
/// Nothing when the task's condition is broken.
std::optional<Progress> progressOf(const DailyTaskInfo& task);
Progress progressOf(const MainTaskInfo& task);

/// The next task of the chain, the next whose hours are not over, and every free task; all of them unclaimed.
std::vector<DailyTaskInfo*> dailyTasksToShow();

/// Whether the player's month card has diamonds to give today.
bool isMonthCardWaiting();
/// From 1 to 30, whatever the card's duration.
int monthCardDay(int startTime, int now);

}  // namespace tasks
