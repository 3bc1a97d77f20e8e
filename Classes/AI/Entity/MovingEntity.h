#pragma once

#include "AI/Entity/GameEntity.h"
#include "AI/Grid/MoveInfo.h"
#include "AI/Item/GameItem.h"

class BattleController;

/// Map pixels a second of a leap, and the way that it covers from one mark of its trail to the next.
inline constexpr float kLeapSpeed = 1000;
inline constexpr float kLeapTrailStep = 60;

/// The speed that a follower gains from lagging that far behind.
constexpr float catchUpSpeed(float lag) {
    constexpr float kSlack = 40;
    return std::max(0.0f, (lag - kSlack) * 0.7f);
}

/// What heroes and monsters share: they walk routes, hold a target and strike it at their attack speed.
class MovingEntity : public GameEntity {
public:
    /// The view, with the operations of a moving figure.
    GameItem* getGameItem() const override { return m_item; }
    Vec2 getPosition() const override;

    float getRadius() const override;
    Vec2 getTopPoint() const override;
    Vec2 getMidPoint() const override;
    bool isOutOfGame() const override { return isDying() || isDead(); }
    void onMiss() override;
    void addBNLGeneratorParray() override;
    void updateAttackSpeed() override;

    virtual bool isDying() const = 0;
    virtual bool isDead() const = 0;
    /// The controller of the battle that the fighter's team is in, or null.
    virtual BattleController* getController() const = 0;
    /// The fighter's team, itself included. Members may be out of the game.
    virtual std::vector<GameEntity*> getAllies() const = 0;
    /// The opposing team. Members may be out of the game.
    virtual std::vector<GameEntity*> getOpponents() const = 0;
    /// Swaps that opponent with the last in the opposing team's own list, where the team hands out that list itself.
    virtual void swapOpponentWithLast(EntityId /*opponentId*/) const {}

    // Target

    EntityId getTargetEntityId() const { return m_targetId; }
    void setTargetEntityId(EntityId id) { m_targetId = id; }
    /// Null when the target is gone; it may be out of the game.
    GameEntity* getTargetEntity() const;
    /// Null when the target is gone or out of the game.
    GameEntity* getLivingTarget() const;
    /// Whom the chase state takes as the target when it is next entered.
    EntityId getNextChaseEntityId() const { return m_nextChaseId; }
    void setNextChaseEntityId(EntityId id) { m_nextChaseId = id; }
    GameEntity* getNextChaseEntity() const;

    /// Enters the chase state after that fighter.
    virtual void chase(EntityId targetId) = 0;
    /// Enters the stand state.
    virtual void stand() = 0;
    /// Forgets the target and stands.
    void dropTarget();

    // Walking

    /// The goal of the current move.
    Vec2 getTargetPosition() const { return m_targetPosition; }
    void setTargetPosition(Vec2 position) { m_targetPosition = position; }
    /// The fighter's place behind its leader; (0, 0) until its team has given it one.
    Vec2 getFollowTargetPosition() const { return m_followPosition; }
    void setFollowTargetPosition(Vec2 position) { m_followPosition = position; }
    /// Gives the followers the places behind this fighter, in their order; those beyond the fifth share the last.
    void lineUpBehind(const std::vector<MovingEntity*>& followers) const;

    /// The route being walked; none until a search first found one.
    const std::optional<MoveInfo>& getMoveInfo() const { return m_moveInfo; }
    void setMoveInfo(std::optional<MoveInfo> moveInfo) { m_moveInfo = std::move(moveInfo); }
    /// Replaces the route by one to `goal`, and answers whether there is one; without one the old route stays.
    bool planRoute(Vec2 goal);
    /// As `planRoute`, but the route records `targetPoint` as the point that it was searched for.
    bool planRoute(Vec2 goal, Vec2 targetPoint);
    /// As `planRoute`, but without a route the old one is dropped too, so that the fighter stops where it is.
    bool planRouteOrStop(Vec2 goal);
    /// As `planRoute`, but a route that already leads to `goal` is kept.
    bool keepRouteTo(Vec2 goal);
    bool hasWayPoints() const { return m_moveInfo && !m_moveInfo->getMovePointArray().empty(); }
    /// Turns toward the next way point and runs that far toward it, but not past it.
    void runAlongRoute(float distance);
    /// As `runAlongRoute`, but the step that arrives at a way point does not turn the figure.
    void walkAlongRoute(float distance);
    /// Moves that far toward the point, or onto it; answers whether it has arrived.
    bool stepToward(Vec2 point, float distance);
    /// Plays the run animation facing that way, unless it does so already.
    void runToward(Vec2 direction);
    /// Stops running, attacking and casting, and plays the stand animation.
    void playIdle();

