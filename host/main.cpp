#include "host/Device/CrashReport.h"
#include "host/Device/Desktop.h"
#include "host/Failure.h"
#include "host/Options.h"
#include "host/Sandbox/StandInServer.h"
#include "host/Script/Conductor.h"
#include "host/Script/ScriptClient.h"

#include <csignal>
#include <cstdio>
#include <malloc.h>

/// The JVM needs the segmentation faults for itself, and never frees its memory. Many runs must fit side by side.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0:quarantine_size_mb=64:malloc_context_size=12";
}

namespace {

/// By default the allocator learns to keep blocks of a picture's size, in a heap for each thread that has decoded one.
void returnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

int run(host::Options options) {
    if (options.client > 0) return host::ScriptClient(options).serve();
    if (!options.script.empty()) return host::Conductor(options).run();

    std::optional<host::StandInServer> server;
    if (options.server.empty()) {
        options.server = server.emplace(options).url();
        options.standIn = true;
    }
    host::Desktop(options).run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    host::reportCrashes();
    returnLargeBlocksWhenFreed();

    int status = EXIT_FAILURE;
    try {
        status = run(host::Options::parse(argc, argv));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "quillmarsh: {}\n", failure.what());
    }
    // As on a phone, the process ends without destroying the game's singletons under the JVM's threads.
    std::fflush(nullptr);
    std::_Exit(status);
}
