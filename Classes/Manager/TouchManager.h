#pragma once

#include "Prelude.h"

class TouchInfo;

/// The fingers on a battle screen in the order they came down, which tell a drag from a pinch.
class TouchManager : public Object {
public:
    static TouchManager* create();

    void setTouches(const Touches& touches);
    void removeTouches(const Touches& touches);
    void clearTouches();

    int getTouchCount() const;
    /// Null when too few fingers are down.
    TouchInfo* getFirstTouch() const;
    TouchInfo* getSecondTouch() const;

    /// The map's zoom when the pinch began.
    void setStartZoomScale(float scale) { m_startZoomScale = scale; }
    float getStartZoomScale() const { return m_startZoomScale; }

private:
    TouchInfo* touchAt(int index) const;

    OrderedMap<int, Ref<TouchInfo>> m_touches;
    float m_startZoomScale = 0;
};
