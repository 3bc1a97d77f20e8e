#pragma once

#include "Model/Shared/Rewards.h"

/// Goods of the munition store.
class MunitionStoreInfo : public Record<MunitionStoreInfo> {
    RECORD(MunitionStoreInfo);
    FIELD(int, Id, "id");
    FIELD(int, ItemType, "item_type");  // a `GoodsKind`
    FIELD(int, ItemId, "item_id");
    FIELD(int, ItemCount, "item_count");
    FIELD(int, Medal, "medal");
};

/// A trip that heroes can be sent on, and its reward.
class ExplorationInfo : public Record<ExplorationInfo, TwoGoodsReward> {
    RECORD(ExplorationInfo);
    FIELD(Text, Name, "name");
    FIELD(int, Degree, "degree");
    FIELD(int, TaskTime, "task_time");  // minutes
    FIELD(int, Rate, "rate");
    FIELD(int, RequirePower, "require_power");
    FIELD(Text, Description, "description");

    static constexpr std::array kFieldOrder = {"Id",           "Name",       "Degree",     "TaskTime",   "Rate",
                                               "RequirePower", "ItemType1",  "ItemId1",    "ItemCount1", "ItemType2",
                                               "ItemId2",      "ItemCount2", "Description"};
};

/// One of the player's trips. Its times stay on the server's clock.
class PlayerExploration : public Record<PlayerExploration> {
    RECORD(PlayerExploration);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, ExplorationId, "exploration_id");
    LIST_FIELD(std::vector<int>, Formation, "formation", .logged = false);  // hero ids
    FIELD(int, Status, "status");
    FIELD(int, StartTime, "start_time");
    FIELD(int, FinishTime, "finish_time");
    FIELD(int, UpdateTime, "update_time");

    /// The statuses.
    enum : int { notStarted = 0, underWay = 1, succeeded = 2, failed = 3, rewarded = 4 };
};
