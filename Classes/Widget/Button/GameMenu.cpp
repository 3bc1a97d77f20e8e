/*
 * Tells a tap from a drag, so that a list can be scrolled by a finger that lands on a button. Each
 * claimed touch starts as a tap, and once it strays further than `kTapSlop` from its start the
 * pressed item is dropped.
 */
#include "Widget/Button/GameMenu.h"

#include "Widget/Kit/TouchLayer.h"

GameMenu* GameMenu::create(int touchPriority) {
    return make<GameMenu>(touchPriority);
}

GameMenu::GameMenu(int touchPriority) : Menu(touchPriority) {
    setSwallowsTouches(false);
}

bool GameMenu::onTouchBegan(Touch& touch) {
    if (!Menu::onTouchBegan(touch)) return false;
    m_moved = false;
    return true;
}

void GameMenu::onTouchMoved(Touch& touch) {
    checkTracking("GameMenu::onTouchMoved");
    // A drag stays a drag until the next touch begins, even if the finger returns to the item.
    if (m_moved) return;
    // Both points are converted now, since a list that follows the finger carries the menu along.
    m_moved = toNodeSpace(touch.getLocation()).distance(toNodeSpace(touch.getStartLocation())) > kTapSlop;
    if (m_moved) {
        setPressedItem(nullptr);
    } else {
        Menu::onTouchMoved(touch);
    }
}

void GameMenu::onTouchEnded(Touch& touch) {
    checkTracking("GameMenu::onTouchEnded");
    Menu::onTouchEnded(touch);
}

void GameMenu::onTouchCancelled(Touch& touch) {
    checkTracking("GameMenu::onTouchCancelled");
    Menu::onTouchCancelled(touch);
}

void GameMenu::checkTracking(const char* handler) const {
    if (!isTracking()) logError("{}: invalid state", handler);
}
