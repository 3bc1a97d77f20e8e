#pragma once

#include "AI/Entity/MovingEntity.h"
#include "AI/Grid/PatrolInfo.h"
#include "AI/State/StateMachine.h"
#include "Manager/Channels/GuildBattleListeners.h"

class BaseBattleEntity;
class BattleListener;
class BossScript;
class HeroTeamEntity;
class MonsterInfo;
class MonsterItem;
class MonsterTeamEntity;

using MonsterState = BaseState<MonsterEntity>;

/// A monster on the map, from a wave's foot soldier to a guild boss. Its record holds the live attributes and health.
class MonsterEntity : public MovingEntity, public GuildBossListener {
public:
    /// `info` must be the monster's own copy, already marked; the view must have its final scale.
    static MonsterEntity* createWithData(MonsterInfo* info, MonsterItem* item);
    MonsterEntity(MonsterInfo* info, MonsterItem* item);
    ~MonsterEntity() override;

    MonsterInfo* getMonsterInfo() const { return m_info; }
    MonsterItem* getMonsterItem() const;
    BattleNumericalModel* getBattleNumericalModel() const override;
    float getAttackDistance() const override;
    bool isAttackRemote() const override;
    bool isBoss() const;
    /// Whether this is a boss, and the battle a dungeon or a guild boss battle.
    bool isDungeonBoss() const;
    bool isGuildBoss() const;

    // Team

    MonsterTeamEntity* getMonsterTeamEntity() const { return m_team; }
    void setMonsterTeamEntity(MonsterTeamEntity* team);
    BattleController* getController() const override;
    BaseBattleEntity* getBaseBattleEntity() const;
    /// The display of the monster's battle; a silent one outside a battle.
    BattleListener& getListener() const;
    std::vector<GameEntity*> getAllies() const override;
    std::vector<GameEntity*> getOpponents() const override;
    /// The opponents that are in the game; the major hero comes first.
    std::vector<HeroEntity*> getLivingHeroes() const;

    // States

    const StateMachine<MonsterEntity>& getStateMachine() const { return *m_machine; }
    bool handleMessage(const Message&) override { return true; }
    bool isDying() const override;
    bool isDead() const override;
    /// Standing, patrolling or following a patrol.
    bool isIdle() const;
    /// Chasing or attacking.
    bool isFighting() const;
    void chase(EntityId targetId) override;
    void stand() override;

    // Fighting

    using GameEntity::onAttack;
    using GameEntity::onVertigo;
    void onAttack(Hit hit, GameEntity* attacker) override;
    /// Turns on the stunner if it outranks the current target.
    void onVertigo(GameEntity* source) override;
    /// Never kills: a monster left without health dies at the next blow.
    void onBuffDamage(int amount, EntityId sourceId) override;
    void onBuffRecover(int amount, EntityId sourceId) override;
    /// The server has told a guild boss's health.
    void onSocketAttackCallBack(int health) override;
    /// Adds health past the buffs.
    void regainHealth(int amount);

    /// Plays and casts a skill at `targetId`, or at the current target when that is none.
    void playSkill(SkillInfo* skill, EntityId targetId);
    /// Plays the death and its sound.
    void die();
    /// The death has played.
    void dieCallback();

    /// Whether the death is reported to the server.
    bool getConnectServerAfterDie() const { return m_connectServerAfterDie; }
    void setConnectServerAfterDie(bool connect) { m_connectServerAfterDie = connect; }

    // Lying in wait

    bool isVisible() const;
    void setVisible(bool visible);
    /// About twice a second, shows the monster exactly when it is on the screen.
    void checkVisible(float dt);
    /// One of its model's attack sounds at random, at most one in half a second. Nothing in the battle asks for it.
    void playAttackSound();
    /// Takes a floating label off the view. Nothing in the battle asks for it: the labels leave by themselves.
    static void battleLabelCallback(Node* label) { label->removeFromParent(); }
    /// Does nothing: a monster's states end their own walks. Nothing in the battle asks for it.
    void finishMove() {}
    /// Goes after a hero within the warning distance, and in a dungeon takes its group along.
    void checkWarningDistance();

    // Marching and patrolling

