/*
 * Starts a child process and exchanges lines with it over a socket pair. After the fork the child
 * puts its end in place of standard input and output and runs the command, while the parent keeps
 * the other end as the channel. The exit status is collected once and remembered, so `wait`, `end`
 * and the destructor may follow one another.
 */
#include "host/Sandbox/Process.h"

#include "host/Failure.h"

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace host {

LineChannel::~LineChannel() {
    close(m_descriptor);
}

void LineChannel::send(std::string line) {
    // A line break inside the text would reach the other end as two messages.
    std::ranges::replace(line, '\n', ' ');
    line += '\n';
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(m_descriptor, rest.data(), rest.size()));
        if (written < 0) return;
        rest.remove_prefix(written);
    }
}

std::optional<std::string> LineChannel::receive() {
    // One read may bring part of a line or several lines. Whatever follows the first line break is
    // kept for the next call.
    while (m_received.find('\n') == std::string::npos) {
        char chunk[4096];
        const ssize_t count = TEMP_FAILURE_RETRY(read(m_descriptor, chunk, sizeof chunk));
        if (count <= 0) return std::nullopt;
        m_received.append(chunk, count);
    }
    std::string line = m_received.substr(0, m_received.find('\n'));
    m_received.erase(0, line.size() + 1);
    return line;
}

Process::Process(std::vector<std::string> command) {
    constexpr int kCannotRun = 127;
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // Filled before the fork, so that the child need not allocate memory, which another thread's
    // lock on the heap could block.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Both ends close when the command starts, but the copies made by `dup2` do not inherit that
    // flag and stay open.
    m_id = socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0 ? fork() : -1;
    if (m_id < 0) throw Failure("cannot start {}: {}", command.front(), std::strerror(errno));
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        execv(arguments.front(), arguments.data());
        _exit(kCannotRun);
    }
    // If the parent kept this end open, `receive` would never notice that the child is gone.
    close(ends[1]);
    m_channel.emplace(ends[0]);
}

Process::~Process() {
    end(SIGKILL);
}

int Process::wait() {
    if (!m_status) {
        int status = 0;
        TEMP_FAILURE_RETRY(waitpid(m_id, &status, 0));
        // Exit code 3 stays 3, while a death by SIGKILL, signal 9, gives 137.
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
    }
    return *m_status;
}

int Process::end(int signal) {
    // Once the child has been waited for, its id may belong to another process, so no signal is
    // sent.
    if (!m_status) kill(m_id, signal);
    return wait();
}

}  // namespace host
