#pragma once

#include "AI/Controller/BattleController.h"
#include "AI/Entity/AncientEntity.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/MonsterEntity.h"
#include "AI/Grid/Map.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "support/GameFixture.h"

class MissionMonsterInfo;

/// A fighter of a test. With these values every blow hits, and takes exactly its attack.
struct Stats {
    int health = 10000;
    int attack = 100;
    /// The maximum attack is this much above `attack`.
    int attackSpread = 0;
    int defence = 0;
    int level = 1;
    int hit = 1000;
    int dodge = 0;
    int parry = 0;
    int critical = 0;
    int reach = 40;
    int attackSpeed = 1000;
    int moveSpeed = 200;
    int warningDistance = 0;
    int occupation = Occupation::warrior;
    int scale = 100;
    /// The attack effect of a ranged fighter; 0 for melee.
    int projectile = 0;
    /// A hero's, up to four.
    std::vector<int> skills;
    int hiddenSkill = 0;
};

/// Something that reached a fighter, as it arrived: before the fighter's buffs, and even if it was ignored.
struct Impact {
    enum Kind { blow, heal, buffDamage, buffHeal };

    Kind kind;
    EntityId from;
    EntityId to;
    /// `damage` is also the amount of a healing.
    Hit hit;
    /// Seconds since the battle's start.
    float time;
};

/// A screen that writes down what the battle tells it, as in "setDeath 3" or "killBoss 1 50".
class RecordingScreen : public Node, public BattleListener {
public:
    bool fighting = true;
    bool guideBattle = false;
    std::vector<std::string> events;

    /// The events of one name, without that name.
    std::vector<std::string> eventsOf(std::string_view name) const;

    bool isFighting() const override { return fighting; }
    bool isGuideBattle() const override { return guideBattle; }
    void updateBloodInfo(BattleSide, int heroId, float health) override { note("updateBloodInfo", heroId, health); }
    void onHeal(BattleSide, int heroId, float amount) override { note("onHeal", heroId, amount); }
    void showSkill(BattleSide, int heroId, const std::string& name) override { note("showSkill", heroId, name); }
    void setDeath(BattleSide, int heroId) override { note("setDeath", heroId); }
    void addBuff(BattleSide, int heroId, BuffNode* buff) override;
    void removeBuff(BattleSide, int heroId, BuffNode* buff) override;
    void addKillCount(int heroId, int count) override { note("addKillCount", heroId, count); }
    void addWaveInfo(int groups) override { note("addWaveInfo", groups); }
    void updateBuildBloodInfo(float health) override { note("updateBuildBloodInfo", health); }
    void ancientBloomCallback() override { note("ancientBloomCallback"); }
    void addBattleCount(int heroId, int damage) override { note("addBattleCount", heroId, damage); }
    void clearBattleCount() override { note("clearBattleCount"); }
    void showBossBloodBar(float health, float start, float last) override {
        note("showBossBloodBar", health, start, last);
    }
    void updateBossBloodInfo(float health) override { note("updateBossBloodInfo", health); }
    void hideBossBloodBar() override { note("hideBossBloodBar"); }
    void showCDDbm(const std::string&, int skillId, float seconds) override { note("showCDDbm", skillId, seconds); }
    void showHPDbm(const std::string&, int skillId, float upper, float lower) override {
        note("showHPDbm", skillId, upper, lower);
    }
    void killMonster(int dungeonId, int placementId) override { note("killMonster", dungeonId, placementId); }
    void killBoss(int dungeonId, int placementId) override { note("killBoss", dungeonId, placementId); }
    void updateBattleManu() override { note("updateBattleManu"); }

private:
    template <class... Values>
    void note(std::string event, const Values&... values) {
        ((event += fmt::format(" {}", values)), ...);
        events.push_back(std::move(event));
    }
};

/// A real battle without a window, on the sample content:
///
///     prepare(BattleType::dungeon);
///     HeroEntity* hero = addHero({100, 100}, {.attack = 50});
///     addBoss(50, {300, 100});
///     start();
///     run(2);
///
/// All figures are of one model: radius 20, height 100, and half a second for an attack, a skill or a death. Heroes'
/// record ids count from 1. Fighters stay valid until the next `prepare`, also after they have been cleared.
class BattleFixture : public GameFixture {
protected:
    static constexpr int kModelId = 990;
    static constexpr float kRadius = 20;
    static constexpr float kAnimationSeconds = 0.5f;
    static constexpr float kFadeSeconds = 1.2f;
    static constexpr int kCellWidth = 32;

