#pragma once

// The dungeon-task event and the weekday dungeon.

#include "Model/Activity/ActivityParams.h"

/// A dungeon to clear, with its reward and its second reward for VIP players. The item types are `GoodsKind`s.
class ActivityDungeonTask : public Record<ActivityDungeonTask> {
    RECORD(ActivityDungeonTask);
    FIELD(int, DungeonId, "dungeonId");
    FIELD(int, ItemType, "item_type");
    FIELD(int, RealId, "real_id");
    FIELD(int, Count, "count");
    FIELD(int, VItemType, "v_item_type");
    FIELD(int, VRealId, "v_real_id");
    FIELD(int, VCount, "v_count");
    FIELD(int, VRequire, "v_require");
};

class ActivityDungeonParams : public Record<ActivityDungeonParams, ActivityParams> {
    RECORD(ActivityDungeonParams);
    PROPERTY(std::vector<Ref<ActivityDungeonTask>>, TaskVector);

protected:
    void initParams() override;
};

/// Exists once the player has cleared the dungeon during the event. A status is 0 until its reward is received.
class PlayerActivityDungeon : public Record<PlayerActivityDungeon> {
    RECORD(PlayerActivityDungeon);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, DungeonId, "dungeon_id");
    FIELD(int, Item1Status, "item_1_status");
    FIELD(int, Item2Status, "item_2_status");  // the VIP reward
    TIME_FIELD(CreateTime, "create_time");
};

/// One grade of the weekday dungeon, with what a battle needs.
class ActivityDungeonSetCell : public Record<ActivityDungeonSetCell, IntegerRecord> {
    RECORD(ActivityDungeonSetCell);
    FIELD(int, Grade, "grade");
    FIELD(int, Energy, "energy");
    FIELD(int, Level, "level");
    PROPERTY(std::vector<RewardList>, RewardPoolSet);  // the combinations that can be won

    bool initWithJson(const JsonValue& object) override;
};

class ActivityDungeon2Params : public Record<ActivityDungeon2Params, ActivityParams> {
    RECORD(ActivityDungeon2Params);
    using CellsByGrade = std::map<int, Ref<ActivityDungeonSetCell>>;
    PROPERTY(std::set<int>, EffectWeek);  // 0 for Sunday to 6 for Saturday
    PROPERTY(CellsByGrade, DungeonSetMap);

protected:
    void initParams() override;
};
