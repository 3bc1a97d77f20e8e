#pragma once

#include "AI/Buff/BuffNode.h"

/// The buffs of one fighter, in the order of their arrival. A buff may do anything in its step or hook, even kill the
/// owner and so clear the system.
class BuffSystem : public Object {
public:
    /// The owner holds the system and outlives it.
    static BuffSystem* create(GameEntity* owner);
    explicit BuffSystem(GameEntity* owner) : m_owner(owner) {}

    /// Starts the buff, after ending the one of the same origin that it replaces.
    void addBuff(BuffNode* buff);
    /// Ends the newest buff of that origin, if there is one.
    void removeBuff(int skillId, int subId);
    /// The oldest buff of that origin, or null.
    BuffNode* getRealBuff(int skillId, int subId) const;
    /// Ends every buff, without telling the owner.
    void clear();

    /// Ends the buffs that ran out in the last frame, telling the owner, and steps the others.
    void update(float dt);

    /// Lets the buffs, newest first, change a damage that the owner is about to take.
    void calcBuffDamageEffect(int& damage);
    void calcOnAttackEffect(int& damage, int /*attackerId*/) { calcBuffDamageEffect(damage); }
    /// The same for a healing.
    void calcBuffRecoverEffect(int& heal);
    void calcOnRecoverEffect(int& heal, int /*sourceId*/) { calcBuffRecoverEffect(heal); }

    /// Undoes a buff's change of the owner's attack. What the attack's floor keeps from being taken off is owed, and
    /// settled by the next change that is undone, so that the attack is its old self when the last has ended.
    void restoreAttack(float minimumTaken, float maximumTaken);

private:
    BuffNode* newestOf(int skillId, int subId) const;
    void end(BuffNode* buff);
    void visitNewestFirst(const std::function<void(BuffNode&)>& visit);

    GameEntity* m_owner;
    std::vector<Ref<BuffNode>> m_buffs;
    float m_minAttackOwed = 0;
    float m_maxAttackOwed = 0;
};
