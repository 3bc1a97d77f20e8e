#pragma once

#include "Web/Network/GameClient.h"
#include "Web/Socket/FrameCodec.h"
#include "Web/Socket/ODSocket.h"

#include <condition_variable>
#include <mutex>
#include <thread>

/// One connection from its start to its stop: the socket, a writer thread that connects and sends, a reader thread
/// that receives and decodes, and the two queues between them and the main thread, which calls everything public.
class SocketSession {
public:
    /// Probes the address family and makes the socket on the calling thread, then starts the writer. Null when the
    /// socket cannot be made.
    static std::unique_ptr<SocketSession> open(std::string host, int port);
    /// Breaks off whatever the threads are waiting for, joins them, and only then closes the socket.
    ~SocketSession();

    void send(TMessage request);
    /// Queues a message for the main thread as if it had arrived. Safe on any thread.
    void recv(TMessage entry);
    /// The oldest message not yet taken.
    std::optional<TMessage> dequeue_read();

    /// Marks the session broken and queues a `ConnectionError` with that `ConnectionStatusCode`, unless it is broken
    /// already. Safe on any thread.
    void mark_broken(int code);
    /// The two failures that the threads raise: the host cannot be found or reached, or a send or receive fails.
    void on_connect_failed();
    void on_socket_failed();
    bool broken() const;
    bool isConnected() const { return m_socket.isConnected(); }
    /// When the session began or a keep-alive was last answered, in seconds of the wall clock.
    std::int64_t lastKeepAliveAnswer() const { return m_lastKeepAliveAnswer; }
    SocketTraffic traffic() const;

private:
    SocketSession(std::string host, int port);

    void write(std::unique_ptr<BackgroundWork> connecting);
    bool connect();
    /// Waits for a request; nothing once the session is stopping.
    std::optional<TMessage> dequeue_write();
    void read();
    std::optional<TMessage> readFrame() const;
    /// A keep-alive has been answered.
    void on_recv_keep_alive();
    /// A frame read whole.
    void received(TMessage entry);

    const std::string m_host;
    const std::uint16_t m_port;
    const std::string m_probeAddress;
    const std::uint16_t m_probePort;
    ODSocket m_socket;
    std::thread m_writer;
    /// Started by the writer, so it is looked at only after that has been joined.
    std::thread m_reader;
    std::atomic<std::int64_t> m_lastKeepAliveAnswer;

    /// Guards all that follows, and is never held across a wait for the network or a call of a handler.
    mutable std::mutex m_mutex;
    /// Wakes the writer, which looks at the queue every 50 ms, when it is to stop.
    std::condition_variable m_stopWanted;
    std::deque<TMessage> m_writeQueue;
    std::deque<TMessage> m_readQueue;
    int m_framesQueued = 0;
    int m_framesReceived = 0;
    bool m_broken = false;
    bool m_stopping = false;
};
