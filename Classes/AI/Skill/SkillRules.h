#pragma once

// The small rules and helpers that casting routines share and that need no caster.

#include "AI/BattleTypes.h"
#include "AI/Effect/Art.h"
#include "AI/Effect/Placement.h"
#include "Util/MoveDirection.h"

class BattleNumericalModel;

using Fighters = std::vector<GameEntity*>;

// Amounts

constexpr float percentOf(float amount, int percent) {
    return amount * static_cast<float>(percent) / 100;
}

constexpr float fraction(int percent) {
    return static_cast<float>(percent) / 100;
}

/// The same share as `percentOf`, but with the percent made a fraction first, which rounds otherwise. Skills differ in
/// this.
constexpr float shareOf(int percent, float amount) {
    return fraction(percent) * amount;
}

BattleNumericalModel& statsOf(const GameEntity& fighter);
/// A share of one roll of the fighter's attack without its buffs.
float attackShare(const GameEntity& fighter, int percent);
/// A share of the middle of the fighter's attack without its buffs, cut to a whole number.
int meanAttackShare(const GameEntity& fighter, int percent);
/// A share of the fighter's attack speed without its buffs.
float attackSpeedShare(const GameEntity& fighter, int percent);
/// A blow that takes a share of the fighter's present health, and is neither rolled nor lessened by defence.
Hit shareOfHealth(const GameEntity& fighter, int percent);

/// The first values of a skill row, if it has that many.
template <std::size_t kCount>
std::optional<std::array<int, kCount>> firstValues(const std::vector<int>& values) {
    if (values.size() < kCount) return std::nullopt;
    std::array<int, kCount> first{};
    std::copy_n(values.begin(), kCount, first.begin());
    return first;
}

/// The values of the skill with that id; none when it has no row.
std::vector<int> valuesOfSkill(int skillId);

// Chance

/// Passes `chance` times in a hundred.
bool rollBelow(int chance);
/// Passes once more than that: the rule for the side effects of a hit.
bool rollAtMost(int chance);
/// Null if there is nobody.
GameEntity* randomOf(const Fighters& fighters);
Vec2 randomDirection();

// Geometry

/// Whether the gap between the two bodies is at most `reach`.
bool inReach(const GameEntity& centre, const GameEntity& other, float reach);
/// Those of the fighters that are in the game.
Fighters living(Fighters fighters);
/// The unit vector that many clockwise radians from straight up.
Vec2 directionOf(float radians);
/// The point at which art is drawn just after the fighter.
Vec2 justInFrontOf(const GameEntity& fighter);

struct Diagonal {
    bool down;
    bool left;
};
/// Empty for a facing along an axis.
std::optional<Diagonal> diagonalOf(MoveDirection facing);

// Show

/// The scale at which art drawn for the reach (value 0) of a reference skill covers `reach`; 1 without that value.
float artScale(int reach, int referenceSkillId);
/// The scale at which a child of the fighter's view has its natural size.
float undoScaleOf(const GameEntity& fighter);
/// Shows art once on a fighter.
Armature* flashOn(GameEntity& fighter, const Art& art, BodyPoint point, int depth);
void playSound(const char* name);
