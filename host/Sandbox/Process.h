#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace host {

/// Lines of text, both ways, over a descriptor that it owns.
class LineChannel {
public:
    explicit LineChannel(int descriptor) : m_descriptor(descriptor) {}
    ~LineChannel();
    LineChannel(const LineChannel&) = delete;
    LineChannel& operator=(const LineChannel&) = delete;

    void send(std::string line);
    /// Waits for a line; nothing once the other end is gone.
    std::optional<std::string> receive();

private:
    int m_descriptor;
    std::string m_received;
};

/// A child process whose standard input and output are a channel to this one. It does not outlive this object, nor
/// this process.
class Process {
public:
    /// Added to the number of a signal that ended the process.
    static constexpr int kSignalExitBase = 128;

    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    LineChannel& channel() { return *m_channel; }
    /// Waits for the end and gives the exit status.
    int wait();
    /// Sends the signal, then waits.
    int end(int signal);

private:
    pid_t m_id = 0;
    std::optional<int> m_status;
    std::optional<LineChannel> m_channel;
};

}  // namespace host
