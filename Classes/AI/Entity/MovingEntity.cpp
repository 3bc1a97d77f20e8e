/*
 * Walks fighters along planned routes and carries out their attacks, with the item doing the
 * display. Planning stores a list of way points, and each walking call takes one step toward the
 * first of them and drops it on arrival. Targets are kept as ids and looked up at each use, since
 * a target can vanish between frames. An attack starts an animation whose callback ends it; a
 * melee blow is rolled in that callback, a remote one at the start.
 */
#include "AI/Entity/MovingEntity.h"

#include "AI/Effect/BNLGenerator.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Grid/Map.h"
#include "AI/Grid/RouteManager.h"
#include "AI/Item/GameItem.h"
#include "AI/Projectile/AttackRemoteManager.h"
#include "Model/Battle/BattleNumericalManager.h"
#include "Model/Battle/BattleNumericalModel.h"
#include "Model/Battle/ModelInfo.h"
#include "Model/Battle/SkillInfo.h"
#include "Util/Util.h"

MovingEntity::MovingEntity(EntityType type, GameItem* item) : GameEntity(type, item), m_item(item) {}

// The item holds the only position, so moving the item moves the fighter.
Vec2 MovingEntity::getPosition() const {
    return m_item->getPosition();
}

// Grows with the view: a model radius of 40 at scale 1.5 gives 60. A scale changed later changes
// the radius as well.
float MovingEntity::getRadius() const {
    return m_item->getModelInfo()->getModelRadius() * m_item->getScale();
}

// An offset from the fighter's own origin, not a point on the map, and unlike the radius it is not
// multiplied by the scale.
Vec2 MovingEntity::getTopPoint() const {
    return {0, m_item->getModelInfo()->getModelHeight()};
}

Vec2 MovingEntity::getMidPoint() const {
    return {0, m_item->getModelInfo()->getMidPointY()};
}

void MovingEntity::onMiss() {
    showLabel(numbers().generateMiss());
}

void MovingEntity::addBNLGeneratorParray() {
    showLabel(numbers().generateParry());
}

void MovingEntity::updateAttackSpeed() {
    m_item->updateAttackAndSkillSpeed(getAttackInterval());
}

// Target

GameEntity* MovingEntity::getTargetEntity() const {
    return findFighter(m_targetId);
}

GameEntity* MovingEntity::getLivingTarget() const {
    return findLivingFighter(m_targetId);
}

GameEntity* MovingEntity::getNextChaseEntity() const {
    return findFighter(m_nextChaseId);
}

// The id is cleared first, so that whatever `stand` sets off no longer finds the old target.
void MovingEntity::dropTarget() {
    m_targetId = kNoEntity;
    stand();
}

// Walking

void MovingEntity::lineUpBehind(const std::vector<MovingEntity*>& followers) const {
    const int count = std::min(static_cast<int>(followers.size()), RouteManager::kFormationPlaces);
    const std::vector<Vec2> places =
        RouteManager::findSurroundCellArrayForMinorHero(*getMap(), getPosition(), m_item->getDirection(), count);
    // Followers beyond the last place share it: with 3 places for 5 followers, the fourth and
    // fifth both take index 2.
    for (std::size_t i = 0; i < followers.size(); ++i)
        followers[i]->setFollowTargetPosition(places[std::min(i, places.size() - 1)]);
}

bool MovingEntity::planRoute(Vec2 goal) {
    return planRoute(goal, goal);
}

// `goal` is where the route leads; `targetPoint` is what is remembered and what `keepRouteTo`
// later compares. On failure the former route stays in force.
bool MovingEntity::planRoute(Vec2 goal, Vec2 targetPoint) {
    std::vector<Vec2> route = RouteManager::route(*getMap(), getPosition(), goal);
    if (route.empty()) return false;
    // The first point belongs to the start, where the fighter already is.
    route.erase(route.begin());
    m_moveInfo = MoveInfo::createWithData(targetPoint, std::move(route));
    return true;
}

// Unlike `planRoute`, a failure here also discards the former route, so the fighter does not go on
// to an outdated goal.
bool MovingEntity::planRouteOrStop(Vec2 goal) {
    if (planRoute(goal)) return true;
    m_moveInfo.reset();
    return false;
}

// Plans only when the goal has changed, which spares a search on each call with the same goal. A
// route already walked to its end still counts as leading there.
bool MovingEntity::keepRouteTo(Vec2 goal) {
    const bool leadsThere = m_moveInfo && Util::isFloatEqual(m_moveInfo->getTargetPosition().x, goal.x) &&
                            Util::isFloatEqual(m_moveInfo->getTargetPosition().y, goal.y);
    return leadsThere || planRoute(goal);
}

void MovingEntity::runAlongRoute(float distance) {
    if (!hasWayPoints()) return;
    std::vector<Vec2>& points = m_moveInfo->getMovePointArray();
    runToward(points.front() - getPosition());
    // At most one way point is reached per call: with 4 left to the point and a distance of 10,
    // the fighter stops on it and the other 6 are not spent.
    if (stepToward(points.front(), distance)) points.erase(points.begin());
}

void MovingEntity::walkAlongRoute(float distance) {
    if (!hasWayPoints()) return;
    std::vector<Vec2>& points = m_moveInfo->getMovePointArray();
    // Measured before the step, because the step changes the position. On arrival the fighter
    // neither turns nor starts running, which is the difference from `runAlongRoute`.
    const Vec2 way = points.front() - getPosition();
    if (stepToward(points.front(), distance)) {
        points.erase(points.begin());
    } else {
        runToward(way);
    }
}

