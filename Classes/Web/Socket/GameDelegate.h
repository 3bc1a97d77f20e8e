#pragma once

#include "Web/Socket/MessageList.h"

/// Receives socket messages on the main thread: one operation for each incoming message, all empty by default.
class GameDelegate {
public:
#define DECLARE_HANDLER(Message, handler)                                                                              \
    virtual void handler(MessagePtr<Message>) {}
    FOR_EACH_INCOMING_MESSAGE(DECLARE_HANDLER)
#undef DECLARE_HANDLER

protected:
    ~GameDelegate() = default;
};

/// A handler that cannot stay registered with the hub after its destruction.
class GameUtility : public GameDelegate {
protected:
    ~GameUtility();
};
