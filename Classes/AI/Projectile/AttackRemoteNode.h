#pragma once

#include "AI/BattleTypes.h"
#include "AI/Effect/Art.h"
#include "AI/Effect/EffectList.h"
#include "AI/Effect/Placement.h"

/// How one kind of projectile looks and flies.
struct ProjectileKind {
    /// An armature export, or a particle file when `art` has no name.
    const char* file;
    Art art;
    /// Seconds for which it rests beside the attacker, whose animation is still winding up.
    float wait;
    int hitEffect;
    float speed = 500;
    /// Whether the whole picture points where it flies.
    bool turns = false;
    /// The one bone that does, if any.
    const char* turningBone = nullptr;
    /// The tag of the picture among the node's children.
    int pictureTag = Node::kNoTag;
};

/// Null for an attack effect that has no projectile.
const ProjectileKind* findProjectileKind(int attackEffectId);

/// A projectile: it waits a moment, follows its target and delivers a blow that was rolled at its launch. The blow is
/// lost if the target leaves the game first.
class AttackRemoteNode : public SteppedEffect {
public:
    AttackRemoteNode(const ProjectileKind& kind, GameEntity& attacker, GameEntity& target, const Hit& hit);

    void doUpdateAction(float dt) override;

private:
    void addPicture();
    void turnAlong(Vec2 direction);

    const ProjectileKind& m_kind;
    EntityId m_attackerId;
    EntityId m_targetId;
    /// Rolled at the launch; 0 is a miss.
    int m_damage;
    bool m_isCritical;
    bool m_isParry;
    float m_elapsed = 0;
    Armature* m_armature = nullptr;
};
