/*
 * Runs battles in which a spawner sends monsters against a building, as a mission or as the
 * tutorial. The shared base steps the spawner before the teams, passes kills, waves and the
 * building's health to the screen, and tests for the end. The two modes differ in the battle type
 * that shows waves, in logging the result and in how the field comes to rest.
 */
#include "AI/Controller/DefenceBattles.h"

#include "AI/Entity/AncientEntity.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/MonsterCreatorEntity.h"
#include "AI/Entity/MonsterEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "Model/Hero/PlayerHero.h"
#include "Util/RecordLists.h"

DefenceBattleEntity::DefenceBattleEntity(Map* map, AncientEntity* building, HeroTeamEntity* heroes,
                                         MonsterTeamEntity* monsters, MonsterCreatorEntity* spawner, Relays relays)
    : BaseBattleEntity(map, heroes, monsters, building, relays), m_spawner(spawner) {
    spawner->setBaseBattleEntity(this);
}

DefenceBattleEntity::~DefenceBattleEntity() = default;

int DefenceBattleEntity::getAllGroupCount() const {
    return m_spawner->getAllGroupCount();
}

void DefenceBattleEntity::addCreateMonsterGroup(int groups) {
    // The screen hears of the wave only when the running battle has the type that this mode names;
    // the log line is written either way.
    if (currentBattleType() == showsWavesIn()) getListener().addWaveInfo(groups);
    logInfo("addCreateMonsterGroup: {}", groups);
}

void DefenceBattleEntity::updateBuildBloodInfo(float health) {
    getListener().updateBuildBloodInfo(health);
}

void DefenceBattleEntity::killMonster(EntityId killerId, EntityId /*monsterId*/) {
    // A killer that is not found as a hero earns no count, so the lookup also filters out kills by
    // others.
    if (const HeroEntity* killer = findHero(killerId)) getListener().addKillCount(killer->getPlayerHero()->getId(), 1);
}

BattleResult DefenceBattleEntity::checkBattleResult() {
    // The order settles ties: without heroes the battle is lost even if the field is clear, but a
    // cleared last wave wins even if the building has fallen.
    if (!hasHeroes()) return BattleResult::lost;
    // An empty team is not enough, since it may also be empty between waves. The spawner must have
    // finished as well.
    if (m_spawner->hasAllMonsterCreated() && getMonsterTeamEntity()->isEmpty()) return BattleResult::won;
    // This needs a building, although the base class accepts null for modes that have none.
    return getAncientEntity()->hasFallen() ? BattleResult::lost : BattleResult::running;
}

void DefenceBattleEntity::updateFighters(float dt) {
    // The spawner goes first, so a monster that joins during its step is already in the team when
    // the teams are stepped. Until the opening is over, the teams are updated without it.
    if (getListener().isFighting()) m_spawner->updateGame(dt);
    BaseBattleEntity::updateFighters(dt);
}

// Mission

BattleEntity* BattleEntity::createWithData(int missionId, Map* map, AncientEntity* building, HeroTeamEntity* heroes,
                                           MonsterTeamEntity* monsters, MonsterCreatorEntity* spawner) {
    return make<BattleEntity>(missionId, map, building, heroes, monsters, spawner);
}

BattleEntity::BattleEntity(int missionId, Map* map, AncientEntity* building, HeroTeamEntity* heroes,
                           MonsterTeamEntity* monsters, MonsterCreatorEntity* spawner)
    : DefenceBattleEntity(map, building, heroes, monsters, spawner, Relays()), m_missionId(missionId) {}

BattleResult BattleEntity::checkBattleResult() {
    return announce(DefenceBattleEntity::checkBattleResult());
}

void BattleEntity::onBattleOver(BattleResult result) {
    if (result == BattleResult::won) return restHeroes(Whom::living);
    // After a defeat even the fallen are told to stand, while after a win they are left to their
    // death.
    restMonsters(Whom::everyone);
    restHeroes(Whom::everyone);
}

// Tutorial

GuideBattleEntity* GuideBattleEntity::create(Map* map, AncientEntity* building, HeroTeamEntity* heroes,
                                             MonsterTeamEntity* monsters, MonsterCreatorEntity* spawner,
                                             const std::vector<PlayerHero*>& formation) {
    return make<GuideBattleEntity>(map, building, heroes, monsters, spawner, formation);
}

GuideBattleEntity::GuideBattleEntity(Map* map, AncientEntity* building, HeroTeamEntity* heroes,
                                     MonsterTeamEntity* monsters, MonsterCreatorEntity* spawner,
                                     const std::vector<PlayerHero*>& formation)
    : DefenceBattleEntity(map, building, heroes, monsters, spawner, {.buffs = false}),
      m_formation(formation.begin(), formation.end()) {}

GuideBattleEntity::~GuideBattleEntity() = default;

PlayerHero* GuideBattleEntity::getMajorHero() const {
    const HeroEntity* major = getMajorHeroEntity();
    // The major hero may be missing, so callers must expect null.
    return major ? major->getPlayerHero() : nullptr;
}

std::vector<PlayerHero*> GuideBattleEntity::getPlayerHeroArray() const {
    return borrowed(m_formation);
}

void GuideBattleEntity::onBattleOver(BattleResult result) {
    if (result == BattleResult::won) return restHeroes(Whom::living);
    for (MonsterEntity* monster : getMonsterTeamEntity()->getMonsterEntityArray()) monster->stand();
}
