/*
 * Holds the main thread until background work is done and the game's sockets agree with the
 * server. Background work is waited for on every call. The server is asked only if this process
 * has sent something, the shared activity count has moved or a new second has begun since the last
 * time.
 */
#include "host/Script/Traffic.h"

#include "Web/Network/GameClient.h"
#include "host/Failure.h"

#include <chrono>
#include <thread>

namespace host {
namespace {

/// Real time, and generous: it only bounds a run that hangs.
constexpr std::chrono::seconds kPatience{120};
constexpr std::chrono::microseconds kPollInterval{500};

std::array<GameClient*, 2> connections() {
    return {GameClient::shared(), GameClient::shared2()};
}

/// A number that moves with every transfer, connect and socket message that this process starts.
unsigned countOwnSends() {
    unsigned count = BackgroundWork::issuedCount();
    for (const GameClient* connection : connections()) count += connection->traffic().framesQueued;
    return count;
}

void waitFor(const char* what, const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) throw Failure("{} did not settle", what);
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace

Traffic::Traffic(const Options& options, SharedClock& clock) : m_clock(clock) {
    // Without this control `settle` waits for background work alone.
    if (options.standIn) m_control.emplace(options.server);
}

void Traffic::settle() {
    waitFor("a transfer or a texture load", [] { return BackgroundWork::waitUntilIdle(1); });
    if (!m_control) return;

    // Own sends are noted on the shared clock before its activity count is compared below.
    if (countOwnSends() != m_ownSends) m_clock.noteActivity();
    const std::int64_t second = m_clock.epochMillis() / 1000;
    if (m_clock.activity() == m_activity && second == m_second) return;

    waitFor("the sockets", [this] { return socketsAreLevel(); });
    // Read again after the wait, to include what was sent meanwhile. The second is the one from
    // before it, so if a new one began during the wait, the next call asks again.
    m_ownSends = countOwnSends();
    m_activity = m_clock.activity();
    m_second = second;
}

bool Traffic::socketsAreLevel() {
    const Json::Value peers = m_control->get("tick");
    return std::ranges::all_of(connections(), [&](const GameClient* connection) {
        // Such a connection has nothing to wait for, and would otherwise hold up the run until the
        // deadline.
        if (!connection->started() || connection->broken()) return true;
        const SocketTraffic own = connection->traffic();
        // The peer is found by its port. If the game has queued 5 frames and received 7, the
        // server must have handled 5 and sent 7.
        return std::any_of(peers.begin(), peers.end(), [&](const Json::Value& peer) {
            return peer["port"].asInt() == own.localPort && peer["handled"].asInt() == own.framesQueued &&
                   peer["sent"].asInt() == own.framesReceived;
        });
    });
}

}  // namespace host
