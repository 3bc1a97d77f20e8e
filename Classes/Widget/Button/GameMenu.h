#pragma once

#include "Prelude.h"

/// A menu for use inside scrolling lists: it never swallows a touch, and a drag cancels the press.
class GameMenu : public Menu {
public:
    static GameMenu* create(int touchPriority = kDefaultPriority);
    explicit GameMenu(int touchPriority = kDefaultPriority);

    bool onTouchBegan(Touch& touch) override;
    /// These three log a touch that comes while the menu tracks none, and go on.
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    void checkTracking(const char* handler) const;

    bool m_moved = false;
};
