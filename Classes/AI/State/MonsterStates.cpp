/*
 * Drives monsters from their first stand to their removal, with the battle type deciding whom they
 * go for. In dungeon, guild boss and statistics battles they wait until a hero is noticed, while
 * in missions and the tutorial they march on the building. Standing and marching lead to a chase,
 * a chase leads to an attack within reach, and an attack falls back to a chase when the target
 * gets away. A state that needs a living target and finds none hands over to the monster's
 * dropTarget. What has to last between frames, such as targets, routes and timers, is kept on the
 * monster.
 */
#include "AI/State/MonsterStates.h"

#include "AI/Boss/BossScript.h"
#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Entity/AncientEntity.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Item/GameItem.h"
#include "Model/Battle/MonsterInfo.h"
#include "Util/Util.h"

namespace {

/// A wave breaks ranks when, along x, only this gap is left between it and the building.
constexpr float kChargeGap = 300;
/// From further away than this a monster walks straight at the building, without a route.
constexpr float kLongestRouteToBuilding = 1000;
// A factor on speed, used both on patrol and when following: a base speed of 100 gives 50 per
// second on patrol.
constexpr float kPatrolPace = 0.5f;

bool monstersLieInWait() {
    const BattleType type = currentBattleType();
    return type == BattleType::dungeon || type == BattleType::guildBoss || type == BattleType::statistics;
}

bool monstersBesiege() {
    return currentBattleType() == BattleType::mission || currentBattleType() == BattleType::tutorial;
}

GameEntity* buildingOf(const MonsterEntity& monster) {
    const BaseBattleEntity* battle = monster.getBaseBattleEntity();
    return battle ? battle->getAncientEntity() : nullptr;
}

// Turns a missing fighter into kNoEntity, so that a caller can store the result unchecked and let
// getLivingTarget find nothing.
EntityId idOf(const GameEntity* fighter) {
    return fighter ? fighter->getEntityId() : kNoEntity;
}

/// Monsters walk at their base speed, whatever their buffs.
float stepOf(const MonsterEntity& monster, float dt) {
    return monster.getMonsterInfo()->getMoveSpeed() * dt;
}

void halt(MonsterEntity& monster) {
    monster.getGameItem()->stopRun();
    monster.stand();
}

void face(MonsterEntity& monster, const GameEntity& target) {
    const Vec2 way = target.getPosition() - monster.getPosition();
    monster.getGameItem()->setDirection(Util::calcMoveDirection(way.x, way.y));
}

// In the besieging modes the choice rests on the next-chase id, so this must run before that id is
// cleared. In a mode that neither besieges nor lies in wait, the monster keeps the target it has.
EntityId chooseChaseTarget(const MonsterEntity& monster) {
    if (monstersLieInWait()) {
        const BaseBattleEntity* battle = monster.getBaseBattleEntity();
        return idOf(battle ? battle->getMajorHeroEntity() : nullptr);
    }
    if (currentBattleType() == BattleType::tutorial && monster.getMonsterInfo()->getId() == GUIDE_TSC_MONSTER_ID)
        return idOf(buildingOf(monster));
    return monstersBesiege() ? monster.getNextChaseEntityId() : monster.getTargetEntityId();
}

// Null means a plain attack. Guild boss skills are used only if the caller asks for them, while
// dungeon skills do not depend on that argument.
SkillInfo* chooseSkill(MonsterEntity& monster, GuildSkills guildSkills, EntityId& targetId) {
    if (currentBattleType() == BattleType::dungeon) return monster.calcBossSkill(targetId);
    if (currentBattleType() == BattleType::guildBoss && guildSkills == GuildSkills::used)
        return monster.calcGuildBossSkill(targetId);
    return nullptr;
}

}  // namespace

void strikeWhenDue(MonsterEntity& monster, const GameEntity& target, GuildSkills guildSkills) {
    // Done in every frame, also between strikes, so the monster keeps turning with a target that
    // moves.
    face(monster, target);
    if (monster.getNextAttackSecond() > 0) return;
    monster.stopAttackingStand();
    EntityId skillTargetId = kNoEntity;
    if (SkillInfo* skill = chooseSkill(monster, guildSkills, skillTargetId)) {
        monster.playSkill(skill, skillTargetId);
    } else {
        monster.attack();
    }
    monster.setNextAttackSecond(monster.getAttackInterval());
}

