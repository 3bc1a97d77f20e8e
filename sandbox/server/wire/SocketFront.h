#pragma once

namespace server {

/// A loopback port of the real-time protocol.
class SocketFront {
public:
    explicit SocketFront(int port);
    ~SocketFront();
    SocketFront(const SocketFront&) = delete;
    SocketFront& operator=(const SocketFront&) = delete;

    bool isBound() const { return m_descriptor >= 0; }
    /// Hands the port to a thread that accepts connections for as long as the process lives.
    void serve();

private:
    int m_descriptor;
};

}  // namespace server
