#pragma once

#include "Prelude.h"
#include "Web/Socket/Client.h"
#include "Web/Socket/Singleton.h"

class GameDelegate;
class Interceptor;
class SocketSession;
struct TMessage;

/// What has passed over a connection since it was started.
struct SocketTraffic {
    /// The port of this end; 0 until connected.
    int localPort = 0;
    /// Requests handed to the writer.
    int framesQueued = 0;
    /// Frames read whole, and waiting for the next step or delivered.
    int framesReceived = 0;
};

/// One real-time connection: `shared()` leads to the game server and `shared2()` to the guild league's. All of it is
/// for the main thread, and nothing but the address-family probe of `start` waits for the network. A failure arrives
/// as a `ConnectionError` message, at most one for each start; a client never reconnects by itself.
class GameClient : public Object, public Client, public Singleton2<GameClient> {
public:
    GameClient();
    ~GameClient() override;

    /// Binds a client to the hub and to the shared interceptor.
    static void singletonize(GameClient* client);
    /// Both are borrowed, and may be null.
    void setReceiver(GameDelegate* receiver) { m_receiver = receiver; }
    void setInterceptor(Interceptor* interceptor) { m_interceptor = interceptor; }

    /// Begins to connect. On a started client, even a broken one, it changes nothing. False when the socket cannot be
    /// made.
    bool start(const std::string& host, int port);
    /// Ends the connection and discards whatever is queued in either direction.
    void stop();

    bool started() const { return m_session != nullptr; }
    bool broken() const;
    /// Whether the connect has succeeded since the start. A later failure shows only in `broken`.
    bool isConnected() const;
    /// True while this client is handing a message to its receiver.
    bool isDelivering() const { return m_delivering; }
    SocketTraffic traffic() const;

    /// Queues a request, which is written as soon as the connection is up. False when the client is not started.
#define DECLARE_SEND(Message) bool send(MessagePtr<Message> request, bool intercept = true) override;
    FOR_EACH_OUTGOING_MESSAGE(DECLARE_SEND)
#undef DECLARE_SEND
    /// Queues a message for the next step, as if it had arrived, whether or not the client is started.
#define DECLARE_RECV(Message, handler) bool recv(MessagePtr<Message> message, bool intercept = true) override;
    FOR_EACH_INCOMING_MESSAGE(DECLARE_RECV)
#undef DECLARE_RECV

    /// The scheduled step: delivers everything received, then sees to the keep-alive.
    void process(float dt);

private:
    /// `process` runs every 1/60 s for the client's whole life, started or not.
    void startScheduler();
    void stopScheduler();
    template <class Message>
    bool queue(int id, const MessagePtr<Message>& request, bool intercept);
    void deliver(const TMessage& entry);
    template <class Message>
    void deliverTo(void (GameDelegate::*handler)(MessagePtr<Message>), const TMessage& entry);
    /// Sends a keep-alive request when one is due.
    void keep_alive();
    /// Breaks a connection whose keep-alives have gone unanswered too long.
    void check_keep_alive();

    GameDelegate* m_receiver = nullptr;
    Interceptor* m_interceptor = nullptr;
    std::unique_ptr<SocketSession> m_session;
    /// What `recv` queued while there was no connection.
    std::vector<TMessage> m_idleQueue;
    std::int64_t m_lastKeepAliveSent = 0;
    bool m_delivering = false;
};
