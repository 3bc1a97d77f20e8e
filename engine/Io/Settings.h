#pragma once

#include <string>

namespace engine {

/// The persistent key-value store, kept in the writable folder and replaced atomically by every change.
/// A missing key gives the caller's default. Main thread only.
class Settings {
public:
    static int getInt(const std::string& key, int fallback = 0);
    static float getFloat(const std::string& key, float fallback = 0);
    static bool getBool(const std::string& key, bool fallback = false);
    static std::string getString(const std::string& key, const std::string& fallback = "");

    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    static void setBool(const std::string& key, bool value);
    static void setString(const std::string& key, const std::string& value);

    /// Makes `key` read as `value` for the rest of this run, whatever is stored or set. It is never written to disk.
    static void setOverride(const std::string& key, const std::string& value);

    /// Forgets what was read, so that the next use reads the file again.
    static void reload();
};

}  // namespace engine
