/*
 * Measures from 4 below the box to the keyboard's top edge: a box bottom at 200 and a keyboard top
 * at 300 give 104.
 */
#include "Widget/EditBox.h"

void EditBox::onKeyboardWillShow(const Rect& keyboard) {
    constexpr float kClearance = 4;
    Rect box = getWorldBoundingBox();
    box.origin.y -= kClearance;
    box.size.height += kClearance;
    if (!box.intersects(keyboard)) return logInfo("needn't to adjust view layout.");
    m_adjustment = keyboard.maxY() - box.minY();
}
