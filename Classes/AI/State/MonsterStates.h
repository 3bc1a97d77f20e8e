#pragma once

#include "AI/Entity/MonsterEntity.h"

/// Whether a monster asks its script for skills in a guild boss battle, as every monster does in a dungeon.
enum class GuildSkills { unused, used };

/// The heart of every attack state: faces the target and, once the attack timer has run out, casts or attacks.
void strikeWhenDue(MonsterEntity& monster, const GameEntity& target, GuildSkills guildSkills);

/// Lasts for the first frame.
class MonsterInitialState final : public MonsterState, public Shared<MonsterInitialState> {
public:
    MonsterInitialState() : MonsterState("MonsterInitialState", Messaging::declined) {}
    void execute(MonsterEntity* monster, float dt) override;
};

/// Where monsters lie in wait, hides those off the screen and lets the others notice heroes.
class MonsterGlobalState final : public MonsterState, public Shared<MonsterGlobalState> {
public:
    MonsterGlobalState() : MonsterState("MonsterGlobalState", Messaging::accepted) {}
    void execute(MonsterEntity* monster, float dt) override;
};

/// Idle. Where there is a building, the monster goes for it.
class MonsterStandState final : public MonsterState, public Shared<MonsterStandState> {
public:
    MonsterStandState() : MonsterState("MonsterStandState", Messaging::accepted) {}
    void enter(MonsterEntity* monster) override;
    void execute(MonsterEntity* monster, float dt) override;
    void exit(MonsterEntity* monster) override;
};

/// A wave's straight march toward the building.
class MonsterTroopState final : public MonsterState, public Shared<MonsterTroopState> {
public:
    MonsterTroopState() : MonsterState("MonsterTroopState", Messaging::accepted) {}
    void enter(MonsterEntity* monster) override;
    void execute(MonsterEntity* monster, float dt) override;
};

/// Walks to the target position.
class MonsterMoveState final : public MonsterState, public Shared<MonsterMoveState> {
public:
    MonsterMoveState() : MonsterState("MonsterMoveState", Messaging::accepted) {}
    void enter(MonsterEntity* monster) override;
    void execute(MonsterEntity* monster, float dt) override;
};

/// Walks until the target is within reach. The battle mode decides who the target is.
class MonsterChaseState final : public MonsterState, public Shared<MonsterChaseState> {
public:
    MonsterChaseState() : MonsterState("MonsterChaseState", Messaging::accepted) {}
    void enter(MonsterEntity* monster) override;
    void execute(MonsterEntity* monster, float dt) override;
};

/// Takes a place at the target and strikes it, or casts what the boss's script says.
class MonsterAttackState final : public MonsterState, public Shared<MonsterAttackState> {
public:
    MonsterAttackState() : MonsterState("MonsterAttackState", Messaging::accepted) {}
    void enter(MonsterEntity* monster) override;
    void execute(MonsterEntity* monster, float dt) override;
    void exit(MonsterEntity* monster) override;
};

/// Plays the death.
class MonsterDieState final : public MonsterState, public Shared<MonsterDieState> {
public:
    MonsterDieState() : MonsterState("MonsterDieState", Messaging::accepted) {}
    void enter(MonsterEntity* monster) override;
};

/// Fades out and waits to be cleared.
class MonsterDeadState final : public MonsterState, public Shared<MonsterDeadState> {
public:
    MonsterDeadState() : MonsterState("MonsterDeadState", Messaging::accepted) {}
    void enter(MonsterEntity* monster) override;
};

/// Stunned, until the stun buff sends the monster chasing again.
class MonsterVertigoState final : public MonsterState, public Shared<MonsterVertigoState> {
public:
    MonsterVertigoState() : MonsterState("MonsterVertigoState", Messaging::accepted) {}
    void enter(MonsterEntity* monster) override;
};

/// A patrol's leader walks its route back and forth at half speed.
class MonsterPatrolState final : public MonsterState, public Shared<MonsterPatrolState> {
public:
    MonsterPatrolState() : MonsterState("MonsterPatrolState", Messaging::accepted) {}
    void execute(MonsterEntity* monster, float dt) override;
};

/// A patrol's member keeps its place behind the leader.
class MonsterFollowState final : public MonsterState, public Shared<MonsterFollowState> {
public:
    MonsterFollowState() : MonsterState("MonsterFollowState", Messaging::accepted) {}
    void execute(MonsterEntity* monster, float dt) override;
};
