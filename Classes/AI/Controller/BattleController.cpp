/*
 * Steps a battle frame by frame and keeps its fighters on two lists, alive and dead. A fighter
 * enters through addToAliveList, moves to the dead list once it is out of the game, and leaves its
 * team and the registry when its body may be cleared. Derived modes fill in the steps of
 * updateGame, while reports from heroes pass through the relay switches to the screen or, without
 * one, to a silent listener.
 */
#include "AI/Controller/BattleController.h"

#include "AI/Effect/Placement.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Grid/Map.h"
#include "AI/Item/BaseItem.h"
#include "AI/Projectile/AttackRemoteManager.h"
#include "AI/Skill/SkillSpriteManager.h"
#include "Model/Hero/PlayerHero.h"
#include "Util/RecordLists.h"
#include "Util/Util.h"

namespace {

int recordIdOf(const HeroEntity& hero) {
    return hero.getPlayerHero()->getId();
}

/// Sorts a lying body under every standing figure.
int depthOfBody(Vec2 point) {
    // A smaller y gives a larger depth, so nearer bodies cover farther ones. The fraction is cut
    // off: y 500 gives 9995, and y 250 gives 9997.
    return static_cast<int>(10000 - point.y / 100);
}

/// Takes the fighters that `leaves` accepts out of the list, and gives them from its last to its first.
template <class Predicate>
std::vector<Ref<GameEntity>> extract(std::vector<Ref<GameEntity>>& fighters, Predicate leaves) {
    // The result holds its own references, so a fighter survives being erased from the list. From
    // 1, 2, 3, 4 with 2 and 4 accepted, it returns 4, 2 and leaves 1, 3.
    std::vector<Ref<GameEntity>> leaving;
    std::copy_if(fighters.rbegin(), fighters.rend(), std::back_inserter(leaving), leaves);
    for (const GameEntity* fighter : leaving) std::erase(fighters, fighter);
    return leaving;
}

}  // namespace

BattleListener& BattleListener::silent() {
    static BattleListener instance;
    return instance;
}

BattleController::BattleController(Map* map, Relays relays)
    : BaseEntity(EntityType::team), m_map(map), m_relays(relays) {
    Util::srand();
}

BattleController::~BattleController() = default;

BattleListener& BattleController::getListener() const {
    return m_listener ? *m_listener : BattleListener::silent();
}

BattleResult BattleController::updateGame(float dt) {
    // Sweeping comes before the test, so the result is judged on teams without the cleared
    // fighters. Once the battle is over nothing is stepped. The result is not stored: another call
    // would test again and repeat onBattleOver, so the caller has to stop.
    sweepFallen();
    const BattleResult result = checkBattleResult();
    if (result != BattleResult::running) {
        onBattleOver(result);
        return result;
    }
    beginFrame(dt);
    updateZOrderAndInShadow();
    updateFighters(dt);
    AttackRemoteNodeManager::sharedInstance()->doUpdateAction(dt);
    SkillSpriteManager::sharedInstance()->doUpdateAction(dt);
    return result;
}

void BattleController::updateBloodInfo(const HeroEntity& hero, float health) {
    // This one switch covers health, healing and skill names together; deaths and buffs have their
    // own.
    if (m_relays.healthAndSkills) getListener().updateBloodInfo(hero.getSide(), recordIdOf(hero), health);
}

void BattleController::onHeal(const HeroEntity& hero, float amount) {
    if (m_relays.healthAndSkills) getListener().onHeal(hero.getSide(), recordIdOf(hero), amount);
}

void BattleController::showSkill(const HeroEntity& hero, const std::string& skillName) {
    if (m_relays.healthAndSkills) getListener().showSkill(hero.getSide(), recordIdOf(hero), skillName);
}

void BattleController::setDeath(const HeroEntity& hero) {
    if (m_relays.deaths) getListener().setDeath(hero.getSide(), recordIdOf(hero));
}

void BattleController::addBuff(const HeroEntity& hero, BuffNode* buff) {
    if (m_relays.buffs) getListener().addBuff(hero.getSide(), recordIdOf(hero), buff);
}

void BattleController::removeBuff(const HeroEntity& hero, BuffNode* buff) {
    if (m_relays.buffs) getListener().removeBuff(hero.getSide(), recordIdOf(hero), buff);
}

void BattleController::sweepFallen() {
    // Moving first lets a fighter that has fallen and may already be cleared pass through both
    // lists in a single sweep.
    moveFromAliveToDeadArray();
    removeUselessEntity();
}

void BattleController::moveFromAliveToDeadArray() {
    const auto fallen = extract(m_alive, [](const GameEntity* fighter) { return fighter->isOutOfGame(); });
    m_dead.insert(m_dead.end(), fallen.begin(), fallen.end());
}

void BattleController::removeUselessEntity() {
    // The extracted list lives until the loop ends and keeps each fighter alive while its team and
    // the registry let go of it. An override of removeFromTeam can take its own reference to keep
    // it longer.
    for (GameEntity* fighter : extract(m_dead, [](const GameEntity* body) { return body->isWaitingForClear(); })) {
        removeFromTeam(*fighter);
        EntityManager::sharedInstance()->removeEntity(fighter);
    }
}

/// The building keeps its place under everything.
void BattleController::updateZOrderAndInShadow() {
    for (const GameEntity* fighter : m_alive) {
        if (fighter->getEntityType() == EntityType::building) continue;
        BaseItem* view = fighter->getGameItem();
        view->setZOrder(Depth::amongFighters(view->getPosition()));
        // Shade is refreshed only for those still in the game; a fallen figure keeps the shade it
        // had last.
        if (!fighter->isOutOfGame()) view->setInShade(m_map->isPositionShaded(view->getPosition()));
    }
    for (const GameEntity* body : m_dead) {
        BaseItem* view = body->getGameItem();
        view->setZOrder(depthOfBody(view->getPosition()));
        if (!body->isOutOfGame()) view->setInShade(m_map->isPositionShaded(view->getPosition()));
    }
}

void BattleController::enlist(HeroTeamEntity& team) {
    team.setController(this);
    for (HeroEntity* hero : team.getAllHeroEntityArray()) addToAliveList(hero);
}

void BattleController::addToAliveList(GameEntity* fighter) {
    fighter->setMap(m_map);
    m_alive.emplace_back(fighter);
}

void BattleController::emptyLists() {
    m_dead.clear();
    m_alive.clear();
}

std::vector<GameEntity*> BattleController::getFighters() const {
    // These are plain pointers in a separate list: the caller may loop over it while fighters
    // change lists, but it does not keep them alive.
    std::vector<GameEntity*> fighters = borrowed(m_alive);
    fighters.insert(fighters.end(), m_dead.begin(), m_dead.end());
    return fighters;
}

BattleResult BattleController::announce(BattleResult result) {
    // Other results pass without a log line, so a mode can wrap its test in this call in each
    // frame.
    if (result == BattleResult::won) logInfo("Game Over: Win...");
    if (result == BattleResult::lost) logInfo("Game Over: Lose...");
    return result;
}
