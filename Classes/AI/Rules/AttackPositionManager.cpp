/*
 * Finds the point an attacker strikes from. Melee attackers take a numbered place on a ring around
 * the target and record their id on it. Remote heroes instead search a lattice around their own
 * position and record nothing here; they keep clear of the attack positions of team mates already
 * in the attack state.
 */
#include "AI/Rules/AttackPositionManager.h"

#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Grid/Grid.h"
#include "AI/State/HeroStates.h"

#include <numbers>

namespace {

/// A shooter tries the spots of a square lattice around itself, ring by ring.
constexpr int kLatticeRings = 5;
// Five rings of 30 let the search go 150 along each axis, or about 212 to a corner.
constexpr int kLatticeStep = 30;

// Mirrors one lattice point into all octants: ring 2 with along 1 gives (±60, ±30) and (±30, ±60).
// When along is 0 or equals ring some points coincide, which only repeats a test.
std::array<Vec2, 8> latticeOffsets(int ring, int along) {
    const int far = ring * kLatticeStep;
    const int near = along * kLatticeStep;
    return {{{-far, near},
             {-far, -near},
             {far, near},
             {far, -near},
             {near, far},
             {-near, far},
             {near, -far},
             {-near, -far}}};
}

// A hero without a team has no mates, so nothing crowds it. The vector is a local copy, and
// erasing from it leaves the team's list alone.
std::vector<HeroEntity*> attackingMatesOf(const HeroEntity& hero) {
    HeroTeamEntity* team = hero.getHeroTeamEntity();
    if (!team) return {};
    std::vector<HeroEntity*> mates = team->getAllHeroEntityArray();
    std::erase_if(mates, [&hero](const HeroEntity* mate) {
        return mate == &hero || !mate->isInState(HeroAttackState::sharedInstance());
    });
    return mates;
}

}  // namespace

int AttackPositionManager::calcAttackPosition(float radius, std::vector<Vec2>& positions) {
    // The fraction is cut off: radius 40 gives 120 / 12 = 10 places, 36 degrees apart. With a
    // count of 0 the loop is skipped, so nothing is divided by it.
    const int count = static_cast<int>((radius + 80) / 12);
    for (int i = 0; i < count; ++i)
        positions.push_back(Vec2::fromAngle(i * static_cast<float>(2 * std::numbers::pi / count)));
    return count;
}

Vec2 AttackPositionManager::selectAttackPosition(GameEntity* target, GameEntity* attacker, const Grid& grid) {
    return attacker->isAttackRemote() ? selectAttackPositionLong(target, attacker)
                                      : selectAttackPositionShort(target, attacker, grid);
}

Vec2 AttackPositionManager::selectAttackPositionShort(GameEntity* target, GameEntity* attacker, const Grid& grid) {
    const float reach = attacker->reachAgainst(*target) - kReachMargin;
    const auto placeAt = [&](int index) {
        return target->getPosition() + target->getAttackPositionAtIndex(index) * reach;
    };

    // Index 0 doubles as the fallback, so it is claimed even if it was found used or impassable.
    int chosen = 0;
    float shortest = std::numeric_limits<float>::max();
    for (int index = 0; index < target->getAttackPositionCount(); ++index) {
        if (target->isAttackPositionUsed(index) || !grid.isPositionThrough(placeAt(index))) continue;
        const float distance = placeAt(index).distance(attacker->getPosition());
        if (distance < shortest) {
            chosen = index;
            shortest = distance;
        }
    }
    target->setAttackPositionEntityId(chosen, attacker->getEntityId());
    return placeAt(chosen);
}

Vec2 AttackPositionManager::selectAttackPositionLong(GameEntity* target, GameEntity* attacker) {
    const Vec2 here = attacker->getPosition();
    const HeroEntity* hero = attacker->asHero();
    if (!hero) return here;

    const float reach = hero->reachAgainst(*target) - kReachMargin;
    const std::vector<HeroEntity*> mates = attackingMatesOf(*hero);
    // Mates count by the position they attack from. With radii 20 and 30 a spot 50 away from it is
    // free, one 49 away is crowded.
    const auto suits = [&](Vec2 spot) {
        const auto isCrowded = [&](const HeroEntity* mate) {
            return spot.distance(mate->getAttackPosition()) < hero->getRadius() + mate->getRadius();
        };
        return spot.distance(target->getPosition()) < reach && std::ranges::none_of(mates, isCrowded);
    };

    // Ring 0 tests the hero's own position first, so a well-placed hero stays. Rings are square,
    // so (60, 60), about 85 away, is tried before (90, 0).
    for (int ring = 0; ring <= kLatticeRings; ++ring) {
        for (int along = 0; along <= ring; ++along) {
            for (const Vec2 offset : latticeOffsets(ring, along)) {
                if (suits(here + offset)) return here + offset;
            }
        }
    }
    // With no suitable spot the hero keeps its place, even out of reach.
    return here;
}
