// Seeded battles of every mode on the sample maps, between heroes with skills of every kind and under a restless
// player. An ordinary run plays the first 40; with QUILLMARSH_SOAK=1 it plays all 2,000.

#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Controller/TwoTeamBattles.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Skill/SkillManager.h"
#include "AI/View/MapItem.h"
#include "BattleWatch.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Mode/MissionRecords.h"
#include "support/SampleBattles.h"

using namespace testing;

namespace {

/// The battles are dealt out among so many tests, which can run side by side.
constexpr int kShares = 40;

int battleCount() {
    const char* soak = std::getenv("QUILLMARSH_SOAK");
    return soak && soak == std::string_view("1") ? 2000 : kShares;
}

/// A battle's number chooses its mode and its place. The length of this list shares no factor with the number of
/// missions, dungeons or lairs, so that each of them has its turn.
constexpr BattleType kModes[] = {BattleType::tutorial,      BattleType::mission,      BattleType::dungeon,
                                 BattleType::arena,         BattleType::statistics,   BattleType::guildBoss,
                                 BattleType::dungeon,       BattleType::expedition,   BattleType::guildLeague,
                                 BattleType::guildCampaign, BattleType::teamCampaign, BattleType::guildBoss,
                                 BattleType::dungeon};

/// Those of the first two chapters; the third's monsters have to be downloaded.
constexpr int kMissionCount = 12;
constexpr int kLairCount = 27;
constexpr int kSkillKinds = 157;
constexpr int kSkillLevels = 12;
constexpr int kLeapSkillId = 5001;
constexpr int kCastellanSkillIds[] = {101, 111, 201, 301, 401};
constexpr float kFrameSeconds[] = {1.0f / 33, 1.0f / 20, 1.0f / 8};

constexpr float kRoundSeconds = 90;
/// Past the latest enrage, and long enough for a hero to come back twice.
constexpr float kMonsterFightSeconds = 170;
/// Two teams that have not touched each other for so long never will.
constexpr float kLongestLull = 20;
/// A whirl that the battle's end has taken off its caster runs out unseen.
constexpr float kWhirlSeconds = 5;
constexpr int kSecondsToSettle = 10;

class BattleSoak : public SampleBattles, public WithParamInterface<int> {
protected:
    BattleSoak() {
        assets::loadCommonSheets();
        for (const int skillId : kCastellanSkillIds) SkillManager::preloadCastellanSkillEffect(skillId);
        for (const char* art : {"dianji/selectUI", "common/arrow/zhandoudianjibiaoji", "common/hero_appear/herospawn_u",
                                "common/hero_appear/herospawn_d"})
            assets::loadArmature(fmt::format("effect/{}.ExportJson", art));
    }

    void play(int number) {
        reseed(number);
        m_watch = {};
        m_frame = kFrameSeconds[pick(std::size(kFrameSeconds))];
        setUp(kModes[number % std::size(kModes)], number);
        enrolFighters();
        start(number);

        const BattleResult result = isDuel() ? fightRounds() : fight(kMonsterFightSeconds);
        std::cout << fmt::format("battle {}: mode {}, result {}, {:.0f} s\n", number,
                                 static_cast<int>(currentBattleType()), static_cast<int>(result), m_time);
        if (m_building && result == BattleResult::lost) expectDefeatScreen();
        expectFieldToSettle();
        EXPECT_THAT(m_missing, IsEmpty());
        leave();
        m_watch.expectAllFreed();
    }

private:
    bool isDuel() const { return dynamic_cast<TwoTeamBattleEntity*>(m_battle.get()); }

    // Setting up

    void setUp(BattleType mode, int number) {
        switch (mode) {
        case BattleType::tutorial:
        case BattleType::mission: return setUpMission(mode, 1 + number % kMissionCount);
        case BattleType::dungeon: return setUpDungeon(1 + number % kDungeonCount);
        case BattleType::guildBoss: return setUpLair(1 + number % kLairCount);
        case BattleType::statistics: return setUpPractice();
        default: prepareOnMap(mode, "map2000"); return addRivals();
        }
    }

