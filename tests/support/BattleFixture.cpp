/*
 * Builds a battle from stat blocks and a text map, runs it frame by frame, and keeps a list of
 * what reached its fighters. Setting up has a fixed order: prepare sets the battle type, map and
 * scene, the add methods gather fighters and waves, and start turns these into teams and a
 * controller. Heroes and monsters are made as Watched, which writes each hit or heal into
 * m_impacts before passing it on. The entity, projectile and skill sprite managers are shared
 * singletons, so leave empties them between battles.
 */
#include "support/BattleFixture.h"

#include "AI/Buff/BuffSystem.h"
#include "AI/Controller/DefenceBattles.h"
#include "AI/Controller/DungeonBattleEntity.h"
#include "AI/Controller/GuildBattleEntity.h"
#include "AI/Controller/StatisticsBattleEntity.h"
#include "AI/Controller/TwoTeamBattles.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Entity/MonsterCreatorEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Entity/StationaryBosses.h"
#include "AI/Item/AncientItem.h"
#include "AI/Item/FighterItems.h"
#include "AI/Projectile/AttackRemoteManager.h"
#include "AI/Skill/SkillManager.h"
#include "AI/Skill/SkillSpriteManager.h"
#include "AI/View/MapItem.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Battle/BuildingInfo.h"
#include "Model/Mode/MissionRecords.h"

namespace {

// With cells 32 units wide, the open map measures 64 * 32 = 2048 units a side.
constexpr int kOpenMapCells = 64;
constexpr int kFirstWaveMonsterId = 990000;

// One layout serves monsters, heroes and buildings. The spread is added to the minimum attack, so
// attack 100 with a spread of 20 is written as 100 to 120.
JsonValue jsonOf(const Stats& stats, int modelId) {
    JsonValue json;
    json.set("model_id", modelId).set("scale", stats.scale).set("level", stats.level);
    json.set("occupation_id", stats.occupation).set("health_point", stats.health);
    json.set("attack_point_min", stats.attack).set("attack_point_max", stats.attack + stats.attackSpread);
    json.set("defence_point", stats.defence).set("hit_rate", stats.hit).set("dodge_rate", stats.dodge);
    json.set("parry_rate", stats.parry).set("critical_rate", stats.critical);
    json.set("attack_distance", stats.reach).set("Warning_distance", stats.warningDistance);
    json.set("attack_speed", stats.attackSpeed).set("move_speed", stats.moveSpeed);
    json.set("attack_distance_type", stats.projectile != 0 ? 1 : 0).set("attack_effect", stats.projectile);
    json.set("hidden_skill_id", stats.hiddenSkill);
    // Slots count from 1: skills {7, 9} become skill_id_1 = 7 and skill_id_2 = 9, and an empty
    // list writes no slot at all.
    for (std::size_t slot = 0; slot < stats.skills.size(); ++slot)
        json.set(fmt::format("skill_id_{}", slot + 1), stats.skills[slot]);
    return json;
}

// Depends on the order of the enum: a type declared from expedition onwards counts as a battle of
// two teams, and arena is named separately.
bool isTwoTeamBattle() {
    return currentBattleType() == BattleType::arena || currentBattleType() >= BattleType::expedition;
}

// Lets a hit without a source be recorded, since null becomes kNoEntity.
EntityId idOf(const GameEntity* fighter) {
    return fighter ? fighter->getEntityId() : kNoEntity;
}

}  // namespace

std::vector<std::string> RecordingScreen::eventsOf(std::string_view name) const {
    std::vector<std::string> found;
    for (const std::string& event : events) {
        // Compares the whole first word, so a name does not match a longer one that merely begins
        // with it. An event without values has no space, and then the whole text is compared.
        if (event.substr(0, event.find(' ')) == name)
            found.push_back(event.substr(std::min(event.size(), name.size() + 1)));
    }
    return found;
}

void RecordingScreen::addBuff(BattleSide, int heroId, BuffNode* buff) {
    note("addBuff", heroId, buff->getFromSkillId(), buff->getFromSkillIdSub());
}

