#pragma once

#include "AI/Entity/BaseEntity.h"

class BaseItem;
class BattleNumericalModel;
class BNLGenerator;
class BuffNode;
class BuffSystem;
class Map;
class SkillInfo;

/// Anything that can be attacked on the map: a hero, a monster or the defended building.
class GameEntity : public BaseEntity {
public:
    ~GameEntity() override;

    // The operations through which fighters, projectiles, skills and buffs act on each other, in their fixed order

    /// Dying or dead.
    virtual bool isOutOfGame() const { return false; }
    /// Where the feet are, in map pixels.
    virtual Vec2 getPosition() const = 0;
    virtual float getAttackDistance() const = 0;
    virtual float getRadius() const = 0;
    /// The offset from the feet to the top of the figure.
    virtual Vec2 getTopPoint() const = 0;
    /// The offset from the feet to the middle of the figure.
    virtual Vec2 getMidPoint() const = 0;
    virtual bool isAttackRemote() const = 0;
    virtual BattleNumericalModel* getBattleNumericalModel() const { return nullptr; }
    /// The view, a child of the map's view.
    virtual BaseItem* getGameItem() const { return nullptr; }
    /// A blow from the attacker with that id, which may be gone.
    virtual void onAttack(Hit hit, EntityId attackerId);
    /// A blow lands. One from an attacker that is gone or out of the game does nothing.
    virtual void onAttack(Hit /*hit*/, GameEntity* /*attacker*/) {}
    /// Only heroes can be healed. The healer may be null.
    virtual void onHeal(int amount, GameEntity* healer, bool critical);
    virtual void onVertigo(EntityId sourceId);
    /// A stun from `source` has begun.
    virtual void onVertigo(GameEntity* source);
    /// Shows the miss mark.
    virtual void onMiss();
    /// The fighter's own skill of the same kind as `skillId`, or null.
    virtual SkillInfo* getSkillInfo(int /*skillId*/) const { return nullptr; }
    virtual void updateSkillCoolDown(float /*dt*/) {}
    /// Starts a buff that has been placed on the view. One that the fighter refuses is taken off the view again.
    virtual void addBuff(BuffNode* buff);
    /// Ends the newest buff of that origin.
    virtual void removeBuff(int skillId, int subId);
    /// Does nothing: a halo ends by itself once its source is gone.
    virtual void removeHaloBuff(int /*skillId*/) {}
    virtual void onBuffDamage(int amount, EntityId sourceId);
    virtual void onBuffRecover(int amount, EntityId sourceId);
    /// Fits the attack and skill animations to a changed attack speed.
    virtual void updateAttackSpeed() {}
    /// The point the attacker should go to. A melee attacker holds its place until `removeAttackingEntity`.
    virtual Vec2 getNextAttackingPosition(GameEntity* attacker);
    virtual void removeAttackingEntity(const GameEntity* attacker);
    /// The oldest buff of that origin, or null.
    virtual BuffNode* getRealBuff(int skillId, int subId) const;
    /// A buff has run out and is about to end.
    virtual void buffEnd(BuffNode*) {}
    /// Shows the parry mark.
    virtual void addBNLGeneratorParray() {}
    /// This fighter dealt a critical blow.
    virtual void onCritical() {}

    Map* getMap() const { return m_map; }
    void setMap(Map* map);
    /// Whether a boss called this fighter into the battle.
    bool getIsSummoned() const { return m_summoned; }
    void setIsSummoned(bool summoned) { m_summoned = summoned; }

    /// From feet to feet.
    float distanceTo(const GameEntity& other) const { return getPosition().distance(other.getPosition()); }
    /// The greatest distance at which this fighter can strike the target.
    float reachAgainst(const GameEntity& target) const;

    BuffSystem* getBuffSystem() const { return m_buffSystem; }
    /// Raises the damage that this fighter takes by so many percent; a negative delta lowers it.
    void changeDamagePercent(float delta) { m_damagePercent += delta; }
    float getDamagePercent() const { return m_damagePercent; }

    // The ring of places from which melee attackers strike

    int getAttackPositionCount() const { return static_cast<int>(m_attackPositions.size()); }
    /// A unit vector; (0, 0) for an index outside the ring.
    Vec2 getAttackPositionAtIndex(int index) const;
    bool isAttackPositionUsed(int index) const { return m_occupants.contains(index); }
    bool hasAttackPositionUsed() const;
    void setAttackPositionEntityId(int index, EntityId attackerId) { m_occupants[index] = attackerId; }

protected:
    GameEntity(EntityType type, BaseItem* view);

    /// Builds the ring and the floating numbers; each kind of fighter calls it once its size is known.
    void initFighter(int scalePercent);

    virtual bool acceptsBuff(const BuffNode&) const { return true; }
    virtual void onBuffAdded(BuffNode*) {}

    /// What is left of the damage after the buffs and the damage percent.
    int adjustDamage(int damage, EntityId attackerId);

    /// The view that each kind of fighter shows as its own.
    BaseItem* getView() const { return m_view; }
    BNLGenerator& numbers() const { return *m_numbers; }
    /// Floats a number or a word over the fighter.
    void showLabel(Node* label);
    /// Shows the critical and parry marks that the hit has earned.
    void showMarks(const Hit& hit);

private:
    Ref<BaseItem> m_view;
    Weak<Map> m_map;
    Ref<BuffSystem> m_buffSystem;
    Ref<BNLGenerator> m_numbers;
    std::vector<Vec2> m_attackPositions;
    std::map<int, EntityId> m_occupants;
    float m_damagePercent = 0;
    bool m_summoned = false;
};
