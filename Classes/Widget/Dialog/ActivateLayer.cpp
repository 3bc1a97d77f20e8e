#include "Widget/Dialog/ActivateLayer.h"

#include "Web/Network/ReplyWatch.h"
#include "Widget/Kit/Build.h"
#include "Widget/ZOrder.h"

namespace {
constexpr int kDefaultZ = 10;
constexpr int kLevelZeroPriority = -130;
constexpr int kPrioritiesPerLevel = 10;
constexpr int kTransitionTag = 0xD1A;
constexpr float kHidingDelay = 0.05f;
}  // namespace

ActivateLayer::ActivateLayer(int level) {
    setZOrder(kDefaultZ);
    Layer::setVisible(false);
    Layer::setScale(0);
    setLevel(level);
}

void ActivateLayer::setLevel(int level) {
    m_level = level;
    setTouchPriority(kLevelZeroPriority - kPrioritiesPerLevel * level);
}

void ActivateLayer::activate(Object*) {
    if (m_shown) return;
    beginShowing();
    runAction(sequence(scaleTo(0.14f, 1.15f), scaleTo(0.03f, 1), call([this] { onactivatedEnd(); })), kTransitionTag);
}

void ActivateLayer::setActivate() {
    if (m_shown) return;
    beginShowing();
    setScale(1);
    scheduleOnce(&ActivateLayer::delayActivate, 0);
}

void ActivateLayer::deactivate(Object*) {
    if (!m_shown) return;
    stopPending();
    m_shown = false;
    runAction(sequence(scaleTo(0, 0), call([this] { ondeactivatedEnd(); })), kTransitionTag);
}

void ActivateLayer::setDeactivate() {
    stopPending();
    m_shown = false;
    setScale(0);
    scheduleOnce(&ActivateLayer::delayDeactivate, kHidingDelay);
}

void ActivateLayer::delayActivate(float) {
    onactivatedEnd();
}

void ActivateLayer::delayDeactivate(float) {
    ondeactivatedEnd();
}

void ActivateLayer::onactivatedEnd() {}

void ActivateLayer::ondeactivatedEnd() {
    setVisible(false);
    setTouchEnabled(false);
    if (!m_masked || !getParent()) return;
    getParent()->removeChildByTag(maskTag());
    m_mask = nullptr;
}

void ActivateLayer::beginShowing() {
    stopPending();
    ReplyWatch::successOf(*this);
    // A mask that a hiding broken off by this showing has left in place is kept.
    if (m_masked && getParent() && !m_mask) {
        m_mask = ui::sprite(getParent(), "common_mask.png", ui::visibleCenter())
                     .scale(10)
                     .z(getZOrder() - 1)
                     .tag(maskTag())
                     .get();
    }
    m_shown = true;
    setVisible(true);
    setTouchEnabled(true);
}

/// Only the latest showing or hiding runs to its end: a hiding still pending would otherwise undo a showing, and leave
/// an invisible dialog that counts as shown and can never be opened again.
void ActivateLayer::stopPending() {
    stopActionByTag(kTransitionTag);
    unschedule(&ActivateLayer::delayActivate);
    unschedule(&ActivateLayer::delayDeactivate);
}

int ActivateLayer::maskTag() const {
    return ZORDER_MASK + getZOrder();
}
