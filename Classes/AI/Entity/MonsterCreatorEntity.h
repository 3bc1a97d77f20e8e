#pragma once

#include "AI/Entity/BaseEntity.h"

class DefenceBattleEntity;
class MissionMonsterInfo;

/// The wave spawner of missions and the tutorial: it brings groups in by a timetable and sends them at the building.
class MonsterCreatorEntity : public BaseEntity {
public:
    static MonsterCreatorEntity* createWithData(int missionId);
    /// The records' counters must be fresh.
    explicit MonsterCreatorEntity(const std::vector<MissionMonsterInfo*>& timetable);
    ~MonsterCreatorEntity() override;

    void setBaseBattleEntity(DefenceBattleEntity* controller);

    void updateGame(float dt);
    bool handleMessage(const Message&) override { return true; }
    /// Spawns one group of the record.
    void refreshMonster(const MissionMonsterInfo& record);
    bool hasAllMonsterCreated() const { return m_timetable.empty(); }
    /// The groups of all records that are not finished; at the start, those of the mission.
    int getAllGroupCount() const;

private:
    Weak<DefenceBattleEntity> m_controller;
    std::vector<Ref<MissionMonsterInfo>> m_timetable;
};
