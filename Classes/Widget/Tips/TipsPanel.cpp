/*
 * Shows content that is laid out downwards from its origin in a scroll view, and returns to its
 * top whenever the sizes are set.
 */
#include "Widget/Tips/TipsPanel.h"

#include "Widget/Kit/Build.h"

TipsPanel::TipsPanel() : m_scroll(ui::scrollView(this, {0, 0, 260, 280}, 0)), m_content(ui::node(m_scroll)) {
    m_scroll->setSwallowsTouches(true);
    m_scroll->setOnScroll([this] { scrollViewDidScroll(); });
}

void TipsPanel::clearContent() {
    m_content->removeAllChildren();
}

void TipsPanel::adjustContent(Size content, Size view) {
    m_scroll->setContainerSize(content);
    adjustViewSize(view);
}

void TipsPanel::adjustViewSize(Size view) {
    m_scroll->setViewSize(view);
    adjustPosition();
}

void TipsPanel::adjustPosition() {
    const float height = getTipsContentSize().height;
    // Content 500 high in a view of 280 gets the offset -220, which brings its top level with the
    // view's.
    m_scroll->setContentOffset({0, getViewSize().height - height});
    m_content->setPositionY(height);
}
