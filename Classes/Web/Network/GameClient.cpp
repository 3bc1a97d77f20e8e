/*
 * Carries typed messages between the game and one server connection, whose session exists only
 * from a successful `start` until `stop`. A request is first offered to the interceptor, which may
 * keep it, and otherwise joins the session's queue. Incoming messages wait until the scheduled
 * `process` step passes them one at a time to the interceptor and then to the receiver. The same
 * step sends keep-alives and breaks a connection that has stopped answering them.
 */
#include "Web/Network/GameClient.h"

#include "Web/Network/GameManager.h"
#include "Web/Socket/Interceptor.h"
#include "Web/Socket/SocketSession.h"
#include "messages_types.h"

#include <boost/make_shared.hpp>

namespace {

constexpr float kStepInterval = 1.0f / 60;
constexpr int kKeepAliveInterval = 20;
// 60 s, so one or two unanswered keep-alives do not yet break the connection.
constexpr int kKeepAliveTimeout = 3 * kKeepAliveInterval;

}  // namespace

GameClient::GameClient() {
    ODSocket::Init();
    startScheduler();
}

GameClient::~GameClient() {
    // The session must end before `Clean`: left to the member's own destructor, it would outlive
    // the socket layer. Unscheduling keeps the scheduler from calling a destroyed client.
    stop();
    stopScheduler();
    ODSocket::Clean();
}

void GameClient::startScheduler() {
    Scheduler::shared().schedule(this, &GameClient::process, kStepInterval);
}

void GameClient::stopScheduler() {
    Scheduler::shared().unscheduleAll(this);
}

void GameClient::singletonize(GameClient* client) {
    client->setReceiver(GameManager::shared());
    Singleton<LocalServer>::shared()->init(client);
    client->setInterceptor(Singleton<LocalServer>::shared());
}

// The address-family probe, which waits at most 2 s for its server, and the socket are made here; a socket that cannot
// be made leaves the client idle, and raises nothing.
bool GameClient::start(const std::string& host, int port) {
    // The new host and port are ignored here, so a caller that wants another address has to call
    // `stop` first.
    if (started()) return true;
    m_session = SocketSession::open(host, port);
    // Counts from the start, so the first keep-alive is due 20 s later and not in the very next
    // step.
    m_lastKeepAliveSent = Clock::wallSeconds();
    return started();
}

// Returns at once: a name lookup that is under way is left to end on its own thread, since waiting for it (or for a
// connect) would hold the game still.
void GameClient::stop() {
    if (!started()) return;
    m_session.reset();
    m_idleQueue.clear();
}

bool GameClient::broken() const {
    return started() && m_session->broken();
}

bool GameClient::isConnected() const {
    return started() && m_session->isConnected();
}

SocketTraffic GameClient::traffic() const {
    return started() ? m_session->traffic() : SocketTraffic();
}

template <class Message>
bool GameClient::queue(int id, const MessagePtr<Message>& request, bool intercept) {
    // True means that the request was taken, by the interceptor or by the session's queue, and not
    // that it was written. An idle client refuses it before the interceptor is asked.
    if (!started()) return false;
    if (intercept && m_interceptor && m_interceptor->onSend(request)) return true;
    m_session->send({id, intercept, request});
    return true;
}

#define DEFINE_SEND(Message)                                                                                           \
    bool GameClient::send(MessagePtr<Message> request, bool intercept) {                                               \
        return queue(Messages::Message, request, intercept);                                                           \
    }
FOR_EACH_OUTGOING_MESSAGE(DEFINE_SEND)
#undef DEFINE_SEND

#define DEFINE_RECV(Message, handler)                                                                                  \
    bool GameClient::recv(MessagePtr<Message> message, bool intercept) {                                               \
        TMessage entry{Messages::Message, intercept, message};                                                         \
        if (started()) {                                                                                               \
            m_session->recv(std::move(entry));                                                                         \
        } else {                                                                                                       \
            m_idleQueue.push_back(std::move(entry));                                                                   \
        }                                                                                                              \
        return true;                                                                                                   \
    }
FOR_EACH_INCOMING_MESSAGE(DEFINE_RECV)
#undef DEFINE_RECV

void GameClient::process(float) {
    // The queue is emptied before the first delivery. A handler that calls `recv` on an idle
    // client thus fills a fresh queue for the next step, and does not disturb this loop.
    for (const TMessage& entry : std::exchange(m_idleQueue, {})) {
        m_delivering = true;
        deliver(entry);
        m_delivering = false;
    }
    // A handler may stop or restart this client.
    while (started()) {
        // The entry is moved out of the session before delivery, so it survives a handler that
        // calls `stop`. Because `started` is tested again each time round, the loop then ends
        // without touching the released session. It does not test `broken`, so messages left in a
        // broken session are still handed out.
        const std::optional<TMessage> entry = m_session->dequeue_read();
        if (!entry) break;
        m_delivering = true;
        deliver(*entry);
        m_delivering = false;
    }
    keep_alive();
    check_keep_alive();
}

template <class Message>
void GameClient::deliverTo(void (GameDelegate::*handler)(MessagePtr<Message>), const TMessage& entry) {
    // The cast restores the type that `entry.id` stands for; the id and the type come from the
    // same line of the message list.
    const auto message = boost::dynamic_pointer_cast<Message>(entry.message);
    if (entry.intercept && m_interceptor && m_interceptor->onRecv(message)) return;
    if (m_receiver) (m_receiver->*handler)(message);
}

void GameClient::deliver(const TMessage& entry) {
    // One case for each incoming message; an entry with any other id is dropped silently.
    switch (entry.id) {
#define DELIVER(Message, handler)                                                                                      \
    case Messages::Message: return deliverTo(&GameDelegate::handler, entry);
        FOR_EACH_INCOMING_MESSAGE(DELIVER)
#undef DELIVER
    }
}

void GameClient::keep_alive() {
    if (!started() || broken()) return;
    const std::int64_t now = Clock::wallSeconds();
    // Started at second 100, the client returns here at 119 (19 < 20), sends at 120 and is next
    // due at 140.
    if (now - m_lastKeepAliveSent < kKeepAliveInterval) return;
    m_lastKeepAliveSent = now;
    send(boost::make_shared<KeepAliveRequest>());
}

void GameClient::check_keep_alive() {
    if (!started() || broken()) return;
    if (Clock::wallSeconds() - m_session->lastKeepAliveAnswer() >= kKeepAliveTimeout)
        m_session->mark_broken(ConnectionStatusCode::KeepAliveTimeout);
}
