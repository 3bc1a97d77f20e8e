#include "Widget/Dialog/ActivateLayer.h"

#include "Web/Network/ReplyWatch.h"
#include "Widget/Kit/Build.h"
#include "Widget/ZOrder.h"

namespace {
constexpr int kDefaultZ = 10;
constexpr int kLevelZeroPriority = -130;
constexpr int kPrioritiesPerLevel = 10;
constexpr int kTransitionTag = 0xD1A;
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

void ActivateLayer::activate() {
    if (m_shown) return;
    beginShowing();
    startTransition(sequence(scaleTo(0.14f, 1.15f), scaleTo(0.03f, 1), call([this] { onactivatedEnd(); })));
}

void ActivateLayer::setActivate() {
    if (m_shown) return;
    beginShowing();
    setScale(1);
    startTransition(call([this] { onactivatedEnd(); }));
}

void ActivateLayer::deactivate() {
    if (!m_shown) return;
    m_shown = false;
    startTransition(sequence(scaleTo(0, 0), call([this] { ondeactivatedEnd(); })));
}

void ActivateLayer::setDeactivate() {
    m_shown = false;
    setScale(0);
    startTransition(sequence(delay(0.05f), call([this] { ondeactivatedEnd(); })));
}

void ActivateLayer::onactivatedEnd() {}

void ActivateLayer::ondeactivatedEnd() {
    setVisible(false);
    setTouchEnabled(false);
    if (m_mask) m_mask->removeFromParent();
    m_mask = nullptr;
}

void ActivateLayer::beginShowing() {
    ReplyWatch::successOf(*this);
    if (m_masked && getParent() && !m_mask) {
        m_mask = ui::sprite(getParent(), "common_mask.png", ui::visibleCenter())
                     .scale(10)
                     .z(getZOrder() - 1)
                     .tag(ZORDER_MASK + getZOrder())
                     .get();
    }
    m_shown = true;
    setVisible(true);
    setTouchEnabled(true);
}

/// Only the latest showing or hiding runs to its end: a hiding still pending would otherwise undo a showing, and leave
/// an invisible dialog that counts as shown and can never be opened again.
void ActivateLayer::startTransition(Action* action) {
    stopActionByTag(kTransitionTag);
    runAction(action, kTransitionTag);
}
