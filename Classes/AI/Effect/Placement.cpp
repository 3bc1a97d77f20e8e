/*
 * Works out where effects stand on a fighter and which way they point, and moves flying ones a
 * step at a time. Figure offsets are measured from the feet, so adding the fighter's position
 * turns them into map points.
 */
#include "AI/Effect/Placement.h"

#include "AI/Entity/GameEntity.h"
#include "AI/Item/BaseItem.h"

namespace {

Vec2 offsetOf(GameEntity& fighter, BodyPoint point) {
    switch (point) {
    case BodyPoint::middle: return fighter.getMidPoint();
    case BodyPoint::head: return fighter.getTopPoint();
    case BodyPoint::feet: break;
    }
    return {};
}

}  // namespace

void attachTo(GameEntity& fighter, Node* node, BodyPoint point, int depth) {
    fighter.getGameItem()->add(node, offsetOf(fighter, point), depth);
}

Vec2 centreOf(GameEntity& fighter) {
    return fighter.getPosition() + fighter.getMidPoint();
}

Vec2 launchPoint(GameEntity& from, GameEntity& to) {
    const Vec2 start = centreOf(from);
    return start + (centreOf(to) - start).normalized() * kLaunchDistance;
}

float headingOf(Vec2 direction) {
    // The angle runs anticlockwise from the right: (1, 0) gives 90 - 0 = 90, and (0, 1) gives 90 -
    // 90 = 0.
    return 90 - toDegrees(direction.angle());
}

void aimBone(Armature& armature, const char* bone, Vec2 direction) {
    if (Bone* found = armature.getBone(bone)) found->setRotation(kPi / 2 - direction.angle());
}

void aimBoneInDoubles(Armature& armature, const char* bone, Vec2 direction) {
    constexpr double kQuarterTurn = 1.5707963267948966;
    const double angle = std::atan2(static_cast<double>(direction.y), static_cast<double>(direction.x));
    if (Bone* found = armature.getBone(bone)) found->setRotation(static_cast<float>(kQuarterTurn - angle));
}

std::optional<Vec2> flyTowards(Node& node, Vec2 aim, float step) {
    const Vec2 way = aim - node.getPosition();
    // A node exactly one step away still moves: with step 5 and 5 pixels left, 25 < 25 is false,
    // so it lands on the aim and the next call reports the arrival.
    if (way.lengthSquared() < step * step) return std::nullopt;
    const Vec2 direction = way.normalized();
    node.setPosition(node.getPosition() + direction * step);
    return direction;
}
