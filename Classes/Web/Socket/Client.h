#pragma once

#include "Web/Socket/MessageList.h"

/// A connection as its users see it: `send` queues a request for the writer, `recv` queues an incoming message for the
/// main thread. Each answers whether the message was taken; `intercept` says whether the interceptor is offered it.
class Client {
public:
// Each request beside its answer, then what answers nothing.
#define SEND_OPERATION(Message) virtual bool send(MessagePtr<Message> request, bool intercept) = 0;
#define RECV_OPERATION(Message) virtual bool recv(MessagePtr<Message> message, bool intercept) = 0;
    SEND_OPERATION(KeepAliveRequest)
    RECV_OPERATION(KeepAliveResponse)
    SEND_OPERATION(EnterWorldChatRequest)
    RECV_OPERATION(EnterWorldChatResponse)
    SEND_OPERATION(ExitWorldChatRequest)
    RECV_OPERATION(ExitWorldChatResponse)
    SEND_OPERATION(SendChatRequest)
    RECV_OPERATION(SendChatResponse)
    SEND_OPERATION(LoginGameRequest)
    RECV_OPERATION(LoginGameResponse)
    SEND_OPERATION(LogoutRequest)
    RECV_OPERATION(LogoutResponse)
    SEND_OPERATION(EnterBattleRequest)
    RECV_OPERATION(EnterBattleResponse)
    SEND_OPERATION(ExitBattleRequest)
    RECV_OPERATION(ExitBattleResponse)
    SEND_OPERATION(SendHurtRequest)
    RECV_OPERATION(SendHurtResponse)
    SEND_OPERATION(ReconnectRequest)
    RECV_OPERATION(ReconnectResponse)
    SEND_OPERATION(EnterGuildChatRequest)
    RECV_OPERATION(EnterGuildChatResponse)
    SEND_OPERATION(ExitGuildChatRequest)
    RECV_OPERATION(ExitGuildChatResponse)
    SEND_OPERATION(SendGuildChatRequest)
    RECV_OPERATION(SendGuildChatResponse)
    SEND_OPERATION(EnterGuildLeagueRequest)
    RECV_OPERATION(EnterGuildLeagueResponse)
    SEND_OPERATION(ExitGuildLeagueRequest)
    RECV_OPERATION(ExitGuildLeagueResponse)
    SEND_OPERATION(ActionGuildLeagueRequest)
    RECV_OPERATION(ActionGuildLeagueResponse)
    RECV_OPERATION(ConnectionError)
    RECV_OPERATION(KeepAliveError)
    RECV_OPERATION(WorldChatNotify)
    RECV_OPERATION(BattleNotify)
    RECV_OPERATION(GuildChatNotify)
    RECV_OPERATION(GuildLeagueNotify)
#undef SEND_OPERATION
#undef RECV_OPERATION

protected:
    ~Client() = default;
};
