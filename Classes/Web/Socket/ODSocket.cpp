/*
 * Runs one non-blocking TCP connection, turning each would-block into a `poll` on the socket and a
 * wake-up eventfd together, so that `interrupt` can end a wait on another thread. A caller takes
 * the family from `getFamily`, passes it to `Create`, turns a host name into dotted text with
 * `DnsParse` and hands that text to `Connect`, before `Send` and `Recv` can move bytes. The probe
 * and the real connection share `connectWith`, sending and receiving share `mayRetry`, and both
 * helpers wait in `await`. The name lookup has no descriptor to poll, so it checks the
 * interruption flag between short waits instead.
 */
#include "Web/Socket/ODSocket.h"

#include <cerrno>
#include <cstdio>
#include <future>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr const char* kNat64Prefix = "64:ff9b::";
constexpr int kProbeTimeoutMillis = 2000;
constexpr int kNoTimeout = -1;
constexpr std::chrono::milliseconds kLookupSlice(10);

union SocketAddress {
    sockaddr_in6 v6;
    sockaddr_in v4;
    sockaddr any;
};

// The IPv6 form is the prefix with the dotted IPv4 text appended, which `inet_pton` reads as the
// last 32 bits. A host name does not parse, which is how `DnsParse` tells one from an address.
std::optional<SocketAddress> makeAddress(int family, const std::string& dotted, std::uint16_t port) {
    SocketAddress address{};
    bool parsed = false;
    if (family == AF_INET6) {
        address.v6 = {.sin6_family = AF_INET6, .sin6_port = htons(port)};
        parsed = inet_pton(AF_INET6, (kNat64Prefix + dotted).c_str(), &address.v6.sin6_addr) == 1;
    } else {
        address.v4 = {.sin_family = AF_INET, .sin_port = htons(port)};
        parsed = inet_pton(AF_INET, dotted.c_str(), &address.v4.sin_addr) == 1;
    }
    return parsed ? std::optional(address) : std::nullopt;
}

std::optional<std::string> lookUp(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    char dotted[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, dotted, sizeof dotted);
    freeaddrinfo(found);
    return dotted;
}

int pendingError(int descriptor) {
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

int localPortOf(int descriptor) {
    SocketAddress address{};
    socklen_t size = sizeof address;
    getsockname(descriptor, &address.any, &size);
    return ntohs(address.any.sa_family == AF_INET6 ? address.v6.sin6_port : address.v4.sin_port);
}

}  // namespace

ODSocket::ODSocket() : m_wake(eventfd(0, EFD_CLOEXEC)) {}

ODSocket::~ODSocket() {
    Close();
    if (m_wake >= 0) close(m_wake);
}

void ODSocket::Close() {
    const int descriptor = std::exchange(m_descriptor, -1);
    m_localPort = 0;
    if (descriptor < 0) return;
    shutdown(descriptor, SHUT_RDWR);
    close(descriptor);
}

void ODSocket::interrupt() {
    // The flag goes up before the event, so a thread woken by the event finds it set. Nothing
    // lowers the flag or drains the event, so a new `Create` does not revive this object.
    m_interrupted = true;
    eventfd_write(m_wake, 1);
}

int ODSocket::getFamily(const std::string& probeAddress, std::uint16_t probePort) const {
    if (probeAddress.empty()) return AF_INET;
    const int probe = socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0) return AF_INET;
    const int error = connectWith(probe, AF_INET6, probeAddress, probePort, kProbeTimeoutMillis);
    close(probe);
    return error == 0 ? AF_INET6 : AF_INET;
}

bool ODSocket::Create(int family) {
    m_family = family;
    m_descriptor = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    return m_descriptor >= 0;
}

std::optional<std::string> ODSocket::DnsParse(const std::string& host) const {
    if (makeAddress(AF_INET, host, 0)) return host;

    // A lookup cannot be broken off, so it runs on a thread that can be left behind.
    std::packaged_task<std::optional<std::string>()> lookup([host] { return lookUp(host); });
    // A packaged task's future does not block when destroyed, and the lambda owns its copy of
    // `host`, so returning early leaves the lookup thread nothing that dangles.
    auto result = lookup.get_future();
    std::thread(std::move(lookup)).detach();
    while (!m_interrupted) {
        if (result.wait_for(kLookupSlice) == std::future_status::ready) return result.get();
    }
    return std::nullopt;
}

bool ODSocket::Connect(const std::string& address, std::uint16_t port) {
    const int error = connectWith(m_descriptor, m_family, address, port, kNoTimeout);
    if (error != 0) {
        std::printf("connect errno:%d\n", error);
        return false;
    }
    const int on = 1;
    setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A non-zero port is what `isConnected` reports, so this comes last; it stays until `Close`,
    // even if the server hangs up.
    m_localPort = localPortOf(m_descriptor);
    return true;
}

bool ODSocket::Send(std::string_view bytes) const {
    while (!bytes.empty() && !m_interrupted) {
        // May take only a part: of 10 bytes with 4 taken, the next round offers 6. `MSG_NOSIGNAL`
        // makes a broken connection an error instead of a SIGPIPE.
        const ssize_t count = send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count > 0) {
            bytes.remove_prefix(count);
        } else if (count == 0 || !mayRetry(POLLOUT)) {
            return false;
        }
    }
    return bytes.empty();
}

bool ODSocket::Recv(std::span<char> bytes) const {
    while (!bytes.empty() && !m_interrupted) {
        const ssize_t count = recv(m_descriptor, bytes.data(), bytes.size(), 0);
        if (count > 0) {
            bytes = bytes.subspan(count);
        } else if (count == 0 || !mayRetry(POLLIN)) {
            return false;
        }
    }
    return bytes.empty();
}

int ODSocket::connectWith(int descriptor, int family, const std::string& address, std::uint16_t port,
                          int timeoutMillis) const {
    const std::optional<SocketAddress> target = makeAddress(family, address, port);
    if (!target) return EINVAL;
    const socklen_t size = family == AF_INET6 ? sizeof target->v6 : sizeof target->v4;
    const int error = connect(descriptor, &target->any, size) == 0 ? 0 : errno;
    if (error != EINPROGRESS) return error;
    // A socket also turns writable when connecting fails, so its pending error decides. An
    // interruption reports `ETIMEDOUT` too, even with no time-out set.
    return await(descriptor, POLLOUT, timeoutMillis) ? pendingError(descriptor) : ETIMEDOUT;
}

/// False after the time-out or an interruption.
bool ODSocket::await(int descriptor, short events, int timeoutMillis) const {
    pollfd watched[] = {{descriptor, events, 0}, {m_wake, POLLIN, 0}};
    int ready = 0;
    do {
        ready = poll(watched, std::size(watched), timeoutMillis);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && !m_interrupted;
}

/// After a failed send or receive: waits if the socket was merely not ready.
bool ODSocket::mayRetry(short events) const {
    // Reads the `errno` of the failed call, so no other call may come between them.
    return (errno == EAGAIN || errno == EINTR) && await(m_descriptor, events, kNoTimeout);
}
