#pragma once

#include "Model/Shared/Rewards.h"

/// A daily task.
class DailyTaskInfo : public Record<DailyTaskInfo> {
    RECORD(DailyTaskInfo);
    FIELD(int, Id, "id");
    FIELD(Text, TaskName, "task_name");
    FIELD(Text, Content, "content");
    FIELD(int, Type1, "type1");
    FIELD(int, Type2, "type2");
    FIELD(Text, Complete, "complete");  // the condition, as JSON whose shape depends on the second type
    FIELD(int, Exp, "exp");
    FIELD(int, ItemId, "item_id");
    FIELD(int, ItemCounts, "item_counts");
    FIELD(int, Sort, "sort");
    FIELD(int, IconNum, "icon_num");
};

/// A main task and its reward.
class MainTaskInfo : public Record<MainTaskInfo, FiveItemReward> {
    RECORD(MainTaskInfo);
    FIELD(int, TaskType, "task_type");
    FIELD(int, Step, "step");
    FIELD(int, Level, "level");  // the number to reach
    FIELD(int, Exp, "exp");

    static constexpr std::array kFieldOrder = {"Id",         "TaskType",   "Step",       "Level",      "ItemId1",
                                               "ItemCount1", "ItemId2",    "ItemCount2", "ItemId3",    "ItemCount3",
                                               "ItemId4",    "ItemCount4", "ItemId5",    "ItemCount5", "Exp"};
};

/// The player's progress on a daily task.
class PlayerDailyTask : public Record<PlayerDailyTask> {
    RECORD(PlayerDailyTask);
    FIELD(int, Id, "id");
    FIELD(int, DailyTaskId, "daily_task_id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, Step, "step");
    FIELD(int, Status, "status");
    FIELD(int, Datetime, "datetime");

    bool isClaimed() const { return m_Status == 1; }
};

/// A main task that the player has done.
class PlayerMainTask : public Record<PlayerMainTask> {
    RECORD(PlayerMainTask);
    FIELD(int, Id, "id");
    FIELD(int, MainTaskId, "main_task_id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, TaskType, "task_type");
    FIELD(int, Status, "status");
    FIELD(int, Updatetime, "updatetime");

    bool isClaimed() const { return m_Status != 0; }

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerMainTask);
};

/// The player's task notice.
class PlayerTask : public Record<PlayerTask> {
    RECORD(PlayerTask);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, TaskId, "task_id");
    FIELD(int, Notice, "notice");
    FIELD(int, State, "state");

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerTask);
};
