#pragma once

#include "Web/Socket/MessageList.h"

/// Is offered every message of a connection first, on the main thread. Returning true consumes the message: a request
/// is then never written, and an incoming message never delivered. This base consumes nothing.
class Interceptor {
public:
    virtual ~Interceptor() = default;

// Each request beside its answer, then what answers nothing. A message left out here is refused where it is offered.
#define SEND_HOOK(Message)                                                                                             \
    virtual bool onSend(MessagePtr<Message>) {                                                                         \
        return false;                                                                                                  \
    }
#define RECEIVE_HOOK(Message)                                                                                          \
    virtual bool onRecv(MessagePtr<Message>) {                                                                         \
        return false;                                                                                                  \
    }
    SEND_HOOK(KeepAliveRequest)
    RECEIVE_HOOK(KeepAliveResponse)
    SEND_HOOK(EnterWorldChatRequest)
    RECEIVE_HOOK(EnterWorldChatResponse)
    SEND_HOOK(ExitWorldChatRequest)
    RECEIVE_HOOK(ExitWorldChatResponse)
    SEND_HOOK(SendChatRequest)
    RECEIVE_HOOK(SendChatResponse)
    SEND_HOOK(LoginGameRequest)
    RECEIVE_HOOK(LoginGameResponse)
    SEND_HOOK(LogoutRequest)
    RECEIVE_HOOK(LogoutResponse)
    SEND_HOOK(EnterBattleRequest)
    RECEIVE_HOOK(EnterBattleResponse)
    SEND_HOOK(ExitBattleRequest)
    RECEIVE_HOOK(ExitBattleResponse)
    SEND_HOOK(SendHurtRequest)
    RECEIVE_HOOK(SendHurtResponse)
    SEND_HOOK(ReconnectRequest)
    RECEIVE_HOOK(ReconnectResponse)
    SEND_HOOK(EnterGuildChatRequest)
    RECEIVE_HOOK(EnterGuildChatResponse)
    SEND_HOOK(ExitGuildChatRequest)
    RECEIVE_HOOK(ExitGuildChatResponse)
    SEND_HOOK(SendGuildChatRequest)
    RECEIVE_HOOK(SendGuildChatResponse)
    SEND_HOOK(EnterGuildLeagueRequest)
    RECEIVE_HOOK(EnterGuildLeagueResponse)
    SEND_HOOK(ExitGuildLeagueRequest)
    RECEIVE_HOOK(ExitGuildLeagueResponse)
    SEND_HOOK(ActionGuildLeagueRequest)
    RECEIVE_HOOK(ActionGuildLeagueResponse)
    RECEIVE_HOOK(ConnectionError)
    RECEIVE_HOOK(KeepAliveError)
    RECEIVE_HOOK(WorldChatNotify)
    RECEIVE_HOOK(BattleNotify)
    RECEIVE_HOOK(GuildChatNotify)
    RECEIVE_HOOK(GuildLeagueNotify)
#undef SEND_HOOK
#undef RECEIVE_HOOK
};

class GameClient;

/// The interceptor of both connections. The game answers nothing locally, so all traffic passes.
class LocalServer : public Interceptor {
public:
    /// Remembers the client bound last; nothing here uses it.
    void init(GameClient* client) { m_client = client; }

    using Interceptor::onRecv;
    using Interceptor::onSend;
    bool onSend(MessagePtr<KeepAliveRequest>) override { return false; }
    bool onRecv(MessagePtr<KeepAliveResponse>) override { return false; }

private:
    GameClient* m_client = nullptr;
};
