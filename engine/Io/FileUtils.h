#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds and reads the game's files. Safe on any thread.
class FileUtils {
public:
    /// The folder of the packaged files, against which relative search paths are taken.
    static void setPackageRoot(const std::string& folder);
    /// Sets the folder for settings and downloads, and makes it if need be.
    static void setWritablePath(const std::string& folder);
    /// Ends in "/".
    static std::string getWritablePath();

    /// The folders that relative names are looked up in, first to last.
    static void setSearchPaths(std::vector<std::string> paths);

    /// The full path of an existing file, or the empty text. An absolute name stands for itself. Nothing is
    /// remembered, so a file is found as soon as it has been downloaded.
    static std::string fullPath(const std::string& name);
    static bool exists(const std::string& name) { return !fullPath(name).empty(); }
    /// The whole file; nothing, and no log line, when it is absent or unreadable.
    static std::optional<std::string> read(const std::string& name);

    /// Replaces the file at `path`, making its folders. However the process ends, the file holds the old bytes or the
    /// new ones. A failure is logged and answered with false.
    static bool writeAtomically(const std::string& path, std::string_view bytes);
};

}  // namespace engine