    BattleFixture();
    ~BattleFixture() override;

    // Setting up

    /// Drops the last battle and begins another. Without a picture the map is 64 x 64 free cells.
    void prepare(BattleType type, const std::vector<std::string>& mapPicture = {});
    /// Rows from the top down: '#' is blocked, '~' is shade.
    static Grid gridOf(const std::vector<std::string>& picture);

    /// The first hero of a side is its major hero.
    HeroEntity* addHero(Vec2 position, const Stats& stats = {}, BattleSide side = BattleSide::player);
    HeroEntity* addHero(Vec2 position, PlayerHero* record, BattleSide side = BattleSide::player);
    HeroEntity* addOpponent(Vec2 position, const Stats& stats = {}) {
        return addHero(position, stats, BattleSide::opponent);
    }
    /// Monsters may also be added to a running battle.
    MonsterEntity* addMonster(Vec2 position, const Stats& stats = {}) {
        return addMonster(position, monsterRecord(stats));
    }
    MonsterEntity* addMonster(Vec2 position, MonsterInfo* record);
    /// `scriptId` is its guild monster id in a guild boss battle, and its dungeon monster id otherwise.
    MonsterEntity* addBoss(int scriptId, Vec2 position, const Stats& stats = {});
    /// Of radius 50. A mission without one gets a sturdy one near the map's origin.
    AncientEntity* addBuilding(Vec2 position, int health, int modelId = 10000);
    /// A line of the spawner's timetable, whose first group comes at `startSecond`.
    void addWaves(Vec2 origin, const Stats& stats, int count, int times = 1, int startSecond = 0, int stepSecond = 1);
    void addWaves(MissionMonsterInfo* line);

    /// Makes the teams and the mode's controller, seeds the generator and casts the heroes' set-up skills.
    void start(std::uint32_t seed = 1);
    /// Takes the heroes added since the last call as the next team of that side.
    HeroTeamEntity* formTeam(BattleSide side);

    static MonsterInfo* monsterRecord(const Stats& stats);
    PlayerHero* heroRecord(const Stats& stats);

    // Chance

    /// From now on the rolls are these, each from 0 to 1, and after them `rest` for ever. Floating labels and sparks
    /// draw numbers too. A roll for an integer takes the remainder, so only 0 has an obvious result there.
    static void scriptRolls(std::vector<double> rolls, double rest = 0.5);
    static void fixRolls(double roll) { scriptRolls({}, roll); }

    // Time

    /// One frame of animations, then one of the controller.
    BattleResult step();
    /// Stops early at a result.
    BattleResult run(float seconds);
    /// Answers whether `done` came true within the time.
    bool runUntil(const std::function<bool()>& done, float seconds = 60);
    /// Lets buffs, projectiles, skill effects and animations go on, while no fighter moves or attacks.
    void runEffects(float seconds);

    // Looking and meddling

    template <class Controller>
    Controller& battleAs() const {
        return dynamic_cast<Controller&>(*m_battle);
    }
    static float healthOf(const GameEntity* fighter) { return fighter->getBattleNumericalModel()->getCurHealthPoint(); }
    /// The amounts of one kind that have reached the fighter, in their order.
    std::vector<int> amountsOn(const GameEntity* fighter, Impact::Kind kind = Impact::blow) const;
    static void kill(GameEntity* victim, GameEntity* killer);
    /// Drops the battle with all that it holds.
    void leave();

    /// Seconds for each frame. A power of two keeps sums of frames exact.
    float m_frame = 1.0f / 32;
    float m_time = 0;
    int m_dungeonId = 1;
    Ref<Map> m_map;
    Ref<RecordingScreen> m_screen;
    Ref<MonsterTeamEntity> m_monsters;
    Ref<AncientEntity> m_building;
    Ref<BattleController> m_battle;
    /// What has reached the heroes and monsters that this fixture added.
    std::vector<Impact> m_impacts;
    std::vector<Ref<GameEntity>> m_fighters;

private:
    template <class Fighter>
    class Watched;

    void addModel() const;
    MonsterEntity* makeMonster(MonsterInfo* record, MonsterItem* view);
    BattleController* makeController();
    void admit(GameEntity* fighter);
    void stepAnimations();

    std::map<BattleSide, std::vector<HeroEntity*>> m_recruits;
    std::vector<Ref<MissionMonsterInfo>> m_timetable;
    int m_lastHeroId = 0;
};
