#pragma once

#include "AI/Entity/BaseEntity.h"

enum class MessageType {
    none = -1,
    forMajorHero = 0,  ///< asks a hero team to pass it on
    fromTeam = 1,      ///< what the major hero then receives
};

/// A note from one entity to another. It keeps neither of them alive.
class Message {
public:
    Message() = default;
    Message(float dispatchTime, BaseEntity* sender, BaseEntity* receiver, MessageType type, void* extraInfo)
        : m_sender(sender), m_receiver(receiver), m_type(type), m_dispatchTime(dispatchTime), m_extraInfo(extraInfo) {}

    BaseEntity* getSender() const { return m_sender; }
    BaseEntity* getReceiver() const { return m_receiver; }
    MessageType getMessageType() const { return m_type; }
    /// In seconds since midnight.
    float getDispatchTime() const { return m_dispatchTime; }
    void setDispatchTime(float time) { m_dispatchTime = time; }
    /// Passed through untouched.
    void* getExtraInfo() const { return m_extraInfo; }

private:
    Weak<BaseEntity> m_sender;
    Weak<BaseEntity> m_receiver;
    MessageType m_type = MessageType::none;
    float m_dispatchTime = 0;
    void* m_extraInfo = nullptr;
};
