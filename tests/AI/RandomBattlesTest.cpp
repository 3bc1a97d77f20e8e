// Whole battles between random teams, played more than once. BattleSoakTest.cpp watches what happens within them.

#include "AI/Controller/BaseBattleEntity.h"
#include "support/SampleBattles.h"

using namespace testing;

namespace {

// A battle still undecided when m_time gets here is cut off, and the impacts up to then count as
// its story.
constexpr float kTimeLimit = 90;

// The two seeds do separate jobs: teams picks the fighters and the foes, and rolls goes to
// start(), so a test can replay the same line-up with other rolls.
class RandomBattles : public SampleBattles {
protected:
    /// Plays a battle to its end or the time limit, and gives its every impact.
    std::vector<std::string> play(BattleType type, std::uint32_t teams, std::uint32_t rolls) {
        prepareSample(type, teams);
        addRandomTeam(BattleSide::player, {300, 200});
        addFoes(type);
        start(rolls);

        while (m_time < kTimeLimit && step() == BattleResult::running) {
            // In the arena the first half fails, so pick is not called there at all. Elsewhere
            // each step makes one pick, and a result of 0 out of 150 taps.
            if (type != BattleType::arena && pick(150) == 0) tapAtRandom();
        }

        std::vector<std::string> story;
        // Targets are told as offsets from the first fighter's id, so two plays compare equal even
        // where their ids start at different numbers.
        const EntityId first = m_fighters.front()->getEntityId();
        for (const Impact& impact : m_impacts)
            story.push_back(fmt::format("{}: {} on {}", impact.time, impact.hit.damage, impact.to - first));
        return story;
    }

private:
    void addFoes(BattleType type) {
        if (type == BattleType::arena) return addRandomTeam(BattleSide::opponent, {1000, 200});
        for (int i = 0; i < 8; ++i) addMonster({700 + pick(400), 100 + pick(200)}, randomMonster());
        // Mission and dungeon share the eight monsters above. A mission then gets its waves and
        // returns, so only a dungeon goes on to pick a boss.
        if (type == BattleType::mission) return addWaves({1500, 400}, {.health = 200, .attack = 15}, 4, 3, 2, 6);

        constexpr int kBosses[] = {50, 441, 1037, 1267, 1441, 1828, 2223, 3200, 3500, 3800, 4200, 4400, 5000, 5400};
        addBoss(kBosses[pick(std::size(kBosses))], {800, 500}, {.health = 6000, .attack = 25, .warningDistance = 300});
    }

    void tapAtRandom() { battleAs<BaseBattleEntity>().touchAtPoint({400 + pick(700), 100 + pick(500)}); }
};

constexpr BattleType kModes[] = {BattleType::arena, BattleType::mission, BattleType::dungeon};

TEST_F(RandomBattles, TheSameSeedGivesTheSameBattle) {
    for (const BattleType type : {BattleType::arena, BattleType::mission}) {
        const std::vector<std::string> story = play(type, 1, 5);
        // Two empty stories would be equal as well, so the comparison below counts only once there
        // are more than 30 impacts.
        EXPECT_THAT(story, SizeIs(Gt(30)));
        EXPECT_EQ(play(type, 1, 5), story);
        EXPECT_NE(play(type, 1, 6), story);
    }
}

TEST_F(RandomBattles, LeaveNoObjectBehind) {
    const auto objectsAfterBattles = [this] {
        for (const BattleType type : kModes) {
            for (int seed = 100; seed < 103; ++seed) play(type, seed, seed);
        }
        leave();
        return Object::liveCount();
    };
    // What the first nine battles leave in caches stays alive for good. The same nine played again
    // must add nothing to it, so an object lost in any one battle shows up as a higher count.
    const std::size_t withCachesFilled = objectsAfterBattles();
    EXPECT_EQ(objectsAfterBattles(), withCachesFilled);
}

}  // namespace
