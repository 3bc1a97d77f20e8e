#pragma once

#include "Widget/List/ScrollView.h"

/// A vertically scrolling text area whose content hangs from its top left corner. It swallows its touches.
class TipsPanel : public Node {
public:
    TipsPanel();

    /// What is shown goes in here, below the origin.
    Node* getContent() const { return m_content; }
    void clearContent();

    /// Both scroll to the top.
    void adjustContent(Size content, Size view);
    void adjustViewSize(Size view);
    void adjustPosition();
    Size getTipsContentSize() const { return m_scroll->getContainerSize(); }
    Size getViewSize() const { return m_scroll->getViewSize(); }

    void setTouchEnabled(bool enabled) override { m_scroll->setTouchEnabled(enabled); }
    void setTouchPriority(int priority) override { m_scroll->setTouchPriority(priority); }

private:
    ScrollView* m_scroll;
    Node* m_content;
};
