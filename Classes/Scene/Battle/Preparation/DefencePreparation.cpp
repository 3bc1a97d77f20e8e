/*
 * Builds the scene of a defence mission, either one named by the scene parameters or the
 * tutorial's. Both entry points load their battle files, then let `prepareField` gather map,
 * building, heroes, monsters and spawner into a `MissionField`, and return null if it yields none.
 * The controller is created from those finished pieces, so it comes after them, and
 * `registerField` hands it over once the two sides are registered. `open` reads the same field to
 * set up skills, sounds and music.
 */
#include "AI/Controller/DefenceBattles.h"
#include "AI/Effect/Placement.h"
#include "AI/Entity/AncientEntity.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/MonsterCreatorEntity.h"
#include "AI/Grid/Map.h"
#include "AI/Item/AncientItem.h"
#include "AI/View/MapItem.h"
#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/BuildingInfo.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Mode/MissionRecords.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Mission/BattleScene.h"
#include "Scene/Battle/Preparation/BattleFiles.h"
#include "Scene/Battle/Preparation/BattlePreparation.h"
#include "Scene/Battle/Preparation/Battles.h"

namespace screens {
namespace {

constexpr float kBuildingScale = 2;

/// All that the controller of a mission is made of.
struct MissionField {
    const MissionInfo* mission;
    Map* map;
    AncientEntity* building;
    HeroTeamEntity* heroes;
    MonsterTeamEntity* monsters;
    MonsterCreatorEntity* spawner;
};

// Follows the mission to its site, the site to its building and the building to its model. A gap
// at any step passes null down the chain, so the single test of `model` covers all three lookups,
// and `site` and `building` can be dereferenced below it.
AncientEntity* placeBuilding(int missionId, Map& map) {
    const MissionBuildingInfo* site = masterData()->getMissionBuildingInfo(missionId);
    const BuildingInfo* building = site ? masterData()->getBuildingInfo(site->getBuildingId()) : nullptr;
    const BuildingModelInfo* model = building ? masterData()->getBuildingModelInfo(building->getModelId()) : nullptr;
    if (!model) return nullptr;

    AncientItem* view = AncientItem::createWithData(BuildingModelInfo::create(*model));
    view->loadArmatures();
    view->setScale(kBuildingScale);
    map.getMapItem()->add(view, {site->getPositionX(), site->getPositionY()}, Depth::kBehind);
    return AncientEntity::createWithData(BuildingInfo::create(*building), view);
}

// Gives no field when the mission, the formation, the map or the building is missing. The first
// two are checked before any model is loaded.
std::optional<MissionField> prepareField(BattlePreparation& preparation, int missionId) {
    const MissionInfo* mission = masterData()->getMissionInfo(missionId);
    const HeroList formation = freshFormation();
    if (!mission || formation.empty()) return std::nullopt;
    preparation.loadModels(formation);
    for (const MissionMonsterInfo* wave : masterData()->getMissionMonsterArray(missionId)) {
        // A wave whose monster has no record is passed over: its model is not loaded, and the
        // preparation goes on.
        if (const MonsterInfo* monster = masterData()->getMonsterInfo(wave->getMonsterId()))
            preparation.loadModel(monster->getModelId());
    }
    preparation.loadFighterSounds();

    const Vec2 start = mission->getInitPosition();
    // The map has to be loaded before the next step, because `placeBuilding` dereferences it and
    // hangs the building's view on its item.
    if (!preparation.loadMap(mission->getMapName(), start)) return std::nullopt;
    AncientEntity* building = placeBuilding(missionId, *preparation.getMap());
    if (!building) return std::nullopt;
    // Heroes come after the building check, so a mission without a building returns before a team
    // is placed.
    HeroTeamEntity* heroes = preparation.placeHeroes(formation, TeamLayout::around(start));
    preparation.centerMapOn(start);
    return MissionField{mission, preparation.getMap(), building,
                        heroes,  makeMonsterTeam(),    MonsterCreatorEntity::createWithData(missionId)};
}

/// Everything but the spawner, with the controller last.
void registerField(const BattlePreparation& preparation, const MissionField& field, BaseEntity* controller) {
    registerSides(field.heroes, field.monsters, field.building);
    preparation.finish(controller, BattlePreparation::CastellanSkills::load);
}

void open(const MissionField& field) {
    playSetUpSkills(field.heroes);
    AudioManager::preloadHitEffect();
    AudioManager::preloadBattleEffect("explode");
    for (const int call : {1, 2}) AudioManager::preloadBattleEffect(HeroIntro::voiceName(call));
    playBattleMusic(field.mission->getBackgroundMusic());
}

}  // namespace

Scene* processBattle(const SceneParams& params) {
    battleFiles::preloadHitSound();
    // One preparation serves the whole function: `prepareField` loads into it, and `registerField`
    // finishes it with the controller.
    BattlePreparation preparation(BattleType::mission);
    battleFiles::loadMission();
    const int missionId = params.getInt("missionId");
    const auto field = prepareField(preparation, missionId);
    if (!field) return nullptr;

    auto* battle = BattleEntity::createWithData(missionId, field->map, field->building, field->heroes, field->monsters,
                                                field->spawner);
    registerField(preparation, *field, battle);
    Scene* scene = BattleScene::scene(battle);
    open(*field);
    return scene;
}

// Differs from `processBattle` in three ways: the mission is fixed, the controller also receives
// the player's battle heroes, and the caller supplies the function that wraps the controller in a
// scene. That function runs last, after `open`.
Scene* processGuide(const SceneOf<GuideBattleEntity>& sceneOf) {
    battleFiles::preloadHitSound();
    BattlePreparation preparation(BattleType::tutorial);
    battleFiles::loadTutorial();
    const auto field = prepareField(preparation, GUIDE_MISSION_ID);
    if (!field) return nullptr;

    auto* battle = GuideBattleEntity::create(field->map, field->building, field->heroes, field->monsters,
                                             field->spawner, playerData()->getPlayerHeroBattleArray());
    registerField(preparation, *field, battle);
    open(*field);
    return sceneOf(battle);
}

}  // namespace screens
