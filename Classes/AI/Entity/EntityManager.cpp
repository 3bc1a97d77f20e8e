#include "AI/Entity/EntityManager.h"

#include "AI/Entity/GameEntity.h"

EntityManager* EntityManager::sharedInstance() {
    static EntityManager instance;
    return &instance;
}

void EntityManager::registerEntity(BaseEntity* entity) {
    m_entities[entity->getEntityId()] = entity;
}

void EntityManager::removeEntity(BaseEntity* entity) {
    // Kept to the end of the frame, so that a caller in the same step is never left holding a freed entity.
    ReleasePool::keep(entity);
    m_entities.erase(entity->getEntityId());
}

BaseEntity* EntityManager::queryEntity(EntityId id) const {
    const auto found = m_entities.find(id);
    return found == m_entities.end() ? nullptr : found->second.get();
}

void EntityManager::reset() {
    // As for one removal.
    for (const auto& [id, entity] : m_entities) ReleasePool::keep(entity);
    m_entities.clear();
}

GameEntity* findFighter(EntityId id) {
    BaseEntity* entity = EntityManager::sharedInstance()->queryEntity(id);
    return entity ? entity->asFighter() : nullptr;
}

GameEntity* findLivingFighter(EntityId id) {
    GameEntity* fighter = findFighter(id);
    return fighter && !fighter->isOutOfGame() ? fighter : nullptr;
}

HeroEntity* findHero(EntityId id) {
    GameEntity* fighter = findFighter(id);
    return fighter ? fighter->asHero() : nullptr;
}

MonsterEntity* findMonster(EntityId id) {
    GameEntity* fighter = findFighter(id);
    return fighter ? fighter->asMonster() : nullptr;
}
