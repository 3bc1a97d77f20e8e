#include "engine/Ui/ScrollPane.h"

#include "engine/Action/Action.h"

namespace engine {
namespace {

/// How far a finger may stray and still tap.
constexpr float kTapSlack = 5;
/// The share of a drag that the content follows beyond its ends.
constexpr float kOverdragShare = 0.5f;
constexpr float kSpringBackSeconds = 0.15f;
/// The share of its speed that a glide keeps over one second, and the speed at which it stops.
constexpr float kGlideRetention = 0.03f;
constexpr float kSlowestGlide = 20;
/// The weight of the last frame in the finger's speed.
constexpr float kSpeedSmoothing = 0.6f;

}  // namespace

ScrollPane::ScrollPane(Size viewSize, Node* container) {
    setViewSize(viewSize);
    setClipping(true);
    if (!container) {
        container = Node::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);
    enableTouch(0, false);
}

ScrollPane* ScrollPane::create(Size viewSize, Node* container) {
    return make<ScrollPane>(viewSize, container);
}

void ScrollPane::setContainer(Node* container) {
    if (!container) return;
    removeChild(m_container);
    m_container = add(container, container->getPosition(), Anchor::bottomLeft);
}

// ---- Offsets

void ScrollPane::setContentOffset(Vec2 offset) {
    stopScrolling();
    moveContainer(offset);
}

void ScrollPane::setContentOffsetIn(float seconds, Vec2 offset) {
    stopScrolling();
    m_slide = Slide{getContentOffset(), offset, seconds};
    setSelfAnimating(true);
}

void ScrollPane::stopScrolling() {
    m_slide.reset();
    m_gliding = false;
}

Vec2 ScrollPane::getMinOffset() const {
    const Size content = getContainerSize();
    return {getWidth() - content.width * m_container->getScaleX(),
            getHeight() - content.height * m_container->getScaleY()};
}

Vec2 ScrollPane::clampOffset(Vec2 offset) const {
    const Vec2 least = getMinOffset();
    const Vec2 clamped(std::min(std::max(offset.x, least.x), 0.0f), std::max(std::min(offset.y, 0.0f), least.y));
    return {m_direction == ScrollDirection::vertical ? offset.x : clamped.x,
            m_direction == ScrollDirection::horizontal ? offset.y : clamped.y};
}

void ScrollPane::scrollToTop() {
    setContentOffset({getContentOffset().x, getMinOffset().y});
}

void ScrollPane::moveContainer(Vec2 offset) {
    m_container->setPosition(offset);
    onScrolled();
    if (m_reporting || !m_onScroll) return;
    m_reporting = true;
    // A copy, because the callback may replace itself.
    const auto onScroll = m_onScroll;
    onScroll();
    m_reporting = false;
}

void ScrollPane::onScrolled() {}

Vec2 ScrollPane::alongDirection(Vec2 vector) const {
    return {m_direction == ScrollDirection::vertical ? 0 : vector.x,
            m_direction == ScrollDirection::horizontal ? 0 : vector.y};
}

// ---- Dragging

bool ScrollPane::onTouchBegan(Touch& touch) {
    const Vec2 location = touch.getLocation();
    if (isDragging() || !isVisibleInTree() || !containsWorldPoint(location) || isClippedAt(location)) return false;
    m_touch = &touch;
    m_lastTouchPoint = toNodeSpace(location);
    m_draggedThisFrame = m_velocity = {};
    m_gliding = false;
    setSelfAnimating(true);
    return true;
}

void ScrollPane::onTouchMoved(Touch& touch) {
    if (!isTracking(touch)) return;
    const Vec2 point = toNodeSpace(touch.getLocation());
    const Vec2 step = alongDirection(point - m_lastTouchPoint);
    if (!m_touchMoved && step.length() <= kTapSlack) return;
    m_touchMoved = true;
    m_lastTouchPoint = point;
    m_draggedThisFrame += step;

    const Vec2 wanted = getContentOffset() + step;
    const Vec2 resting = clampOffset(wanted);
    // Of this step, only the part beyond the ends is held back.
    const Vec2 heldBack = (wanted - resting) - (getContentOffset() - clampOffset(getContentOffset()));
    setContentOffset(m_bounceable ? wanted - heldBack * (1 - kOverdragShare) : resting);
}

void ScrollPane::onTouchEnded(Touch& touch) {
    if (!isTracking(touch)) return;
    m_gliding = m_touchMoved;
    endDrag();
    setSelfAnimating(true);
}

void ScrollPane::onTouchCancelled(Touch& touch) {
    if (isTracking(touch)) ScrollPane::onTouchesLost();
}

void ScrollPane::onTouchesLost() {
    if (m_touchMoved) springBack();
    endDrag();
}

void ScrollPane::endDrag() {
    m_touch = nullptr;
    m_touchMoved = false;
}

// ---- Moving by itself

void ScrollPane::animate(float dt) {
    if (isDragging() && dt > 0)
        m_velocity = m_velocity.lerp(std::exchange(m_draggedThisFrame, {}) / dt, kSpeedSmoothing);
    if (m_slide) {
        m_slide->elapsed += dt;
        const Slide slide = *m_slide;
        const bool arrived = hasReached(slide.elapsed, slide.seconds);
        if (arrived) m_slide.reset();
        moveContainer(arrived ? slide.to : slide.from.lerp(slide.to, slide.elapsed / slide.seconds));
    } else if (m_gliding) {
        glide(dt);
    } else if (!isDragging()) {
        setSelfAnimating(false);
    }
}

void ScrollPane::glide(float dt) {
    const Vec2 offset = getContentOffset();
    if (clampOffset(offset) != offset || m_velocity.length() < kSlowestGlide) return springBack();
    const Vec2 wanted = offset + m_velocity * dt;
    m_velocity = m_velocity * std::pow(kGlideRetention, dt);
    moveContainer(m_bounceable ? wanted : clampOffset(wanted));
}

void ScrollPane::springBack() {
    stopScrolling();
    const Vec2 resting = clampOffset(getContentOffset());
    if (resting != getContentOffset()) setContentOffsetIn(kSpringBackSeconds, resting);
}

}  // namespace engine
