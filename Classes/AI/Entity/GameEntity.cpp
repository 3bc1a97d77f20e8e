/*
 * Keeps what the kinds of fighter share: the view, the buffs, the floating numbers, the damage
 * percent and the ring of places for melee attackers. Each kind supplies its own position and size
 * and calls initFighter once these can be read. The overloads that take an id look the fighter up
 * and pass on the pointer, which is null when the fighter is gone. Several reactions only log here
 * and have an effect only in a kind that overrides them.
 */
#include "AI/Entity/GameEntity.h"

#include "AI/Buff/BuffSystem.h"
#include "AI/Effect/BNLGenerator.h"
#include "AI/Effect/Placement.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Grid/Map.h"
#include "AI/Item/BaseItem.h"
#include "AI/Rules/AttackPositionManager.h"

GameEntity::GameEntity(EntityType type, BaseItem* view)
    : BaseEntity(type), m_view(view), m_buffSystem(BuffSystem::create(this)) {
    // Without this, findFighter would return null for this entity, and so would asHero and
    // asMonster.
    setFighter(this);
}

GameEntity::~GameEntity() = default;

void GameEntity::initFighter(int scalePercent) {
    // The ring is worked out once, so a later change of radius does not move its places. Until
    // this method has run the ring is empty and there is no number generator for the labels.
    m_attackPositions = AttackPositionManager::calcAttackPosition(getRadius());
    m_numbers = BNLGenerator::create(m_view, getTopPoint().y, scalePercent);
}

void GameEntity::setMap(Map* map) {
    m_map = map;
}

float GameEntity::reachAgainst(const GameEntity& target) const {
    // The attack distance counts from edge to edge: distance 50 with radii 30 and 40 reaches 120
    // from feet to feet.
    return getAttackDistance() + getRadius() + target.getRadius();
}

void GameEntity::onAttack(Hit hit, EntityId attackerId) {
    onAttack(hit, findFighter(attackerId));
}

void GameEntity::onHeal(int /*amount*/, GameEntity* /*healer*/, bool /*critical*/) {
    logInfo("waring: GameEntity::onHeal called");
}

void GameEntity::onVertigo(GameEntity* /*source*/) {
    logInfo("waring: GameEntity::onVertigo called");
}

void GameEntity::onVertigo(EntityId sourceId) {
    onVertigo(findFighter(sourceId));
}

void GameEntity::onMiss() {
    logInfo("warning: GameEntity::onMiss called");
}

void GameEntity::addBuff(BuffNode* buff) {
    // A refused buff never runs, so it would stay on the view, and on the display, for good.
    if (!acceptsBuff(*buff)) return buff->removeFromParent();
    m_buffSystem->addBuff(buff);
    onBuffAdded(buff);
}

void GameEntity::removeBuff(int skillId, int subId) {
    m_buffSystem->removeBuff(skillId, subId);
}

BuffNode* GameEntity::getRealBuff(int skillId, int subId) const {
    return m_buffSystem->getRealBuff(skillId, subId);
}

void GameEntity::onBuffDamage(int /*amount*/, EntityId /*sourceId*/) {
    logInfo("warning: GameEntity::onBuffDamage called");
}

void GameEntity::onBuffRecover(int /*amount*/, EntityId /*sourceId*/) {
    logInfo("warning: GameEntity::onBuffRecover called");
}

Vec2 GameEntity::getAttackPositionAtIndex(int index) const {
    return index >= 0 && index < getAttackPositionCount() ? m_attackPositions[index] : Vec2();
}

bool GameEntity::hasAttackPositionUsed() const {
    // An entry may hold kNoEntity, which does not count as an attacker, so looking for entries
    // alone is not enough.
    return std::ranges::any_of(m_occupants, [](const auto& place) { return place.second != kNoEntity; });
}

Vec2 GameEntity::getNextAttackingPosition(GameEntity* attacker) {
    // The map is dereferenced, so setMap must have been called before anyone attacks this fighter.
    return AttackPositionManager::selectAttackPosition(this, attacker, *m_map);
}

void GameEntity::removeAttackingEntity(const GameEntity* attacker) {
    // The places are keyed by index, so the attacker has to be searched for by id. One that holds
    // no place changes nothing.
    const auto isHeld = [attacker](const auto& place) { return place.second == attacker->getEntityId(); };
    const auto held = std::ranges::find_if(m_occupants, isHeld);
    if (held != m_occupants.end()) m_occupants.erase(held);
}

/// Protections that add up to more than the whole blow do not turn it into healing.
int GameEntity::adjustDamage(int damage, EntityId attackerId) {
    // The buffs change the damage first, and the percent applies to what they leave: 80 at -25
    // percent gives 60, 33 at +10 gives 36.3, cut to 36, and 80 at -120 gives -16, raised to 0.
    m_buffSystem->calcOnAttackEffect(damage, attackerId);
    return std::max(0, static_cast<int>(damage * (100.0 + m_damagePercent) / 100));
}

void GameEntity::showLabel(Node* label) {
    m_view->addChild(label, Depth::kTop);
}

void GameEntity::showMarks(const Hit& hit) {
    if (hit.critical) showLabel(m_numbers->generateCritical());
    if (hit.parried) showLabel(m_numbers->generateParry());
}