    /// The unit vector along which a wave marches.
    Vec2 getTroopDirection() const { return m_troopDirection; }
    void setTroopDirection(Vec2 direction) { m_troopDirection = direction; }
    /// The route of a patrol's leader; empty for everyone else.
    PatrolRoute& getPatrolRoute() { return m_patrolRoute; }
    void setPatrolPointArray(std::vector<Vec2> points) { m_patrolRoute = PatrolRoute(std::move(points)); }
    const std::vector<Vec2>& getPatrolPointArray() const { return m_patrolRoute.getPoints(); }
    /// The route must not be empty.
    Vec2 getNextPatrolPoint() const { return m_patrolRoute.getNextPatrolPoint(); }
    void changeNextPatrolPoint() { m_patrolRoute.changeNextPatrolPoint(); }
    bool isRealLeader() const { return m_realLeader; }
    void setRealLeader(bool leader) { m_realLeader = leader; }
    /// The leader of the patrol that a follower keeps behind.
    EntityId getFollowTargetEntityId() const { return m_followTargetId; }
    void setFollowTargetEntityId(EntityId leaderId) { m_followTargetId = leaderId; }

    // Bosses

    BossScript& getBossScript() const { return *m_script; }
    /// Queues a voice line of the boss.
    void playBossSound(const char* key);

    // The boss script's operations, on the monster that it drives

    SkillInfo* calcBossSkill(EntityId& targetId);
    SkillInfo* calcGuildBossSkill(EntityId& targetId);
    float getBossKBStartTime() const;
    float getGuildBossKBStartTime() const;
    float getBossKBLastTime() const;
    void resetBossSkillFlag();
    void initBossData();
    void initGuildBossData();
    void resetHKSkillValue();
    void resetHYZWSkillValue();
    void updateBossData(float dt);
    void updateGuildBossData(float dt);
    void processBossSound(float dt);
    void processGuildBossSound(float dt);
    /// Whether the boss is engaged.
    bool getInBattle() const { return m_inBattle; }
    /// Shows or hides a boss's bar. Leaving the battle also ends its buffs and restarts its clock.
    void setInBattle(bool inBattle);
    /// How long a boss that never walks has been idle since it last regained health.
    float getStandTime() const { return m_standTime; }
    void setStandTime(float seconds) { m_standTime = seconds; }
    /// The hero that a leaping boss is jumping at.
    EntityId getLeapTargetId() const { return m_leapTargetId; }
    void setLeapTargetId(EntityId id) { m_leapTargetId = id; }
    // The same, by the names of the bosses that use them.
    float getStandTimeHK() const { return m_standTime; }
    void setStandTimeHK(float seconds) { m_standTime = seconds; }
    float getStandTimeHYZW() const { return m_standTime; }
    void setStandTimeHYZW(float seconds) { m_standTime = seconds; }
    EntityId getLeapTargetIdMGMD() const { return m_leapTargetId; }
    void setLeapTargetIdMGMD(EntityId id) { m_leapTargetId = id; }
    EntityId getLeapTargetIdATM() const { return m_leapTargetId; }
    void setLeapTargetIdATM(EntityId id) { m_leapTargetId = id; }

    // The monster's own operations, after those of every fighter. Whatever changes or tests a monster's state goes
    // through the last two, which a boss with states of its own replaces.

    /// One frame: buffs, attack timers, states, voice and boss script.
    virtual void updateGame(float dt);
    virtual bool isInState(MonsterState* state) const { return m_machine->isInState(state); }
    virtual void changeState(MonsterState* state) { m_machine->changeState(state); }

protected:
    bool isMelee() const override;
    int getAttackEffectId() const override;

private:
    void showHit(const Hit& hit, GameEntity& attacker);
    void playOnAttackSound(int hitEffect);
    void countDamage(int damage, GameEntity& attacker);
    void takeDamage(int damage, GameEntity& attacker);
    void reportKillBy(const GameEntity& killer);
    bool hasHealth() const;
    bool prefersAsTarget(GameEntity& fighter) const;
    void turnOnIfOutranking(GameEntity& attacker);
    void alarmGroup(EntityId heroId);
    void updateBloodBar();
    void updateBossBar();
    void updateBossScript(float dt);
    void playDeathSound();
    void playDieSound();

    Ref<MonsterInfo> m_info;
    Weak<MonsterTeamEntity> m_team;
    Ref<StateMachine<MonsterEntity>> m_machine;
    std::unique_ptr<BossScript> m_script;
    PatrolRoute m_patrolRoute;
    Vec2 m_troopDirection;
    EntityId m_leapTargetId = kNoEntity;
    EntityId m_followTargetId = kNoEntity;
    float m_attackSoundCoolDown = -1;
    float m_visibleCheckSecond;
    float m_standTime = 0;
    bool m_connectServerAfterDie = true;
    bool m_realLeader = false;
    bool m_inBattle = false;
};
