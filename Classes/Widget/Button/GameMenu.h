#pragma once

#include "Prelude.h"

/// A menu for use inside scrolling lists: it never swallows a touch, and a drag cancels the press.
class GameMenu : public Menu {
public:
    static GameMenu* create(int touchPriority = kDefaultPriority);
    explicit GameMenu(int touchPriority = kDefaultPriority);

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;

private:
    bool m_moved = false;
};