/// A fighter slowed below a standstill does not walk backward.
bool MovingEntity::stepToward(Vec2 point, float distance) {
    const Vec2 way = point - getPosition();
    const bool arrives = distance >= way.length();
    // With a way of (3, 4), whose length is 5, a distance of 2 moves by (1.2, 1.6), and 5 or more
    // lands exactly on the point without overshooting.
    m_item->setPosition(arrives ? point : getPosition() + way.normalized() * std::max(distance, 0.0f));
    return arrives;
}

void MovingEntity::runToward(Vec2 direction) {
    // A fighter already running the right way is left alone; otherwise its run would be started
    // anew at every step.
    if (m_item->getIsRunning() && !Util::needChangeDirection(direction, m_item->getDirection())) return;
    m_item->setDirection(Util::calcMoveDirection(direction.x, direction.y));
    m_item->playRunAction();
}

void MovingEntity::playIdle() {
    m_item->stopRun();
    m_item->stopAttack();
    m_item->stopSkill();
    m_item->playStandAction();
}

// Attacking

bool MovingEntity::walkToAttackPosition(Vec2 position) {
    // Remembered apart from the target, so that `releaseAttackPosition` reaches the right fighter
    // even after the target has changed.
    m_besiegedId = m_targetId;
    m_attackPosition = position;
    m_adjusting = true;
    return planRoute(position);
}

// Lowers the flag that `walkToAttackPosition` raises even when it finds no route.
void MovingEntity::strikeWithoutRoute() {
    m_adjusting = false;
    m_moveInfo.reset();
    m_item->stopAllShiftAction();
}

void MovingEntity::strikeFromHere() {
    m_besiegedId = m_targetId;
    m_item->stopAllShiftAction();
}

void MovingEntity::finishAdjusting() {
    m_adjusting = false;
    // The minimum time restarts here, so the walk to the position does not use it up.
    m_enterAttackSecond = MIN_ATTACK_STATE_TIME;
    m_item->stopRun();
}

void MovingEntity::releaseAttackPosition() {
    // The id is cleared as it is read, so a second call does not release the same fighter twice.
    if (GameEntity* besieged = findFighter(std::exchange(m_besiegedId, kNoEntity)))
        besieged->removeAttackingEntity(this);
}

void MovingEntity::forgetAttackPosition() {
    m_attackPosition = {};
    m_adjusting = false;
}

float MovingEntity::getAttackInterval() const {
    // Slowed to no attack speed or below, a fighter would wait for ever or strike every frame.
    constexpr float kLeastAttackSpeed = 1;
    // A speed of 500 gives 2; a speed of 0 or below counts as 1 and gives 1000.
    return 1000 / std::max(getBattleNumericalModel()->getRealAttackSpeed(), kLeastAttackSpeed);
}

void MovingEntity::startAttackingStand() {
    m_attacking = false;
    m_attackingStand = true;
    m_item->playStandAction();
}

void MovingEntity::stopAttackingStand() {
    m_attackingStand = false;
    m_item->stopStand();
}

// The wait for the next blow, `m_nextAttackSecond`, is left running, so breaking off a fight does
// not shorten it.
void MovingEntity::stopFighting() {
    m_item->stopAttack();
    m_item->stopSkill();
    stopAttackingStand();
    m_attacking = false;
    m_enterAttackSecond = 0;
}

void MovingEntity::attack() {
    m_attacking = true;
    m_attackingStand = false;
    if (isMelee()) return m_item->playAttackAction(weakCall(this, &MovingEntity::attackCallback));

    m_item->playAttackAction(weakCall(this, &MovingEntity::attackRemoteCallback));
    if (const GameEntity* target = getTargetEntity()) {
        // Rolled when the shot starts and sent along with it, so later changes to either side's
        // attributes do not alter this damage. Without a target only the animation plays.
        const Hit hit = rollAttack(*target);
        AttackRemoteManager::attackRemote(getAttackEffectId(), getEntityId(), m_targetId, hit.damage, hit.critical,
                                          hit.parried);
    }
}

// Both may run below zero; nothing here stops them at it.
void MovingEntity::countDownAttackTimers(float dt) {
    m_nextAttackSecond -= dt;
    m_enterAttackSecond -= dt;
}

void MovingEntity::playSkillAnimation(const SkillInfo& skill) {
    m_attacking = true;
    m_item->playSkillAction(skill.getActionNum(), weakCall(this, &MovingEntity::playSkillCallback));
}

void MovingEntity::attackCallback() {
    // Ends the attack before the blow lands, because the target's answer can change this fighter's
    // state. The target is looked up afresh, as it may have gone during the animation.
    endAttacking();
    GameEntity* target = getTargetEntity();
    if (!target) return;
    // A hero rolls its blow at any target still registered, a monster only at one still in the game.
    if (getEntityType() == EntityType::hero || !target->isOutOfGame()) target->onAttack(rollAttack(*target), this);
    // The target's answer to the blow may have killed the attacker as well.
    if (target->isOutOfGame() && !isOutOfGame()) stand();
}

Hit MovingEntity::rollAttack(const GameEntity& target) const {
    return BattleNumericalManager::calcDamage(getBattleNumericalModel(), target.getBattleNumericalModel());
}

// Leaving the battle

void MovingEntity::disappear() {
    m_item->disappear(weakCall(this, &MovingEntity::disappearCallback));
}

// Marks the entity and takes its view away, but does not itself remove the entity from a team.
void MovingEntity::clear() {
    setWaitingForClear(true);
    m_item->removeFromParent();
}
