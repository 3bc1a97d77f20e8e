#pragma once

#include "Model/Shared/Rewards.h"

/// A map, with the music that plays outside battles while it is the chosen one.
class MapInfo : public Record<MapInfo> {
    RECORD(MapInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Title, "title");
    FIELD(Text, MapName, "map_name");  // also its resource pack
    FIELD(Text, BackgroundMusic, "background_music");
};

/// A chapter of missions.
class TopMissionInfo : public Record<TopMissionInfo> {
    RECORD(TopMissionInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Title, "title");
    FIELD(int, MapId, "map_id");

    // Read from the master database only.
    using Record::create;
    WITHOUT_JSON_FACTORY(TopMissionInfo);
};

/// A mission. Each chapter has its own run of them for each of four grades.
class MissionInfo : public Record<MissionInfo> {
    RECORD(MissionInfo);
    using Record::create;
    WITHOUT_JSON_FACTORY(MissionInfo);
    FIELD(int, Id, "id");
    FIELD(int, TopMissionId, "top_mission_id");
    FIELD(Text, Title, "title");
    FIELD(int, Grade, "grade");
    FIELD(int, SortOrder, "sort_order");  // within its chapter and grade, from 1
    FIELD(Text, MapName, "map_name");
    BARE_FIELD(std::vector<std::string>, BackgroundMusic, "background_music", .logged = false);
    FIELD(int, LimitSecond, "limit_second");
    FIELD(int, InitPositionX, "init_position_x");
    FIELD(int, InitPositionY, "init_position_y");
    FIELD(int, RewardExp, "reward_exp");
    FIELD(int, RewardCastellanExp, "reward_castellan_exp");
    FIELD(int, RewardCoin, "reward_coin");
    FIELD(std::vector<Goods>, RewardPool, "reward_pool");
    // Its marker on the chapter map.
    FIELD(int, LocationX, "location_x");
    FIELD(int, LocationY, "location_y");
    FIELD(Text, IconName, "location_point");
    FIELD(int, Type, "type", .logged = false);
    FIELD(Text, Description, "description");

    /// The types: with or without a star rating.
    enum : int { rated = 0, unrated = 1 };

    /// One of its tunes at random; empty when it has none.
    std::string getBackgroundMusic() const;
    /// Where the heroes start.
    Vec2 getInitPosition() const { return {m_InitPositionX, m_InitPositionY}; }
};

/// A spawn point of a mission, with the counters of the running battle.
class MissionMonsterInfo : public Record<MissionMonsterInfo> {
    RECORD(MissionMonsterInfo);
    using Record::create;
    WITHOUT_JSON_FACTORY(MissionMonsterInfo);
    FIELD(int, MissionId, "mission_id");
    FIELD(int, MonsterId, "monster_id");
    FIELD(int, PositionX, "position_x");
    FIELD(int, PositionY, "position_y");
    FIELD(int, PositionRange, "position_range");
    FIELD(int, RefreshCount, "refresh_count");  // monsters in a wave
    FIELD(int, RefreshStartSecond, "refresh_start_second");
    FIELD(int, RefreshStepSecond, "refresh_step_second");
    FIELD(int, RefreshTimes, "refresh_times");  // waves
    FIELD(float, CurrentSecond, kNoKey);        // counted toward the next wave; the first is due at once

    /// The seconds of battle so far.
    float getAllSecond() const { return m_allSecond; }
    void addAllSecond(float dt) { m_allSecond += dt; }
    /// The waves spawned so far.
    float getCurrentTimes() const { return static_cast<float>(m_currentTimes); }
    void setCurrentTimes(int waves) { m_currentTimes = waves; }

protected:
    void finishReading(const RecordSource& source);

private:
    float m_allSecond = 0;
    int m_currentTimes = 0;
};

/// The building that a mission defends, and where it stands.
class MissionBuildingInfo : public Record<MissionBuildingInfo> {
    RECORD(MissionBuildingInfo);
    FIELD(int, MissionId, "mission_id");
    FIELD(int, BuildingId, "building_id");
    FIELD(int, PositionX, "position_x");
    FIELD(int, PositionY, "position_y");
};

/// The star chest of a chapter and grade.
class MissionChestInfo : public Record<MissionChestInfo> {
    RECORD(MissionChestInfo);
    using Record::create;
    WITHOUT_JSON_FACTORY(MissionChestInfo);
    FIELD(int, Id, "id");
    FIELD(int, TopMissionId, "top_mission_id");
    FIELD(int, Grade, "grade");
    FIELD(std::vector<Goods>, Reward, "reward");  // items
};

/// The missions that drop the item that is its id.
class DropMapInfo : public Record<DropMapInfo> {
    RECORD(DropMapInfo);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_LIST_FIELD(std::vector<int>, MissionMap, kNoKey);

    void dump() const override {}

    // Its only factory is the one from a row.
    using Record::create;
    WITHOUT_EMPTY_FACTORY(DropMapInfo);
    WITHOUT_JSON_FACTORY(DropMapInfo);

protected:
    void finishReading(const RecordSource& source);
};

/// The player's result in a mission.
class PlayerMission : public Record<PlayerMission> {
    RECORD(PlayerMission);
    FIELD(int, PlayerId, "player_id");
    FIELD(int, MissionId, "mission_id");
    FIELD(int, Star, "star");
    TIME_FIELD(CreateTime, "create_date");
    TIME_FIELD(UpdateTime, "update_date");

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerMission);
};

/// A star chest that the player has opened.
class PlayerMissionChest : public Record<PlayerMissionChest> {
    RECORD(PlayerMissionChest);
    FIELD(int, PlayerId, "player_id");
    FIELD(int, TopMissionId, "top_mission_id");
    FIELD(int, Grade, "grade");

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerMissionChest);
};
