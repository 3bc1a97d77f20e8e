/*
 * Keeps the heroes of one side as a major hero and a list of others, and passes orders, the map
 * and frame updates on to them. Adding and promoting leave a hero in one of the two places, not in
 * both. When the major hero is missing, the next call of getAllHeroEntityArray() promotes the
 * highest-ranking of the others, so even that query can change the team. In a frame the major hero
 * moves first, then the others get their places behind it and move.
 */
#include "AI/Entity/HeroTeamEntity.h"

#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Controller/TwoTeamBattles.h"
#include "AI/Entity/MonsterEntity.h"
#include "AI/Grid/Map.h"
#include "AI/Rules/AttackPriorityManager.h"
#include "AI/State/HeroStates.h"
#include "AI/State/TeamStates.h"
#include "Util/RecordLists.h"

namespace {

// Serves as the "less than" of the algorithms below. compareAttackPriority() answers whether its
// second argument outranks the first, hence the swap: the best hero counts as the smallest and
// comes first in a sort.
bool ranksAbove(HeroEntity* hero, HeroEntity* other) {
    return AttackPriorityManager::compareAttackPriority(other, hero);
}

}  // namespace

HeroTeamEntity* HeroTeamEntity::createWithData(HeroEntity* majorHero, const std::vector<HeroEntity*>& minorHeroes) {
    return make<HeroTeamEntity>(majorHero, minorHeroes);
}

HeroTeamEntity::HeroTeamEntity(HeroEntity* majorHero, const std::vector<HeroEntity*>& minorHeroes)
    : BaseEntity(EntityType::team),
      m_machine(StateMachine<HeroTeamEntity>::createWithData(this, nullptr, HeroTeamGlobalState::sharedInstance())),
      m_major(majorHero), m_minors(minorHeroes.begin(), minorHeroes.end()) {
    for (HeroEntity* hero : getAllHeroEntityArray()) hero->setHeroTeamEntity(this);
}

HeroTeamEntity::~HeroTeamEntity() = default;

void HeroTeamEntity::setController(BattleController* controller) {
    m_controller = controller;
    setMap(controller->getMap());
}

BaseBattleEntity* HeroTeamEntity::getBaseBattleEntity() const {
    return dynamic_cast<BaseBattleEntity*>(getController());
}

TwoTeamBattleEntity* HeroTeamEntity::getCompaignBattleEntity() const {
    return dynamic_cast<TwoTeamBattleEntity*>(getController());
}

TeamCompaignBattleEntity* HeroTeamEntity::getTeamCompaignBattleEntity() const {
    return dynamic_cast<TeamCompaignBattleEntity*>(getController());
}

void HeroTeamEntity::setMap(Map* map) {
    m_map = map;
    for (HeroEntity* hero : getAllHeroEntityArray()) hero->setMap(map);
}

std::vector<HeroEntity*> HeroTeamEntity::getMinorHeroEntityArray() const {
    return borrowed(m_minors);
}

std::vector<HeroEntity*> HeroTeamEntity::getAllHeroEntityArray() {
    if (!m_major) reselectMajorHero();
    if (!m_major) return {};
    std::vector<HeroEntity*> heroes{m_major};
    heroes.insert(heroes.end(), m_minors.begin(), m_minors.end());
    return heroes;
}

std::vector<HeroEntity*> HeroTeamEntity::getLivingHeroes() {
    return filtered(getAllHeroEntityArray(), [](const HeroEntity* hero) { return !hero->isOutOfGame(); });
}

void HeroTeamEntity::addHeroEntity(HeroEntity* hero) {
    hero->setHeroTeamEntity(this);
    // setController() gave the map only to the heroes of that moment, so a newcomer gets it here.
    hero->setMap(m_map);
    m_minors.emplace_back(hero);
    // With A as major hero and B in the list, adding C makes the list B, C, A before the choice.
    // Without this line the choice would drop A from the team.
    if (m_major) m_minors.push_back(m_major);
    reselectMajorHero();
}

void HeroTeamEntity::reselectMajorHero() {
    if (m_minors.empty()) return;
    const auto best = std::ranges::min_element(m_minors, ranksAbove);
    // The old major hero is not put back into the list, so the next line may drop its last
    // reference; the pool holds it for callers that still use it.
    ReleasePool::keep(m_major);
    m_major = *best;
    m_minors.erase(best);
}

void HeroTeamEntity::removeUselessEntity(BaseEntity* entity) {
    ReleasePool::keep(entity);
    if (entity == m_major) m_major.reset();
    std::erase(m_minors, entity);
}

void HeroTeamEntity::removeAllEntity() {
    // The loop walks a copy, and removeUselessEntity() promotes nobody, so the team ends up empty.
    for (HeroEntity* hero : getAllHeroEntityArray()) removeUselessEntity(hero);
}

void HeroTeamEntity::moveTeamToPointInMap(Vec2 point) {
    if (!m_major || m_major->isOutOfGame()) return;
    m_major->setTargetPosition(point);
    m_major->changeState(HeroMoveState::sharedInstance());
}

void HeroTeamEntity::attackMonster(MonsterEntity* monster) {
    const EntityId monsterId = monster->getEntityId();
    for (HeroEntity* hero : getLivingHeroes()) {
        const bool isAtIt =
            hero->getTargetEntityId() == monsterId && hero->isInState(HeroAttackState::sharedInstance());
        // Chasing anew would take a hero out of the attack it is already making.
        if (!isAtIt) hero->chase(monsterId);
    }
}

/// A hero's step may kill the major hero and so change the team, which is why the others are walked in a copy.
void HeroTeamEntity::updateGame(float dt) {
    if (m_major) m_major->updateGame(dt);
    calcFollowTargetPosition();
    for (HeroEntity* hero : getMinorHeroEntityArray()) hero->updateGame(dt);
}

void HeroTeamEntity::calcFollowTargetPosition() {
    if (!m_major || m_minors.empty()) return;
    std::vector<HeroEntity*> followers = getMinorHeroEntityArray();
    std::ranges::stable_sort(followers, ranksAbove);
    m_major->lineUpBehind({followers.begin(), followers.end()});
}
