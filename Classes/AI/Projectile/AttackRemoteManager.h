#pragma once

#include "AI/Effect/EffectList.h"

/// Launches the projectiles of ranged fighters' normal attacks.
class AttackRemoteManager {
public:
    /// Sends the projectile of that attack effect with a damage that is already rolled. An id that names no projectile
    /// sends nothing, so the attack is lost; so does a fighter that is not registered.
    static void attackRemote(int attackEffectId, int attackerId, int targetId, int damage, bool critical, bool parry);
};

/// The projectiles in flight, which the battle controller steps once a frame.
class AttackRemoteNodeManager {
public:
    static AttackRemoteNodeManager* sharedInstance();

    void addAttackRemoteNode(SteppedEffect* projectile) { m_projectiles.add(projectile); }
    void removeAttackRemoteNode(SteppedEffect* projectile) { m_projectiles.remove(projectile); }
    /// Removes the projectiles that finished in the last frame, then moves the others.
    void doUpdateAction(float dt);
    /// Drops every projectile and takes it off its map.
    void clear() { m_projectiles.removeAll(); }
    std::size_t count() const { return m_projectiles.size(); }

private:
    EffectList m_projectiles;
};