void RecordingScreen::removeBuff(BattleSide, int heroId, BuffNode* buff) {
    note("removeBuff", heroId, buff->getFromSkillId(), buff->getFromSkillIdSub());
}

/// A fighter that tells the fixture of all that reaches it.
template <class Fighter>
class BattleFixture::Watched : public Fighter {
public:
    // Record and view types are left open so that the same wrapper fits hero, monster and special
    // monster constructors.
    template <class Record, class View>
    Watched(BattleFixture& fixture, Record* record, View* view) : Fighter(record, view), m_fixture(fixture) {}

    void onAttack(Hit hit, GameEntity* attacker) override {
        // Noted before the base class acts, so anything the blow sets off in turn stands later in
        // m_impacts.
        note(Impact::blow, idOf(attacker), hit);
        Fighter::onAttack(hit, attacker);
    }
    void onHeal(int amount, GameEntity* healer, bool critical) override {
        note(Impact::heal, idOf(healer), {amount, critical});
        Fighter::onHeal(amount, healer, critical);
    }
    void onBuffDamage(int amount, EntityId sourceId) override {
        note(Impact::buffDamage, sourceId, {amount});
        Fighter::onBuffDamage(amount, sourceId);
    }
    void onBuffRecover(int amount, EntityId sourceId) override {
        note(Impact::buffHeal, sourceId, {amount});
        Fighter::onBuffRecover(amount, sourceId);
    }

private:
    void note(Impact::Kind kind, EntityId from, Hit hit) {
        // Stores ids and not pointers, so an entry refers to its fighters without keeping them
        // alive.
        m_fixture.m_impacts.push_back({kind, from, this->getEntityId(), hit, m_fixture.m_time});
    }

    BattleFixture& m_fixture;
};

BattleFixture::BattleFixture() {
    addModel();
    assets::processLoadBuff();
    assets::loadArmature("effect/speedup/fx_speedup.ExportJson");
}

BattleFixture::~BattleFixture() {
    // Scripted rolls are dropped after the battle. Their source is static, so it would otherwise
    // go on into the next test.
    leave();
    Random::setSource({});
}

/// Its frames have no pictures, since nothing is drawn.
void BattleFixture::addModel() const {
    constexpr int kFrames = 5;
    addRow("mst_model_info", {{"id", kModelId},
                              {"die_action_id", 10},
                              {"die_action_unit", 100},
                              {"attack_action_ids", "[13,100]"},
                              {"skill_action_ids", "[51,100]"},
                              {"mid_point_y", 50},
                              {"model_radius", static_cast<int>(kRadius)},
                              {"model_height", 100}});
    JsonValue table = JsonValue::array();
    // Includes the death, attack and skill actions named in the row above (10, 13 and 51). An
    // action added there needs its frames here too.
    for (const int action : {1, 10, 12, 13, 51}) {
        for (const int facing : {1, 3}) {
            // The action is padded to two digits: model 990, action 1, facing 3 gives "990013",
            // and its frame 2 is "9900130002.png".
            const std::string series = fmt::format("{}{:02}{}", kModelId, action, facing);
            table.append(JsonValue().set("id", std::string_view(series)).set("frame_count", kFrames));
            for (int frame = 0; frame < kFrames; ++frame) {
                const std::string name = fmt::format("{}{:04}.png", series, frame);
                SpriteFrameCache::add(make<SpriteFrame>(name, nullptr, Rect(), Vec2(), Size()));
            }
        }
    }
    writeResource(fmt::format("image/model/action_info/{}.json", kModelId), table.toString());
}

void BattleFixture::prepare(BattleType type, const std::vector<std::string>& mapPicture) {
    leave();
    // Set before any fighter is added, because addHero, addBoss and makeController choose by the
    // battle type.
    playerData()->setBattleType(type);
    const Grid grid =
        gridOf(mapPicture.empty() ? std::vector(kOpenMapCells, std::string(kOpenMapCells, '.')) : mapPicture);
    const Size size = Size(grid.getColCount(), grid.getRowCount()) * kCellWidth;
    m_map = make<Map>("test", MapFile{grid, size}, make<MapItem>("test", 0, 0));
    m_monsters = MonsterTeamEntity::createWithData();

    Scene* scene = Scene::create();
    m_screen = scene->add(make<RecordingScreen>());
    m_screen->addChild(m_map->getMapItem());
    Director::shared().replaceScene(scene);
    // A step of no length lets the director run once with the new scene while m_time stays at 0.
    Director::shared().step(0);
}

