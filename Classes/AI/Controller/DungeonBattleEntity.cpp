/*
 * Runs a dungeon battle, in which fallen heroes return after a wait and the team recovers health
 * and moves faster between fights. Before the fighters are stepped, each frame handles recovery,
 * then engagement, then the revival timers. A cleared hero goes from the team to a waiting list,
 * and beginRevive and handleRevive later bring it back into the registry, the alive list and the
 * team. Kills are reported to the screen according to the monster and the dungeon.
 */
#include "AI/Controller/DungeonBattleEntity.h"

#include "AI/Buff/BuffKinds.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Entity/MonsterEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Grid/Map.h"
#include "AI/Item/GameItem.h"
#include "AI/View/MapItem.h"
#include "Model/Battle/MonsterInfo.h"

namespace {

/// Seconds from the start of the revival's light to the hero's return.
constexpr float kReviveDelay = 0.5f;

/// Of these dungeons the server learns only the boss's death.
bool reportsOnlyBoss(int dungeonId) {
    // Both ends belong to the range: 16 and 19 report only the boss, 15 and 20 report ordinary
    // kills too.
    return dungeonId >= 16 && dungeonId <= 19;
}

/// Lets time pass, and answers whether that has completed a second, which is then taken off.
bool completesSecond(float& timer, float dt) {
    timer += dt;
    if (timer < 1) return false;
    // The remainder is carried over so that no time is lost: 0.75 plus a step of 0.5 answers true
    // and leaves 0.25. A call completes at most one second, however long the step.
    timer -= 1;
    return true;
}

/// A monster keeps the heroes in battle until its body is gone.
bool isEngaged(const MonsterEntity* monster) {
    return monster->isFighting() || monster->isOutOfGame();
}

}  // namespace

DungeonBattleEntity* DungeonBattleEntity::create(int dungeonId, Map* map, HeroTeamEntity* heroes,
                                                 MonsterTeamEntity* monsters) {
    return make<DungeonBattleEntity>(dungeonId, map, heroes, monsters);
}

DungeonBattleEntity::DungeonBattleEntity(int dungeonId, Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters)
    : BossBattleEntity(map, heroes, monsters), m_dungeonId(dungeonId) {}

DungeonBattleEntity::~DungeonBattleEntity() = default;

void DungeonBattleEntity::killMonster(EntityId killerId, EntityId monsterId) {
    const MonsterEntity* monster = findMonster(monsterId);
    if (!monster || !findFighter(killerId)) return;
    // This comes before the boss test, so a summoned boss, or one not marked for the server, goes
    // unreported too.
    if (!monster->getConnectServerAfterDie() || monster->getIsSummoned()) return;

    BattleListener& screen = getListener();
    const int placementId = monster->getMonsterInfo()->getDungeonMonsterId();
    if (monster->isBoss()) {
        screen.killBoss(m_dungeonId, placementId);
    } else if (!screen.isGuideBattle() && !reportsOnlyBoss(m_dungeonId)) {
        screen.killMonster(m_dungeonId, placementId);
    }
}

void DungeonBattleEntity::removeFromTeam(GameEntity& fighter) {
    BossBattleEntity::removeFromTeam(fighter);
    if (HeroEntity* hero = fighter.asHero()) {
        hero->setReviveTime(REVIVE_DUATION);
        // The waiting list holds a reference, which keeps the hero alive after the dead list and
        // the registry drop it. It no longer counts as a team member, so waiting heroes do not
        // prevent a defeat.
        m_waitingToRevive.emplace_back(hero);
    }
}

void DungeonBattleEntity::beginFrame(float dt) {
    // The flag still has its value from an earlier frame here, because engagement is updated last.
    if (m_inBattle && getListener().isGuideBattle()) getListener().onGuideCombatFrame(dt);
    recoverHealth(dt);
    updateEngagement(dt);
}

void DungeonBattleEntity::updateFighters(float dt) {
    updateRevive(dt);
    BossBattleEntity::updateFighters(dt);
}

