/*
 * Runs a count-down as a timer on the label under one fixed key, so stopping it needs nothing but
 * the label. Each update asks `secondsLeft` anew instead of subtracting the elapsed time.
 */
#include "Widget/Kit/CountDown.h"

#include "Util/Saturated.h"
#include "Util/Util.h"

namespace ui {
namespace {

constexpr const char* kTimer = "count-down";

int showTimeLeft(Label* label, const CountDown& countDown) {
    const int left = std::max(0, countDown.secondsLeft());
    label->setText(countDown.format ? countDown.format(left) : Util::getFormatTimeStr(left));
    return left;
}

}  // namespace

void startCountDown(Label* label, CountDown countDown) {
    stopCountDown(label);
    if (!countDown.startsEmpty) showTimeLeft(label, countDown);
    if (countDown.endsAtOnce && countDown.onZero && countDown.secondsLeft() <= 0) return countDown.onZero();
    // Read before the lambda takes `countDown` by move, since the order in which arguments are
    // evaluated is not fixed.
    const float interval = countDown.interval;
    label->schedule(kTimer, interval, [label, countDown = std::move(countDown)](float) {
        if (showTimeLeft(label, countDown) > 0 || !countDown.onZero) return;
        // Stopped before the call, so that a count-down which `onZero` starts on this label is not
        // cancelled.
        stopCountDown(label);
        countDown.onZero();
    });
}

void stopCountDown(Label* label) {
    label->unschedule(kTimer);
}

int secondsUntil(int moment) {
    return saturated::difference(moment, Util::getCurrentTime());
}

int secondsUntilDailyReset() {
    return std::clamp(secondsUntil(Util::getFormationTime(0, 0, true) + kSecondsPerDay), 0, kSecondsPerDay);
}

}  // namespace ui
