#pragma once

#include "Prelude.h"

/// Keeps a label showing the time left, refreshed every frame. The timer belongs to the label and goes with it.
namespace ui {

struct CountDown {
    /// A negative answer is shown as 0.
    std::function<int()> secondsLeft;
    /// When given, the count-down stops at 0 and calls it; otherwise it runs on, for a time that wraps around.
    std::function<void()> onZero = {};
    /// "01:02:03" when empty.
    std::function<std::string(int seconds)> format = {};
    /// Seconds between updates; 0 updates every frame.
    float interval = 0;
    /// Shows nothing until the first update, instead of the time at once.
    bool startsEmpty = false;
    /// Whether a time already spent at the start calls `onZero` at once; otherwise the first update does.
    bool endsAtOnce = false;
};

/// Shows the time at once (unless told otherwise), and replaces any count-down that the label has. `onZero` is called
/// from here only when `endsAtOnce` says so; it may take the label away.
void startCountDown(Label* label, CountDown countDown);
void stopCountDown(Label* label);

/// From now to a moment of the device clock.
int secondsUntil(int moment);
/// To the server's next midnight: 0 to a whole day.
int secondsUntilDailyReset();

}  // namespace ui