    /// A frail building and heroes of at most the mission's level, which is its number, so that some are lost.
    void setUpMission(BattleType mode, int missionId) {
        const MissionInfo* mission = masterData()->getMissionInfo(missionId);
        const MissionBuildingInfo* site = masterData()->getMissionBuildingInfo(missionId);
        prepareOnMap(mode, mission->getMapName());
        addBuilding({site->getPositionX(), site->getPositionY()}, 1 + pick(300));
        for (MissionMonsterInfo* waves : masterData()->getMissionMonsterArray(missionId)) {
            sampleMonster(waves->getMonsterId());
            addWaves(waves);
        }
        addTeam(mission->getInitPosition(), 1 + pick(missionId));
    }

    /// Every other boss is so sturdy that it enrages, and that fallen heroes come back.
    void setUpDungeon(int dungeonId) {
        const DungeonInfo* dungeon = masterData()->getDungeonInfo(dungeonId);
        prepareOnMap(BattleType::dungeon, dungeon->getMapName());
        const bool isLong = pick(2) == 0;
        addTeam(dungeon->getInitPosition(), dungeon->getOpenLevel() * (isLong ? 3 : 1));
        MonsterInfo* boss = populateDungeon(dungeonId)->getMonsterInfo();
        if (isLong) boss->setRealHealthPoint(20 * boss->getRealHealthPoint());
        boss->setCurHealthPoint(boss->getRealHealthPoint());
    }

    void setUpLair(int lairId) {
        const GuildDungeon* lair = masterData()->getGuildDungeon(lairId);
        prepareOnMap(BattleType::guildBoss, lair->getMapName());
        MonsterInfo* boss = sampleMonster(masterData()->getGuildBossInfo(lair->getBossId())->getMonsterId());
        boss->setIsBoss(true);
        boss->setGuildMonsterId(boss->getId());
        boss->setWarningDistance(300);
        SkillManager::preloadGuildBossSkillEffect(boss->getId());
        loadMinionModels();
        addTeam({lair->getInitPositionX(), lair->getInitPositionY()}, 2 * boss->getLevel());
        m_guildBoss = addMonster({lair->getRefreshPositionX(), lair->getRefreshPositionY()}, boss);
        m_guildDamage = healthOf(m_guildBoss) / (20 + pick(200));
    }

    void setUpPractice() {
        prepareOnMap(BattleType::statistics, "map2000");
        addTeam({819, 595}, 3);
        for (int i = 0; i < 6; ++i) addMonster({1100 + pick(200), 700 + pick(200)}, randomMonster());
    }

    void addRivals() {
        const int level = 1 + pick(60);
        addTeam({819, 595}, level);
        addTeam({1286, 880}, level, BattleSide::opponent);
    }

    /// Up to six heroes, of which the first is the castellan. Some are far too weak for the place.
    void addTeam(Vec2 centre, int level, BattleSide side = BattleSide::player) {
        const int size = std::min(1 + pick(8), kTeamSize);
        for (int place = 0; place < size; ++place) {
            std::vector<int> skills(PlayerHero::kSkillSlots);
            for (int& skillId : skills) {
                skillId = 100 * (1 + pick(kSkillKinds));
                skillId += 1 + pick(kSkillLevels);
            }
            const int templateId = kFirstHero + pick(kHeroCount);
            const int ownLevel = pick(4) == 0 ? 1 + pick(level) : level;
            PlayerHero* hero = recruit(templateId, ownLevel, skills, pick(3) == 0 ? kLeapSkillId : 0);
            hero->setIsCastellan(place == 0);
            addHero(centre + Vec2::fromAngle(place) * 60, hero, side);
        }
    }

    void enrolFighters() {
        for (GameEntity* fighter : m_fighters) {
            if (auto* moving = dynamic_cast<MovingEntity*>(fighter)) m_watch.enrol(*moving);
        }
    }

    // Fighting

