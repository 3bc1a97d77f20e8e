/*
 * Follows one finger at a time from the watched node it came down on until it is lifted or lost.
 * `onTouchBegan` stores a copy of the watch in `m_press`, moves and the hold timer set its
 * `dragged` and `held` flags, and `endPress` reads them to choose between a tap, a drop and
 * neither.
 */
#include "Widget/Kit/TouchLayer.h"

namespace {

/// Takes a copy, since a callback may replace its own watch.
template <class... Args>
void run(std::function<void(Args...)> callback, Args... args) {
    if (callback) callback(args...);
}

}  // namespace

void TouchLayer::watch(Node* node, Gestures gestures) {
    unwatch(node);
    m_watches.push_back({node, std::move(gestures)});
}

void TouchLayer::onTap(Node* node, std::function<void()> callback) {
    watch(node, {.onTap = std::move(callback)});
}

void TouchLayer::unwatch(const Node* node) {
    // Also clears out watches whose node no longer exists.
    std::erase_if(m_watches, [node](const Watch& watch) { return !watch.node || watch.node.get() == node; });
}

void TouchLayer::onAnyTouch(std::function<void()> callback) {
    m_anyTouchCallbacks.push_back(std::move(callback));
}

bool TouchLayer::isHit(const Node* node, Vec2 world) {
    return node && node->isRunning() && node->isVisibleInTree() && node->containsWorldPoint(world) &&
           !node->isClippedAt(world);
}

bool TouchLayer::onTouchBegan(Touch& touch) {
    // A further finger is claimed but starts nothing, and the any-touch callbacks are skipped for
    // it.
    if (m_press) return true;
    // Loops over a copy, since a callback that adds another would invalidate the iterators.
    for (const auto& callback : std::vector(m_anyTouchCallbacks)) callback();

    const auto hit =
        std::ranges::find_if(m_watches, [&](const Watch& watch) { return isHit(watch.node, touch.getLocation()); });
    if (hit == m_watches.end()) return true;
    m_press = Press{*hit, &touch};
    if (hit->gestures.onHold) scheduleOnce(&TouchLayer::hold, hit->gestures.holdDelay);
    // Comes last because `onPress` may change `m_watches` and so invalidate `hit`.
    run(hit->gestures.onPress);
    return true;
}

void TouchLayer::onTouchMoved(Touch& touch) {
    if (!isPressing(touch)) return;
    if (m_press->watch.node) run(m_press->watch.gestures.onMove);
    // Once set, the flag stays: a finger that returns to its start is still dragging and can no
    // longer tap.
    m_press->dragged = m_press->dragged || touch.getDistanceFromStart() > kTapSlop;
    if (!m_press->dragged) return;
    unschedule(&TouchLayer::hold);
    if (m_press->watch.node) run(m_press->watch.gestures.onDrag, touch.getLocation());
}

void TouchLayer::onTouchEnded(Touch& touch) {
    if (isPressing(touch)) endPress(true);
}

void TouchLayer::onTouchCancelled(Touch& touch) {
    if (isPressing(touch)) endPress(false);
}

void TouchLayer::onTouchesLost() {
    if (m_press) endPress(false);
}

bool TouchLayer::isPressing(const Touch& touch) const {
    return m_press && m_press->touch.get() == &touch;
}

void TouchLayer::hold() {
    if (!m_press || !m_press->watch.node) return;
    m_press->held = true;
    const Gestures& gestures = m_press->watch.gestures;
    // The repeat is set up before `onHold` runs, while `gestures` still refers into a live press.
    if (gestures.holdRepeat > 0) scheduleOnce(&TouchLayer::hold, gestures.holdRepeat);
    run(gestures.onHold);
}

void TouchLayer::endPress(bool lifted) {
    unschedule(&TouchLayer::hold);
    // The press is cleared before the callbacks run, so they find the layer free for a new one.
    // `m_press` must hold a value here, which the callers check.
    const Press press = *std::exchange(m_press, std::nullopt);
    // The strong reference keeps the node alive through the calls below, even if `onTap` removes
    // it from its parent.
    const Ref<Node> node = press.watch.node.get();
    if (!node) return;

    const Gestures& gestures = press.watch.gestures;
    const Vec2 point = press.touch->getLocation();
    if (lifted && press.dragged) run(gestures.onDrop, point);
    // A finger lifted after moving 4 units taps, after 6 it drops; one that held without dragging
    // gets only `onRelease`.
    if (lifted && !press.dragged && !press.held && isHit(node, point)) run(gestures.onTap);
    run(gestures.onRelease);
}
