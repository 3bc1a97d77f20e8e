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

    std::int64_t epochMillis() const { return *m_millis; }
    void advance(double seconds);

private:
    std::atomic<std::int64_t>* m_millis = nullptr;
    /// What `advance` owes the file, below a millisecond.
    double m_carriedMillis = 0;
};

}  // namespace host
