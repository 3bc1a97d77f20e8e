#pragma once

#include "AI/Message/Message.h"

/// Orders messages by dispatch time.
struct MessageCompare {
    bool operator()(const Message& a, const Message& b) const { return a.getDispatchTime() < b.getDispatchTime(); }
};

/// Delivers messages between entities, at once or after a delay. One whose receiver no longer exists is dropped.
class MessageDispatcher {
public:
    static MessageDispatcher* sharedInstance();

    /// A delay of 0 or less delivers before returning.
    void dispatchMessage(float delay, BaseEntity* sender, BaseEntity* receiver, MessageType type, void* extraInfo);
    /// Queues the message for the time it carries.
    void dispatchMessage(const Message& message);
    /// Delivers the messages whose time has passed, earliest first, and equal ones in the order of queuing.
    void dispatchDelayedMessage();

private:
    static void discharge(BaseEntity* receiver, const Message& message);
    /// Reads the clock, and moves the queue along when midnight has set the clock back.
    float readClock();

    std::multiset<Message, MessageCompare> m_queue;
    float m_lastReading = 0;
};
