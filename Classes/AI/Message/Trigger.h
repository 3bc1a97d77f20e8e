#pragma once

#include "Prelude.h"

enum class TriggerType { repeat = 1 };

/// A condition that is asked once a frame.
class BaseTrigger : public Object {
public:
    TriggerType getTriggerType() const { return m_type; }
    virtual bool isTriggered(float dt) = 0;

protected:
    explicit BaseTrigger(TriggerType type) : m_type(type) {}

private:
    TriggerType m_type;
};

/// Fires once every interval and, if asked to, the first time it is asked.
class RepeatTrigger : public BaseTrigger {
public:
    RepeatTrigger(float interval, bool fireAtOnce)
        : BaseTrigger(TriggerType::repeat), m_interval(interval), m_fireAtOnce(fireAtOnce) {}

    bool isTriggered(float dt) override {
        if (std::exchange(m_fireAtOnce, false)) return true;
        m_elapsed += dt;
        if (m_elapsed < m_interval) return false;
        m_elapsed = 0;
        return true;
    }

private:
    float m_interval;
    bool m_fireAtOnce;
    float m_elapsed = 0;
};
