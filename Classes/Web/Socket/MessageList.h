/*
 * Keeps the two message lists as macros that apply a macro given by the caller to each entry, then
 * uses them to declare every message class. In `FrameCodec.cpp` the incoming list becomes the
 * `switch` that creates a message from its id, and in `GameDelegate.h` it becomes one empty
 * virtual handler per message. An id without an entry in the incoming list decodes to a null
 * message, and an entry listed twice would repeat a `case` label and not compile. `Client` and
 * `Interceptor` spell out their operations message by message, so an entry added here does not
 * reach them by itself.
 */
#pragma once

#include <boost/shared_ptr.hpp>

// Which messages travel in which direction. The codec, the interceptor, the hub and the handler interface all follow
// from these two lists. Ids and fields are in messages.thrift; code that needs them includes "messages_types.h".

#define FOR_EACH_OUTGOING_MESSAGE(X)                                                                                   \
    X(KeepAliveRequest)                                                                                                \
    X(EnterWorldChatRequest)                                                                                           \
    X(ExitWorldChatRequest)                                                                                            \
    X(SendChatRequest)                                                                                                 \
    X(LoginGameRequest)                                                                                                \
    X(LogoutRequest)                                                                                                   \
    X(EnterBattleRequest)                                                                                              \
    X(ExitBattleRequest)                                                                                               \
    X(SendHurtRequest)                                                                                                 \
    X(ReconnectRequest)                                                                                                \
    X(EnterGuildChatRequest)                                                                                           \
    X(ExitGuildChatRequest)                                                                                            \
    X(SendGuildChatRequest)                                                                                            \
    X(EnterGuildLeagueRequest)                                                                                         \
    X(ExitGuildLeagueRequest)                                                                                          \
    X(ActionGuildLeagueRequest)

// Each with the operation of `GameDelegate` that receives it.
#define FOR_EACH_INCOMING_MESSAGE(X)                                                                                   \
    X(KeepAliveResponse, onKeepAliveResponse)                                                                          \
    X(EnterWorldChatResponse, onEnterWorldChatResponse)                                                                \
    X(ExitWorldChatResponse, onExitWorldChatResponse)                                                                  \
    X(SendChatResponse, onSendChatResponse)                                                                            \
    X(LoginGameResponse, onLoginGameResponse)                                                                          \
    X(LogoutResponse, onLogoutResponse)                                                                                \
    X(EnterBattleResponse, onEnterBattleResponse)                                                                      \
    X(ExitBattleResponse, onExitBattleResponse)                                                                        \
    X(SendHurtResponse, onSendHurtResponse)                                                                            \
    X(ReconnectResponse, onReconnectResponse)                                                                          \
    X(EnterGuildChatResponse, onEnterGuildChatResponse)                                                                \
    X(ExitGuildChatResponse, onExitGuildChatResponse)                                                                  \
    X(SendGuildChatResponse, onSendGuildChatResponse)                                                                  \
    X(EnterGuildLeagueResponse, onEnterGuildLeagueResponse)                                                            \
    X(ExitGuildLeagueResponse, onExitGuildLeagueResponse)                                                              \
    X(ActionGuildLeagueResponse, onActionGuildLeagueResponse)                                                          \
    X(ConnectionError, onConnectionError)                                                                              \
    X(KeepAliveError, onKeepAliveError)                                                                                \
    X(WorldChatNotify, onWorldChatNotify)                                                                              \
    X(BattleNotify, onBattleNotify)                                                                                    \
    X(GuildChatNotify, onGuildChatNotify)                                                                              \
    X(GuildLeagueNotify, onGuildLeagueNotify)

// The ellipsis lets one macro serve both lists. `X(KeepAliveRequest)` passes one argument and
// becomes `class KeepAliveRequest;`, while `X(KeepAliveResponse, onKeepAliveResponse)` passes two,
// and the handler's name falls into the ellipsis and is dropped. The semicolon belongs to this
// macro because the lists put nothing between their entries; that also lets other users expand an
// entry to a `case` or a whole function body.
#define DECLARE_MESSAGE(Message, ...) class Message;
// A declared but undefined class is enough to name `MessagePtr<Message>` in a signature, so the
// headers built on these lists compile without the Thrift definitions. Creating a message, reading
// its fields or converting its pointer to one of `TBase` needs the full class, which is why the
// codec includes `messages_types.h`. The declarations land in the global namespace, so the
// definitions must be there too, or they would be different types.
FOR_EACH_OUTGOING_MESSAGE(DECLARE_MESSAGE)
FOR_EACH_INCOMING_MESSAGE(DECLARE_MESSAGE)
#undef DECLARE_MESSAGE

/// How a message passes between threads and handlers. Whoever queues one does not touch it afterwards.
template <class Message>
using MessagePtr = boost::shared_ptr<Message>;
