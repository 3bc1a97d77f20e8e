#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// One TCP connection whose every wait, from the name lookup to a receive, ends as soon as `interrupt` is called.
/// One thread connects; after that one may send while another receives. The destructor closes the socket, so it must
/// come after those threads have ended.
class ODSocket {
public:
    ODSocket();
    ~ODSocket();
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;

    /// Nothing to set up or tear down for the sockets of this system; both answer 0.
    static int Init() { return 0; }
    static int Clean() { return 0; }

    /// False when the system had no descriptor to spare.
    bool isUsable() const { return m_wake >= 0; }
    /// Makes all present and future operations fail. Safe on any thread, as are the two below.
    void interrupt();
    bool isConnected() const { return localPort() != 0; }
    int localPort() const { return m_localPort; }

    /// `AF_INET6` where the probe server answers through a NAT64 gateway, else `AF_INET`, as also without an address.
    /// Waits at most 2 s for the probe server.
    int getFamily(const std::string& probeAddress, std::uint16_t probePort) const;
    /// Makes the stream socket of that family; false when the system refuses one.
    bool Create(int family);
    /// The host's first IPv4 address, dotted.
    std::optional<std::string> DnsParse(const std::string& host) const;
    /// Connects the socket that `Create` made. With `AF_INET6` the dotted address is reached through the well-known
    /// NAT64 prefix.
    bool Connect(const std::string& address, std::uint16_t port);
    /// Each moves all the bytes or fails, as `Recv` also does when the server has closed.
    bool Send(std::string_view bytes) const;
    bool Recv(std::span<char> bytes) const;
    /// Forgets the descriptor and the connection, then shuts the old descriptor down both ways and closes it. Only
    /// once no other thread uses the socket.
    void Close();

private:
    /// 0 once the non-blocking descriptor is connected, else the error number.
    int connectWith(int descriptor, int family, const std::string& address, std::uint16_t port,
                    int timeoutMillis) const;
    bool await(int descriptor, short events, int timeoutMillis) const;
    bool mayRetry(short events) const;

    int m_descriptor = -1;
    int m_family = 0;
    /// Becomes readable on `interrupt`.
    const int m_wake;
    std::atomic<bool> m_interrupted = false;
    std::atomic<int> m_localPort = 0;
};
