/*
 * Collects jobs from any thread for the one that drains them, and counts the tickets of work still
 * under way. One mutex guards the queue and both counters. A worker must post its result before
 * its ticket dies, or a waiter could miss it.
 */
#include "engine/Base/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Shared {
    std::mutex mutex;
    std::vector<std::function<void()>> jobs;
    int tickets = 0;
    unsigned issued = 0;
    std::condition_variable idle;
};

/// Never destroyed, because worker threads may outlive the statics.
Shared& shared() {
    static auto* const instance = new Shared;
    return *instance;
}

}  // namespace

void MainThread::post(std::function<void()> job) {
    const std::lock_guard lock(shared().mutex);
    shared().jobs.push_back(std::move(job));
}

void MainThread::drain() {
    std::vector<std::function<void()>> jobs;
    {
        // Only the swap happens under the lock. A job may therefore post another without deadlock;
        // that one waits for the next drain.
        const std::lock_guard lock(shared().mutex);
        jobs.swap(shared().jobs);
    }
    for (const auto& job : jobs) job();
}

BackgroundWork::BackgroundWork() {
    const std::lock_guard lock(shared().mutex);
    ++shared().tickets;
    ++shared().issued;
}

BackgroundWork::~BackgroundWork() {
    const std::lock_guard lock(shared().mutex);
    if (--shared().tickets == 0) shared().idle.notify_all();
}

bool BackgroundWork::waitUntilIdle(double seconds) {
    std::unique_lock lock(shared().mutex);
    // The condition is tested before waiting, so an idle state returns true at once, and again
    // after spurious wake-ups.
    return shared().idle.wait_for(lock, std::chrono::duration<double>(seconds), [] { return shared().tickets == 0; });
}

unsigned BackgroundWork::issuedCount() {
    const std::lock_guard lock(shared().mutex);
    return shared().issued;
}

}  // namespace engine
