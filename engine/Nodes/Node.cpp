/*
 * Implements the scene graph's node: a tree whose parents hold references to their children, while
 * children point back with a plain pointer. Entering and leaving a scene runs down the tree and
 * switches touch registration with m_running, which also gates the stepping of actions.
 * Transforms, colour and opacity are worked out on demand, by walking up through the parents for
 * queries and down from the root when rendering. Hooks may change the tree while it is being
 * walked, so the walks that call them go over copies of the child list.
 */
#include "engine/Nodes/Node.h"

#include "engine/Action/Action.h"
#include "engine/Base/Log.h"
#include "engine/Input/TouchDispatcher.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Tint.h"

namespace engine {
namespace {

// One counter serves all nodes, so no two arrivals are equal and sorting by z and arrival has one
// possible result, though std::sort is not stable.
unsigned long long nextArrival() {
    static unsigned long long count = 0;
    return ++count;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    if (m_touchRegistered) TouchDispatcher::shared().remove(*this);
    // A child may outlive its parent through another reference, and must not keep a pointer to it.
    for (Node* child : m_children) child->m_parent = nullptr;
}

Node* Node::create() {
    return make<Node>();
}

// ---- Tree

void Node::addChild(Node* child) {
    if (!child || child->m_parent || child == this) {
        logError("addChild: the node is null or has a parent already");
        return;
    }
    child->m_parent = this;
    child->m_arrival = nextArrival();
    // Comparing with the last child is enough, as the newcomer has the latest arrival: after z 0
    // and 5, another 5 is in place, but a 3 calls for a sort. An earlier pending sort stays
    // pending.
    if (!m_children.empty() && m_children.back()->m_zOrder > child->m_zOrder) m_childrenSorted = false;
    m_children.emplace_back(child);
    if (m_running && !child->m_running) child->onEnter();
}

void Node::addChild(Node* child, int z) {
    if (child) child->setZOrder(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::place(Node* child, Vec2 position, const Vec2* anchor, int z) {
    if (child && anchor) child->setAnchorPoint(*anchor);
    if (child) child->setPosition(position);
    addChild(child, z);
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end()) return;
    // Erasing drops the list's reference, and the child is still used below.
    ReleasePool::keep(child);
    // Out of the list first, so that an exit hook that removes its node again does nothing.
    m_children.erase(found);
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    // Cleared last, so an onExit override can still reach the parent. Until then addChild refuses
    // the node.
    child->m_parent = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The copy keeps the loop valid while removeChild erases from the list. A child that a hook
    // has already removed is not found and is skipped.
    for (Node* child : std::vector(m_children)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

const std::vector<Ref<Node>>& Node::getChildren() const {
    // Sorting waits until the order is asked for, so many z changes in a row cost one sort. The
    // list and the flag are mutable for this.
    if (!std::exchange(m_childrenSorted, true)) {
        std::sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
            return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder : a->m_arrival < b->m_arrival;
        });
    }
    return m_children;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int z) {
    m_zOrder = z;
    // A new arrival even for an unchanged z, which is what brings the node in front of its equals.
    m_arrival = nextArrival();
    if (m_parent) m_parent->m_childrenSorted = false;
}

// ---- Placement

void Node::setPosition(Vec2 position) {
    m_position = position;
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
}

Affine Node::getTransformToParent() const {
    // The pivot must land on the position, so the origin is the position plus the scaled and
    // turned -pivot. Placement by corner adds the pivot back. With size 100 x 40, a central
    // anchor, scale 2 and position (10, 0), the pivot is (50, 20) and the shift (-100, -40): the
    // origin becomes (-90, -40), or (-40, -20) by corner, where the pivot stays at (60, 20) at any
    // scale.
    const Vec2 pivot(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
    Affine transform = Affine::placing({0, 0}, m_rotation, m_scaleX, m_scaleY);
    const Vec2 shift = transform.apply(-pivot);
    transform.origin = m_position + (m_positionedByCorner ? shift + pivot : shift);
    return transform;
}

Affine Node::getTransformToWorld() const {
    return m_parent ? m_parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Vec2 Node::toWorldSpace(Vec2 local) const {
    return getTransformToWorld().apply(local);
}

Vec2 Node::toNodeSpace(Vec2 world) const {
    return getTransformToWorld().inverted().apply(world);
}

Rect Node::getLocalBounds() const {
    return {Vec2(), m_contentSize};
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().apply(getLocalBounds());
}

Rect Node::getWorldBoundingBox() const {
    return getTransformToWorld().apply(getLocalBounds());
}

bool Node::containsWorldPoint(Vec2 world) const {
    return getLocalBounds().contains(toNodeSpace(world));
}

bool Node::isClippedAt(Vec2 world) const {
    // Starts at the parent: a node's own clipping does not count against it.
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor->m_clipping && !ancestor->containsWorldPoint(world)) return true;
    }
    return false;
}

// ---- Looks

void Node::setVisible(bool visible) {
    m_visible = visible;
}

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::setColor(Color3 color) {
    m_color = color;
}

void Node::setOpacity(int opacity) {
    m_opacity = std::clamp(opacity, 0, kOpaque);
}

Color3 Node::getDisplayedColor() const {
    // The walk up ends at the first parent that does not cascade, matching what render hands down.
    return m_parent && m_parent->m_cascadeColor ? modulate(m_color, m_parent->getDisplayedColor()) : m_color;
}

int Node::getDisplayedOpacity() const {
    return m_parent && m_parent->m_cascadeOpacity ? modulate(m_opacity, m_parent->getDisplayedOpacity()) : m_opacity;
}

// ---- Life in a scene

void Node::onEnter() {
    // Set before the registration, which reads it.
    m_running = true;
    m_paused = false;
    updateTouchRegistration();
    // In the order of adding, which decides between touch handlers of one priority.
    std::vector children = m_children;
    std::sort(children.begin(), children.end(),
              [](const Node* a, const Node* b) { return a->m_arrival < b->m_arrival; });
    for (Node* child : children) {
        // An earlier sibling's enter hook may have removed this child, entered it already or taken
        // the whole node out of the scene, so all three are checked again for each child.
        if (m_running && child->m_parent == this && !child->m_running) child->onEnter();
    }
}

void Node::onExit() {
    m_running = false;
    updateTouchRegistration();
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this && child->m_running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : std::vector(m_children)) child->cleanup();
}

// ---- Actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    m_playbacks.push_back(std::make_shared<Playback>(action, *this));
    joinActionPhase();
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(const Action* action) {
    const auto found = std::find_if(m_playbacks.begin(), m_playbacks.end(),
                                    [action](const auto& playback) { return playback->getAction() == action; });
    if (found == m_playbacks.end()) return;
    (*found)->stop();
    m_playbacks.erase(found);
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    // Stopping marks the playback itself, so one that is still held elsewhere is turned away by
    // the isStopped check in advance.
    for (const auto& playback : m_playbacks) playback->stop();
    m_playbacks.clear();
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& playback : m_playbacks) {
        if (playback->getAction()->getTag() == tag) return playback->getAction();
    }
    return nullptr;
}

int Node::getRunningActionCount() const {
    return static_cast<int>(m_playbacks.size());
}

void Node::advance(const std::shared_ptr<Playback>& playback, float dt) {
    // While the node is paused or out of the scene the step is dropped, so the action resumes
    // where it was. A true result from the playback's advance means that it is finished.
    if (playback->isStopped() || !isTicking() || !playback->advance(dt)) return;
    playback->stop();
    // Erased by value, since the step may have changed the list; if the playback is already gone,
    // nothing happens.
    std::erase(m_playbacks, playback);
}

void Node::joinActionPhase() {
    // The flag keeps a node with several actions from being listed more than once.
    if (!std::exchange(m_inActionPhase, true)) Scheduler::shared().m_animatedNodes.emplace_back(this);
}

void Node::setSelfAnimating(bool animating) {
    m_selfAnimating = animating;
    if (animating) joinActionPhase();
}

void Node::animate(float) {}

// ---- Timers

void Node::scheduleUpdate() {
    // The key is the base's member pointer, the same that unscheduleUpdate uses, so the pair also
    // matches in a class that overrides update.
    Scheduler::shared().scheduleEachFrame(this, &Node::update, timerCall(this, &Node::update));
}

void Node::unscheduleUpdate() {
    unschedule(&Node::update);
}

void Node::update(float) {}

void Node::schedule(const TimerKey& key, float interval, TimerCallback callback) {
    Scheduler::shared().schedule(this, key, interval, std::move(callback));
}

void Node::scheduleOnce(const TimerKey& key, float delay, TimerCallback callback) {
    Scheduler::shared().scheduleOnce(this, key, delay, std::move(callback));
}

void Node::unschedule(const TimerKey& key) {
    Scheduler::shared().unschedule(this, key);
}

void Node::unscheduleAll() {
    Scheduler::shared().unscheduleAll(this);
}

bool Node::isScheduled(const TimerKey& key) {
    return Scheduler::shared().isScheduled(this, key);
}

// ---- Touches

void Node::enableTouch(int priority, bool swallows) {
    m_swallowsTouches = swallows;
    setTouchMode(false, priority);
}

void Node::enableMultiTouch(int priority) {
    setTouchMode(true, priority);
}

void Node::setTouchMode(bool multiTouch, int priority) {
    m_multiTouch = multiTouch;
    // The priority comes before enabling, so a first registration already uses it. The qualified
    // calls pass by overrides of these virtual setters.
    Node::setTouchPriority(priority);
    Node::setTouchEnabled(true);
}

void Node::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    updateTouchRegistration();
}

