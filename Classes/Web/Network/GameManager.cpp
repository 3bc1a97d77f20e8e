/*
 * Fans each incoming message out to the registered handlers and passes requests to one of the two
 * clients. A client calls the hub's handler for the message, which `dispatch` repeats on every
 * registered delegate; a connection error then also goes to the reconnect policy. Restarting a
 * connection queues the login straight away, without waiting for the connect.
 */
#include "Web/Network/GameManager.h"

#include "Manager/DataManager.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/StringUtil.h"
#include "Web/Network/GameClient.h"
#include "Web/Network/NetworkErrorPrompt.h"
#include "messages_types.h"

#include <boost/make_shared.hpp>

namespace {

void restart(GameClient* client, const std::string& host, int port) {
    // Without the stop, `start` would find the client started and keep the old connection.
    client->stop();
    client->start(host, port);
}

// The caller owns the result until it passes it to `sendMessage` or `sendMessage2`.
LoginGameRequest* loginOf(const PlayerInfo& player, int serverId) {
    auto* request = new LoginGameRequest;
    request->playerId = player.getId();
    request->serverId = serverId;
    return request;
}

}  // namespace

void leaveGameHub(GameDelegate* delegate) {
    GameManager::shared()->removeGameDelegate(delegate);
}

void GameManager::addGameDelegate(GameDelegate* delegate) {
    // A second entry would make the delegate handle each message twice.
    if (delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) == m_delegates.end())
        m_delegates.push_back(delegate);
}

void GameManager::removeGameDelegate(GameDelegate* delegate) {
    // Keeps the order of the others, and does nothing for a delegate that is not registered.
    std::erase(m_delegates, delegate);
}

// The shared pointer is made before `send` is called, so the request is released even when the
// client refuses it. Passing the same raw pointer twice would free it twice.
#define DEFINE_SENDERS(Message)                                                                                        \
    bool GameManager::sendMessage(Message* request) {                                                                  \
        return GameClient::shared()->send(boost::shared_ptr<Message>(request));                                        \
    }                                                                                                                  \
    bool GameManager::sendMessage2(Message* request) {                                                                 \
        return GameClient::shared2()->send(boost::shared_ptr<Message>(request));                                       \
    }
FOR_EACH_OUTGOING_MESSAGE(DEFINE_SENDERS)
#undef DEFINE_SENDERS

void GameManager::restartGameConnection() {
    const DataManager* store = DataManager::sharedInstance();
    const ServerInfo* server = store->getCurrentServerInfo();
    if (!server) return;
    restart(GameClient::shared(), server->getSocketUrl(), server->getSocketPort());
    // The login is the first request of the new session, since `stop` has discarded the old
    // session with its queue. The game connection's login carries server id 0, the league's the
    // real id.
    if (const PlayerInfo* player = store->getPlayerInfo()) sendMessage(loginOf(*player, 0));
}

bool GameManager::restartLeagueConnection() {
    const DataManager* store = DataManager::sharedInstance();
    const std::string host = store->getGuildLeagueSocketUrl();
    const std::string port = store->getGuildLeagueSocketPort();
    const ServerInfo* server = store->getCurrentServerInfo();
    const PlayerInfo* player = store->getPlayerInfo();
    // Everything is checked before the restart, so a false result leaves a running league
    // connection as it was.
    if (host.empty() || port.empty() || !server || !player) return false;
    restart(GameClient::shared2(), host, StringUtil::toInt(port));
    sendMessage2(loginOf(*player, server->getId()));
    return true;
}

void GameManager::sendLogoutRequest() {
    sendMessage(new LogoutRequest);
}

Connection GameManager::source() const {
    // Meaningful only while a message is being handled: at other times the answer is `game`,
    // whatever came last.
    return GameClient::shared2()->isDelivering() ? Connection::league : Connection::game;
}

template <class Message>
void GameManager::dispatch(void (GameDelegate::*handler)(MessagePtr<Message>), const MessagePtr<Message>& message) {
    // Iterates over a copy, because a handler may add or remove delegates, which could invalidate
    // iterators into `m_delegates`.
    const std::vector<GameDelegate*> registered = m_delegates;
    for (GameDelegate* delegate : registered) (delegate->*handler)(message);
    // With the connection that failed, so that the policy retries that one (two may share an address).
    if constexpr (std::is_same_v<Message, ConnectionError>)
        NetworkErrorPrompt::shared()->checkConnect(source(), message->res.msg);
}

// Each handler is called through a pointer to the `GameDelegate` member, so the virtual call
// reaches the delegate's own override.
#define DEFINE_DISPATCH(Message, handler)                                                                              \
    void GameManager::handler(MessagePtr<Message> message) {                                                           \
        dispatch(&GameDelegate::handler, message);                                                                     \
    }
FOR_EACH_INCOMING_MESSAGE(DEFINE_DISPATCH)
#undef DEFINE_DISPATCH
