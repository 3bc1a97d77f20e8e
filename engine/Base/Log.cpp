/*
 * Sends log lines to a replaceable sink or to standard error, and tells a listener about missing
 * resources. One lock covers the settings and the calls to both callbacks, so lines from several
 * threads do not interleave.
 */
#include "engine/Base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    // Recursive, because `reportMissing` logs while holding it, and a sink or listener may log in
    // turn.
    std::recursive_mutex mutex;
    std::function<void(LogLevel, std::string_view)> sink;
    std::function<void(std::string_view, std::string_view)> missingListener;
    // The environment is read once, when the state is first used.
    bool verbose = std::getenv("QUILLMARSH_VERBOSE") != nullptr;
};

/// Never destroyed, so that destructors and detached threads can log while the process exits.
LogState& state() {
    static auto* const instance = new LogState;
    return *instance;
}

}  // namespace

void logLine(LogLevel level, std::string_view line) {
    LogState& log = state();
    const std::lock_guard lock(log.mutex);
    if (log.sink) {
        log.sink(level, line);
    } else if (level == LogLevel::error || log.verbose) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::error ? "error" : "info", static_cast<int>(line.size()),
                     line.data());
    }
}

void setLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(state().mutex);
    logError("missing {} \"{}\"", kind, name);
    if (state().missingListener) state().missingListener(kind, name);
}

void setMissingListener(std::function<void(std::string_view, std::string_view)> listener) {
    const std::lock_guard lock(state().mutex);
    state().missingListener = std::move(listener);
}

}  // namespace engine
