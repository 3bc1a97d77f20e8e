/*
 * Spaces out queued voice lines by a count-down: update takes off the frame's time, and the next
 * line starts once the length of the last one has fallen below 0.
 */
#include "AI/Boss/BossVoice.h"

#include "Manager/AudioManager.h"

void BossVoice::update(float dt) {
    m_fBossSoundTime -= dt;
    if (isSpeaking() || m_queue.empty()) return;
    m_soundEffectId = AudioManager::playEffect(m_queue.front());
    m_fBossSoundTime = static_cast<float>(AudioManager::getMusicDuration(m_queue.front()));
    logInfo("m_fBossSoundTime: {:f}", m_fBossSoundTime);
    m_queue.pop_front();
}

// The time left stays as it was, so the queue still waits until the cut line would have ended.
void BossVoice::interruptWith(const char* key) const {
    if (isSpeaking()) AudioManager::stopEffect(m_soundEffectId);
    if (key) AudioManager::playEffect(key);
}
