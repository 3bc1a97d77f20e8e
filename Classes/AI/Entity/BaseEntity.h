#pragma once

#include "AI/BattleTypes.h"
#include "Manager/BattleType.h"
#include "Prelude.h"

class GameEntity;
class HeroEntity;
class Message;
class MonsterEntity;

/// A participant of a battle: a fighter, a team, the wave spawner or the controller.
class BaseEntity : public Object {
public:
    EntityId getEntityId() const { return m_entityId; }
    EntityType getEntityType() const { return m_entityType; }
    /// True once a fighter's death has played out, so that the controller may drop it.
    bool isWaitingForClear() const { return m_waitingForClear; }

    /// Answers whether the message was handled.
    virtual bool handleMessage(const Message&) { return false; }

    // The entity as one of its kinds; null when it is another.
    GameEntity* asFighter() const { return m_fighter; }
    HeroEntity* asHero() const;
    MonsterEntity* asMonster() const;

protected:
    explicit BaseEntity(EntityType type);

    void setWaitingForClear(bool waiting) { m_waitingForClear = waiting; }
    /// Called by a fighter on itself, so that telling the kinds apart needs no virtual operation.
    void setFighter(GameEntity* fighter) { m_fighter = fighter; }

private:
    EntityId m_entityId;
    EntityType m_entityType;
    bool m_waitingForClear = false;
    GameEntity* m_fighter = nullptr;
};

/// The mode of the battle being fought, from the player-state store.
BattleType currentBattleType();
