/*
 * Turns a ranged attack into a projectile on the attacker's map, and steps the projectiles in
 * flight.
 */
#include "AI/Projectile/AttackRemoteManager.h"

#include "AI/Entity/EntityManager.h"
#include "AI/Entity/GameEntity.h"
#include "AI/Grid/Map.h"
#include "AI/Projectile/AttackRemoteNode.h"
#include "AI/View/MapItem.h"

void AttackRemoteManager::attackRemote(int attackEffectId, int attackerId, int targetId, int damage, bool critical,
                                       bool parry) {
    const ProjectileKind* kind = findProjectileKind(attackEffectId);
    GameEntity* attacker = findFighter(attackerId);
    GameEntity* target = findFighter(targetId);
    // Tested before anything is built, because the projectile takes all three by reference.
    if (!kind || !attacker || !target) return;

    auto* projectile = make<AttackRemoteNode>(*kind, *attacker, *target, Hit{damage, critical, parry, kind->hitEffect});
    // The map shows the projectile and the list moves it, so it must be entered in both.
    attacker->getMap()->getMapItem()->addChild(projectile, Depth::kTop);
    AttackRemoteNodeManager::sharedInstance()->addAttackRemoteNode(projectile);
}

AttackRemoteNodeManager* AttackRemoteNodeManager::sharedInstance() {
    static AttackRemoteNodeManager instance;
    return &instance;
}

void AttackRemoteNodeManager::doUpdateAction(float dt) {
    // A projectile that finishes during a step stays listed until the next call.
    m_projectiles.sweep();
    m_projectiles.step(dt);
}
