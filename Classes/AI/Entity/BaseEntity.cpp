#include "AI/Entity/BaseEntity.h"

#include "Manager/DataManager.h"

namespace {

EntityId nextEntityId() {
    static EntityId last = kNoEntity;
    return ++last;
}

}  // namespace

BaseEntity::BaseEntity(EntityType type) : m_entityId(nextEntityId()), m_entityType(type) {}

BattleType currentBattleType() {
    return DataManager::sharedInstance()->getBattleType();
}
