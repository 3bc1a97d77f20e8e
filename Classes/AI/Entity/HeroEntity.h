#pragma once

#include "AI/Entity/MovingEntity.h"
#include "AI/State/StateMachine.h"

class HeroItem;
class HeroTeamEntity;
class PlayerHero;

using HeroState = BaseState<HeroEntity>;

/// The states that every battle mode has, each in the version of that mode.
enum class HeroRole { initial, global, stand, chase, attack, leap, die, dead };

/// A hero on the map. Its record holds the live attributes, health and cool-downs.
class HeroEntity : public MovingEntity {
public:
    /// The hero runs the states of the current battle type. Its view must have its final scale.
    static HeroEntity* createWithData(PlayerHero* hero, HeroItem* item);
    HeroEntity(PlayerHero* hero, HeroItem* item);
    ~HeroEntity() override;

    PlayerHero* getPlayerHero() const { return m_hero; }
    HeroItem* getHeroItem() const;
    BattleNumericalModel* getBattleNumericalModel() const override;
    float getAttackDistance() const override;
    bool isAttackRemote() const override;

    /// One frame: buffs, cool-downs, attack timers, states. The first of the hero's own operations.
    virtual void updateGame(float dt);

    // Team

    HeroTeamEntity* getHeroTeamEntity() const { return m_team; }
    void setHeroTeamEntity(HeroTeamEntity* team);
    BattleController* getController() const override;
    std::vector<GameEntity*> getAllies() const override;
    std::vector<GameEntity*> getOpponents() const override;
    void swapOpponentWithLast(EntityId opponentId) const override;
    /// Its team's major hero, which may be this one; null while there is none.
    HeroEntity* getMajorHero() const;
    bool isLeader() const { return getMajorHero() == this; }
    /// The hero's place in the formation, from 0.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    BattleSide getSide() const { return m_side; }
    void setSide(BattleSide side) { m_side = side; }
    // The side by the names of the modes that read it.
    CompaignTeam getCompaignTeam() const { return m_side; }
    void setCompaignTeam(CompaignTeam team) { setSide(team); }
    ExpeditionTeam getExpeditionTeam() const { return m_side; }
    void setExpeditionTeam(ExpeditionTeam team) { setSide(team); }
    GuildLeagueTeam getGuildLeagueTeam() const { return m_side; }
    void setGuildLeagueTeam(GuildLeagueTeam team) { setSide(team); }

    // States

    /// The state that has that role in this hero's battle mode.
    HeroState* getState(HeroRole role) const;
    void changeState(HeroState* state) { m_machine->changeState(state); }
    void changeStateTo(HeroRole role) { changeState(getState(role)); }
    bool isInState(const HeroState* state) const { return m_machine->isInState(state); }
    const std::string& getCurrentStateName() const { return m_machine->getCurrentState()->getStateName(); }
    bool handleMessage(const Message& message) override { return m_machine->handleMessage(message); }
    bool isDying() const override;
    bool isDead() const override;
    void chase(EntityId targetId) override;
    void stand() override { changeStateTo(HeroRole::stand); }
    /// Enters the leap state, keeping the current target.
    void leapAtTarget();
    /// Stops running and stands.
    void finishMove();

    /// The way covered by the current leap since its last trail effect.
    float getLeapDistance() const { return m_leapDistance; }
    void setLeapDistance(float distance) { m_leapDistance = distance; }
    /// Set when the hero stops following its major hero, and cleared when it next sets out after a monster.
    bool getJustExitedFollow() const { return m_justExitedFollow; }
    void setJustExitedFollow(bool exited) { m_justExitedFollow = exited; }

    // Fighting

    using GameEntity::onAttack;
    void onAttack(Hit hit, GameEntity* attacker) override;
    void onHeal(int amount, GameEntity* healer, bool critical) override;
    void onBuffDamage(int amount, EntityId sourceId) override;
    void onBuffRecover(int amount, EntityId sourceId) override;
    void onCritical() override;
    void removeBuff(int skillId, int subId) override;
    void buffEnd(BuffNode* buff) override;

    void attack() override;
    /// Plays and casts an active skill at the target.
    void playSkill(SkillInfo* skill);
    /// Casts the halos and other lasting skills, as at the start of a battle.
    void playSetUpSkills();
    SkillInfo* getSkillInfo(int skillId) const override;
    /// A critical blow makes the skills ready that recharge on one. The second of the hero's own operations.
    virtual void updateSkillCoolDown(float dt, bool critical);
    using GameEntity::updateSkillCoolDown;

    /// Loses the buffs, takes its halos off the team and plays the death.
    void die();
    void clear() override;

    // Dungeon services

    /// The healing of one calm second.
    void recoverHealth();
    /// Seconds until a fallen hero comes back.
    float getReviveTime() const { return m_reviveTime; }
    void setReviveTime(float seconds) { m_reviveTime = seconds; }
    /// Stands up again with full health.
    void revive();
    /// Restores the speed-up and the team's lasting skills, once the hero is back in its team.
    void reviveEndEvent();

protected:
    bool isMelee() const override;
    int getAttackEffectId() const override;
    bool acceptsBuff(const BuffNode& buff) const override;
    void onBuffAdded(BuffNode* buff) override;

private:
    /// Casts a skill that answers a blow at the attacker, as any other skill.
    void playPassiveSkill(const SkillInfo* skill, EntityId targetId);
    /// Casts a skill that may change `value`, and restarts its cool-down if it fired. Null does not fire.
    bool playPassiveSkill(SkillInfo* skill, EntityId targetId, int& value);
    /// The same, for a skill that may take the place of a normal attack.
    bool playPassiveSkill2(SkillInfo* skill, EntityId targetId, int& attackCount) {
        return playPassiveSkill(skill, targetId, attackCount);
    }
    void playHaloSkills();
    std::vector<HeroEntity*> getLivingTeam() const;
    void showHitEffect(int effect);
    /// Answers whether the hero survives.
    bool loseHealth(int damage);
    void gainHealth(Healing healing, EntityId sourceId);
    void reportHealth();
    void dieCallback();

    Ref<PlayerHero> m_hero;
    Weak<HeroTeamEntity> m_team;
    BattleType m_battleType;
    Ref<StateMachine<HeroEntity>> m_machine;
    Weak<Node> m_hitEffect;
    BattleSide m_side = BattleSide::none;
    int m_index = 0;
    int m_attackCount = 0;
    float m_leapDistance = 0;
    float m_reviveTime = 0;
    bool m_justExitedFollow = false;
};
