#pragma once

#include "engine/Event/Owner.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Receives the seconds since its timer was started or last fired.
using TimerCallback = std::function<void(float)>;

/// Tells the timers of one owner apart: a name, or the member function that the timer calls.
class TimerKey {
public:
    TimerKey(const char* name) : m_bytes(name) {}
    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method)
        : m_bytes(reinterpret_cast<const char*>(&method), sizeof method) {}

    bool operator==(const TimerKey&) const = default;

private:
    std::string m_bytes;
};

/// A timer callback for a member function that takes the elapsed seconds or nothing.
template <class T, class Method>
TimerCallback timerCall(T* owner, Method method) {
    return [owner, method](float elapsed) { detail::callMethod(owner, method, elapsed); };
}

/// Runs the actions and timers. Nodes reach it through their own `runAction` and `schedule`; other owners call it
/// directly. A node's timers wait while it is paused or outside the running scene. Callbacks may schedule and
/// unschedule freely.
class Scheduler {
public:
    static Scheduler& shared();

    /// Fires first after one interval and at most once a frame. For a key already scheduled only the interval changes.
    void schedule(const Owner& owner, const TimerKey& key, float interval, TimerCallback callback);
    /// Fires once after `delay`. For a key already scheduled the wait starts again.
    void scheduleOnce(const Owner& owner, const TimerKey& key, float delay, TimerCallback callback);
    /// Fires every frame, before the interval timers.
    void scheduleEachFrame(const Owner& owner, const TimerKey& key, TimerCallback callback);

    /// `schedule(this, &X::step, 1.0f / 60)`; the member function is the key.
    template <class T, class Method>
    void schedule(T* owner, Method method, float interval) {
        schedule(owner, method, interval, timerCall(owner, method));
    }
    template <class T, class Method>
    void scheduleOnce(T* owner, Method method, float delay) {
        scheduleOnce(owner, method, delay, timerCall(owner, method));
    }

    void unschedule(const Owner& owner, const TimerKey& key);
    void unscheduleAll(const Owner& owner);
    bool isScheduled(const Owner& owner, const TimerKey& key) const;

    /// Holds or continues the timers that an owner has now.
    void setPaused(const Owner& owner, bool paused);

    /// One frame: actions and armatures, per-frame callbacks, interval timers. What it starts waits for the next frame.
    void step(float dt);

private:
    friend class Node;
    struct Timer;
    enum class Kind { eachFrame, interval, once };

    Scheduler() = default;
    Timer* find(const Owner& owner, const TimerKey& key) const;
    void start(const Owner& owner, const TimerKey& key, Kind kind, float interval, TimerCallback callback);
    void stepActions(float dt);
    void stepTimers(std::size_t count, float dt, bool eachFrame);
    void dropDeadTimers();

    std::vector<std::shared_ptr<Timer>> m_timers;
    std::vector<Weak<Node>> m_animatedNodes;
};

}  // namespace engine
