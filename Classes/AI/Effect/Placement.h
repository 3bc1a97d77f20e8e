#pragma once

#include "Prelude.h"

class GameEntity;

/// Drawing orders of effects, on the map and inside a fighter's view.
namespace Depth {
inline constexpr int kBehind = -10000;  ///< Under every fighter, or behind the body.
inline constexpr int kBody = 0;         ///< Just over the body.
inline constexpr int kFront = 10000;
inline constexpr int kTop = 30000;  ///< Over every fighter.

/// The order that sorts something standing at `point` among the fighters.
constexpr int amongFighters(Vec2 point) {
    return static_cast<int>(20000 - point.y);
}
}  // namespace Depth

/// A point of a fighter's figure.
enum class BodyPoint { feet, middle, head };

/// Makes `node` a child of the fighter's view, so that it follows the fighter.
void attachTo(GameEntity& fighter, Node* node, BodyPoint point, int depth);

/// The middle of the fighter's figure on the map, at which everything that flies is aimed.
Vec2 centreOf(GameEntity& fighter);

/// How far from the middle of its launcher something that flies sets out.
inline constexpr float kLaunchDistance = 50;
Vec2 launchPoint(GameEntity& from, GameEntity& to);

/// The clockwise degrees that turn a picture drawn pointing up to point along `direction`.
float headingOf(Vec2 direction);
/// Turns a bone drawn pointing up to point along `direction`, if the armature has it.
void aimBone(Armature& armature, const char* bone, Vec2 direction);
/// The same, with the angle worked out in double precision, as some skills have it.
void aimBoneInDoubles(Armature& armature, const char* bone, Vec2 direction);

/// Moves the node `step` towards `aim` and gives the direction it took. When less than a step is left, the node has
/// arrived: it stays where it is and there is no direction.
std::optional<Vec2> flyTowards(Node& node, Vec2 aim, float step);
