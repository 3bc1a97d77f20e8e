// How fast battles are simulated, without drawing. "x_real_time" is the seconds of battle in a second of work.

#include "AI/Grid/RouteManager.h"
#include "support/SampleBattles.h"

#include <benchmark/benchmark.h>

namespace {

class Battles : public SampleBattles {
public:
    /// There is one, because the game's services can be set up only once in a process.
    static Battles& shared() {
        static Battles instance;
        return instance;
    }

    using SampleBattles::leave;

    /// Six against six, to the end.
    void prepareArena(std::uint32_t seed) {
        prepareSample(BattleType::arena, seed);
        addRandomTeam(BattleSide::player, {300, 200});
        addRandomTeam(BattleSide::opponent, {1000, 200});
        start(seed);
    }

    /// Six heroes against forty monsters, all too sturdy to fall.
    void prepareMission(std::uint32_t seed) {
        constexpr int kMonsters = 40;
        constexpr int kSturdiness = 10000;
        prepareSample(BattleType::mission, seed);
        addRandomTeam(BattleSide::player, {300, 200}, kSturdiness);
        for (int i = 0; i < kMonsters; ++i) {
            MonsterInfo* monster = randomMonster();
            monster->setRealHealthPoint(monster->getRealHealthPoint() * kSturdiness);
            monster->setCurHealthPoint(monster->getRealHealthPoint());
            addMonster({1050 + pick(500), 100 + pick(700)}, monster);
        }
        start(seed);
    }

    /// Gives the seconds that were fought.
    float fight() {
        constexpr float kTimeLimit = 60;
        run(kTimeLimit);
        return m_time;
    }

private:
    /// Leaving makes the managers that the destructor needs, so that they outlive this object.
    Battles() {
        m_frame = 1.0f / 33;
        leave();
    }

    void TestBody() override {}
};

void measureBattles(benchmark::State& state, void (Battles::*prepareBattle)(std::uint32_t)) {
    Battles& battles = Battles::shared();
    double seconds = 0;
    std::uint32_t seed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        (battles.*prepareBattle)(++seed);
        state.ResumeTiming();
        seconds += battles.fight();
    }
    battles.leave();
    state.counters["x_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}

/// Should be at least 300 times faster than real time.
void arenaSixAgainstSix(benchmark::State& state) {
    measureBattles(state, &Battles::prepareArena);
}

/// Should be at least 100 times faster than real time.
void missionWithFortyMonsters(benchmark::State& state) {
    measureBattles(state, &Battles::prepareMission);
}

/// The goal is walled in, so the search visits the whole grid. Should take at most 2 ms.
void unreachableGoal(benchmark::State& state) {
    constexpr int kSide = 100;
    std::vector<std::uint8_t> cells(kSide * kSide, MAP_CELL_THROUGH);
    for (const int wall : {kSide * kSide - 2, kSide * (kSide - 1) - 1}) cells[wall] = MAP_CELL_BLOCK;
    const Grid grid(32, kSide, kSide, cells);
    for ([[maybe_unused]] const auto iteration : state) {
        if (!RouteManager::route(grid, grid.getPointOfXY(0, 0), grid.getPointOfXY(kSide - 1, kSide - 1)).empty())
            state.SkipWithError("the goal was reached");
    }
}

}  // namespace

BENCHMARK(arenaSixAgainstSix)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(missionWithFortyMonsters)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(unreachableGoal)->Unit(benchmark::kMillisecond);