// The shared managers are emptied first, while m_fighters still keeps the fighters alive. m_frame,
// m_dungeonId and scripted rolls are not reset, so they carry over to the next battle.
void BattleFixture::leave() {
    EntityManager::sharedInstance()->reset();
    AttackRemoteNodeManager::sharedInstance()->clear();
    SkillSpriteManager::sharedInstance()->clear();
    m_battle.reset();
    m_building.reset();
    m_monsters.reset();
    m_screen.reset();
    m_map.reset();
    m_fighters.clear();
    m_recruits.clear();
    m_timetable.clear();
    m_impacts.clear();
    m_lastHeroId = 0;
    m_time = 0;
    Director::shared().end();
}

// Cells are stored column by column, each from the bottom row up, so the cell at (x, y) has index
// x * rows + y. The picture {"#.", ".~"} becomes through, block, shade, through. It needs at least
// one row, and a row shorter than the first makes at() throw.
Grid BattleFixture::gridOf(const std::vector<std::string>& picture) {
    const int columns = static_cast<int>(picture.front().size());
    std::vector<std::uint8_t> cells;
    for (int x = 0; x < columns; ++x) {
        for (auto row = picture.rbegin(); row != picture.rend(); ++row) {
            const char cell = row->at(x);
            cells.push_back(cell == '#' ? MAP_CELL_BLOCK : cell == '~' ? MAP_CELL_SHADE : MAP_CELL_THROUGH);
        }
    }
    return {kCellWidth, columns, static_cast<int>(picture.size()), std::move(cells)};
}

MonsterInfo* BattleFixture::monsterRecord(const Stats& stats) {
    return MonsterInfo::create(jsonOf(stats, kModelId));
}

PlayerHero* BattleFixture::heroRecord(const Stats& stats) {
    return PlayerHero::create(jsonOf(stats, kModelId).set("id", ++m_lastHeroId));
}

HeroEntity* BattleFixture::addHero(Vec2 position, const Stats& stats, BattleSide side) {
    return addHero(position, heroRecord(stats), side);
}

HeroEntity* BattleFixture::addHero(Vec2 position, PlayerHero* record, BattleSide side) {
    for (const SkillInfo* skill : record->getSkillArray()) SkillManager::preloadSkillEffect(skill->getId());
    SkillManager::preloadSkillEffect(record->getHiddenSkillId());

    HeroItem* view = m_map->getMapItem()->add(HeroItem::createFor(*record), position);
    view->setVisible(true);
    HeroEntity* hero = make<Watched<HeroEntity>>(*this, record, view);
    // Taken before the hero joins the list, so the first of a side gets 0. formTeam empties the
    // list, and the next team counts from 0 again.
    hero->setIndex(static_cast<int>(m_recruits[side].size()));
    // In other battle types the hero keeps the side it was made with; the argument then only
    // selects the recruit list.
    if (isTwoTeamBattle()) hero->setSide(side);
    m_recruits[side].push_back(hero);
    admit(hero);
    return hero;
}

MonsterEntity* BattleFixture::addMonster(Vec2 position, MonsterInfo* record) {
    MonsterEntity* monster = makeMonster(record, MonsterItem::createFor(*record, position));
    admit(monster);
    // A running controller takes in the monster itself. Before start, the view is put on the map
    // here and the monster waits in m_monsters, which makeController hands over. The cast throws
    // if the running controller is not a BaseBattleEntity.
    if (m_battle) {
        battleAs<BaseBattleEntity>().addMonsterEntity(monster);
    } else {
        m_map->getMapItem()->addChild(monster->getGameItem());
        m_monsters->addMonsterEntity(monster);
    }
    if (record->getGroupId() != 0) m_monsters->processMonsterGroup(record->getGroupId(), monster->getEntityId());
    return monster;
}

