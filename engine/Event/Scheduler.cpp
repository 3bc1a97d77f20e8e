/*
 * Each frame advances the actions of animated nodes, then the per-frame timers, then the interval
 * and one-shot timers. Cancelling a timer only marks it; the record stays in `m_timers` until the
 * end of the step, so the indices used by the running loops stay valid while callbacks start and
 * cancel timers.
 */
#include "engine/Event/Scheduler.h"

#include "engine/Action/Action.h"
#include "engine/Nodes/Node.h"

namespace engine {

struct Scheduler::Timer {
    Owner owner;
    TimerKey key;
    Kind kind;
    float interval;
    TimerCallback callback;
    /// The owner, when it is a node.
    Node* node;
    double elapsed = 0;
    bool paused = false;
    bool cancelled = false;

    bool isAlive() const { return !cancelled && owner.isAlive(); }
    // Life is tested first, because `node` is a raw pointer that dangles once its owner is gone.
    bool isTicking() const { return isAlive() && !paused && (!node || node->isTicking()); }
};

Scheduler& Scheduler::shared() {
    // Never destroyed, because other singletons unschedule themselves while the process exits.
    static auto* const scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::schedule(const Owner& owner, const TimerKey& key, float interval, TimerCallback callback) {
    Timer* timer = find(owner, key);
    // The elapsed time and the old callback stay, and the new callback is dropped. With 0.4 s
    // passed, a change from 1 s to 0.5 s fires after another 0.1 s. A timer of another kind under
    // this key is replaced instead.
    if (timer && timer->kind == Kind::interval) {
        timer->interval = interval;
    } else {
        start(owner, key, Kind::interval, interval, std::move(callback));
    }
}

void Scheduler::scheduleOnce(const Owner& owner, const TimerKey& key, float delay, TimerCallback callback) {
    start(owner, key, Kind::once, delay, std::move(callback));
}

void Scheduler::scheduleEachFrame(const Owner& owner, const TimerKey& key, TimerCallback callback) {
    if (!isScheduled(owner, key)) start(owner, key, Kind::eachFrame, 0, std::move(callback));
}

void Scheduler::start(const Owner& owner, const TimerKey& key, Kind kind, float interval, TimerCallback callback) {
    // Keeps at most one live timer for an owner and key.
    unschedule(owner, key);
    Node* node = dynamic_cast<Node*>(owner.getObject());
    m_timers.push_back(std::make_shared<Timer>(Timer{owner, key, kind, interval, std::move(callback), node}));
}

Scheduler::Timer* Scheduler::find(const Owner& owner, const TimerKey& key) const {
    for (const auto& timer : m_timers) {
        if (!timer->cancelled && timer->owner.is(owner) && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::unschedule(const Owner& owner, const TimerKey& key) {
    // The timer may be the one whose callback is running, so it must not be destroyed here.
    if (Timer* timer = find(owner, key)) timer->cancelled = true;
}

void Scheduler::unscheduleAll(const Owner& owner) {
    for (const auto& timer : m_timers) {
        if (timer->owner.is(owner)) timer->cancelled = true;
    }
}

bool Scheduler::isScheduled(const Owner& owner, const TimerKey& key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::setPaused(const Owner& owner, bool paused) {
    for (const auto& timer : m_timers) {
        if (timer->owner.is(owner)) timer->paused = paused;
    }
}

void Scheduler::step(float dt) {
    // Timers are only appended until the end of the step, so the first ones are those that it began with.
    const std::size_t timerCount = m_timers.size();
    stepActions(dt);
    stepTimers(timerCount, dt, true);
    stepTimers(timerCount, dt, false);
    dropDeadTimers();
}

void Scheduler::stepActions(float dt) {
    // Drops destroyed nodes and those with nothing left to animate; paused nodes with work stay
    // listed.
    std::erase_if(m_animatedNodes, [](Node* node) {
        if (!node) return true;
        node->m_inActionPhase = node->m_selfAnimating || !node->m_playbacks.empty();
        return !node->m_inActionPhase;
    });

    // Actions may change the node list and the playbacks, so both are copied, and the references
    // keep the nodes alive.
    std::vector<std::pair<Ref<Node>, std::vector<std::shared_ptr<Playback>>>> work;
    for (Node* node : m_animatedNodes) {
        if (node->isTicking()) work.emplace_back(node, node->m_playbacks);
    }
    for (const auto& [node, playbacks] : work) {
        for (const auto& playback : playbacks) node->advance(playback, dt);
        // Asked again, because the playbacks just advanced may have changed the answer.
        if (node->m_selfAnimating && node->isTicking()) node->animate(dt);
    }
}

void Scheduler::stepTimers(std::size_t count, float dt, bool eachFrame) {
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the record, not to the vector's slot, so it survives a reallocation when a
        // callback starts a timer.
        Timer& timer = *m_timers[i];
        if ((timer.kind == Kind::eachFrame) != eachFrame || !timer.isTicking()) continue;
        timer.elapsed += dt;
        if (!hasReached(timer.elapsed, timer.interval)) continue;
        // Marked before the call, so the callback already finds its key free.
        if (timer.kind == Kind::once) timer.cancelled = true;
        ReleasePool::keep(timer.owner.getObject());
        // The overshoot is passed on, not carried over: with an interval of 0.5 and frames of 0.2
        // it fires at 0.6 and counts from 0 again. A long frame gives one call.
        timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0)));
    }
}

void Scheduler::dropDeadTimers() {
    // The dead ones outlive the loop, because destroying a callback may start other timers.
    const auto all = std::exchange(m_timers, {});
    for (const auto& timer : all) {
        if (timer->isAlive()) m_timers.push_back(timer);
    }
}

}  // namespace engine
