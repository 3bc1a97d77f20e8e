/*
 * Sets up sample battles and either steps them without a screen or hands them to the real one. A
 * caller takes the shared object, prepares an arena fight or a mission, and then calls `fight`, or
 * `showMission` after `prepareMission`. The map, the fighters and the battle's time are shared
 * state, so each preparation goes through `begin` before it adds anyone.
 */
#include "Workbench.h"

#include "AI/Controller/DefenceBattles.h"
#include "AI/View/MapItem.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Battle/Mission/BattleScene.h"
#include "Scene/Battle/Preparation/BattleFiles.h"

Workbench& Workbench::shared() {
    static Workbench instance;
    return instance;
}

/// Leaving makes the managers that the destructor needs, so that they outlive this object.
Workbench::Workbench() {
    m_frame = kFrameSeconds;
    leave();
}

/// A battle's screen drops all armatures when it is left.
void Workbench::begin(BattleType type, std::uint32_t seed) {
    prepareSample(type, seed);
    assets::processLoadBuff();
}

void Workbench::prepareArena(std::uint32_t seed) {
    begin(BattleType::arena, seed);
    addRandomTeam(BattleSide::player, {300, 200});
    addRandomTeam(BattleSide::opponent, {1000, 200});
    start(seed);
}

void Workbench::prepareMission(std::uint32_t seed, int monsterCount) {
    // Multiplies health on both sides, so that the number of fighters, and with it the load, stays
    // the same while the mission is measured.
    constexpr int kSturdiness = 10000;
    const MissionInfo* mission = masterData()->getMissionInfo(1);
    const Vec2 center = mission->getInitPosition();
    const std::string mapName = mission->getMapName();

    begin(BattleType::mission, seed);
    // The map has to be there before the monsters, since `freePlaceNear` asks it where they can
    // stand.
    m_map = Map::createWithData(mapName, center);
    m_screen->addChild(m_map->getMapItem());
    addRandomTeam(BattleSide::player, center - Vec2(0, 150), kSturdiness);
    for (int i = 0; i < monsterCount; ++i) {
        MonsterInfo* monster = randomMonster();
        monster->setRealHealthPoint(monster->getRealHealthPoint() * kSturdiness);
        // Current health follows the raised full health; left as it was, the monster would start
        // almost dead.
        monster->setCurHealthPoint(monster->getRealHealthPoint());
        addMonster(freePlaceNear(center), monster);
    }
    start(seed);
}

// Draws places in a square around `center` until one can be entered, so the map needs free ground
// within `kReach` of it.
Vec2 Workbench::freePlaceNear(Vec2 center) {
    constexpr int kReach = 400;
    Vec2 place;
    do {
        place = center + Vec2{pick(2 * kReach) - kReach, pick(2 * kReach) - kReach};
    } while (!m_map->isPositionThrough(place));
    return place;
}

// The fighters' heroes go into the player's data first, then a player whose castellan and
// formation name the ids 1 to 6.
void Workbench::showMission() {
    for (GameEntity* fighter : m_fighters) {
        if (HeroEntity* hero = fighter->asHero()) playerData()->setPlayerHero(hero->getPlayerHero());
    }
    playerData()->setPlayerInfo(
        fromJson<PlayerInfo>(R"({"id": 1, "castellan_hero_id": 1, "fight_formation": "[2,3,4,5,6]"})"), false);
    battleFiles::loadMission();
    m_map->getMapItem()->removeFromParent(false);
    Director::shared().replaceScene(BattleScene::scene(&battleAs<BattleEntity>()));
    // A step of zero seconds lets the director run once without using up battle time.
    Director::shared().step(0);
}

float Workbench::fight(float timeLimit) {
    run(timeLimit);
    return m_time;
}

bool Workbench::isEveryoneAlive() const {
    // Also true when there are no fighters.
    return std::ranges::all_of(m_fighters, [](const GameEntity* fighter) { return healthOf(fighter) > 0; });
}