void MonsterInitialState::execute(MonsterEntity* monster, float /*dt*/) {
    monster->stand();
}

void MonsterGlobalState::execute(MonsterEntity* monster, float dt) {
    if (!monstersLieInWait()) return;
    // A fighting monster is forced into view. An idle one must first become visible, and only then
    // does it look for heroes within its warning distance.
    if (monster->isFighting()) {
        monster->setVisible(true);
    } else if (monster->isIdle()) {
        monster->checkVisible(dt);
        if (monster->isVisible()) monster->checkWarningDistance();
    }
}

void MonsterStandState::enter(MonsterEntity* monster) {
    monster->playIdle();
}

void MonsterStandState::execute(MonsterEntity* monster, float /*dt*/) {
    // Only a besieging monster acts on its own here. The others stand until something else, such
    // as MonsterGlobalState, moves them on.
    const GameEntity* building = monstersBesiege() ? buildingOf(*monster) : nullptr;
    if (!building) return;
    if (monster->distanceTo(*building) < monster->reachAgainst(*building) - kReachMargin) {
        // Set by hand because this path skips the chase, and MonsterAttackState drops out at once
        // without a living target.
        monster->setTargetEntityId(building->getEntityId());
        monster->changeState(MonsterAttackState::sharedInstance());
    } else {
        monster->setTargetPosition(building->getPosition());
        monster->chase(building->getEntityId());
    }
}

void MonsterStandState::exit(MonsterEntity* monster) {
    monster->getGameItem()->stopStand();
}

void MonsterTroopState::enter(MonsterEntity* monster) {
    monster->setTargetEntityId(idOf(buildingOf(*monster)));
    monster->setNextChaseEntityId(kNoEntity);
    if (!monster->getLivingTarget()) monster->dropTarget();
}

// Marches in the wave's common direction without a route, so the ranks stay together until each
// monster breaks off into a chase of its own.
void MonsterTroopState::execute(MonsterEntity* monster, float dt) {
    const GameEntity* building = monster->getLivingTarget();
    if (!building) return monster->dropTarget();

    const Vec2 position = monster->getPosition();
    const float radii = building->getRadius() + monster->getRadius();
    // With the building at x = 100 and radii of 150 together, a monster breaks off once its x is
    // below 550. Height plays no part, and a monster that is already past the building counts as
    // near.
    const bool isNearBuilding = position.x < building->getPosition().x + radii + kChargeGap;
    const bool isAtGoal =
        position.distance(monster->getTargetPosition()) <= monster->reachAgainst(*building) - kReachMargin;
    if (isNearBuilding || isAtGoal) return monster->chase(building->getEntityId());

    const float step = stepOf(*monster, dt);
    const float gap = monster->distanceTo(*building) - radii;
    monster->getGameItem()->setPosition(position + monster->getTroopDirection() * std::min(step, gap));
    if (step < gap) monster->runToward(monster->getTroopDirection());
}

void MonsterMoveState::enter(MonsterEntity* monster) {
    monster->planRoute(monster->getTargetPosition());
}

void MonsterMoveState::execute(MonsterEntity* monster, float dt) {
    // No route at all means waiting, while a route whose way points are used up means arrival.
    if (!monster->getMoveInfo()) return;
    if (!monster->hasWayPoints()) return halt(*monster);
    monster->walkAlongRoute(stepOf(*monster, dt));
}

void MonsterChaseState::enter(MonsterEntity* monster) {
    // Must come before the next-chase id is cleared below, since the choice may read it.
    monster->setTargetEntityId(chooseChaseTarget(*monster));
    if (monstersLieInWait() && monster->isBoss() && !monster->getInBattle()) monster->setInBattle(true);
    monster->setNextChaseEntityId(kNoEntity);

    const GameEntity* target = monster->getLivingTarget();
    if (!target) return monster->dropTarget();
    const Vec2 goal = target->getPosition();
    if (target->getEntityType() == EntityType::building && monster->distanceTo(*target) > kLongestRouteToBuilding) {
        // The route is the goal alone as a single way point, which spares a search across a long
        // stretch of the map.
        monster->setMoveInfo(MoveInfo::createWithData(goal, {goal}));
    } else if (!monster->planRoute(goal)) {
        logInfo("MonsterChaseState::enter pMovePointArray == NULL");
        monster->dropTarget();
    }
}

