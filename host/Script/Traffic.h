#pragma once

#include "host/Options.h"
#include "host/Sandbox/ServerControl.h"
#include "host/Sandbox/SharedClock.h"

namespace host {

/// Makes a script's frames repeatable, by waiting out whatever other threads and the server still owe the game.
class Traffic {
public:
    Traffic(const Options& options, SharedClock& clock);

    /// Returns when every transfer, connect, socket answer and texture load is queued for the main thread.
    void settle();

private:
    /// Whether the server has handled all that was sent to it, and all that it sent has arrived.
    bool socketsAreLevel();

    SharedClock& m_clock;
    std::optional<ServerControl> m_control;
    /// As of the last `settle`. The server is asked again only when one of them has moved.
    unsigned m_ownSends = 0;
    std::int64_t m_activity = 0;
    std::int64_t m_second = 0;
};

}  // namespace host
