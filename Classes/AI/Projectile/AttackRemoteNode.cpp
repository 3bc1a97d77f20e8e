/*
 * Flies a projectile to a living target and strikes on arrival. The target is looked up by id in
 * each step, so its disappearance ends the flight instead of leaving a stale pointer.
 */
#include "AI/Projectile/AttackRemoteNode.h"

#include "AI/Entity/EntityManager.h"
#include "AI/Entity/GameEntity.h"

AttackRemoteNode::AttackRemoteNode(const ProjectileKind& kind, GameEntity& attacker, GameEntity& target, const Hit& hit)
    : m_kind(kind), m_attackerId(attacker.getEntityId()), m_targetId(target.getEntityId()), m_damage(hit.damage),
      m_isCritical(hit.critical), m_isParry(hit.parried) {
    // The picture comes first, because turnAlong may aim a bone of the armature made here.
    addPicture();
    setPosition(launchPoint(attacker, target));
    turnAlong((centreOf(target) - centreOf(attacker)).normalized());
}

void AttackRemoteNode::doUpdateAction(float dt) {
    GameEntity* target = findLivingFighter(m_targetId);
    if (!target) return finish();
    m_elapsed += dt;
    if (m_elapsed < m_kind.wait) return;

    // No direction means that the target is reached. At speed 500, a dt of 0.02 allows a move of
    // 10.
    if (const std::optional<Vec2> direction = flyTowards(*this, centreOf(*target), dt * m_kind.speed)) {
        turnAlong(*direction);
    } else {
        target->onAttack(Hit{m_damage, m_isCritical, m_isParry, m_kind.hitEffect}, m_attackerId);
        finish();
    }
}

void AttackRemoteNode::addPicture() {
    if (m_kind.art) {
        ArmatureCache::addFile(m_kind.file);
        m_armature = m_kind.art.play();
        addChild(m_armature, 0, m_kind.pictureTag);
    } else {
        // Here m_armature stays null, so a particle kind must not name a turning bone.
        add(ParticleSystem::create(m_kind.file))->setScale(m_kind.art.scale.x);
    }
}

void AttackRemoteNode::turnAlong(Vec2 direction) {
    if (m_kind.turns) setRotation(headingOf(direction));
    if (m_kind.turningBone) aimBone(*m_armature, m_kind.turningBone, direction);
}
