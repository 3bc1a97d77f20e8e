#pragma once

#include "AI/Skill/Cast.h"
#include "AI/Skill/Sprites/SkillSprite.h"

enum class FirstPulse { afterOnePeriod, atOnce };

/// Whether a pulse that falls due in the frame in which the time runs out still comes (`pulseFirst`) or not.
enum class Order { pulseFirst, lifeFirst };

/// When a pulsing effect notices that its caster has left the game, and ends.
enum class CasterCheck {
    atEachPulse,
    everyFrame,
    /// Every frame until its time has run out, but not while it lingers.
    whileLasting,
    never,
};

/// An effect that acts at a steady beat, at most once a frame.
struct Pulsing {
    /// Shown for as long as the node lasts.
    Art art;
    Art over;
    /// Shown once at each beat, also at the one that finds the caster gone.
    Art pulseArt;
    float period = 1;
    FirstPulse first = FirstPulse::afterOnePeriod;
    Edge pulseEdge = Edge::reached;
    Order order = Order::pulseFirst;
    Edge lifeEdge = Edge::reached;
    /// Seconds for which the node stays after its time, so that its art can finish.
    float linger = 0;
    /// Whether those seconds are counted afresh from the frame after the time ran out, and must be passed, not only
    /// reached.
    bool lingerAfresh = false;
    /// Whether the node ends only in the frame after its last pulse.
    bool endsFrameAfterLastPulse = false;
    /// Whether a node that finds its caster gone ends without the deeds of its end, so that a body it hides stays
    /// hidden.
    bool forsakesLostCaster = false;
    /// Whether it stays until the art flashed on it has played.
    bool waitsForArt = false;
    CasterCheck casterCheck = CasterCheck::atEachPulse;
};

/// The node of a `Pulsing`.
class PulseSprite : public SkillSprite {
public:
    PulseSprite(const Pulsing& kind, Cast cast, const PulseSpan& span, Cast::Pulse pulse);

    void doUpdateAction(float dt) override;

    /// The number of the pulse being dealt, from 0.
    int pulseIndex() const { return m_pulses; }
    /// Deals one pulse now, as each beat does.
    void runEffect() { m_pulse(*this); }
    /// Takes away a pulse's art, shown on the node, that has played; a node that waits for its art ends once the
    /// last has.
    void armatureCallback1(Armature* armature);
    /// Takes away art flashed beside the node once it has played.
    static void armatureCallback2(Armature* armature);

private:
    void work(float dt);
    void age(float dt);
    void beat(float dt);
    void loseCaster();
    bool isSpent() const { return m_timeUp || m_pulses >= m_span.pulses; }
    bool mustStay() const;

    const Pulsing& m_kind;
    Cast m_cast;
    PulseSpan m_span;
    Cast::Pulse m_pulse;
    float m_period;
    float m_sincePulse;
    float m_waited = 0;
    float m_elapsed = 0;
    float m_lingered = 0;
    int m_pulses = 0;
    bool m_timeUp = false;
};