void MonsterChaseState::execute(MonsterEntity* monster, float dt) {
    const GameEntity* target = monster->getLivingTarget();
    if (!target) return monster->dropTarget();
    if (monster->distanceTo(*target) <= monster->reachAgainst(*target) - kReachMargin)
        return monster->changeState(MonsterAttackState::sharedInstance());
    // Without a route the monster waits for the next frame and keeps its target. With a route that
    // is used up but still no reach, it goes back to standing.
    if (!monster->keepRouteTo(target->getPosition())) return;
    if (!monster->hasWayPoints()) return monster->stand();
    monster->walkAlongRoute(stepOf(*monster, dt));
}

/// The first attacker strikes from where it stands; later ones spread around the target.
void MonsterAttackState::enter(MonsterEntity* monster) {
    GameEntity* target = monster->getLivingTarget();
    if (!target) return monster->dropTarget();
    // Asked before a place is taken, as otherwise the monster could count itself as an earlier
    // attacker.
    if (target->hasAttackPositionUsed()) {
        monster->walkToAttackPosition(target->getNextAttackingPosition(monster));
        return;
    }
    // The returned place is not needed, as the monster stays put. The call is made for the
    // target's record, so that the next attacker sees a place in use and spreads out.
    target->getNextAttackingPosition(monster);
    monster->strikeFromHere();
}

void MonsterAttackState::execute(MonsterEntity* monster, float dt) {
    const GameEntity* target = monster->getLivingTarget();
    // Unlike a hero, a monster gives up even in the middle of a strike when its target is gone.
    if (!target) return monster->dropTarget();

    if (monster->isAdjustingAttackPosition()) {
        if (!monster->getMoveInfo()) return;
        if (monster->hasWayPoints()) return monster->walkAlongRoute(stepOf(*monster, dt));
        monster->finishAdjusting();
        monster->getGameItem()->stopStand();
        // Returns after turning, so the first strike comes in a later frame at the earliest.
        return face(*monster, *target);
    }

    if (monster->isAttacking()) return;
    if (!monster->isAttackingStand()) monster->startAttackingStand();
    if (monster->getEnterAttackSecond() <= 0 && !monster->isWithinReach(*target))
        return monster->chase(target->getEntityId());
    strikeWhenDue(*monster, *target, GuildSkills::used);
}

// Leaves the target id alone, where the heroes' attack state clears it. Only the place at the
// target is given back.
void MonsterAttackState::exit(MonsterEntity* monster) {
    monster->stopFighting();
    monster->releaseAttackPosition();
}

void MonsterDieState::enter(MonsterEntity* monster) {
    GameItem* view = monster->getGameItem();
    view->stopAllShiftAction();
    view->hideBloodBar();
    view->setSpriteVisable(true);
    monster->die();
}

void MonsterDeadState::enter(MonsterEntity* monster) {
    monster->disappear();
    monster->getGameItem()->removeChildByTag(SELECT_MONSTER_ARROW_TAG);
}

void MonsterVertigoState::enter(MonsterEntity* monster) {
    monster->getGameItem()->stopAllShiftAction();
}

void MonsterPatrolState::execute(MonsterEntity* monster, float dt) {
    PatrolRoute& route = monster->getPatrolRoute();
    if (route.empty()) return halt(*monster);
    const Vec2 point = route.getNextPatrolPoint();
    monster->runToward(point - monster->getPosition());
    // The route moves on to its next point only when stepToward reports true, so until then the
    // monster keeps heading for the same one.
    if (monster->stepToward(point, stepOf(*monster, dt) * kPatrolPace)) route.changeNextPatrolPoint();
}

void MonsterFollowState::execute(MonsterEntity* monster, float dt) {
    const Vec2 place = monster->getFollowTargetPosition();
    if (!monster->planRoute(place, monster->getTargetPosition())) return;
    if (!monster->hasWayPoints()) return halt(*monster);
    const float lag = place.distance(monster->getPosition());
    // Unlike the other states here, this uses the real move speed, and the halving covers the
    // catch-up bonus too: a speed of 100 and a bonus of 40 give 70 per second.
    monster->runAlongRoute((monster->getMonsterInfo()->getRealMoveSpeed() + catchUpSpeed(lag)) * kPatrolPace * dt);
}
