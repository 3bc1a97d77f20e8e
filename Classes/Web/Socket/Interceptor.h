#pragma once

#include "Web/Socket/MessageList.h"

/// Is offered every message of a connection first, on the main thread. Returning true consumes the message: a request
/// is then never written, and an incoming message never delivered. This base consumes nothing.
class Interceptor {
public:
    virtual ~Interceptor() = default;

#define DECLARE_SEND_HOOK(Message)                                                                                     \
    virtual bool onSend(MessagePtr<Message>) {                                                                         \
        return false;                                                                                                  \
    }
    FOR_EACH_OUTGOING_MESSAGE(DECLARE_SEND_HOOK)
#undef DECLARE_SEND_HOOK

#define DECLARE_RECEIVE_HOOK(Message, handler)                                                                         \
    virtual bool onRecv(MessagePtr<Message>) {                                                                         \
        return false;                                                                                                  \
    }
    FOR_EACH_INCOMING_MESSAGE(DECLARE_RECEIVE_HOOK)
#undef DECLARE_RECEIVE_HOOK
};

/// The interceptor of both connections. The game answers nothing locally, so all traffic passes.
using LocalServer = Interceptor;
