/*
 * Follows each finger from down to up and routes it to the registered nodes. A new touch is
 * offered to the single-touch handlers until one swallows it, and those that claimed it receive
 * its later phases. Touches that nobody swallowed are gathered and go to the multi-touch handlers
 * in one batch per call. Any handler may unregister nodes or cancel touches, so the loops walk
 * copies and look fingers up again after each call.
 */
#include "engine/Input/TouchDispatcher.h"

#include "engine/Input/Keyboard.h"
#include "engine/Ui/TextField.h"

namespace engine {

TouchDispatcher& TouchDispatcher::shared() {
    // Never destroyed, because nodes unregister while the process exits.
    static auto* const dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::add(Node& node) {
    std::erase(m_handlers, &node);
    // `>=` puts the node ahead of its equals: a new 5 among 0, 5, 5 lands right after the 0.
    const auto place = std::find_if(m_handlers.begin(), m_handlers.end(), [&node](const Node* other) {
        return other->getTouchPriority() >= node.getTouchPriority();
    });
    m_handlers.insert(place, &node);
}

void TouchDispatcher::remove(Node& node) {
    std::erase(m_handlers, &node);
    // Without this a node that unregisters would still receive the touches it has claimed.
    for (Finger& finger : m_fingers) std::erase(finger.claimers, &node);
}

bool TouchDispatcher::isRegistered(const Node& node) const {
    return std::find(m_handlers.begin(), m_handlers.end(), &node) != m_handlers.end();
}

std::vector<Node*> TouchDispatcher::getHandlers() const {
    std::vector<Node*> handlers = m_handlers;
    // Stable, so each of the two groups keeps its priority order.
    std::stable_partition(handlers.begin(), handlers.end(), [](const Node* node) { return !node->isMultiTouch(); });
    return handlers;
}

std::vector<Ref<Node>> TouchDispatcher::getHandlers(bool multiTouch) const {
    // The references keep every node alive while the caller's loop runs, whatever the handlers
    // release.
    std::vector<Ref<Node>> handlers;
    for (Node* node : m_handlers) {
        if (node->isMultiTouch() == multiTouch) handlers.emplace_back(node);
    }
    return handlers;
}

std::vector<Node*> TouchDispatcher::getLastClaimers() const {
    std::vector<Node*> claimers;
    for (Node* node : m_lastClaimers) {
        if (node) claimers.push_back(node);
    }
    return claimers;
}

TouchDispatcher::Finger* TouchDispatcher::findFinger(int id) {
    for (Finger& finger : m_fingers) {
        if (finger.touch->getId() == id) return &finger;
    }
    return nullptr;
}

void TouchDispatcher::begin(const std::vector<TouchPoint>& points) {
    Touches unswallowed;
    for (const TouchPoint& point : points) {
        // A finger can begin again without having ended; cancelling the old touch keeps ids unique
        // in `m_fingers`.
        if (const Finger* stale = findFinger(point.id))
            deliver({{point.id, stale->touch->getLocation()}}, Phase::cancelled);
        const TextField* field = Keyboard::shared().getFocus();
        if (field && !field->containsWorldPoint(point.location)) Keyboard::shared().endEditing();

        Touch* touch = make<Touch>(point.id, point.location);
        // Listed before the offer, which finds the finger by its id to record the claimers.
        m_fingers.push_back({touch, {}});
        offer(*touch);
        // Looked up anew, because a handler may have cancelled the touch.
        if (const Finger* finger = findFinger(point.id); finger && !finger->swallowed) unswallowed.emplace_back(touch);

        // Something may cover the field.
        if (field && std::count(m_lastClaimers.begin(), m_lastClaimers.end(), field) == 0)
            Keyboard::shared().endEditing();
    }
    deliverToMultiTouch(unswallowed, &Node::onTouchesBegan);
}

void TouchDispatcher::offer(Touch& touch) {
    m_lastClaimers.clear();
    for (Node* node : getHandlers(false)) {
        if (!isRegistered(*node) || !node->onTouchBegan(touch)) continue;
        m_lastClaimers.emplace_back(node);
        // A handler may have cancelled this touch or begun another, which can move the elements of
        // `m_fingers`, so no pointer is kept across the call.
        Finger* finger = findFinger(touch.getId());
        if (!finger) return;
        // A node that unregistered itself in `onTouchBegan` still counts as a last claimer but
        // gets no later phases.
        if (isRegistered(*node)) finger->claimers.emplace_back(node);
        // A claimer that does not swallow lets the next handlers claim the touch as well.
        finger->swallowed = node->swallowsTouches();
        if (finger->swallowed) return;
    }
}

void TouchDispatcher::move(const std::vector<TouchPoint>& points) {
    deliver(points, Phase::moved);
}

void TouchDispatcher::end(const std::vector<TouchPoint>& points) {
    deliver(points, Phase::ended);
}

void TouchDispatcher::cancelAll() {
    std::vector<TouchPoint> points;
    // Collected first, because delivering a cancellation removes fingers from the list.
    for (const Finger& finger : m_fingers) points.push_back({finger.touch->getId(), finger.touch->getLocation()});
    deliver(points, Phase::cancelled);
}

void TouchDispatcher::tap(Vec2 location) {
    // A finger with id 0 that is already down gets cancelled by this.
    begin({{0, location}});
    end({{0, location}});
}

void TouchDispatcher::deliver(const std::vector<TouchPoint>& points, Phase phase) {
    Touches unswallowed;
    for (const TouchPoint& point : points) {
        const Finger* finger = findFinger(point.id);
        if (!finger) continue;
        // Keeps the touch for the batch below after its finger has been erased.
        const Ref<Touch> touch = finger->touch;
        // Read before the claimers run, since they may invalidate `finger`.
        if (!finger->swallowed) unswallowed.push_back(touch);
        touch->moveTo(point.location);
        deliverToClaimers(*touch, phase);
        // Erased only now, because the claimers are found through the finger. The touch is
        // compared, not the id, which a handler may have given to a new touch.
        if (phase != Phase::moved)
            std::erase_if(m_fingers, [&touch](const Finger& other) { return other.touch == touch; });
    }
    switch (phase) {
    case Phase::moved: return deliverToMultiTouch(unswallowed, &Node::onTouchesMoved);
    case Phase::ended: return deliverToMultiTouch(unswallowed, &Node::onTouchesEnded);
    case Phase::cancelled: return deliverToMultiTouch(unswallowed, &Node::onTouchesCancelled);
    }
}

void TouchDispatcher::deliverToClaimers(Touch& touch, Phase phase) {
    // The finger must still be listed here, as it is when `deliver` calls.
    for (Node* node : std::vector(findFinger(touch.getId())->claimers)) {
        // An earlier claimer may have unregistered this one, or cancelled the touch.
        const Finger* finger = findFinger(touch.getId());
        if (!node || !finger || std::count(finger->claimers.begin(), finger->claimers.end(), node) == 0) continue;
        // The handler may release the last other reference to its node.
        ReleasePool::keep(node);
        switch (phase) {
        case Phase::moved: node->onTouchMoved(touch); break;
        case Phase::ended: node->onTouchEnded(touch); break;
        case Phase::cancelled: node->onTouchCancelled(touch); break;
        }
    }
}

void TouchDispatcher::deliverToMultiTouch(const Touches& touches, void (Node::*handler)(const Touches&)) {
    if (touches.empty()) return;
    for (Node* node : getHandlers(true)) {
        if (isRegistered(*node)) (node->*handler)(touches);
    }
}

}  // namespace engine