    // Attacking

    bool isWithinReach(const GameEntity& target) const { return distanceTo(target) <= reachAgainst(target); }
    /// Keeps a place, claimed on the target, from which to strike it, and sets off toward it. Without a route there
    /// the fighter walks on along the route it has, and still counts as on its way. Answers whether there was one.
    bool walkToAttackPosition(Vec2 position);
    /// Strikes from where it stands, holding the place that it has claimed on the target.
    void strikeFromHere();
    /// Gives up the walk to an attack position that no route leads to, and strikes from where it stands.
    void strikeWithoutRoute();
    Vec2 getAttackPosition() const { return m_attackPosition; }
    void setAttackPosition(Vec2 position) { m_attackPosition = position; }
    bool isAdjustingAttackPosition() const { return m_adjusting; }
    void setIsAdjustingAttackPosition(bool adjusting) { m_adjusting = adjusting; }
    /// The walk to the attack position is over.
    void finishAdjusting();
    /// Gives back the place held on the target.
    void releaseAttackPosition();
    /// Forgets the attack position and the walk to it.
    void forgetAttackPosition();

    /// While this is above 0 the fighter does not give chase to a target that has left its reach.
    float getEnterAttackSecond() const { return m_enterAttackSecond; }
    void setEnterAttackSecond(float seconds) { m_enterAttackSecond = seconds; }
    /// The next attack may start once this is 0 or less.
    float getNextAttackSecond() const { return m_nextAttackSecond; }
    void setNextAttackSecond(float seconds) { m_nextAttackSecond = seconds; }
    /// Seconds from one attack to the next.
    float getAttackInterval() const;

    /// Whether an attack or skill animation is playing.
    bool isAttacking() const { return m_attacking; }
    void setIsAttacking(bool attacking) { m_attacking = attacking; }
    /// Whether the idle pose between two attacks is playing.
    bool isAttackingStand() const { return m_attackingStand; }
    void setIsAttackingStand(bool standing) { m_attackingStand = standing; }
    void startAttackingStand();
    void stopAttackingStand();
    /// Breaks off the attack, skill or pose being played.
    void stopFighting();
    /// The normal attack on the target: melee lands when the animation ends, a projectile leaves at once.
    virtual void attack();

    // Leaving the battle

    /// Fades the view out, then clears the fighter.
    void disappear();
    /// The end of the fade-out: the fighter is cleared.
    void disappearCallback() { clear(); }
    /// Takes the view off the map and lets the controller drop the fighter.
    virtual void clear();

protected:
    MovingEntity(EntityType type, GameItem* item);

    /// Whether the normal attack is a blow by hand rather than a projectile.
    virtual bool isMelee() const = 0;
    /// Which projectile a ranged attack launches.
    virtual int getAttackEffectId() const = 0;

    void countDownAttackTimers(float dt);
    /// The fighter counts as attacking until the skill's animation ends.
    void playSkillAnimation(const SkillInfo& skill);

private:
    void attackCallback();
    void endAttacking() { m_attacking = false; }
    /// The ends of a ranged attack's animation and of a skill's.
    void attackRemoteCallback() { endAttacking(); }
    void playSkillCallback() { endAttacking(); }
    Hit rollAttack(const GameEntity& target) const;

    GameItem* m_item;  // owned as the base's view
    EntityId m_targetId = kNoEntity;
    EntityId m_nextChaseId = kNoEntity;
    EntityId m_besiegedId = kNoEntity;  // on whom the attack position is held, which outlasts a change of target
    Vec2 m_targetPosition;
    Vec2 m_followPosition;
    Vec2 m_attackPosition;
    std::optional<MoveInfo> m_moveInfo;
    float m_enterAttackSecond = 0;
    float m_nextAttackSecond = 0;
    bool m_adjusting = false;
    bool m_attacking = false;
    bool m_attackingStand = false;
};
