// The sample dungeons, fought as a player would who taps one monster after the other.

#include "AI/Boss/BossRoutines.h"
#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "support/SampleBattles.h"

using namespace testing;

namespace {

class SampleDungeons : public SampleBattles, public WithParamInterface<int> {};

TEST_P(SampleDungeons, AreWonByAPlainTeamOfTheirLevel) {
    const DungeonInfo* dungeon = masterData()->getDungeonInfo(GetParam());
    ASSERT_TRUE(dungeon);
    prepareOnMap(BattleType::dungeon, dungeon->getMapName());
    for (const int heroId : {136, 138, 139, 140})
        addHero(dungeon->getInitPosition(), recruit(heroId, dungeon->getOpenLevel()));
    const MonsterEntity* boss = populateDungeon(dungeon->getId());
    // A boss without a plan stops the test here, before a fight that would say nothing about its
    // routine.
    ASSERT_TRUE(boss && findDungeonBossPlan(boss->getMonsterInfo()->getDungeonMonsterId()));

    start();
    BattleResult result = BattleResult::running;
    // The team is pointed at the nearest monster again after every run(1), since the last target
    // may have died. A fight still running at 240 leaves the loop undecided and fails the check
    // for a win.
    while (result == BattleResult::running && m_time < 240) {
        attackNearestMonster();
        result = run(1);
    }
    EXPECT_EQ(result, BattleResult::won);
    EXPECT_THAT(m_missing, IsEmpty());
}

// Range leaves out its end, so the dungeons are 1 to 35.
INSTANTIATE_TEST_SUITE_P(All, SampleDungeons, Range(1, 36));

}  // namespace
