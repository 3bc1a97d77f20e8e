#pragma once

#include "AI/Entity/BaseEntity.h"
#include "AI/Grid/PatrolInfo.h"
#include "AI/State/StateMachine.h"
#include "Util/MoveDirection.h"

class BaseBattleEntity;
class DungeonMonsterInfo;

/// Every monster of a battle and, in a dungeon, the groups in which they are alarmed and the patrols they walk in.
class MonsterTeamEntity : public BaseEntity {
public:
    static MonsterTeamEntity* createWithData();
    MonsterTeamEntity();
    ~MonsterTeamEntity() override;

    BaseBattleEntity* getBaseBattleEntity() const { return m_controller; }
    void setBaseBattleEntity(BaseBattleEntity* controller);

    /// For the set-up. A monster that comes later joins through `BaseBattleEntity::addMonsterEntity`.
    void addMonsterEntity(MonsterEntity* monster);
    void removeUselessEntity(BaseEntity* entity);
    /// In the order of arrival. Monsters may be out of the game.
    std::vector<MonsterEntity*> getMonsterEntityArray() const;
    /// Swaps the monster with the last of the list, if it is in it. The team's step walks the list as it was at the
    /// step's start, so a swap during the step takes effect in the next.
    void swapMonsterWithLast(EntityId monsterId);
    bool isEmpty() const { return m_monsters.empty(); }

    void updateGame(float dt);
    bool handleMessage(const Message& message) override { return m_machine->handleMessage(message); }
    /// Sends the first monster walking there.
    void moveTeamToPointInMap(Vec2 point);

    // Groups

    /// Puts a monster into a group.
    void processMonsterGroup(int groupId, EntityId monsterId);
    /// Sends every idle member of the group after the target. Group 0 is no group.
    void processMonsterGroupAttack(int groupId, EntityId targetId);
    /// Once all are placed: in a boss's group only the boss's death is reported to the server.
    void processBossGroup();

    // Patrols

    /// Notes the patrol that a placement leads or joins; only the leader's placement gives it its route.
    void addMonsterPartrolGroup(const DungeonMonsterInfo* placement);
    void addMonsterIdToPartrolGroup(const DungeonMonsterInfo* placement, EntityId monsterId);
    /// Once all are placed and registered: gives each patrol its leader and sets it walking.
    void processPartrolGroup();
    /// (0, 0) without a leader.
    Vec2 getPatrolLeaderPosition(int key) const;
    /// Up and right without a leader.
    MoveDirection getPatrolLeaderDirection(int key) const;
    /// How many members are following; 0 once the leader has stopped patrolling.
    int getPartrolFollowMonsterCount(int key) const;

private:
    MonsterEntity* findPatrolLeader(int key) const;
    /// Gives the followers of each patrol their places behind the leader; without a leader they stand.
    void calcFollowTargetPosition();

    Ref<StateMachine<MonsterTeamEntity>> m_machine;
    Weak<BaseBattleEntity> m_controller;
    std::vector<Ref<MonsterEntity>> m_monsters;
    std::map<int, std::set<EntityId>> m_groups;
    OrderedMap<int, PatrolInfo> m_patrols;
};
