#pragma once

#include "AI/Skill/Cast.h"
#include "AI/Skill/Sprites/SkillSprite.h"

/// A healing that jumps from hero to hero, each time to the one who needs it most, who may be the same again.
struct Chain {
    /// Shown on each hero that it heals.
    Art art;
    BodyPoint point = BodyPoint::feet;
    /// Shown on the hero's middle, along the way the chain came.
    Art beam;
    /// Played at each heal.
    const char* sound = nullptr;
};

/// The node of a `Chain`, itself invisible. It outlives its caster, but then heals without a critical roll.
class ChainSprite : public SkillSprite {
public:
    struct Heals {
        /// There is always at least one.
        int jumps = 0;
        /// Of the first three heals; later ones have only the flat amount.
        std::array<float, 3> bases{};
        float flat = 0;
    };

    ChainSprite(const Chain& kind, Cast cast, GameEntity& first, const Heals& heals);

    void doUpdateAction(float dt) override;
    /// What the jump, counted from 0, heals before the flat part and the healer's roll: 0 after the third.
    float getBaseHeal(int jump) const;

private:
    void aim(GameEntity& from, GameEntity& to);
    void fly(GameEntity& hero, float dt);
    void heal(GameEntity& hero);

    const Chain& m_kind;
    Cast m_cast;
    Heals m_heals;
    EntityId m_heroId = kNoEntity;
    int m_jumps = 0;
    float m_flightTime = 0;
    float m_speed = 0;
    float m_beamRotation = 0;
};
