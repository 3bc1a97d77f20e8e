/*
 * Gives the battle modes their common building steps: loading a map and models, placing heroes and
 * monsters, and registering and finishing the battle. A preparation needs its map before anything
 * is placed or centred, since those steps use it without a check. Along the way it notes the
 * models loaded and the heroes placed; the later sound and skill steps read these notes, so they
 * cover just what came before them. The free functions that follow the class keep no state of
 * their own.
 */
#include "Scene/Battle/Preparation/BattlePreparation.h"

#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Entity/StationaryBosses.h"
#include "AI/Grid/Map.h"
#include "AI/Item/FighterItems.h"
#include "AI/Skill/SkillManager.h"
#include "AI/View/MapItem.h"
#include "Manager/AudioManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Resources/AtlasManager.h"
#include "Manager/Resources/ResourceManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/AnimationInfo.h"
#include "Model/Battle/ModelInfo.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Battle/SkillInfo.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Hero/PlayerHero.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Field/BattleBaseLayer.h"

namespace {

// Heroes are added to the map with this z order; monsters are added without one.
constexpr int kHeroZ = 2;

// The bosses that never walk.
constexpr int kDungeonHK = 1267;
constexpr int kDungeonHYZW = 2223;
constexpr int kGuildHYZW = 20061;

template <class Entity>
Entity* registered(Entity* entity) {
    EntityManager::sharedInstance()->registerEntity(entity);
    return entity;
}

// Picks the entity class from the ids written on the record, so these must be set before the
// monster is placed. A dungeon id of 1267 gives an HKMonsterEntity; 2223 as dungeon id or 20061 as
// guild id gives a HYZWMonsterEntity; other records give a plain MonsterEntity.
MonsterEntity* makeMonsterEntity(MonsterInfo* monster, MonsterItem* view) {
    if (monster->getDungeonMonsterId() == kDungeonHK) return HKMonsterEntity::createWithData(monster, view);
    if (monster->getDungeonMonsterId() == kDungeonHYZW || monster->getGuildMonsterId() == kGuildHYZW) {
        return HYZWMonsterEntity::createWithData(monster, view);
    }
    return MonsterEntity::createWithData(monster, view);
}

}  // namespace

TeamLayout TeamLayout::around(Vec2 leader) {
    return {leader, {{{0, 80}, {-95, 30}, {95, 30}, {-60, -80}, {60, -80}}}};
}

// The wedge is written for the right-hand team, and the negative factor turns it around the leader
// for the player's. Its first offset, (100, -13.2), puts a player's hero at (819 - 120, 595 +
// 15.84) = (699, 610.84) and an opponent at (1286 + 120, 880 - 15.84) = (1406, 864.16). A side
// other than the player's gets the right-hand layout.
TeamLayout TeamLayout::inArena(BattleSide side) {
    constexpr std::array<Vec2, kMaxHeroes - 1> kWedge{
        {{100, -13.2f}, {61, 80.2f}, {200, -26.4f}, {122, 160.4f}, {160, 66}}};
    constexpr float kSpread = 1.2f;
    const bool left = side == BattleSide::player;

    TeamLayout layout{left ? Vec2(819, 595) : Vec2(1286, 880), kWedge,
                      left ? MoveDirection::upRight : MoveDirection::downLeft, side};
    for (Vec2& offset : layout.offsets) offset = offset * (left ? -kSpread : kSpread);
    return layout;
}

// Must run before anything of the new battle is registered, since the reset would drop it.
BattlePreparation::BattlePreparation(BattleType type, Sheets sheets) : m_sheets(sheets) {
    playerData()->setBattleType(type);
    EntityManager::sharedInstance()->reset();
}

// A failed load leaves the map null, even if one was held before.
bool BattlePreparation::loadMap(const std::string& name, Vec2 start) {
    m_map = Map::createWithData(name, start);
    return m_map != nullptr;
}

// With a window centre of (480, 320) and the point (819, 595), the map item moves to (-339, -275).
void BattlePreparation::centerMapOn(Vec2 point) const {
    m_map->getMapItem()->setPosition(windowCenter() - point);
    m_map->updateTile(false);
}

void BattlePreparation::loadModel(int modelId) {
    // The insert fails for a model already noted, so repeated calls load it once per preparation.
    if (!m_models.insert(modelId).second) return;
    // Compact loading ends here, so its sheets are not noted for release.
    if (m_sheets == Sheets::compact) return assets::loadModelSpriteFrames(modelId);

    const auto atlases = AtlasManager::getAtlasPathArray(masterData()->getModelInfo(modelId));
    logInfo("preload hero model {}, count {}", modelId, atlases.size());
    AtlasManager::load(atlases);
    if (m_sheets != Sheets::releasable) return;
    for (const AtlasPathInfo* atlas : atlases) ResourceManager::sharedInstance()->addPlist(atlas->getPlistPath());
}

void BattlePreparation::loadModels(const HeroList& heroes) {
    for (const PlayerHero* hero : heroes) loadModel(hero->getModelId());
}

void BattlePreparation::loadSkillEffects() const {
    for (const PlayerHero* hero : m_placed) {
        std::vector<Ref<SkillInfo>> skills = hero->getSkillArray();
        // The hidden skill goes into a local copy, which leaves the hero's own list as it is.
        if (hero->getHiddenSkill()) skills.emplace_back(hero->getHiddenSkill());
        for (const SkillInfo* skill : skills) {
            SkillManager::preloadSkillEffect(skill->getId());
            if (m_sheets == Sheets::releasable) ResourceManager::sharedInstance()->addSkillId(skill->getId());
        }
    }
}

