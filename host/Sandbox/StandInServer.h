#pragma once

#include "host/Options.h"
#include "host/Sandbox/Process.h"

namespace host {

/// The stand-in server's process, started on free loopback ports and stopped with this object.
class StandInServer {
public:
    explicit StandInServer(const Options& options);
    ~StandInServer();

    /// Starts it again after `stop`, on the same ports.
    void start();
    /// False if it had crashed or ends badly.
    bool stop();
    bool isRunning() const { return m_process.has_value(); }
    /// Ends in "/".
    std::string url() const;

private:
    std::vector<std::string> m_command;
    std::optional<Process> m_process;
    int m_port = 0;
};

}  // namespace host
