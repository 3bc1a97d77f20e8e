#pragma once

#include "Prelude.h"

/// A boss's voice lines, spoken one after the other so that they never overlap.
class BossVoice {
public:
    /// Queues a line.
    void playBossSound(std::string key) { m_queue.push_back(std::move(key)); }
    /// Starts the next line once the last has ended.
    void update(float dt);
    /// Cuts the present line short and speaks this one at once, if it is not null. The queue stays.
    void interruptWith(const char* key) const;

private:
    bool isSpeaking() const { return m_fBossSoundTime >= 0; }

    std::deque<std::string> m_queue;
    int m_soundEffectId = 0;
    float m_fBossSoundTime = 0;
};
