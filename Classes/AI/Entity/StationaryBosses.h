#pragma once

#include "AI/Entity/MonsterEntity.h"

// The two bosses that never walk. Whoever asks them to stand, chase or attack reaches their own states.

/// Dungeon monster 1267.
class HKMonsterEntity : public MonsterEntity {
public:
    static HKMonsterEntity* createWithData(MonsterInfo* info, MonsterItem* item);
    using MonsterEntity::MonsterEntity;
    ~HKMonsterEntity() override;

    bool isInState(MonsterState* state) const override;
    void changeState(MonsterState* state) override;
};

/// Dungeon monster 2223 and guild monster 20061.
class HYZWMonsterEntity : public MonsterEntity {
public:
    static HYZWMonsterEntity* createWithData(MonsterInfo* info, MonsterItem* item);
    using MonsterEntity::MonsterEntity;
    ~HYZWMonsterEntity() override;

    bool isInState(MonsterState* state) const override;
    void changeState(MonsterState* state) override;
};