void BattlePreparation::PlacedHeroes::registerAll() const {
    if (leader) registered(leader);
    for (HeroEntity* other : others) registered(other);
}

HeroTeamEntity* BattlePreparation::placeHeroes(HeroList heroes, const TeamLayout& layout) {
    const PlacedHeroes placed = placeHeroEntities(std::move(heroes), layout);
    return HeroTeamEntity::createWithData(placed.leader, placed.others);
}

BattlePreparation::PlacedHeroes BattlePreparation::placeHeroEntities(HeroList heroes, const TeamLayout& layout) {
    // The cut comes before the leader is chosen, so a seventh hero is dropped even if it ranks
    // highest.
    heroes.resize(std::min(heroes.size(), TeamLayout::kMaxHeroes));
    const PlayerHero* highest = leaderOf(heroes);
    PlacedHeroes placed;

    for (int index = 0; index < std::ssize(heroes); ++index) {
        PlayerHero* hero = heroes[index];
        // The first match leads, so a hero listed twice stands the second time among the others.
        // With A, B, C and B ranking highest, B takes the leader's spot, A offset 0 and C offset
        // 1, while their indexes stay 0, 1 and 2 by list position.
        const bool leads = hero == highest && !placed.leader;
        loadModel(hero->getModelId());
        m_placed.push_back(hero);

        HeroItem* view = HeroItem::createFor(*hero);
        if (layout.facing) view->setDirection(*layout.facing);
        m_map->getMapItem()->add(view, layout.leader + (leads ? Vec2() : layout.offsets[placed.others.size()]), kHeroZ);

        HeroEntity* entity = HeroEntity::createWithData(hero, view);
        entity->setIndex(index);
        entity->setMap(m_map);
        entity->setSide(layout.side);
        if (leads) {
            placed.leader = entity;
        } else {
            placed.others.push_back(entity);
        }
    }
    return placed;
}

MonsterEntity* BattlePreparation::placeMonster(MonsterInfo* monster, Vec2 position, MonsterTeamEntity* team,
                                               const std::function<void(MonsterEntity&)>& beforeJoining) {
    loadModel(monster->getModelId());
    MonsterItem* view = m_map->getMapItem()->add(MonsterItem::createFor(*monster, position));
    MonsterEntity* entity = makeMonsterEntity(monster, view);
    entity->setMap(m_map);
    if (beforeJoining) beforeJoining(*entity);
    team->addMonsterEntity(entity);
    return registered(entity);
}

void BattlePreparation::loadFighterSounds() const {
    // Summoned models count too if they were loaded through `loadModel`, so this belongs after the
    // last of them.
    for (const int modelId : m_models) {
        const ModelInfo* model = masterData()->getModelInfo(modelId);
        if (!model) continue;
        for (const auto* sounds :
             {&model->getAttackSoundArray(), &model->getOnAttackSoundArray(), &model->getDieSoundArray()}) {
            for (const std::string& sound : *sounds) AudioManager::preloadBattleEffect(sound);
        }
    }
}

void BattlePreparation::finish(BaseEntity* controller, CastellanSkills castellan) const {
    registered(controller);
    assets::loadArmature("effect/dianji/selectUI.ExportJson");
    loadSkillEffects();
    if (castellan == CastellanSkills::load) loadCastellanSkills();
    assets::processLoadBuff();
}

HeroList refreshed(HeroList heroes) {
    // The list is a copy but its pointers are not, so the caller's heroes themselves change.
    for (PlayerHero* hero : heroes) hero->updateEnhanced();
    return heroes;
}

HeroList freshFormation() {
    return refreshed(playerData()->getPlayerHeroBattleArray());
}

void scaleHealth(PlayerHero& hero, float factor) {
    hero.setRealHealthPoint(hero.getRealHealthPoint() * factor);
    // Current health follows the new maximum, whatever it was: 1000 real and 400 current with a
    // factor of 1.5 become 1500 and 1500.
    hero.setCurHealthPoint(hero.getRealHealthPoint());
}

MonsterTeamEntity* makeMonsterTeam() {
    return MonsterTeamEntity::createWithData();
}

void registerSides(HeroTeamEntity* heroes, MonsterTeamEntity* monsters, BaseEntity* building) {
    if (HeroEntity* leader = heroes->getMajorHeroEntity()) registered(leader);
    for (HeroEntity* other : heroes->getMinorHeroEntityArray()) registered(other);
    registered(heroes);
    registered(monsters);
    if (building) registered(building);
}

// The copy lets a placement write its own ids, flags and health without touching the shared
// record. Callers must check for null.
MonsterInfo* copyMonster(int monsterId) {
    const MonsterInfo* original = masterData()->getMonsterInfo(monsterId);
    if (!original) logError("no monster {}", monsterId);
    return original ? MonsterInfo::create(*original) : nullptr;
}

void playSetUpSkills(HeroTeamEntity* team) {
    for (HeroEntity* hero : team->getAllHeroEntityArray()) hero->playSetUpSkills();
}

void loadCastellanSkills() {
    const PlayerManorSkill* equipped = playerData()->getPlayerManorSkill();
    if (!equipped) return;
    // Slots count from 1, so the last one is `kSlots` itself.
    for (int slot = 1; slot <= PlayerManorSkill::kSlots; ++slot)
        SkillManager::preloadCastellanSkillEffect(equipped->getSkillId(slot));
}

void playBattleMusic(const std::string& name) {
    // Without a name, the music that is playing goes on.
    if (name.empty()) return;
    AudioManager::preloadBackgroundMusic(name);
    AudioManager::playBackgroundMusic(name);
}
