#pragma once

#include "AI/Entity/BaseEntity.h"

/// The registry through which entities find each other. An id that it does not hold means that the entity is gone.
class EntityManager {
public:
    static EntityManager* sharedInstance();

    void registerEntity(BaseEntity* entity);
    /// The entity stays valid until the frame ends.
    void removeEntity(BaseEntity* entity);
    BaseEntity* queryEntity(EntityId id) const;
    void reset();

private:
    std::unordered_map<EntityId, Ref<BaseEntity>> m_entities;
};

/// The registered fighter of that id, dying or not; otherwise null.
GameEntity* findFighter(EntityId id);
/// The registered fighter of that id if it is still in the game; otherwise null.
GameEntity* findLivingFighter(EntityId id);
HeroEntity* findHero(EntityId id);
MonsterEntity* findMonster(EntityId id);
