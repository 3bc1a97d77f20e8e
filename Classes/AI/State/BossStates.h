#pragma once

#include "AI/Entity/MonsterEntity.h"

/// The two bosses that never walk.
enum class StationaryBoss { hk, hyzw };

/// Waits for a hero to come near, regaining health meanwhile.
class StationaryStandState : public MonsterState {
public:
    void enter(MonsterEntity* boss) override;
    void execute(MonsterEntity* boss, float dt) override;
    void exit(MonsterEntity* boss) override;

protected:
    StationaryStandState(std::string name, StationaryBoss boss);

private:
    const HeroEntity* findIntruder(const MonsterEntity& boss) const;

    StationaryBoss m_boss;
};

/// Picks the best hero within reach and is left at once.
class StationaryChaseState : public MonsterState {
public:
    void enter(MonsterEntity* boss) override;

protected:
    StationaryChaseState(std::string name, StationaryBoss boss);

private:
    StationaryBoss m_boss;
};

/// Strikes the target from where the boss stands.
class StationaryAttackState : public MonsterState {
public:
    void execute(MonsterEntity* boss, float dt) override;
    void exit(MonsterEntity* boss) override;

protected:
    StationaryAttackState(std::string name, StationaryBoss boss);

private:
    StationaryBoss m_boss;
};

class HKMonsterStandState final : public StationaryStandState, public Shared<HKMonsterStandState> {
public:
    HKMonsterStandState() : StationaryStandState("HKMonsterStandState", StationaryBoss::hk) {}
};

class HKMonsterChaseState final : public StationaryChaseState, public Shared<HKMonsterChaseState> {
public:
    HKMonsterChaseState() : StationaryChaseState("HKMonsterChaseState", StationaryBoss::hk) {}
};

class HKMonsterAttackState final : public StationaryAttackState, public Shared<HKMonsterAttackState> {
public:
    HKMonsterAttackState() : StationaryAttackState("HKMonsterAttackState", StationaryBoss::hk) {}
};

class HYZWMonsterStandState final : public StationaryStandState, public Shared<HYZWMonsterStandState> {
public:
    HYZWMonsterStandState() : StationaryStandState("HYZWMonsterStandState", StationaryBoss::hyzw) {}
};

class HYZWMonsterChaseState final : public StationaryChaseState, public Shared<HYZWMonsterChaseState> {
public:
    HYZWMonsterChaseState() : StationaryChaseState("HYZWMonsterChaseState", StationaryBoss::hyzw) {}
};

class HYZWMonsterAttackState final : public StationaryAttackState, public Shared<HYZWMonsterAttackState> {
public:
    HYZWMonsterAttackState() : StationaryAttackState("HYZWMonsterAttackState", StationaryBoss::hyzw) {}
};

/// The guild's HYZW boss bombards every hero while none is within its reach.
class HYZWMonsterSkillState final : public MonsterState, public Shared<HYZWMonsterSkillState> {
public:
    HYZWMonsterSkillState() : MonsterState("HYZWMonsterSkillState", Messaging::accepted) {}
    void enter(MonsterEntity* boss) override;
    void execute(MonsterEntity* boss, float dt) override;

private:
    float m_timer = 0;  ///< shared by every boss in this state
};

/// Jumps onto a hero, damages and stuns it, and then fights on as an ordinary monster.
class BossLeapState : public MonsterState {
public:
    void enter(MonsterEntity* boss) override;
    void execute(MonsterEntity* boss, float dt) override;

protected:
    explicit BossLeapState(const std::string& initials);

private:
    std::string m_initials;
    float m_trailDistance = 0;  ///< shared by every boss in this state, and carried into the next leap
};

class MGMDMonsterLeapState final : public BossLeapState, public Shared<MGMDMonsterLeapState> {
public:
    MGMDMonsterLeapState() : BossLeapState("MGMD") {}
};

class ATMMonsterLeapState final : public BossLeapState, public Shared<ATMMonsterLeapState> {
public:
    ATMMonsterLeapState() : BossLeapState("ATM") {}
};
