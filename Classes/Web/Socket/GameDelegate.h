#pragma once

#include "Prelude.h"
#include "Web/Socket/MessageList.h"

#include <optional>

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

/// Takes a handler off the hub; nothing when it is not registered.
void leaveGameHub(GameDelegate* delegate);

/// The base of a handler that cannot stay registered with the hub after its destruction. It also holds an array, absent
/// until the owner makes it, which goes with the handler.
template <class Owner, bool Flag>
class GameUtility : public GameDelegate {
protected:
    ~GameUtility() {
        leaveGameHub(this);
        if (m_array) m_array->clear();
        m_array.reset();
    }

    std::optional<std::vector<Ref<Object>>> m_array;
};
