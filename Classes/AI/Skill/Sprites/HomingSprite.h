#pragma once

#include "AI/Skill/Cast.h"
#include "AI/Skill/Sprites/SkillSprite.h"

/// Where a homing effect sets out.
enum class Start {
    /// A little way from the caster's middle towards the target.
    towardsTarget,
    /// At a random point near the caster's middle.
    nearCaster,
    casterFeet,
};

/// What points along the flight: nothing, the whole node, or one bone of its art, whose angle may be worked out in
/// double precision.
enum class Turning { none, node, bone, boneInDoubles };

/// An effect that flies to a fighter and acts on arrival. It vanishes if that fighter leaves the game first.
struct Homing {
    Art art;
    Start start = Start::towardsTarget;
    int depth = Depth::kTop;
    /// Map pixels per second.
    float speed = 500;
    Turning turning = Turning::none;
    /// Whether it also vanishes when its caster leaves the game.
    bool needsCaster = false;
    /// Shown where one that was held sets out.
    Art launchFlash;
    /// Left on the map at regular distances.
    Art trail;
    /// What the art plays in its last frame.
    std::optional<int> arrivalMovement;

    // These four are for `Cast::shoot`.
    int hitEffect = HitEffect::kNone;
    /// A miss shows the miss mark even if the caster is gone, and no `impact`.
    bool plainMiss = false;
    /// Shown on the middle of the fighter.
    Art impact;
    int impactDepth = Depth::kBody;

    /// Played on arrival.
    const char* sound = nullptr;
    /// Logged when the node is destroyed.
    const char* partingLog = nullptr;
};

/// The node of a `Homing`.
class HomingSprite : public SkillSprite {
public:
    HomingSprite(const Homing& kind, Cast cast, GameEntity& target, Cast::Arrival arrival);

    void doUpdateAction(float dt) override;

    /// Keeps it hidden for that long. It then sets out from where the caster is, or not at all if that is gone.
    void holdFor(float seconds);
    /// Has it fly between two fixed points of its parent instead.
    void flyBetween(Vec2 from, Vec2 to);

private:
    /// `target` may be null where the start does not depend on it.
    Vec2 startPoint(GameEntity* target) const;
    void release(GameEntity* target);
    void fly(GameEntity& target, float dt);
    void leaveTrail(float step);
    void arrive(GameEntity& target);

    const Homing& m_kind;
    Cast m_cast;
    EntityId m_targetId;
    Cast::Arrival m_arrival;
    Armature* m_armature = nullptr;
    std::optional<float> m_holdSeconds;
    std::optional<Vec2> m_fixedAim;
    float m_held = 0;
    float m_sinceTrailMark = 0;
};
