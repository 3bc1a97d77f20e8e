/*
 * Builds the scenes of dungeon battles, guided or not, and of guild boss battles. Both kinds take
 * the same path: look up the records, enter the lair with the player's team, place the monsters,
 * load the fighters' sounds, create the controller, register the sides and finish, and then build
 * the scene. The opening skills and the music come last, once the scene exists. The record checks
 * stand before the `BattlePreparation`, because constructing it resets the entity registry; a
 * missing record therefore leaves a running battle's registry alone.
 */
#include "AI/Controller/DungeonBattleEntity.h"
#include "AI/Controller/GuildBattleEntity.h"
#include "AI/Entity/MonsterEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Item/GameItem.h"
#include "AI/Skill/SkillManager.h"
#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Mode/DungeonRecords.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Dungeon/DungeonBattleScene.h"
#include "Scene/Battle/Dungeon/DungeonGuide.h"
#include "Scene/Battle/GuildBoss/GuildBattleScene.h"
#include "Scene/Battle/Preparation/BattleFiles.h"
#include "Scene/Battle/Preparation/BattlePreparation.h"
#include "Scene/Battle/Preparation/Battles.h"

namespace screens {
namespace {

// Applies to guild bosses; a dungeon monster takes its distance from its placement.
constexpr int kGuildBossWarningDistance = 300;

/// The models that bosses summon.
using Summons = std::multimap<int, int>;
// Keyed by dungeon id: dungeon 20 has two entries, so both model 86 and model 87 are loaded for
// it.
const Summons kSummonsByDungeon{{20, 86}, {20, 87}, {34, 103}};
// Keyed by the id of the boss's monster record, not by the guild dungeon or the guild boss id.
const Summons kSummonsByGuildBoss{{20062, 86}, {20062, 87}, {20104, 103}, {20107, 30}, {20107, 37},
                                  {20108, 30}, {20108, 37}, {20109, 30},  {20109, 37}, {20111, 52}};

// A key without entries gives an empty range and loads nothing. The models are noted in the
// preparation, so `loadFighterSounds` covers them as long as it runs afterwards.
void loadSummons(BattlePreparation& preparation, const Summons& summons, int key) {
    const auto [first, last] = summons.equal_range(key);
    for (auto summon = first; summon != last; ++summon) preparation.loadModel(summon->second);
}

/// Loads the screen's files, the heroes' models, the sounds of hits and of the boss and the map, and places the
/// player's team. Null without heroes or a map.
HeroTeamEntity* enterLair(BattlePreparation& preparation, const std::string& mapName, Vec2 start,
                          const std::function<void()>& preloadBossSound) {
    // These files are loaded before the checks below, so they stay loaded even when null is
    // returned.
    battleFiles::loadBoss();
    const HeroList formation = freshFormation();
    if (formation.empty()) return nullptr;
    preparation.loadModels(formation);
    AudioManager::preloadHitEffect();
    preloadBossSound();
    if (!preparation.loadMap(mapName, start)) return nullptr;
    // One point serves as the map's start, the leader's place and the centre of the view.
    HeroTeamEntity* heroes = preparation.placeHeroes(formation, TeamLayout::around(start));
    preparation.centerMapOn(start);
    return heroes;
}

/// A monster that lies in wait shows itself once it is on the screen.
MonsterEntity* placeInWait(BattlePreparation& preparation, MonsterInfo* monster, Vec2 position, MonsterTeamEntity* team,
                           const std::function<void(MonsterEntity&)>& beforeJoining = {}) {
    MonsterEntity* entity = preparation.placeMonster(monster, position, team, beforeJoining);
    // Hidden after placing, so the monster is already in its team and the registry while it cannot
    // be seen.
    entity->getGameItem()->setVisible(false);
    return entity;
}

// Fills in a copy of the monster's record from its placement. The dungeon monster id is the
// placement's id, not the record's, and must be set before placing because it selects the entity
// class. A placement with an unknown monster is skipped.
void placeDungeonMonster(BattlePreparation& preparation, const DungeonMonsterInfo* placement, MonsterTeamEntity* team) {
    MonsterInfo* monster = copyMonster(placement->getMonsterId());
    if (!monster) return;
    monster->setGroupId(placement->getGroupId());
    monster->setDungeonMonsterId(placement->getId());
    monster->setWarningDistance(placement->getWarningArea());
    monster->setIsLeader(placement->getLeaderFlag() != 0);
    monster->setIsBoss(placement->getIsBoss());

    const EntityId id = placeInWait(preparation, monster, placement->getPosition(), team)->getEntityId();
    // Group 0 stands for no group.
    if (placement->getGroupId() != 0) team->processMonsterGroup(placement->getGroupId(), id);
    team->addMonsterIdToPartrolGroup(placement, id);
    SkillManager::preloadBossSkillEffect(placement->getId());
}

MonsterTeamEntity* populateDungeon(BattlePreparation& preparation, int dungeonId, const PlayerDungeon* progress) {
    MonsterTeamEntity* team = makeMonsterTeam();
    for (const DungeonMonsterInfo* placement : masterData()->getDungeonMonsterArray(dungeonId)) {
        // Added before the check for life, so the patrol group is made known even where its
        // monster is already dead.
        team->addMonsterPartrolGroup(placement);
        // Without progress no monster counts as dead, and the whole dungeon is filled.
        if (progress && !progress->isMonsterAlive(placement->getId())) continue;
        placeDungeonMonster(preparation, placement, team);
    }
    loadSummons(preparation, kSummonsByDungeon, dungeonId);
    // Boss and patrol groups are worked out after the loop, when the living monsters have joined
    // the team.
    team->processBossGroup();
    team->processPartrolGroup();
    return team;
}

Scene* prepareDungeon(int dungeonId, const PlayerDungeon* progress, DungeonGuide* guide) {
    const DungeonInfo* dungeon = masterData()->getDungeonInfo(dungeonId);
    if (!dungeon) return nullptr;
    BattlePreparation preparation(BattleType::dungeon);
    if (guide) guide->setInGuideBattle(true);
    HeroTeamEntity* heroes = enterLair(preparation, dungeon->getMapName(), dungeon->getInitPosition(),
                                       [dungeonId] { AudioManager::preloadDungeonBossSound(dungeonId); });
    if (!heroes) return nullptr;
    MonsterTeamEntity* monsters = populateDungeon(preparation, dungeonId, progress);
    // Has to follow the placing of the monsters, or their sounds and those of the summoned models
    // would be missed.
    preparation.loadFighterSounds();

    auto* battle = DungeonBattleEntity::create(dungeonId, preparation.getMap(), heroes, monsters);
    registerSides(heroes, monsters);
    preparation.finish(battle, BattlePreparation::CastellanSkills::load);
    Scene* scene = DungeonBattleScene::scene(battle, guide);
    // Called after the scene is built, so that its display can show the buffs these skills give.
    playSetUpSkills(heroes);
    playBattleMusic(dungeon->getBackgroundMusic());
    return scene;
}

// The boss enters with the health handed in, not with that of its record. Its guild id is set to
// its record's id, so a boss with record 20061 becomes a HYZWMonsterEntity when it is placed.
MonsterTeamEntity* placeGuildBoss(BattlePreparation& preparation, MonsterInfo* boss, Vec2 position, int health) {
    boss->setIsBoss(true);
    boss->setGuildMonsterId(boss->getId());
    boss->setWarningDistance(kGuildBossWarningDistance);
    boss->setCurHealthPoint(health);

    MonsterTeamEntity* team = makeMonsterTeam();
    // Placing the boss asks for this model again, which then does nothing.
    preparation.loadModel(boss->getModelId());
    loadSummons(preparation, kSummonsByGuildBoss, boss->getId());
    // The boss battle's channel knows the boss before its team and the registry do.
    placeInWait(preparation, boss, position, team,
                [](MonsterEntity& entity) { GuildBattleManager::sharedInstance()->registerBossEntity(&entity); });
    SkillManager::preloadGuildBossSkillEffect(boss->getId());
    return team;
}

}  // namespace

Scene* processDungeonBattle(const SceneParams& params) {
    const int dungeonId = params.getInt("dungeonId");
    return prepareDungeon(dungeonId, playerData()->getPlayerDungeonById(dungeonId), nullptr);
}

Scene* processGuideDungeonBattle(DungeonGuide& guide) {
    // Null progress places the monsters whatever the player has already killed.
    return prepareDungeon(kGuideDungeonId, nullptr, &guide);
}

Scene* processGuildBattle(const SceneParams& params) {
    const GuildDungeon* lair = masterData()->getGuildDungeon(params.getInt("dungeonId"));
    const GuildBossInfo* bossInfo = lair ? masterData()->getGuildBossInfo(lair->getBossId()) : nullptr;
    MonsterInfo* boss = bossInfo ? copyMonster(bossInfo->getMonsterId()) : nullptr;
    // The lookups above pass a null along, so this one test covers a missing lair, boss or monster
    // record. A missing health also ends here, rather than being read as a number.
    if (!boss || !params.has("blood")) return nullptr;
    const int health = params.getInt("blood");

    BattlePreparation preparation(BattleType::guildBoss);
    HeroTeamEntity* heroes =
        enterLair(preparation, lair->getMapName(), {lair->getInitPositionX(), lair->getInitPositionY()},
                  [boss] { AudioManager::preloadGuildBossSound(boss->getId()); });
    if (!heroes) return nullptr;
    MonsterTeamEntity* monsters =
        placeGuildBoss(preparation, boss, {lair->getRefreshPositionX(), lair->getRefreshPositionY()}, health);
    preparation.loadFighterSounds();

    const GuildInfo* guild = playerData()->getGuildInfo();
    // A player without a guild gets guild id 0.
    auto* battle = GuildBattleEntity::create(guild ? guild->getId() : 0, lair->getTopDungeonId(), lair->getBossId(),
                                             boss->getId(), preparation.getMap(), heroes, monsters);
    battle->setInitBlood(health);
    // The manager learns of the boss during placing and of the battle here, both before the scene
    // is built.
    GuildBattleManager::sharedInstance()->registerBattleEntity(battle);
    registerSides(heroes, monsters);
    preparation.finish(battle, BattlePreparation::CastellanSkills::load);
    Scene* scene = GuildBattleScene::scene(battle);
    playSetUpSkills(heroes);
    playBattleMusic("rh01.mp3");
    return scene;
}

}  // namespace screens
