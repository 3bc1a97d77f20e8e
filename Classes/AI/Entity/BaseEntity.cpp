#include "AI/Entity/BaseEntity.h"

#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/MonsterEntity.h"
#include "Manager/DataManager.h"

namespace {

EntityId nextEntityId() {
    static EntityId last = kNoEntity;
    return ++last;
}

}  // namespace

BaseEntity::BaseEntity(EntityType type) : m_entityId(nextEntityId()), m_entityType(type) {}

// Every fighter of the hero type is a hero, and every fighter of the monster type a monster; the wave spawner shares
// the monster type but is no fighter.
HeroEntity* BaseEntity::asHero() const {
    return m_entityType == EntityType::hero && m_fighter ? static_cast<HeroEntity*>(m_fighter) : nullptr;
}

MonsterEntity* BaseEntity::asMonster() const {
    return m_entityType == EntityType::monster && m_fighter ? static_cast<MonsterEntity*>(m_fighter) : nullptr;
}

BattleType currentBattleType() {
    return DataManager::sharedInstance()->getBattleType();
}
