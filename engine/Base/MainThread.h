#pragma once

#include <functional>

namespace engine {

/// Hands work from any thread to the main one.
class MainThread {
public:
    /// `job` runs, and is destroyed, during one of the next frames.
    static void post(std::function<void()> job);
    /// Runs the jobs posted so far, in order. The director calls it once a frame.
    static void drain();
};

/// A ticket held from the moment work is given to another thread until its outcome is queued for the main one.
/// A run that must be repeatable waits before each frame until no ticket is left.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
    BackgroundWork& operator=(const BackgroundWork&) = default;
    ~BackgroundWork();

    /// False when tickets are still out after that much real time.
    static bool waitUntilIdle(double seconds);
    /// How many tickets there have been so far.
    static unsigned issuedCount();
};

}  // namespace engine
