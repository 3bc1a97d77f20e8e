/*
 * Plays missions from the master data as unattended battles and checks who wins. Playing a mission
 * prepares the field, moves the mission's layout to a fixed building place, adds building, heroes
 * and monster waves, and only then starts and runs the battle. Heroes are built from monster
 * records at a chosen level, and a factor kept in the fixture decides how far they are enhanced.
 */
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "support/BattleFixture.h"

namespace {

/// The sample missions, left to heroes who have no equipment and get no orders.
class MissionBalance : public BattleFixture {
protected:
    static constexpr Vec2 kBuildingPlace{700, 640};

    BattleResult play(int missionId, int level, const std::vector<int>& heroIds) {
        prepare(BattleType::mission);
        const MissionBuildingInfo* site = masterData()->getMissionBuildingInfo(missionId);
        // Everything moves by the same offset, so distances stay as in the mission. With a
        // building at (1000, 900) the shift is (-300, -260), and a monster at (1100, 950) comes to
        // stand at (800, 690).
        const Vec2 shift = kBuildingPlace - Vec2(site->getPositionX(), site->getPositionY());
        addBuilding(kBuildingPlace, masterData()->getBuildingInfo(site->getBuildingId())->getHealthPoint());
        Vec2 place = masterData()->getMissionInfo(missionId)->getInitPosition() + shift;
        // The place moves on before each hero is added, so the first stands 30 from the mission's
        // starting point and the second 60.
        for (const int heroId : heroIds) addHero(place += Vec2(0, 30), heroOf(heroId, level));
        for (const MissionMonsterInfo* wave : masterData()->getMissionMonsterArray(missionId)) {
            addWaves(Vec2(wave->getPositionX(), wave->getPositionY()) + shift,
                     statsOf(*masterData()->getMonsterInfo(wave->getMonsterId())), wave->getRefreshCount(),
                     wave->getRefreshTimes(), wave->getRefreshStartSecond(), wave->getRefreshStepSecond());
        }
        start();
        return run(180);
    }

    PlayerHero* heroOf(int monsterId, int level) const {
        assets::loadModelSpriteFrames(monsterId);
        PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(monsterId));
        hero->setLevel(level);
        // The qualified name calls the base class's own version, so the level is set through both
        // functions. Both calls, and the occupation level, come before updateEnhanced().
        hero->BattleNumericalModel::setLevel(level);
        // With a factor of 2, a hero of level 24 gets occupation level 48; with 0 the hero stays
        // at 0.
        hero->setOccupationLevel(level * m_enhancementsPerLevel);
        hero->updateEnhanced();
        return hero;
    }

    static Stats statsOf(const MonsterInfo& monster) {
        const bool ranged = monster.getAttackDistanceType() == AttackDistanceType::ranged;
        // The attack is given as its lowest value and a spread: a range of 40 to 55 becomes 40 and
        // 15. A monster that is not ranged gets projectile 0.
        return {.health = monster.getHealthPoint(),
                .attack = monster.getAttackPointMin(),
                .attackSpread = monster.getAttackPointMax() - monster.getAttackPointMin(),
                .defence = monster.getDefencePoint(),
                .level = monster.getLevel(),
                .hit = monster.getHitRate(),
                .dodge = monster.getDodgeRate(),
                .reach = monster.getAttackDistance(),
                .attackSpeed = monster.getAttackSpeed(),
                .moveSpeed = monster.getMoveSpeed(),
                .warningDistance = monster.getWarningDistance(),
                .projectile = ranged ? monster.getAttackEffectId() : 0};
    }

    // Read when a hero is built, so a change applies from the next play() on.
    int m_enhancementsPerLevel = 0;
};

TEST_F(MissionBalance, ANewPlayersTwoHeroesWinTheFirstChapterAtItsLevels) {
    EXPECT_EQ(play(1, 1, {136, 902}), BattleResult::won);
    EXPECT_EQ(play(6, 6, {137, 900}), BattleResult::won);
}

TEST_F(MissionBalance, CommonHeroesWinEachGradesLastMissionAtItsLevelOnceEnhancedButNotFarBelowIt) {
    const std::vector<int> team = {136, 902, 138, 139, 140};
    EXPECT_EQ(play(18, 18, team), BattleResult::won);

    // The mission above was won without enhancement; those from here on are played with it.
    m_enhancementsPerLevel = 2;
    for (const auto& [missionId, level] : {std::pair(24, 24), {124, 36}, {224, 48}, {324, 60}})
        EXPECT_EQ(play(missionId, level, team), BattleResult::won) << missionId;
    // The same team at level 20 has occupation level 40 in place of 120. The loss shows that the
    // wins above depend on the level and are not given to any team.
    EXPECT_EQ(play(324, 20, team), BattleResult::lost);
}

}  // namespace
