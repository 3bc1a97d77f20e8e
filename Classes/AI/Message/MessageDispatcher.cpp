/*
 * Delivers a message at once or holds it in a queue sorted by dispatch time. Queued messages go
 * out only through dispatchDelayedMessage, which therefore has to be called regularly.
 */
#include "AI/Message/MessageDispatcher.h"

#include "Util/Util.h"

MessageDispatcher* MessageDispatcher::sharedInstance() {
    static MessageDispatcher instance;
    return &instance;
}

void MessageDispatcher::dispatchMessage(float delay, BaseEntity* sender, BaseEntity* receiver, MessageType type,
                                        void* extraInfo) {
    if (!receiver) return logError("MessageDispatcher::dispatchMessage pReciver is NULL");
    Message message(0, sender, receiver, type, extraInfo);
    if (delay <= 0) return discharge(receiver, message);
    message.setDispatchTime(readClock() + delay);
    dispatchMessage(message);
}

void MessageDispatcher::dispatchMessage(const Message& message) {
    m_queue.insert(message);
}

void MessageDispatcher::dispatchDelayedMessage() {
    const float now = readClock();
    while (!m_queue.empty() && m_queue.begin()->getDispatchTime() < now) {
        // The message leaves the queue before its delivery, so a handler may queue further
        // messages without disturbing this loop.
        const Message message = m_queue.extract(m_queue.begin()).value();
        // The strong reference keeps the receiver alive while it handles the message.
        if (const Ref<BaseEntity> receiver = message.getReceiver()) discharge(receiver, message);
    }
}

void MessageDispatcher::discharge(BaseEntity* receiver, const Message& message) {
    if (!receiver->handleMessage(message)) logInfo("Message Not Handled");
}

float MessageDispatcher::readClock() {
    const float now = Util::getCurrentSecond();
    const float lastReading = std::exchange(m_lastReading, now);
    if (now < lastReading) {
        for (Message message : std::exchange(m_queue, {})) {
            // With a day of 86400 seconds, a message due at 86405 becomes due at 5 on the new day.
            message.setDispatchTime(message.getDispatchTime() - kSecondsPerDay);
            m_queue.insert(message);
        }
    }
    return now;
}
