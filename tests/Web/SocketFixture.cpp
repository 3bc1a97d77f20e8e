/*
 * Plays the server by hand on the test's own thread, with one loopback listener for each
 * connection. The fixture's constructor writes the two listening ports into the client's settings,
 * so that restarting a connection leads it to the matching peer. From there a test accepts the
 * caller, reads its login, and then exchanges raw frames whose bodies are Thrift binary
 * structures. A peer can write or read only after an accept has succeeded, since until then it
 * holds no connection descriptor.
 */
#include "Web/SocketFixture.h"

#include "Model/Player/AccountRecords.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <unistd.h>

namespace {

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::transport::TMemoryBuffer;

// Given to poll as milliseconds and to the idle wait as seconds, where it comes to 30.
constexpr int kPatienceMillis = 30'000;

// A listening socket counts as readable once a caller is waiting in its queue. A timeout (0) and a
// failed poll (-1) both come out as false.
bool isReadable(int descriptor, int millis) {
    pollfd watched{descriptor, POLLIN, 0};
    return poll(&watched, 1, millis) > 0;
}

// Four bytes in network order: 12 becomes 00 00 00 0c.
std::string word(std::size_t value) {
    const std::uint32_t wire = htonl(static_cast<std::uint32_t>(value));
    return {reinterpret_cast<const char*>(&wire), sizeof wire};
}

// The copy takes no more bytes than the string has, so the empty string of a failed read gives 0.
int valueOf(const std::string& bytes) {
    std::uint32_t wire = 0;
    bytes.copy(reinterpret_cast<char*>(&wire), sizeof wire);
    return static_cast<int>(ntohl(wire));
}

}  // namespace

SocketPeer::SocketPeer() : m_listening(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays zero, which lets bind choose a free one; getsockname can tell which only
    // after that.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The backlog lets a client finish connecting before the test gets round to accepting it.
    EXPECT_TRUE(bind(m_listening, generic, size) == 0 && listen(m_listening, 8) == 0);
    getsockname(m_listening, generic, &size);
    m_port = ntohs(address.sin_port);
}

SocketPeer::~SocketPeer() {
    hangUp();
    close(m_listening);
}

bool SocketPeer::accept() {
    if (!isReadable(m_listening, kPatienceMillis)) return false;
    // The old connection goes only once a new caller is known to wait, so a timeout leaves it in
    // place.
    hangUp();
    m_connection = ::accept(m_listening, nullptr, nullptr);
    // Without this option small writes may be held back and merged, and the two parts of a split
    // frame could travel as one. The call also fails on a descriptor of -1, so its result covers a
    // failed accept as well.
    const int on = 1;
    return setsockopt(m_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

bool SocketPeer::hasCaller() const {
    // Waiting first keeps the look at the queue, which has no patience of its own, from running
    // ahead of work still under way.
    BackgroundWork::waitUntilIdle(kPatienceMillis / 1000.0);
    return isReadable(m_listening, 0);
}

void SocketPeer::hangUp() {
    // The exchange leaves -1 behind, so a second call, or the destructor after a call, does not
    // close a number that may by then belong to another socket.
    if (m_connection >= 0) close(std::exchange(m_connection, -1));
}

void SocketPeer::write(std::string_view bytes) const {
    // With MSG_NOSIGNAL, writing to a connection that the client has closed fails this expectation
    // instead of ending the process with SIGPIPE.
    EXPECT_EQ(send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

std::string SocketPeer::read(std::size_t count) const {
    std::string bytes(count, '\0');
    // The poll waits for the first bytes; MSG_WAITALL then gathers the rest. If the connection
    // ends early, the count falls short and the result is empty.
    const bool whole = isReadable(m_connection, kPatienceMillis) &&
                       recv(m_connection, bytes.data(), count, MSG_WAITALL) == std::ssize(bytes);
    return whole ? bytes : "";
}

std::string SocketPeer::bodyOf(const apache::thrift::TBase& message) {
    const auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol protocol(buffer);
    message.write(&protocol);
    return buffer->getBufferAsString();
}

std::string SocketPeer::frame(int id, std::string_view body, int compressedFlag) {
    // The length counts the flag and the id besides the body, hence the 8: an empty body is
    // announced as 8.
    return word(body.size() + 8) + word(compressedFlag) + word(id) + std::string(body);
}

void SocketPeer::readRequest(int id, apache::thrift::TBase& request) const {
    // Requests carry no flag word, so the length covers the id and the body: 12 means a body of 8
    // bytes.
    const int length = valueOf(read(4));
    // A failed assertion returns from this function alone; receive then hands out the request as
    // it was constructed.
    ASSERT_EQ(valueOf(read(4)), id);
    std::string body = read(length - 4);
    TBinaryProtocol protocol(
        std::make_shared<TMemoryBuffer>(reinterpret_cast<std::uint8_t*>(body.data()), body.size()));
    request.read(&protocol);
}

SocketFixture::SocketFixture() {
    playerData()->getCurrentServerInfo()->setSocketUrl("127.0.0.1");
    playerData()->getCurrentServerInfo()->setSocketPort(m_game.port());
    playerData()->setGuildLeagueSocketUrl("127.0.0.1");
    playerData()->setGuildLeagueSocketPort(std::to_string(m_league.port()));
    GameManager::shared()->addGameDelegate(this);
}

LoginGameRequest SocketFixture::connect(Connection connection) {
    if (connection == Connection::game) {
        GameManager::shared()->restartGameConnection();
    } else {
        GameManager::shared()->restartLeagueConnection();
    }
    return acceptLogin(connection);
}

LoginGameRequest SocketFixture::acceptLogin(Connection connection) {
    EXPECT_TRUE(peer(connection).accept());
    return peer(connection).receive<LoginGameRequest>(901);
}

void SocketFixture::deliver(Connection connection, int id, const apache::thrift::TBase& message) {
    GameClient* receiver = client(connection);
    // Read before the write, because the frame may be counted before the next line runs.
    // Processing waits for the count to rise, so that the message is there to be handed over.
    const int before = receiver->traffic().framesReceived;
    peer(connection).write(SocketPeer::frame(id, SocketPeer::bodyOf(message)));
    EXPECT_TRUE(waitUntil([&] { return receiver->traffic().framesReceived > before; }));
    receiver->process(0);
}

GameClient* SocketFixture::client(Connection connection) {
    return connection == Connection::game ? GameClient::shared() : GameClient::shared2();
}

void SocketFixture::onConnectionError(MessagePtr<ConnectionError> error) {
    m_errors.push_back(error->code);
    m_lastError = *error;
}
