#include "sandbox/server/Area.h"
#include "sandbox/server/Master.h"
#include "sandbox/server/World.h"
#include "sandbox/server/wire/Listeners.h"

#include <csignal>

#include <CLI/CLI.hpp>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

constexpr int kIdleMillis = 1000;
constexpr int kRoundsBetweenSaves = 10;

/// Makes the signals that end the server readable from a descriptor. It must precede every thread.
int captureEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    return signalfd(-1, &signals, 0);
}

/// Waits a second. False when a signal has come or standard input has closed.
bool idle(int signals) {
    pollfd watched[] = {{signals, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    if (poll(watched, std::size(watched), kIdleMillis) <= 0) return true;
    char ignored[256];
    return watched[0].revents == 0 && read(STDIN_FILENO, ignored, sizeof ignored) > 0;
}

void runUntilEnded(int signals, bool realTime) {
    for (int round = 1; idle(signals); ++round) {
        if (round % kRoundsBetweenSaves == 0) server::saveWorld();
        // A script moves the clock itself, and asks for the rules to run.
        if (!realTime) continue;
        const auto lock = server::lockWorld();
        server::runTimedRules();
    }
    server::saveWorld();
}

}  // namespace

int main(int argc, char** argv) try {
    std::string contentDir;
    server::WorldOptions world;
    int port = 0;
    CLI::App options("The stand-in for Quillmarsh's servers. It ends on SIGTERM, or when its standard input closes.");
    options.add_option("--content", contentDir, "The generated content")->required();
    options.add_option("--data-dir", world.dataDir, "Where the players are kept")->required();
    options.add_option("--port", port, "The HTTP port; a free one by default");
    options.add_option("--seed", world.seed, "The seed of all chance");
    options.add_option("--clock-file", world.clockFile, "A file that holds the time, as epoch milliseconds");
    CLI11_PARSE(options, argc, argv);

    const int signals = captureEndingSignals();
    server::rules();
    server::openPackage(contentDir);
    server::openWorld(world);
    server::listenOn(port, contentDir + "/server");
    fmt::print("listening {}\n", server::httpPort());
    std::fflush(stdout);
    runUntilEnded(signals, world.clockFile.empty());
    // The listeners' threads are still running, so the statics must not be destroyed under them.
    std::_Exit(EXIT_SUCCESS);
} catch (const std::exception& error) {
    fmt::print(stderr, "server: {}\n", error.what());
    std::_Exit(EXIT_FAILURE);
}
