/*
 * Runs one server connection on two threads of its own, with the main thread beyond two queues.
 * The writer resolves the host, connects, starts the reader and then sends what send() has queued;
 * the reader decodes frames into the read queue, which dequeue_read() empties. A failure on either
 * thread takes the same road, as a ConnectionError entry, so the main thread learns of it by
 * reading on. The queues, counters and flags share m_mutex.
 */
#include "Web/Socket/SocketSession.h"

#include "messages_types.h"

#include <boost/make_shared.hpp>

namespace {

// Settings: an IPv4 server that accepts connections, by which an IPv6-only network is recognised.
constexpr const char* kProbeAddressKey = "PROBE_SERVER_ADDRESS";
constexpr const char* kProbePortKey = "PROBE_SERVER_PORT";
constexpr int kDefaultProbePort = 21000;

// The caller holds m_mutex, since nothing here locks. The check comes first because front() of an
// empty deque is undefined.
std::optional<TMessage> takeOldest(std::deque<TMessage>& queue) {
    if (queue.empty()) return std::nullopt;
    TMessage oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

}  // namespace

SocketSession::SocketSession(std::string host, int port)
    : m_host(std::move(host)), m_port(static_cast<std::uint16_t>(port)),
      m_probeAddress(Settings::getString(kProbeAddressKey)),
      m_probePort(static_cast<std::uint16_t>(Settings::getInt(kProbePortKey, kDefaultProbePort))),
      m_lastKeepAliveAnswer(Clock::wallSeconds()) {}

std::unique_ptr<SocketSession> SocketSession::open(std::string host, int port) {
    std::unique_ptr<SocketSession> session(new SocketSession(std::move(host), port));
    if (!session->m_socket.isUsable()) return nullptr;
    ODSocket& socket = session->m_socket;
    if (!socket.Create(socket.getFamily(session->m_probeAddress, session->m_probePort))) return nullptr;
    // Started last, because the writer uses the socket at once. The bare pointer stays good when
    // the unique_ptr moves to the caller, and the destructor joins the thread before the object
    // goes.
    session->m_writer = std::thread(&SocketSession::write, session.get(), std::make_unique<BackgroundWork>());
    return session;
}

SocketSession::~SocketSession() {
    {
        // Set under the lock, so that the writer cannot test the flag, miss the change and then
        // sleep through the notification.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopWanted.notify_one();
    // The flag alone does not reach a thread inside a socket call, and the reader never looks at
    // it.
    m_socket.interrupt();
    if (m_writer.joinable()) m_writer.join();
    if (m_reader.joinable()) m_reader.join();
}

void SocketSession::send(TMessage request) {
    const std::lock_guard lock(m_mutex);
    m_writeQueue.push_back(std::move(request));
    // Counts requests queued, whether or not they are sent later.
    ++m_framesQueued;
}

void SocketSession::recv(TMessage entry) {
    const std::lock_guard lock(m_mutex);
    m_readQueue.push_back(std::move(entry));
}

std::optional<TMessage> SocketSession::dequeue_read() {
    const std::lock_guard lock(m_mutex);
    return takeOldest(m_readQueue);
}

void SocketSession::mark_broken(int code) {
    const std::lock_guard lock(m_mutex);
    // Both threads can fail over one lost connection. The first to get here sets the flag and its
    // code is reported; the second finds true and queues nothing.
    if (std::exchange(m_broken, true)) return;
    const auto error = boost::make_shared<ConnectionError>();
    error->code = code;
    Response failed;
    failed.msg = m_host;
    error->__set_res(failed);
    // The generated setter of a field that is not optional leaves its flag alone.
    error->__isset.res = true;
    // Goes behind the frames already received, so those are taken first.
    m_readQueue.push_back({.id = Messages::ConnectionError, .message = error});
}

bool SocketSession::broken() const {
    const std::lock_guard lock(m_mutex);
    return m_broken;
}

SocketTraffic SocketSession::traffic() const {
    const std::lock_guard lock(m_mutex);
    return {m_socket.localPort(), m_framesQueued, m_framesReceived};
}

void SocketSession::on_connect_failed() {
    mark_broken(ConnectionStatusCode::ConnectFailed);
}

void SocketSession::on_socket_failed() {
    mark_broken(ConnectionStatusCode::SocketFailed);
}

// ---- The writer thread ----

void SocketSession::write(std::unique_ptr<BackgroundWork> connecting) {
    if (!connect()) return on_connect_failed();
    connecting.reset();
    m_reader = std::thread(&SocketSession::read, this);

    while (const auto request = dequeue_write()) {
        // The header with one write and the body with a second.
        const std::string frame = FrameCodec::encode(*request);
        const std::string_view bytes(frame);
        // The view borrows from `frame` and copies nothing. A frame must be at least
        // kRequestHeaderSize long, or the second substr throws.
        if (!m_socket.Send(bytes.substr(0, FrameCodec::kRequestHeaderSize)) ||
            !m_socket.Send(bytes.substr(FrameCodec::kRequestHeaderSize)))
            return on_socket_failed();
    }
}

bool SocketSession::connect() {
    logInfo("DnsParsing to {}:{}", m_host, m_port);
    const std::optional<std::string> address = m_socket.DnsParse(m_host);
    if (!address) {
        logInfo("Can't DnsParse {}:{}", m_host, m_port);
        return false;
    }
    if (!m_socket.Connect(*address, m_port)) {
        logInfo("Can't Connect to {}:{}", *address, m_port);
        return false;
    }
    logInfo("Connecting ok to {}:{}", *address, m_port);
    return true;
}

std::optional<TMessage> SocketSession::dequeue_write() {
    // The writer looks at its queue every 50 ms, so a request waits up to that long; only stopping wakes it sooner.
    constexpr std::chrono::milliseconds kPollInterval{50};
    std::unique_lock lock(m_mutex);
    while (!m_stopping && m_writeQueue.empty())
        m_stopWanted.wait_for(lock, kPollInterval, [this] { return m_stopping; });
    // Stopping wins over waiting requests: with three still queued, none of them is sent and the
    // writer's loop ends.
    return m_stopping ? std::nullopt : takeOldest(m_writeQueue);
}

// ---- The reader thread ----

void SocketSession::read() {
    while (auto entry = readFrame()) {
        // Only the time is noted here; the answer then goes on to received() like other frames.
        if (entry->id == Messages::KeepAliveResponse) on_recv_keep_alive();
        received(std::move(*entry));
    }
    on_socket_failed();
}

void SocketSession::on_recv_keep_alive() {
    m_lastKeepAliveAnswer = Clock::wallSeconds();
}

std::optional<TMessage> SocketSession::readFrame() const {
    std::array<char, FrameCodec::kHeaderSize> start;
    if (!m_socket.Recv(start)) return std::nullopt;
    const auto header = FrameCodec::readHeader(start);
    if (!header) return std::nullopt;
    std::string body(header->bodySize, '\0');
    if (!m_socket.Recv(body)) return std::nullopt;
    return FrameCodec::decode(*header, body);
}

void SocketSession::received(TMessage entry) {
    const std::lock_guard lock(m_mutex);
    // An entry without a message is counted, but there is nothing to hand to the main thread.
    if (entry.message) m_readQueue.push_back(std::move(entry));
    ++m_framesReceived;
}
