#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>

namespace host {

/// A script's game time, in a file that the clients and the server map. A new file starts on Wednesday 2030-01-02 at
/// 12:00 UTC+8.
class SharedClock {
public:
    explicit SharedClock(const std::filesystem::path& file);
    ~SharedClock();
    SharedClock(const SharedClock&) = delete;
    SharedClock& operator=(const SharedClock&) = delete;

    std::int64_t epochMillis() const { return m_file->millis; }
    void advance(double seconds);

    /// Counts what may make the server send something: any client's traffic, and the script's server commands.
    std::int64_t activity() const { return m_file->activity; }
    void noteActivity() { ++m_file->activity; }

private:
    struct Contents {
        /// First, where the server reads it.
        std::atomic<std::int64_t> millis;
        std::atomic<std::int64_t> activity;
    };

    Contents* m_file = nullptr;
    /// What `advance` owes the file, below a millisecond.
    double m_carriedMillis = 0;
};

}  // namespace host
