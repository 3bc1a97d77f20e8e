#pragma once

#include <cstdint>

namespace engine {

/// The one source of time, readable on any thread. It follows the system until it is frozen.
class Clock {
public:
    /// The device's wall clock, since the epoch.
    static std::int64_t wallMillis();
    static std::int64_t wallSeconds() { return wallMillis() / 1000; }
    /// Seconds that never go back, from an arbitrary start.
    static double monotonicSeconds();

    /// Stops both clocks, with the wall clock at the given time. From then on only `advance` moves them.
    static void freeze(std::int64_t epochMillis);
    static void advance(double seconds);
};

}  // namespace engine
