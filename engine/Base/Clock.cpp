/*
 * Reads time from the system clocks, or from two stored microsecond counters once frozen. Atomics
 * let any thread read while another advances them.
 */
#include "engine/Base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

std::atomic<bool> g_frozen{false};
std::atomic<std::int64_t> g_wallMicros{0};
std::atomic<std::int64_t> g_monotonicMicros{0};

template <class SystemClock>
std::int64_t microsOf() {
    return std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t Clock::wallMillis() {
    return (g_frozen ? g_wallMicros.load() : microsOf<std::chrono::system_clock>()) / 1000;
}

double Clock::monotonicSeconds() {
    return static_cast<double>(g_frozen ? g_monotonicMicros.load() : microsOf<std::chrono::steady_clock>()) / 1e6;
}

void Clock::freeze(std::int64_t epochMillis) {
    g_wallMicros = epochMillis * 1000;
    // Set after the wall time, so a thread that sees the flag also sees that time.
    g_frozen = true;
}

void Clock::advance(double seconds) {
    // Rounded to whole microseconds: a step of 1.0 / 60 adds 16667.
    const std::int64_t micros = std::llround(seconds * 1e6);
    g_wallMicros += micros;
    g_monotonicMicros += micros;
}

}  // namespace engine