    /// Only a team campaign has more than one round; one that runs out of time is cut short.
    BattleResult fightRounds() {
        BattleResult result = fight(kRoundSeconds);
        auto* match = dynamic_cast<TeamCompaignBattleEntity*>(m_battle.get());
        while (match && match->getRound() < 3 && result != BattleResult::won && result != BattleResult::lost) {
            match->nextRound();
            addRivals();
            enrolFighters();
            match->updateEntity(formTeam(BattleSide::player), formTeam(BattleSide::opponent));
            for (GameEntity* fighter : m_fighters) fighter->asHero()->playSetUpSkills();
            result = fight(kRoundSeconds);
        }
        return result;
    }

    BattleResult fight(float seconds) {
        const float began = m_time;
        for (float nextSecond = began; m_time < began + seconds && !HasFailure();) {
            if (const BattleResult result = step(); result != BattleResult::running) return result;
            for (MonsterEntity* monster : m_monsters->getMonsterEntityArray()) m_watch.enrol(*monster);
            m_watch.checkFrame(m_frame);
            if (m_time < nextSecond) continue;
            nextSecond += 1;
            m_watch.noteNodes(*m_screen);
            isDuel() ? expectNoLull(began) : meddle();
        }
        return BattleResult::running;
    }

    void expectNoLull(float since) const {
        const float lastImpact = m_impacts.empty() ? since : std::max(since, m_impacts.back().time);
        EXPECT_LT(m_time - lastImpact, kLongestLull) << "the teams have stopped fighting";
    }

    /// What the player, the camera, the guild's server and bad luck do in a second.
    void meddle() {
        auto& battle = battleAs<BaseBattleEntity>();
        if (const HeroEntity* leader = battle.getMajorHeroEntity())
            m_map->getMapItem()->setPosition(Vec2(568, 320) - leader->getPosition());
        switch (pick(12)) {
        case 0: battle.touchAtPoint({pick(1136), pick(640)}); break;
        case 1: battle.touchAtPoint({500 + pick(136), 320 + pick(80)}); break;
        case 2:
            SkillManager::playCastellanSkill(kCastellanSkillIds[pick(std::size(kCastellanSkillIds))], &battle);
            break;
        default: attackNearestMonster();
        }
        if (pick(40) == 0) fellAHero();
        if (m_guildBoss) m_guildBoss->onSocketAttackCallBack(static_cast<int>(healthOf(m_guildBoss) - m_guildDamage));
    }

    /// Monsters go for the leader, so by themselves they seldom kill a hero and leave the others time to see it return.
    void fellAHero() {
        const std::vector<MonsterEntity*> monsters = m_monsters->getMonsterEntityArray();
        if (monsters.empty()) return;
        const std::vector<HeroEntity*> heroes = monsters.back()->getLivingHeroes();
        if (heroes.size() > 1) kill(heroes[pick(std::ssize(heroes))], monsters.back());
    }

    // Afterwards

    void expectDefeatScreen() {
        m_building->die();
        runEffects(5);
        EXPECT_THAT(m_screen->eventsOf("ancientBloomCallback"), SizeIs(1));
    }

    void expectFieldToSettle() {
        const auto leftovers = [this] { return m_watch.findLeftovers(*m_map->getMapItem()); };
        runEffects(kWhirlSeconds);
        for (int second = 0; second < kSecondsToSettle && !leftovers().empty(); ++second) runEffects(1);
        EXPECT_THAT(leftovers(), IsEmpty());
        m_watch.expectAttributesRestored();
    }

    BattleWatch m_watch;
    Weak<MonsterEntity> m_guildBoss;
    /// What the whole guild takes off the boss in a second.
    float m_guildDamage = 0;
};

TEST_P(BattleSoak, NothingStallsBreaksOrStaysBehind) {
    for (int number = GetParam(); number < battleCount() && !HasFailure(); number += kShares) {
        SCOPED_TRACE(fmt::format("battle {}", number));
        play(number);
    }
}

INSTANTIATE_TEST_SUITE_P(Share, BattleSoak, Range(0, kShares));

}  // namespace
