/*
 * Runs the server as a child process. The command line is built once, and the port that the child
 * reports at its first start is kept, so that `url` stays the same when `stop` and `start` follow.
 */
#include "host/Sandbox/StandInServer.h"

#include "host/Failure.h"

#include <csignal>

namespace host {

StandInServer::StandInServer(const Options& options)
    : m_command{buildDir() / "bin/quillmarsh-server",
                "--content",
                options.content,
                "--data-dir",
                options.dataDir / "server",
                "--seed",
                std::to_string(options.seed)} {
    if (!options.script.empty()) m_command.insert(m_command.end(), {"--clock-file", options.clockFile()});
    start();
}

StandInServer::~StandInServer() {
    stop();
}

void StandInServer::start() {
    constexpr std::string_view kReady = "listening ";
    if (m_process) return;
    std::vector<std::string> command = m_command;
    // The port is 0 only before the first start; the child then gets no `--port` and reports its
    // own.
    if (m_port != 0) command.insert(command.end(), {"--port", std::to_string(m_port)});

    // Waits for the child's first line: "listening 8080" sets the port to 8080.
    const auto line = m_process.emplace(command).channel().receive();
    if (!line || !line->starts_with(kReady)) {
        m_process.reset();
        throw Failure("{} did not start; build it with ./play, or name another server with --server", command.front());
    }
    m_port = std::stoi(line->substr(kReady.size()));
}

bool StandInServer::stop() {
    // No process counts as a good end, so the destructor may follow an explicit `stop`.
    const int status = m_process ? m_process->end(SIGTERM) : 0;
    m_process.reset();
    return status == 0;
}

std::string StandInServer::url() const {
    return fmt::format("http://127.0.0.1:{}/", m_port);
}

}  // namespace host