// The ids on the record pick the class, so they must be set before addMonster. In a dungeon,
// addBoss(2223) gives a HYZWMonsterEntity; in a guild boss battle the same number goes into the
// guild id and gives a plain monster.
MonsterEntity* BattleFixture::makeMonster(MonsterInfo* record, MonsterItem* view) {
    if (record->getDungeonMonsterId() == 1267) return make<Watched<HKMonsterEntity>>(*this, record, view);
    if (record->getDungeonMonsterId() == 2223 || record->getGuildMonsterId() == 20061)
        return make<Watched<HYZWMonsterEntity>>(*this, record, view);
    return make<Watched<MonsterEntity>>(*this, record, view);
}

MonsterEntity* BattleFixture::addBoss(int scriptId, Vec2 position, const Stats& stats) {
    MonsterInfo* record = monsterRecord(stats);
    record->setIsBoss(true);
    if (currentBattleType() == BattleType::guildBoss) {
        record->setGuildMonsterId(scriptId);
        SkillManager::preloadGuildBossSkillEffect(scriptId);
    } else {
        record->setDungeonMonsterId(scriptId);
        SkillManager::preloadBossSkillEffect(scriptId);
    }
    return addMonster(position, record);
}

// The building is not Watched, so hits on it leave no entry in m_impacts. A second call replaces
// the one that makeController will use, while the first stays in m_fighters.
AncientEntity* BattleFixture::addBuilding(Vec2 position, int health, int modelId) {
    auto* model = BuildingModelInfo::create(JsonValue().set("id", modelId).set("model_radius", 50));
    AncientItem* view = m_map->getMapItem()->add(AncientItem::createWithData(model), position);
    m_building = AncientEntity::createWithData(BuildingInfo::create(jsonOf({.health = health}, modelId)), view);
    admit(m_building);
    return m_building;
}

void BattleFixture::addWaves(Vec2 origin, const Stats& stats, int count, int times, int startSecond, int stepSecond) {
    MonsterInfo* monster = monsterRecord(stats);
    // The size of the timetable gives each line its own monster: the first gets 990000, the next
    // 990001.
    monster->setId(kFirstWaveMonsterId + static_cast<int>(m_timetable.size()));
    // The timetable line names its monster only by id, so the record has to be in the master data.
    masterData()->setMonsterInfo(monster);

    addWaves(MissionMonsterInfo::create(DbRow{{"monster_id", monster->getId()},
                                              {"position_x", int(origin.x)},
                                              {"position_y", int(origin.y)},
                                              {"refresh_count", count},
                                              {"refresh_times", times},
                                              {"refresh_start_second", startSecond},
                                              {"refresh_step_second", stepSecond}}));
}

// Only tutorial and mission battles read the timetable, and they do so in start, so a line added
// later has no effect on that battle.
void BattleFixture::addWaves(MissionMonsterInfo* line) {
    m_timetable.emplace_back(line);
}

void BattleFixture::admit(GameEntity* fighter) {
    fighter->setMap(m_map);
    // This reference keeps the fighter valid for the test after the battle has let go of it.
    m_fighters.emplace_back(fighter);
    EntityManager::sharedInstance()->registerEntity(fighter);
}

HeroTeamEntity* BattleFixture::formTeam(BattleSide side) {
    // Taking the list leaves it empty, so heroes added later form a new team. Of heroes A, B and
    // C, A is passed as the major hero and B and C as the others; with none, the major hero is
    // null.
    const std::vector<HeroEntity*> heroes = std::exchange(m_recruits[side], {});
    if (heroes.empty()) return HeroTeamEntity::createWithData(nullptr, {});
    return HeroTeamEntity::createWithData(heroes.front(), {heroes.begin() + 1, heroes.end()});
}

