#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { info, error };

/// Safe on any thread. By default errors go to standard error, and information too if QUILLMARSH_VERBOSE is set.
void logLine(LogLevel level, std::string_view line);

/// Sends the log elsewhere; an empty function restores the default.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs that the game needs a resource and lacks it. `kind` is "picture", "frame", "font", "armature", "sound",
/// "text" or "format".
void reportMissing(std::string_view kind, std::string_view name);

/// Tells `listener` of every later `reportMissing`; an empty function stops that.
void setMissingListener(std::function<void(std::string_view kind, std::string_view name)> listener);

}  // namespace engine
