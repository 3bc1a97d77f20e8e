#pragma once

#include "Model/Record.h"

/// A dungeon.
class DungeonInfo : public Record<DungeonInfo> {
    RECORD(DungeonInfo);
    using Record::create;
    WITHOUT_JSON_FACTORY(DungeonInfo);
    FIELD(int, Id, "id");
    FIELD(int, TopDungeonId, "top_dungeon_id");  // its chapter
    FIELD(Text, Title, "title");
    FIELD(Text, TopTitle, "top_title");
    FIELD(int, SortOrder, "sort_order");  // within its chapter, from 1
    FIELD(Text, MapUiName, "map_ui_name");
    FIELD(Text, MapThumbnailName, "map_thumbnail_name");
    FIELD(Text, MapName, "map_name");
    FIELD(Text, BackgroundMusic, "background_music");
    FIELD(int, OpenLevel, "open_level");
    FIELD(int, EquipmentRequire, "equipment_require");  // the recommended score of the whole team
    FIELD(int, RefreshType, "refresh_type");            // the days of its period, 1 to 3
    FIELD(int, InitPositionX, "init_position_x");
    FIELD(int, InitPositionY, "init_position_y");
    FIELD(std::vector<int>, DropEquipment, "drop_equipment");
    FIELD(std::vector<int>, DropItem, "drop_item");
    FIELD(Text, Description, "description");

    /// Where the heroes start.
    Vec2 getInitPosition() const { return {m_InitPositionX, m_InitPositionY}; }
};

/// A monster placed in a dungeon.
class DungeonMonsterInfo : public Record<DungeonMonsterInfo> {
    RECORD(DungeonMonsterInfo);
    using Record::create;
    WITHOUT_JSON_FACTORY(DungeonMonsterInfo);
    FIELD(int, Id, "id");
    FIELD(int, DungeonId, "dungeon_id");
    FIELD(int, MonsterId, "monster_id");
    FIELD(int, PositionX, "position_x");
    FIELD(int, PositionY, "position_y");
    FIELD(int, IsActivity, "is_activity");
    FIELD(int, LeaderFlag, "leader_flag");  // other than 0 for the leader of its group
    FIELD(int, WarningArea, "warning_area");
    FIELD(int, GroupId, "group_id");
    FIELD(int, ChaseArea, "chase_area");
    FIELD(Text, PatrolInfo, "patrol_info");
    BARE_FIELD(int, IsBoss, "is_boss");

    /// Only the value 1 makes a boss.
    bool getIsBoss() const { return m_IsBoss == 1; }
    void setIsBoss(int value) { m_IsBoss = value; }
    Vec2 getPosition() const { return {m_PositionX, m_PositionY}; }
    /// The patrol route; empty when it has none.
    std::vector<Vec2> getPatrolPointArray() const;
};

/// The player's progress in a dungeon during its current period.
class PlayerDungeon : public Record<PlayerDungeon> {
    RECORD(PlayerDungeon);
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerDungeon);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, DungeonId, "dungeon_id");
    TIME_FIELD(StartTime, "start_time", .shifted = true);  // of the period
    // The `DungeonMonsterInfo` killed, and what the server counts. Both change only through the operations below.
    LIST_GETTER_FIELD(std::set<int>, MonsterStatus, "monster_status", .logged = false);
    LIST_GETTER_FIELD(std::vector<int>, SkillStatus, "skill_status", .logged = false);
    FIELD(int, ResetTimes, "reset_times");
    FIELD(int, ClearStatus, "clear_status");

    /// The clear statuses.
    enum : int { notStarted = 0, inProgress = 1, cleared = 2 };

    bool isMonsterAlive(int dungeonMonsterId) const;
    void addKillMonster(int dungeonMonsterId);

    void adjustTime() { shiftServerTimes(); }
    /// The seconds until the period ends; negative once it is overdue.
    int getResetTime() const;
    /// Starts the period that is due, if the current one is over, and answers whether it did.
    /// A dungeon of an unknown refresh type has no periods.
    bool refreshPlayerDungeon();

protected:
    void finishReading(const RecordSource& source);

private:
    int periodSeconds() const;

    int m_refreshType = 1;
};

/// The dungeon chests that the player has opened today.
class PlayerDungeonChest : public Record<PlayerDungeonChest> {
    RECORD(PlayerDungeonChest);
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerDungeonChest);
    FIELD(int, Id, "id");
    FIELD(int, OpenTimes, "open_times");
    FIELD(int, UpdateTime, "update_time");  // on the server's clock

    /// Clears the count after midnight.
    void adjustData();
};