BattleController* BattleFixture::makeController() {
    HeroTeamEntity* heroes = formTeam(BattleSide::player);
    // Building and spawner are functions so that they are made only in the modes that use them.
    // Otherwise a dungeon would also get a default building registered among its fighters.
    const auto building = [this] { return m_building ? m_building.get() : addBuilding({100, 100}, 1000000); };
    const auto spawner = [this] {
        return make<MonsterCreatorEntity>(std::vector<MissionMonsterInfo*>(m_timetable.begin(), m_timetable.end()));
    };
    switch (currentBattleType()) {
    case BattleType::tutorial: return GuideBattleEntity::create(m_map, building(), heroes, m_monsters, spawner(), {});
    case BattleType::mission: return BattleEntity::createWithData(1, m_map, building(), heroes, m_monsters, spawner());
    case BattleType::dungeon: return DungeonBattleEntity::create(m_dungeonId, m_map, heroes, m_monsters);
    case BattleType::statistics: return StatisticsBattleEntity::create(m_map, heroes, m_monsters);
    case BattleType::guildBoss: return GuildBattleEntity::create(1, 1, 1, 0, m_map, heroes, m_monsters);
    case BattleType::teamCampaign:
        return TeamCompaignBattleEntity::create(m_map, heroes, formTeam(BattleSide::opponent));
    default: return TwoTeamBattleEntity::create(m_map, heroes, formTeam(BattleSide::opponent));
    }
}

void BattleFixture::start(std::uint32_t seed) {
    m_battle = makeController();
    m_battle->setBattleLayer(m_screen.get());
    // Seeded after the controller is made, so that numbers drawn while making it do not shift the
    // battle's sequence. The set-up skills come later and draw from the seeded one.
    Random::seed(seed);
    for (GameEntity* fighter : m_fighters) {
        if (HeroEntity* hero = fighter->asHero()) hero->playSetUpSkills();
    }
}

void BattleFixture::scriptRolls(std::vector<double> rolls, double rest) {
    // The position is kept inside the function and moves on with each draw. With rolls {0.1, 0.9}
    // and a rest of 0.5, the third draw and those after it give half of kMax, cut to an integer.
    Random::setSource([rolls = std::move(rolls), rest, next = std::size_t{0}]() mutable {
        const double roll = next < rolls.size() ? rolls[next++] : rest;
        return static_cast<int>(roll * Random::kMax);
    });
}

void BattleFixture::stepAnimations() {
    // The clock moves first, so an impact carries the time at the end of its frame: 0.03125 in the
    // first frame at the default length.
    m_time += m_frame;
    Director::shared().step(m_frame);
}

BattleResult BattleFixture::step() {
    stepAnimations();
    return m_battle->updateGame(m_frame);
}

BattleResult BattleFixture::run(float seconds) {
    BattleResult result = BattleResult::running;
    // Time is rounded to whole frames: 2 seconds make 64 frames of 1/32, while 0.01 seconds make
    // none and the answer is still running.
    for (long frames = std::lround(seconds / m_frame); frames > 0 && result == BattleResult::running; --frames)
        result = step();
    return result;
}

bool BattleFixture::runUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame and once more after the last, so it may hold
    // without any step. A battle result does not end this loop.
    for (long frames = std::lround(seconds / m_frame); frames > 0 && !done(); --frames) step();
    return done();
}

void BattleFixture::runEffects(float seconds) {
    for (long frames = std::lround(seconds / m_frame); frames > 0; --frames) {
        stepAnimations();
        // Goes over a copy, so the loop stays valid if an update adds a fighter. Fighters already
        // cleared from the battle are still in the list and are updated too.
        for (GameEntity* fighter : std::vector(m_fighters)) fighter->getBuffSystem()->update(m_frame);
        AttackRemoteNodeManager::sharedInstance()->doUpdateAction(m_frame);
        SkillSpriteManager::sharedInstance()->doUpdateAction(m_frame);
    }
}

std::vector<int> BattleFixture::amountsOn(const GameEntity* fighter, Impact::Kind kind) const {
    std::vector<int> amounts;
    for (const Impact& impact : m_impacts) {
        if (impact.to == fighter->getEntityId() && impact.kind == kind) amounts.push_back(impact.hit.damage);
    }
    return amounts;
}

void BattleFixture::kill(GameEntity* victim, GameEntity* killer) {
    constexpr int kOverwhelming = 100000000;
    // Goes through the ordinary attack path, so for a watched victim the blow also shows up in
    // amountsOn.
    victim->onAttack({.damage = kOverwhelming}, killer);
}
