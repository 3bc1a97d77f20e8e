#pragma once

// The dungeon-task event and the weekday dungeon.

#include "Model/Activity/ActivityParams.h"

/// A dungeon to clear, with its reward and its second reward for VIP players. The item types are `GoodsKind`s.
class ActivityDungeonTask : public Record<ActivityDungeonTask> {
    RECORD(ActivityDungeonTask);
    VIRTUAL_FIELD(int, DungeonId, "dungeonId");
    VIRTUAL_FIELD(int, ItemType, "item_type");
    VIRTUAL_FIELD(int, RealId, "real_id");
    VIRTUAL_FIELD(int, Count, "count");
    VIRTUAL_FIELD(int, VItemType, "v_item_type");
    VIRTUAL_FIELD(int, VRealId, "v_real_id");
    VIRTUAL_FIELD(int, VCount, "v_count");
    VIRTUAL_FIELD(int, VRequire, "v_require");
};

class ActivityDungeonParams : public Record<ActivityDungeonParams, ActivityParams> {
    RECORD(ActivityDungeonParams);
    VIRTUAL_LIST_PROPERTY(std::vector<Ref<ActivityDungeonTask>>, TaskVector);

protected:
    void initParams() override;
};

/// Exists once the player has cleared the dungeon during the event. A status is 0 until its reward is received.
class PlayerActivityDungeon : public Record<PlayerActivityDungeon> {
    RECORD(PlayerActivityDungeon);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, PlayerId, "player_id");
    VIRTUAL_FIELD(int, DungeonId, "dungeon_id");
    VIRTUAL_FIELD(int, Item1Status, "item_1_status");
    VIRTUAL_FIELD(int, Item2Status, "item_2_status");  // the VIP reward
    VIRTUAL_TIME_FIELD(CreateTime, "create_time");

    void dump() const override {}
    /// Made from replies only: a row gives it nothing.
    bool initWithDictionary(const DbRow&) { return true; }
};

/// One grade of the weekday dungeon, with what a battle needs.
class ActivityDungeonSetCell : public Record<ActivityDungeonSetCell, IntegerRecord> {
    RECORD(ActivityDungeonSetCell);
    VIRTUAL_GETTER_FIELD(int, Grade, "grade");
    VIRTUAL_GETTER_FIELD(int, Energy, "energy");
    VIRTUAL_GETTER_FIELD(int, Level, "level");

    /// The combinations that can be won, as a copy.
    virtual std::vector<RewardList> getRewardPoolSet() const { return m_RewardPoolSet; }

    bool initWithJson(const JsonValue& object);

private:
    std::vector<RewardList> m_RewardPoolSet;
};

class ActivityDungeon2Params : public Record<ActivityDungeon2Params, ActivityParams> {
    RECORD(ActivityDungeon2Params);
    using CellsByGrade = std::map<int, Ref<ActivityDungeonSetCell>>;
    VIRTUAL_LIST_PROPERTY(std::set<int>, EffectWeek);  // 0 for Sunday to 6 for Saturday

    /// A copy, read only.
    CellsByGrade getDungeonSetMap() const { return m_DungeonSetMap; }

protected:
    void initParams() override;

private:
    CellsByGrade m_DungeonSetMap;
};
