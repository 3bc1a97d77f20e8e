// The states in which the team walks where the player sends it. Only battles against monsters have them.

#include "AI/Grid/Map.h"
#include "AI/Grid/RouteManager.h"
#include "AI/Item/GameItem.h"
#include "AI/State/HeroStates.h"
#include "Model/Hero/PlayerHero.h"

namespace {

/// An approaching hero stops this far from the major hero's body.
constexpr float kApproachGap = 300;

/// Walks on, the faster the further the hero is behind. Without a route it waits for the major hero to move.
void catchUp(HeroEntity& hero, const HeroEntity& major, float dt) {
    if (!hero.getMoveInfo()) return hero.getGameItem()->stopRun();
    if (!hero.hasWayPoints()) return hero.finishMove();
    const float lag = hero.distanceTo(major) - major.getRadius();
    hero.runAlongRoute((hero.getPlayerHero()->getRealMoveSpeed() + catchUpSpeed(lag)) * dt);
}

/// A hero whose index lies beyond the formation takes its last place.
void planApproach(HeroEntity& hero, const HeroEntity& major) {
    hero.setTargetPosition(major.getPosition());
    const std::vector<Vec2> places = RouteManager::findSurroundCellArrayForMinorHero(
        *hero.getMap(), major.getPosition(), major.getGameItem()->getDirection(), RouteManager::kFormationPlaces);
    hero.planRouteOrStop(places[std::clamp(hero.getIndex(), 0, RouteManager::kFormationPlaces - 1)]);
}

void planFollow(HeroEntity& hero, const HeroEntity& major) {
    hero.setTargetPosition(major.getPosition());
    const Vec2 place = hero.getFollowTargetPosition();
    if (place != Vec2()) hero.planRouteOrStop(place);
}

bool isWalkingOrStanding(const HeroEntity& hero) {
    return hero.isInState(HeroMoveState::sharedInstance()) || hero.isInState(HeroStandState::sharedInstance());
}

}  // namespace

void HeroMoveState::enter(HeroEntity* hero) {
    hero->setTargetEntityId(kNoEntity);
    hero->planRouteOrStop(hero->getTargetPosition());
}

void HeroMoveState::execute(HeroEntity* hero, float dt) {
    if (!hero->hasWayPoints()) return hero->finishMove();
    hero->runAlongRoute(hero->getPlayerHero()->getRealMoveSpeed() * dt);
}

void HeroApproachState::enter(HeroEntity* hero) {
    if (const HeroEntity* major = hero->getMajorHero()) planApproach(*hero, *major);
}

void HeroApproachState::execute(HeroEntity* hero, float dt) {
    const HeroEntity* major = hero->getMajorHero();
    if (!major || hero->distanceTo(*major) < major->getRadius() + kApproachGap) return hero->finishMove();
    if (major->getPosition() != hero->getTargetPosition()) planApproach(*hero, *major);
    catchUp(*hero, *major, dt);
}

void HeroFollowState::enter(HeroEntity* hero) {
    if (const HeroEntity* major = hero->getMajorHero()) planFollow(*hero, *major);
}

void HeroFollowState::execute(HeroEntity* hero, float dt) {
    const HeroEntity* major = hero->getMajorHero();
    if (!major || !isWalkingOrStanding(*major)) return hero->finishMove();
    if (major->getPosition() != hero->getTargetPosition()) planFollow(*hero, *major);
    catchUp(*hero, *major, dt);
}
