/*
 * Keeps one entry per finger under its touch id, so lifted fingers are removed by id while the
 * others are read by position.
 */
#include "Manager/TouchManager.h"

TouchInfo* TouchInfo::create(Touch* touch) {
    return make<TouchInfo>(touch);
}

TouchManager* TouchManager::create() {
    return make<TouchManager>();
}

void TouchManager::setTouches(const Touches& touches) {
    for (Touch* touch : touches) m_touches.set(touch->getId(), TouchInfo::create(touch));
}

void TouchManager::removeTouches(const Touches& touches) {
    for (const Touch* touch : touches) m_touches.remove(touch->getId());
}

TouchInfo* TouchManager::touchAt(int index) const {
    // With one finger down, index 1 gives null. The index must not be negative.
    return index < m_touches.size() ? m_touches.records()[index] : nullptr;
}
