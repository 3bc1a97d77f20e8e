#pragma once

#include "Manager/Store/IdMap.h"
#include "Prelude.h"

/// What a finger on a battle screen turned out to be.
enum class TouchType { tap = 0, zoom = 1, drag = 2, undecided = 3 };

/// One finger on a battle screen.
class TouchInfo : public Object {
public:
    explicit TouchInfo(Touch* touch) : m_touch(touch) {}
    static TouchInfo* create(Touch* touch);
    /// Follows that finger from now on, its kind not yet decided.
    bool init(Touch* touch) {
        m_touch = touch;
        m_type = TouchType::undecided;
        m_startZoomPoint = {};
        return true;
    }

    Touch* getTouch() const { return m_touch; }
    void setTouchType(TouchType type) { m_type = type; }
    TouchType getTouchType() const { return m_type; }
    /// Notes where the finger is now, in the coordinates of `Touch::getLocation`.
    void recordStartZoomPoint() { m_startZoomPoint = m_touch->getLocation(); }
    Vec2 getStartZoomPoint() const { return m_startZoomPoint; }

private:
    Ref<Touch> m_touch;
    TouchType m_type = TouchType::undecided;
    Vec2 m_startZoomPoint;
};

/// The fingers on a battle screen in the order they came down, which tell a drag from a pinch.
class TouchManager : public Object {
public:
    static TouchManager* create();

    void setTouches(const Touches& touches);
    void removeTouches(const Touches& touches);
    void clearTouches() { m_touches.clear(); }

    int getTouchCount() const { return m_touches.size(); }
    /// Null when too few fingers are down.
    TouchInfo* getFirstTouch() const { return touchAt(0); }
    TouchInfo* getSecondTouch() const { return touchAt(1); }

    /// The map's zoom when the pinch began.
    void setStartZoomScale(float scale) { m_startZoomScale = scale; }
    float getStartZoomScale() const { return m_startZoomScale; }

private:
    TouchInfo* touchAt(int index) const;

    IdMap<TouchInfo> m_touches;
    float m_startZoomScale = 0;
};
