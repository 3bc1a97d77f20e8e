#include "sandbox/server/wire/Listeners.h"

#include "sandbox/server/wire/HttpFront.h"
#include "sandbox/server/wire/SocketFront.h"

#include <atomic>
#include <stdexcept>

#include <unistd.h>

namespace server {
namespace {

// Free ports are sought below the range that the system gives to outgoing connections, so that a restart finds its
// ports still free. They come in blocks of three thousands: HTTP, game sockets and league sockets.
constexpr int kLowestPort = 10000;
constexpr int kBlockCount = 7;
constexpr int kBlockSize = kLeagueSocketOffset + kGameSocketOffset;
constexpr int kCandidateCount = kBlockCount * kGameSocketOffset;

std::atomic<int> chosenPort = 0;

int candidate(int index) {
    index %= kCandidateCount;
    return kLowestPort + index / kGameSocketOffset * kBlockSize + index % kGameSocketOffset;
}

bool tryPorts(int port, const std::string& downloadDir) {
    SocketFront game(port + kGameSocketOffset);
    SocketFront league(port + kLeagueSocketOffset);
    chosenPort = port;
    if (!game.isBound() || !league.isBound() || !serveHttp(port, downloadDir)) return false;
    game.serve();
    league.serve();
    return true;
}

}  // namespace

void listenOn(int port, const std::string& downloadDir) {
    if (port != 0) {
        if (tryPorts(port, downloadDir)) return;
        throw std::runtime_error("port " + std::to_string(port) + " or one of its socket ports is taken");
    }
    // Starting from the process id keeps servers that run side by side apart.
    for (int attempt = 0; attempt < kCandidateCount; ++attempt) {
        if (tryPorts(candidate(getpid() + attempt), downloadDir)) return;
    }
    throw std::runtime_error("no free port");
}

int httpPort() {
    return chosenPort;
}

}  // namespace server
