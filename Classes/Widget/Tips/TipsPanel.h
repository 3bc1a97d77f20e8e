#pragma once

#include "Widget/List/ScrollView.h"

/// A vertically scrolling text area whose content hangs from its top left corner. It swallows its touches.
class TipsPanel : public Node {
public:
    TipsPanel();

    /// What is shown goes in here, below the origin.
    Node* getContent() const { return m_content; }
    /// These put the child into the content.
    void addChild(Node* child) { m_content->addChild(child); }
    void addChild(Node* child, int z) { m_content->addChild(child, z); }
    void addChild(Node* child, int z, int tag) { m_content->addChild(child, z, tag); }
    void clearContent();

    /// After every move of the text; the panel does nothing then.
    virtual void scrollViewDidScroll() {}
    /// The view never zooms, and the panel would do nothing if it did.
    virtual void scrollViewDidZoom() {}
    /// Both scroll to the top.
    virtual void adjustContent(Size content, Size view);
    virtual void adjustViewSize(Size view);
    virtual void adjustPosition();
    Size getTipsContentSize() const { return m_scroll->getContainerSize(); }
    Size getViewSize() const { return m_scroll->getViewSize(); }

    void setTouchEnabled(bool enabled) override { m_scroll->setTouchEnabled(enabled); }
    void setTouchPriority(int priority) override { m_scroll->setTouchPriority(priority); }

private:
    ScrollView* m_scroll;
    Node* m_content;
};
