#pragma once

#include "AI/Effect/EffectList.h"

/// Launches the projectiles of ranged fighters' normal attacks.
class AttackRemoteManager {
public:
    /// Sends the projectile of that attack effect with a damage that is already rolled. An id that names no projectile
    /// sends nothing, so the attack is lost; so does a fighter that is not registered.
    static void attackRemote(int attackEffectId, int attackerId, int targetId, int damage, bool critical, bool parry);

    /// The projectile of one attack effect.
    template <int kAttackEffectId>
    static void attackRemoteOf(int attackerId, int targetId, int damage, bool critical, bool parry) {
        attackRemote(kAttackEffectId, attackerId, targetId, damage, critical, parry);
    }
    static constexpr auto attackRemote1 = &attackRemoteOf<1>;
    static constexpr auto attackRemote2 = &attackRemoteOf<2>;
    static constexpr auto attackRemote3 = &attackRemoteOf<3>;
    static constexpr auto attackRemote4 = &attackRemoteOf<4>;
    static constexpr auto attackRemote5 = &attackRemoteOf<5>;
    static constexpr auto attackRemote6 = &attackRemoteOf<6>;
    static constexpr auto attackRemote7 = &attackRemoteOf<7>;
    static constexpr auto attackRemote8 = &attackRemoteOf<8>;
    static constexpr auto attackRemote9 = &attackRemoteOf<9>;
    static constexpr auto attackRemote10 = &attackRemoteOf<10>;
    static constexpr auto attackRemote11 = &attackRemoteOf<11>;
    static constexpr auto attackRemote12 = &attackRemoteOf<12>;
    static constexpr auto attackRemote13 = &attackRemoteOf<13>;
    static constexpr auto attackRemote27 = &attackRemoteOf<27>;
    static constexpr auto attackRemote28 = &attackRemoteOf<28>;
    static constexpr auto attackRemote29 = &attackRemoteOf<29>;
    static constexpr auto attackRemote36 = &attackRemoteOf<36>;
    static constexpr auto attackRemote37 = &attackRemoteOf<37>;
};

/// The projectiles in flight, which the battle controller steps once a frame. The list outlives battles: a projectile
/// left in it finds no target in the next battle's first step and is dropped.
class AttackRemoteNodeManager {
public:
    static AttackRemoteNodeManager* sharedInstance();

    void addAttackRemoteNode(SteppedEffect* projectile) { m_projectiles.add(projectile); }
    void removeAttackRemoteNode(SteppedEffect* projectile) { m_projectiles.remove(projectile); }
    /// Removes the projectiles that finished in the last frame, then moves the others.
    void doUpdateAction(float dt);
    /// Forgets every projectile, but leaves it on its map.
    void clear() { m_projectiles.clear(); }
    std::size_t count() const { return m_projectiles.size(); }

private:
    EffectList m_projectiles;
};