void DungeonBattleEntity::recoverHealth(float dt) {
    if (m_inBattle) {
        // Combat resets the timer, so the first recovery comes a full second after the fight has
        // ended.
        m_recoveryTimer = 0;
    } else if (completesSecond(m_recoveryTimer, dt)) {
        for (HeroEntity* hero : getHeroTeamEntity()->getLivingHeroes()) hero->recoverHealth();
    }
}

void DungeonBattleEntity::updateEngagement(float dt) {
    // Engagement is tested once a second, so the start or end of a fight may be noticed up to a
    // second late.
    if (!completesSecond(m_engagementTimer, dt)) return;
    m_inBattle = std::ranges::any_of(getMonsterTeamEntity()->getMonsterEntityArray(), isEngaged);
    // The buff should be on exactly when there is no fight. If it already is as it should be,
    // nothing is done, so it is given or removed only on a change.
    if (m_speedBuffOn == !m_inBattle) return;

    m_speedBuffOn = !m_inBattle;
    for (HeroEntity* hero : getHeroTeamEntity()->getAllHeroEntityArray()) {
        if (m_speedBuffOn) {
            giveSpeedUp(*hero);
        } else {
            hero->removeBuff(0, BuffSubId::kSpeedUp);
        }
    }
}

void DungeonBattleEntity::updateRevive(float dt) {
    // The loop runs over a copy because it erases from the waiting list as it goes.
    const std::vector<Ref<HeroEntity>> newestFirst(m_waitingToRevive.rbegin(), m_waitingToRevive.rend());
    for (HeroEntity* hero : newestFirst) {
        hero->setReviveTime(hero->getReviveTime() - dt);
        if (hero->getReviveTime() > 0) continue;
        // The wait is over, so the time is set back to its full length before the return begins.
        hero->setReviveTime(REVIVE_DUATION);
        beginRevive(hero);
        std::erase(m_waitingToRevive, hero);
    }
}

void DungeonBattleEntity::beginRevive(HeroEntity* hero) {
    MapItem* mapView = getMap()->getMapItem();
    const Vec2 position = findRevivePosition();
    mapView->add(hero->getGameItem(), position)->setVisible(false);
    mapView->addChild(Art("herospawn_d", kBlendGlow).at(position).playOnce(), Depth::kBehind);
    mapView->addChild(Art("herospawn_u", kBlendAdditive).at(position).playOnce(), Depth::kTop);

    Node* timekeeper = getBattleLayer() ? getBattleLayer() : mapView;
    // The hero leaves the waiting list before this runs, so the callback carries its own
    // reference. The guard ties the delayed call to this battle, which may be gone by then.
    const auto finish = whileAlive(this, [this, returning = Ref<HeroEntity>(hero)] { handleRevive(returning); });
    timekeeper->runAction(sequence(delay(kReviveDelay), call(finish)));
}

void DungeonBattleEntity::handleRevive(HeroEntity* hero) {
    // Reviving must come before joining the alive list: a hero still out of the game would be
    // moved to the dead list by the next sweep. Registering is needed again because clearing the
    // body removed the hero from the registry.
    hero->revive();
    EntityManager::sharedInstance()->registerEntity(hero);
    addToAliveList(hero);
    getHeroTeamEntity()->addHeroEntity(hero);
    hero->reviveEndEvent();
}

/// The team is not empty, or the battle would be lost.
Vec2 DungeonBattleEntity::findRevivePosition() const {
    const std::vector<HeroEntity*> heroes = getHeroTeamEntity()->getAllHeroEntityArray();
    Vec2 sum;
    for (const HeroEntity* hero : heroes) sum += hero->getPosition();
    const Vec2 middle = sum / static_cast<float>(heroes.size());
    // Heroes at (100, 200) and (300, 400) give (200, 300). That point may lie on blocked ground,
    // and then the first hero's own position is used.
    return getMap()->isPositionThrough(middle) ? middle : heroes.front()->getPosition();
}