void Node::setTouchPriority(int priority) {
    // A registered node is added again to move it to the new priority; otherwise the number just
    // waits for the next registration.
    if (std::exchange(m_touchPriority, priority) != priority && m_touchRegistered) TouchDispatcher::shared().add(*this);
}

void Node::updateTouchRegistration() {
    const bool wanted = m_running && m_touchEnabled;
    // The flag changes before the dispatcher is called, and an unchanged state does nothing, so
    // onTouchesLost comes once for each loss of registration.
    if (std::exchange(m_touchRegistered, wanted) == wanted) return;
    if (wanted) {
        TouchDispatcher::shared().add(*this);
    } else {
        TouchDispatcher::shared().remove(*this);
        onTouchesLost();
    }
}

bool Node::onTouchBegan(Touch&) {
    return false;
}
void Node::onTouchMoved(Touch&) {}
void Node::onTouchEnded(Touch&) {}
void Node::onTouchCancelled(Touch&) {}
void Node::onTouchesBegan(const Touches&) {}
void Node::onTouchesMoved(const Touches&) {}
void Node::onTouchesEnded(const Touches&) {}
void Node::onTouchesCancelled(const Touches&) {}
void Node::onTouchesLost() {}

// ---- Drawing

void Node::render(Renderer& renderer, const DrawState& parent) {
    if (!m_visible) return;
    // The node's own drawing takes its tint in any case; children get it only through a cascade.
    // Without one they start afresh, so the ancestors' tint stops here too.
    const DrawState own{parent.transform * getTransformToParent(), modulate(parent.color, m_color),
                        modulate(parent.opacity, m_opacity)};
    const DrawState inherited{own.transform, m_cascadeColor ? own.color : Color3(),
                              m_cascadeOpacity ? own.opacity : kOpaque};

    // The clip is the upright box around the transformed content: a square of 100 turned by 45
    // degrees clips to about 141 x 141. It covers the node's own drawing as well as the children,
    // and needs the matching pop below.
    if (m_clipping) renderer.pushClip(own.transform.apply(getLocalBounds()));
    const auto& children = getChildren();
    auto child = children.begin();
    // Relies on the sorted order: negative z is drawn first, then the node, then the rest. The
    // iterators run on the live list, so a draw must not add, remove or re-order this node's
    // children.
    for (; child != children.end() && (*child)->m_zOrder < 0; ++child) (*child)->render(renderer, inherited);
    draw(renderer, own);
    for (; child != children.end(); ++child) (*child)->render(renderer, inherited);
    if (m_clipping) renderer.popClip();
}

void Node::draw(Renderer&, const DrawState&) {}

}  // namespace engine
