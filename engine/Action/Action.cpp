#include "engine/Action/Action.h"

namespace engine {

Action::Action(double duration) : m_duration(duration > 0 ? duration : 0) {}

void Playback::stop() {
    m_stopped = true;
    // What the action keeps alive, perhaps the very node that stops it, lasts until the frame ends.
    ReleasePool::keep(m_action);
}

bool Playback::advance(float dt) {
    if (!m_seek) m_seek = m_action->begin(*this);
    m_elapsed += dt;
    const bool ended = hasReached(m_elapsed, m_action->getDuration());
    m_seek(ended ? m_action->getDuration() : m_elapsed);
    return ended;
}

bool hasReached(double seconds, double mark) {
    constexpr double kRounding = 1e-5;
    return seconds >= mark - kRounding;
}

}  // namespace engine
