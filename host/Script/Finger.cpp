/*
 * Turns script gestures into touches on the dispatcher. Pressing a thing first waits in `aimAt`
 * until it is at rest, then begins the touch and asks the dispatcher who claimed it, so a covered
 * or disabled thing is reported instead of being tapped in vain. Presses and drags both end in
 * `lift`.
 */
#include "host/Script/Finger.h"

#include "host/Failure.h"
#include "host/Script/SceneQuery.h"
#include "host/Script/ScriptClient.h"

namespace host {
namespace {

constexpr double kAppearSeconds = 5;
constexpr double kRestSeconds = 1.5;
constexpr int kStillFrames = 3;
constexpr int kDragFrames = 10;

std::vector<TouchPoint> at(Vec2 point) {
    return {{0, point}};
}

// Climbs from the node itself to the nearest menu item, or to null. The loop stops only at one of
// these, which makes the static cast valid.
MenuItem* buttonOf(Node* node) {
    while (node && !dynamic_cast<MenuItem*>(node)) node = node->getParent();
    return static_cast<MenuItem*>(node);
}

/// Why the touch that has just begun on the node will not reach it; empty when it will.
std::string obstacleOf(Node& node) {
    const std::vector<Node*> claimers = TouchDispatcher::shared().getLastClaimers();
    const MenuItem* button = buttonOf(&node);
    if (button && !button->isEnabled()) return "is disabled";

    // A handler serves what lies in it, the dialog that it is part of, and what lies beside it.
    const auto serves = [&](const Node* handler) {
        // For a button the claimer has to be the item's parent, not the item.
        if (button) return handler == button->getParent();
        return isWithin(node, *handler) || isWithin(*handler, node) ||
               (handler->getParent() != Director::shared().getRunningScene() &&
                handler->getParent() == node.getParent());
    };
    if (std::ranges::any_of(claimers, serves)) return "";
    if (!claimers.empty() && claimers.back()->swallowsTouches()) {
        const Node* cover = claimers.back();
        return fmt::format("is covered by a {} in a {}", classNameOf(*cover),
                           classNameOf(cover->getParent() ? *cover->getParent() : *cover));
    }
    const std::vector<Node*> handlers = TouchDispatcher::shared().getHandlers();
    // With no claimer that swallows touches, a thing that is no button still passes if some
    // handler is multi-touch.
    return !button && std::ranges::any_of(handlers, &Node::isMultiTouch) ? "" : "takes no touch";
}

}  // namespace

Ref<Node> Finger::aimAt(const Thing& thing) {
    if (!thing.isOnScreen()) throw Failure("{} cannot be touched", thing.describe());
    m_client.stepUntil([&] { return thing.find() != nullptr; }, kAppearSeconds);

    Rect lastBox;
    int stillFrames = 0;
    const auto isAtRest = [&] {
        const Node* node = thing.find();
        const Rect box = node ? node->getWorldBoundingBox() : Rect();
        // The exchange stores the new box and yields the previous one, so three unchanged
        // comparisons in a row count as rest. Something that never rests is taken as it is after
        // 1.5 s.
        stillFrames = box == std::exchange(lastBox, box) ? stillFrames + 1 : 0;
        return !node || stillFrames >= kStillFrames;
    };
    m_client.stepUntil(isAtRest, kRestSeconds);

    Node* node = thing.find();
    if (!node) throw Failure("there is no visible {}", thing.describe());
    return node;
}

void Finger::press(Vec2 point, double seconds) {
    if (!Director::shared().getVisibleRect().contains(point)) throw Failure("({}, {}) is off screen", point.x, point.y);
    TouchDispatcher::shared().begin(at(point));
    lift(point, seconds);
}

void Finger::press(const Thing& thing, double seconds) {
    // The `Ref` keeps the node alive if a handler removes it as the touch begins.
    const Ref<Node> node = aimAt(thing);
    const Vec2 point = visibleBoxOf(*node).center();
    if (!Director::shared().getVisibleRect().contains(point)) throw Failure("{} is off screen", thing.describe());
    TouchDispatcher::shared().begin(at(point));
    // A handler that acts as the finger comes down may have taken the node away already.
    const std::string obstacle = node->isRunning() && node->isVisibleInTree() ? obstacleOf(*node) : "";
    if (!obstacle.empty()) throw Failure("{} {}", thing.describe(), obstacle);
    lift(point, seconds);
}

void Finger::drag(Vec2 from, Vec2 to, double holdSeconds) {
    TouchDispatcher& touches = TouchDispatcher::shared();
    touches.begin(at(from));
    m_client.run(holdSeconds);
    // Ten frames move and three more stay at the target: from x = 0 to 100, frame 5 is at 50 and
    // frames 10 to 13 are at 100.
    for (int frame = 1; frame <= kDragFrames + kStillFrames; ++frame) {
        m_client.step();
        touches.move(at(from.lerp(to, std::min(1.0f, static_cast<float>(frame) / kDragFrames))));
    }
    lift(to, 0);
}

void Finger::lift(Vec2 point, double afterSeconds) {
    // At least one frame lies between down and up, even for a tap of 0 s.
    m_client.run(std::max(afterSeconds, kFrameSeconds));
    TouchDispatcher::shared().end(at(point));
    m_client.step();
}

}  // namespace host
