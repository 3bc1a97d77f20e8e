#pragma once

#include "Prelude.h"
#include "Web/Socket/GameDelegate.h"
#include "Web/Socket/Singleton.h"

/// The two real-time connections.
enum class Connection { game, league };

/// The hub of all socket traffic. It hands requests to the two connections, and every incoming message to the
/// registered handlers in the order of their registration. Main thread only.
class GameManager final : public GameDelegate, public Singleton<GameManager> {
public:
    /// Null and a handler that is registered already are ignored. A change made during a dispatch holds from the next
    /// message on, so a handler must outlive the dispatch that removes it.
    void addGameDelegate(GameDelegate* delegate);
    void removeGameDelegate(GameDelegate* delegate);

    /// `sendMessage` queues a request on the game connection, and `sendMessage2` on the league's. Each takes over the
    /// request, which the caller has made with `new` and does not touch again. False, with the request released, when
    /// that connection is not started.
#define DECLARE_SENDERS(Message)                                                                                       \
    bool sendMessage(Message* request);                                                                                \
    bool sendMessage2(Message* request);
    FOR_EACH_OUTGOING_MESSAGE(DECLARE_SENDERS)
#undef DECLARE_SENDERS

    /// Stops the game connection, starts it on the chosen server and logs the player in. Without a chosen server it
    /// does nothing, and without a player it sends no login.
    void restartGameConnection();
    /// The same for the league connection. False, with nothing done, when its address, the server or the player is
    /// missing.
    bool restartLeagueConnection();
    /// What the log-out buttons send on the game connection: a `LogoutRequest` that names nobody.
    void sendLogoutRequest();

    /// Which connection the message being dispatched came from.
    Connection source() const;

#define DECLARE_DISPATCH(Message, handler) void handler(MessagePtr<Message> message) override;
    FOR_EACH_INCOMING_MESSAGE(DECLARE_DISPATCH)
#undef DECLARE_DISPATCH

private:
    template <class Message>
    void dispatch(void (GameDelegate::*handler)(MessagePtr<Message>), const MessagePtr<Message>& message);

    std::vector<GameDelegate*> m_delegates;
};
