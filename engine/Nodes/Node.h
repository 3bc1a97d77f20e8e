#pragma once

#include "engine/Event/Scheduler.h"
#include "engine/Input/Touch.h"
#include "engine/Render/DrawState.h"

#include <optional>

namespace engine {

class Action;
class Playback;
class Renderer;

/// The usual anchor points.
struct Anchor {
    static constexpr Vec2 bottomLeft{0, 0};
    static constexpr Vec2 bottom{0.5f, 0};
    static constexpr Vec2 bottomRight{1, 0};
    static constexpr Vec2 left{0, 0.5f};
    static constexpr Vec2 center{0.5f, 0.5f};
    static constexpr Vec2 right{1, 0.5f};
    static constexpr Vec2 topLeft{0, 1};
    static constexpr Vec2 top{0.5f, 1};
    static constexpr Vec2 topRight{1, 1};
};

/// An element of the scene graph: it owns its children, runs actions and timers, and can take touches.
/// Its own space has the origin at the bottom left of its content, y up. Every node is complete after its constructor.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;
    static Node* create();

    // ---- Tree. Children draw by z (negative behind the parent), equal z in the order of adding.

    /// Adds a child, which enters at once if this node is running. Null, or a node that has a parent, is refused and
    /// logged.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);

    /// Adds a child and returns it with its type: `m_title = add(Sprite::create("title.png"), {120, 40});`
    template <class Child>
    Child add(Child child) {
        addChild(child);
        return child;
    }
    template <class Child>
    Child add(Child child, Vec2 position, int z = 0) {
        place(child, position, nullptr, z);
        return child;
    }
    template <class Child>
    Child add(Child child, Vec2 position, Vec2 anchor, int z = 0) {
        place(child, position, &anchor, z);
        return child;
    }
    /// Adds a child in the middle of this node's content.
    template <class Child>
    Child addCentered(Child child, int z = 0) {
        return add(child, getContentCenter(), z);
    }

    /// A removed node lives until the frame ends and can be added again. `cleanup` stops its and its descendants'
    /// actions and timers.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return m_parent; }
    /// In drawing order. Walk a copy when the loop adds, removes or re-orders children.
    const std::vector<Ref<Node>>& getChildren() const;
    /// The first child with the tag, or null; the typed form is also null for a child of another class.
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getZOrder() const { return m_zOrder; }
    /// Cheap. The node goes in front of its siblings of the same z.
    void setZOrder(int z);

