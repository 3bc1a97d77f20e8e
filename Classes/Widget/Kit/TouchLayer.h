#pragma once

#include "Prelude.h"

/// A finger that has moved farther than this is dragging, not tapping.
inline constexpr float kTapSlop = 5;

/// What a finger on one node can do. Every callback may be empty; points are world coordinates.
struct Gestures {
    /// The finger came down on the node.
    std::function<void()> onPress = {};
    /// It was lifted on the node, neither having dragged nor held.
    std::function<void()> onTap = {};
    /// It has rested for `holdDelay` seconds, and again every `holdRepeat` seconds unless that is 0.
    std::function<void()> onHold = {};
    float holdDelay = 0.5f;
    float holdRepeat = 0;
    /// Each move of a drag that began on the node, and where the drag ended.
    std::function<void(Vec2)> onDrag = {};
    std::function<void(Vec2)> onDrop = {};
    /// The touch is over, however it ended; always the last call.
    std::function<void()> onRelease = {};
    /// Each move of the finger, however small, ahead of any drag's.
    std::function<void()> onMove = {};
};

/// A layer that turns its touches into taps, holds and drags on the nodes that it watches. A node is hit only where
/// the player can see it: not while it is hidden or removed, nor where a list clips it. The base of dialogs and
/// screens.
class TouchLayer : public Layer {
public:
    /// Watches a node for as long as it lives, in place of any earlier watch on it. Where nodes overlap, the one that
    /// was watched first wins. The callbacks may capture the layer and the node.
    void watch(Node* node, Gestures gestures);
    void onTap(Node* node, std::function<void()> callback);
    void unwatch(const Node* node);
    /// Runs at the beginning of every touch that reaches the layer, before any gesture.
    void onAnyTouch(std::function<void()> callback);

    /// The priority for the layer's own menus and lists, `steps` ahead of the layer.
    int controlPriority(int steps = 1) const { return getTouchPriority() - steps; }

    /// Whether a world point lies on a part of the node that can be seen.
    static bool isHit(const Node* node, Vec2 world);

    /// Claims every touch. Overrides of these four call the base.
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    /// Whether this is the finger that is on a watched node.
    bool isPressing(const Touch& touch) const;
    void onTouchesLost() override;

private:
    struct Watch {
        Weak<Node> node;
        Gestures gestures;
    };
    /// The one finger that is on a watched node.
    struct Press {
        Watch watch;
        Ref<Touch> touch;
        bool dragged = false;
        bool held = false;
    };

    void hold();
    /// Ends the press, with a tap or a drop if the finger was `lifted`.
    void endPress(bool lifted);

    std::vector<Watch> m_watches;
    std::vector<std::function<void()>> m_anyTouchCallbacks;
    std::optional<Press> m_press;
};
