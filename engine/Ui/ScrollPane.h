#pragma once

#include "engine/Nodes/Layer.h"

namespace engine {

enum class ScrollDirection { horizontal, vertical, both };

/// A scroll view: a clipping window, positioned by its bottom left corner, onto a container that the finger drags.
/// It claims touches at priority 0 without swallowing, and takes none while it or an ancestor is hidden.
/// The offset is the container's position, y up: the top of the content shows at view height minus content height.
class ScrollPane : public Layer {
public:
    /// Without a container it makes an empty one of the view's size.
    explicit ScrollPane(Size viewSize, Node* container = nullptr);
    static ScrollPane* create(Size viewSize, Node* container = nullptr);

    /// What scrolls goes in here: `pane->getContainer()->add(...)`.
    Node* getContainer() const { return m_container.get(); }
    void setContainer(Node* container);

    Size getViewSize() const { return Node::getContentSize(); }
    void setViewSize(Size size) { Node::setContentSize(size); }
    /// The size of what scrolls.
    Size getContainerSize() const { return m_container->getContentSize(); }
    void setContainerSize(Size size) { m_container->setContentSize(size); }

    ScrollDirection getDirection() const { return m_direction; }
    void setDirection(ScrollDirection direction) { m_direction = direction; }
    /// Whether a drag may pull the content past its ends, from where it springs back. On at first.
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }

    Vec2 getContentOffset() const { return m_container->getPosition(); }
    /// Neither form clamps; both end any glide and report each step.
    void setContentOffset(Vec2 offset);
    void setContentOffsetIn(float seconds, Vec2 offset);
    /// Ends a glide or an animated scroll where it is.
    void stopScrolling();
    /// View size minus content size (the top and right end), and (0, 0) (the bottom and left end).
    Vec2 getMinOffset() const;
    Vec2 getMaxOffset() const { return {0, 0}; }
    /// The nearest offset at which the content can rest. Content smaller than the view rests at the top left.
    virtual Vec2 clampOffset(Vec2 offset) const;
    void scrollToTop();

    /// Called after every change of the offset; it may set the offset again, which is not reported a second time.
    void setOnScroll(std::function<void()> callback) { m_onScroll = std::move(callback); }

    /// Whether a finger is down on the view, and whether it has gone far enough to scroll it.
    bool isDragging() const { return m_touch.get() != nullptr; }
    bool isTouchMoved() const { return m_touchMoved; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    // Kept from callers, who mean either the view or the container and must say which.
    using Node::add;
    using Node::addCentered;
    using Node::addChild;
    using Node::getChildByTag;
    using Node::getContentSize;
    using Node::removeAllChildren;
    using Node::setContentSize;

    /// The offset has changed; called before the scroll callback.
    virtual void onScrolled();
    void onTouchesLost() override;
    void animate(float dt) override;

    /// The view follows one finger at a time.
    bool isTracking(const Touch& touch) const { return m_touch.get() == &touch; }
    /// Forgets the finger, with no glide and no springing back.
    void endDrag();

private:
    struct Slide {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        float elapsed = 0;
    };

    void moveContainer(Vec2 offset);
    Vec2 alongDirection(Vec2 vector) const;
    void glide(float dt);
    void springBack();

    Ref<Node> m_container;
    Ref<Touch> m_touch;
    std::function<void()> m_onScroll;
    std::optional<Slide> m_slide;
    ScrollDirection m_direction = ScrollDirection::both;
    Vec2 m_lastTouchPoint;
    Vec2 m_draggedThisFrame;
    Vec2 m_velocity;
    bool m_bounceable = true;
    bool m_touchMoved = false;
    bool m_gliding = false;
    bool m_reporting = false;
};

}  // namespace engine
