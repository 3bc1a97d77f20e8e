#pragma once

#include "Web/Network/GameClient.h"
#include "Web/Network/GameManager.h"
#include "messages_types.h"
#include "support/WebFixture.h"

/// The server's end of one connection, worked by hand on the test's thread.
class SocketPeer {
public:
    /// Listens on a free loopback port.
    SocketPeer();
    ~SocketPeer();

    int port() const { return m_port; }
    /// Takes the next connection in place of the present one; false when none comes.
    bool accept();
    bool hasCaller() const;
    void hangUp();

    void write(std::string_view bytes) const;
    /// Empty when they do not come.
    std::string read(std::size_t count) const;

    static std::string bodyOf(const apache::thrift::TBase& message);
    static std::string frame(int id, std::string_view body, int compressedFlag = 0);

    /// The next request, which must have that id.
    template <class Request>
    Request receive(int id) const {
        Request request;
        readRequest(id, request);
        return request;
    }

private:
    void readRequest(int id, apache::thrift::TBase& request) const;

    int m_listening;
    int m_connection = -1;
    int m_port = 0;
};

/// A peer for each connection, both on one host, and a handler that notes connection errors.
class SocketFixture : public WebFixture, protected GameUtility<SocketFixture, true> {
protected:
    SocketFixture();

    /// Starts a connection, and takes and gives its login.
    LoginGameRequest connect(Connection connection);
    LoginGameRequest acceptLogin(Connection connection);
    /// Sends a message and returns once it has been delivered.
    void deliver(Connection connection, int id, const apache::thrift::TBase& message);

    SocketPeer& peer(Connection connection) { return connection == Connection::game ? m_game : m_league; }
    static GameClient* client(Connection connection);

    SocketPeer m_game;
    SocketPeer m_league;
    std::vector<int> m_errors;
    ConnectionError m_lastError;

private:
    void onConnectionError(MessagePtr<ConnectionError> error) override;
};
