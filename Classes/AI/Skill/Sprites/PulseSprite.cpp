/*
 * Calls a pulse function at a steady beat until the time or the number of pulses runs out. After
 * the delay, `work` ages the node and beats in the order its kind asks for; once spent, the node
 * only counts the time it lingers. The deeds of its end run when it stops pulsing, which may be
 * well before it is removed.
 */
#include "AI/Skill/Sprites/PulseSprite.h"

PulseSprite::PulseSprite(const Pulsing& kind, Cast cast, const PulseSpan& span, Cast::Pulse pulse)
    : m_kind(kind), m_cast(std::move(cast)), m_span(span), m_pulse(std::move(pulse)),
      m_period(span.period.value_or(kind.period)), m_sincePulse(kind.first == FirstPulse::atOnce ? m_period : 0) {
    for (const Art& art : {kind.art, kind.over}) {
        if (art) addArt(art);
    }
}

void PulseSprite::doUpdateAction(float dt) {
    m_waited += dt;
    if (m_span.delay > 0 && m_waited <= m_span.delay) return;

    const bool wasSpent = isSpent();
    if (wasSpent) {
        m_elapsed += dt;
        m_lingered += dt;
    } else {
        work(dt);
    }
    // A lost caster may have ended the node within `work`, and then nothing more is to be done.
    if (!isSpent() || isWaitingForClear()) return;
    if (!wasSpent && !m_timeUp && m_kind.endsFrameAfterLastPulse) return;
    // Reached in each lingering frame, but the deeds run only the first time, as the call empties
    // their list.
    announceOver();
    if (!mustStay()) end();
}

void PulseSprite::work(float dt) {
    if (m_kind.casterCheck == CasterCheck::everyFrame && !m_cast.casterPresent()) return loseCaster();
    if (m_kind.order == Order::pulseFirst) {
        beat(dt);
        age(dt);
        return;
    }
    age(dt);
    if (m_timeUp) return;
    if (m_kind.casterCheck == CasterCheck::whileLasting && !m_cast.casterPresent()) return loseCaster();
    beat(dt);
}

void PulseSprite::loseCaster() {
    if (m_kind.forsakesLostCaster) forgetDeeds();
    end();
}

void PulseSprite::age(float dt) {
    m_elapsed += dt;
    m_timeUp = isDue(m_elapsed, m_span.seconds, m_kind.lifeEdge);
}

void PulseSprite::beat(float dt) {
    m_sincePulse += dt;
    if (!isDue(m_sincePulse, m_period, m_kind.pulseEdge)) return;
    // Subtracting the period keeps the beat steady: a period of 1 noticed at 1.02 leaves 0.02 for
    // the next.
    m_sincePulse -= m_period;

    if (m_kind.pulseArt) flash(m_kind.pulseArt, {});
    if (m_kind.casterCheck == CasterCheck::atEachPulse && !m_cast.casterPresent()) return loseCaster();
    runEffect();
    // Counted after the pulse, so that `pulseIndex` is 0 during the first.
    ++m_pulses;
}

void PulseSprite::armatureCallback1(Armature* armature) {
    armature->removeFromParent();
}

void PulseSprite::armatureCallback2(Armature* armature) {
    armature->removeFromParent();
}

bool PulseSprite::mustStay() const {
    // One that was to pulse no times has no art of its own to wait for, and stays.
    if (m_kind.waitsForArt) return isRunning() && (m_pulses == 0 || !getChildren().empty());
    // Only a node whose time ran out lingers; one that used up its pulses earlier goes at once.
    // With 5 seconds and a linger of 2, it stays until 7.
    if (!m_timeUp) return false;
    return m_kind.lingerAfresh ? m_lingered <= m_kind.linger : m_elapsed < m_span.seconds + m_kind.linger;
}