    // ---- Placement

    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    /// The point of the content, in fractions of its size, that sits at the position and that scaling and rotation keep
    /// fixed. (0, 0) for a plain node; the centre for sprites, labels, menu items and the like.
    Vec2 getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    /// When set, as for layers, the position is that of the bottom left corner and the anchor is only the pivot.
    void setPositionedByCorner(bool byCorner) { m_positionedByCorner = byCorner; }

    Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);
    /// The unscaled content's width, height and middle.
    float getWidth() const { return m_contentSize.width; }
    float getHeight() const { return m_contentSize.height; }
    Vec2 getContentCenter() const { return m_contentSize.center(); }

    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    /// Sets both axes. Scale actions go through the per-axis setters, not through this one.
    virtual void setScale(float scale);
    void setScaleX(float scale) { m_scaleX = scale; }
    void setScaleY(float scale) { m_scaleY = scale; }

    /// Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    Affine getTransformToParent() const;
    Affine getTransformToWorld() const;
    Vec2 toWorldSpace(Vec2 local) const;
    Vec2 toNodeSpace(Vec2 world) const;
    /// What the node covers in its own space: its content, unless the class knows better.
    virtual Rect getLocalBounds() const;
    /// The upright box around the node in its parent's space.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    /// Whether a world point lies on the node, edges included. Visibility and clipping play no part.
    bool containsWorldPoint(Vec2 world) const;
    /// Whether a world point is cut away by a clipping ancestor.
    bool isClippedAt(Vec2 world) const;

    // ---- Looks

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    Color3 getColor() const { return m_color; }
    virtual void setColor(Color3 color);
    /// 0 to 255.
    int getOpacity() const { return m_opacity; }
    virtual void setOpacity(int opacity);
    /// Whether this node's colour or opacity also applies to its children (and to theirs, where they cascade too).
    void setCascadeColor(bool cascade) { m_cascadeColor = cascade; }
    void setCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }
    /// The colour and opacity with what the ancestors cascade.
    Color3 getDisplayedColor() const;
    int getDisplayedOpacity() const;

    /// Whether the node's drawing and its descendants' are cut to its content.
    bool isClipping() const { return m_clipping; }
    void setClipping(bool clipping) { m_clipping = clipping; }

    /// The file, frame or armature name, and the words, that the node shows; empty when it shows none.
    virtual std::string getPictureName() const { return {}; }
    virtual std::string getShownText() const { return {}; }

    // ---- Life in a scene. Overrides call the base.

    /// Registers for touches, lets actions and timers run, and enters the children.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    /// Stops the actions and timers of the node and its descendants.
    void cleanup();
    /// Holds this node's own actions and timers (not its children's) until `resume` or the next enter.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isTicking() const { return m_running && !m_paused; }

    // ---- Actions. They wait until the node is running, and go on while it is merely hidden.

    /// Starts an action, first stepped on the next tick; null is ignored. The second form tags the action first.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    /// Stopping leaves the node as it is, and no further step or call of that action happens.
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getRunningActionCount() const;

    // ---- Timers, as `Scheduler` describes them. A member function takes the elapsed seconds or nothing, and is its
    // own key.

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    /// `schedule(&MyLayer::tick, 1.0f)`; interval 0 is every frame.
    template <class T, class... Dt>
    void schedule(void (T::*method)(Dt...), float interval = 0) {
        schedule(method, interval, timerCall(static_cast<T*>(this), method));
    }
    template <class T, class... Dt>
    void scheduleOnce(void (T::*method)(Dt...), float delay) {
        scheduleOnce(method, delay, timerCall(static_cast<T*>(this), method));
    }
    /// `schedule("blink", 0.5f, [this](float) { ... })`
    void schedule(const TimerKey& key, float interval, TimerCallback callback);
    void scheduleOnce(const TimerKey& key, float delay, TimerCallback callback);
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key);

    // ---- Touches, as `TouchDispatcher` describes them. A node is registered while it is running and touch-enabled,
    // even when hidden.

    /// Takes single touches at a priority (lowest first): `onTouchBegan` and its three followers.
    void enableTouch(int priority, bool swallows = true);
    /// Takes the touches that no single-touch handler swallowed: `onTouchesBegan` and its three followers.
    void enableMultiTouch(int priority = 0);
    /// Switches touches on or off as last set up; at first that is single touches, priority 0, swallowing.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Takes effect at once.
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    bool swallowsTouches() const { return m_swallowsTouches; }
    bool isMultiTouch() const { return m_multiTouch; }

    /// True claims the touch: its moves and its end or cancel follow, for as long as the node stays registered.
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);
    virtual void onTouchesBegan(const Touches& touches);
    virtual void onTouchesMoved(const Touches& touches);
    virtual void onTouchesEnded(const Touches& touches);
    virtual void onTouchesCancelled(const Touches& touches);

    // ---- Drawing

    /// Draws the node and its descendants, if it is visible.
    void render(Renderer& renderer, const DrawState& parent);

protected:
    /// Draws the node's own content. Game logic never depends on it: frames may be stepped without drawing.
    virtual void draw(Renderer& renderer, const DrawState& state);
    /// The node was unregistered, and will hear no more of the touches that it had claimed.
    virtual void onTouchesLost();

    /// Has `animate` called in each frame's action phase while the node is ticking; stopping actions does not affect
    /// it.
    void setSelfAnimating(bool animating);
    virtual void animate(float dt);

private:
    friend class Scheduler;

    void place(Node* child, Vec2 position, const Vec2* anchor, int z);
    void setTouchMode(bool multiTouch, int priority);
    void updateTouchRegistration();
    void joinActionPhase();
    void advance(const std::shared_ptr<Playback>& playback, float dt);

    Node* m_parent = nullptr;
    mutable std::vector<Ref<Node>> m_children;
    std::vector<std::shared_ptr<Playback>> m_playbacks;
    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    Color3 m_color{255, 255, 255};
    int m_opacity = 255;
    int m_tag = kNoTag;
    int m_zOrder = 0;
    unsigned long long m_arrival = 0;
    int m_touchPriority = 0;
    mutable bool m_childrenSorted = true;
    bool m_positionedByCorner = false;
    bool m_visible = true;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
    bool m_clipping = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_selfAnimating = false;
    bool m_inActionPhase = false;
    bool m_touchEnabled = false;
    bool m_touchRegistered = false;
    bool m_swallowsTouches = true;
    bool m_multiTouch = false;
};

}  // namespace engine
