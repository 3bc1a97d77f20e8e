// How fast battles are simulated, and what a frame of one costs on its screen.

#include "AI/Grid/RouteManager.h"
#include "Measuring.h"
#include "Workbench.h"
#include "engine/Render/Shader.h"
#include "support/OffscreenGl.h"

#include <SDL.h>

namespace {

constexpr float kBattleSeconds = 60;
constexpr int kMonsters = 40;
constexpr int kCrowd = 160;

/// The battle time that some battles took, and the work.
struct Effort {
    double battleSeconds = 0;
    double milliseconds = 0;

    void addFight(Workbench& bench) {
        milliseconds += millisecondsOf([&] { battleSeconds += bench.fight(kBattleSeconds); });
    }
    double timesRealTime() const { return battleSeconds * 1000 / milliseconds; }
};

void arena(benchmark::State& state) {
    Workbench& bench = Workbench::shared();
    Effort effort;
    std::uint32_t seed = 0;
    while (state.KeepRunning()) {
        bench.prepareArena(++seed);
        effort.addFight(bench);
    }
    bench.leave();
    state.counters["arena"] = effort.timesRealTime();
}

void mission(benchmark::State& state) {
    Workbench& bench = Workbench::shared();
    std::map<int, Effort> efforts;
    for (std::uint32_t seed = 1; state.KeepRunning(); ++seed) {
        for (const int monsters : {kMonsters, kCrowd}) {
            bench.prepareMission(seed, monsters);
            efforts[monsters].addFight(bench);
            if (!bench.isEveryoneAlive()) state.SkipWithError("a fighter fell");
        }
    }
    bench.leave();
    state.counters["mission"] = efforts[kMonsters].timesRealTime();
    state.counters["crowd"] = efforts[kMonsters].timesRealTime() / efforts[kCrowd].timesRealTime();
}

/// Builds the shaders and then lets go of the context, after which the GL calls return without reaching the driver.
void setDriverAside() {
    replaceOffscreenContext();
    for (const char* shader : {Shader::kOrdinary, Shader::kGray, Shader::kAddColor}) Shader::find(shader)->use();
    SDL_GL_MakeCurrent(nullptr, nullptr);
}

/// Whole frames: the battle, its display, the animations and the vertices of all that is drawn.
void missionFrames(benchmark::State& state) {
    Workbench& bench = Workbench::shared();
    setDriverAside();
    std::vector<double> frames;
    for (std::uint32_t seed = 1; state.KeepRunning(); ++seed) {
        bench.prepareMission(seed, kMonsters);
        bench.showMission();
        for (float time = 0; time < kBattleSeconds; time += Workbench::kFrameSeconds)
            frames.push_back(millisecondsOf([] { Director::shared().runFrame(Workbench::kFrameSeconds); }));
        if (!bench.isEveryoneAlive()) state.SkipWithError("a fighter fell");
    }
    bench.leave();
    state.counters["frame"] = percentile(frames, 99);
}

/// The goal is walled in, so the search visits the whole grid.
void unreachableGoal(benchmark::State& state) {
    constexpr int kSide = 100;
    std::vector<std::uint8_t> cells(kSide * kSide, MAP_CELL_THROUGH);
    for (const int wall : {kSide * kSide - 2, kSide * (kSide - 1) - 1}) cells[wall] = MAP_CELL_BLOCK;
    const Grid grid(32, kSide, kSide, cells);
    const auto search = [&] {
        if (!RouteManager::route(grid, grid.getPointOfXY(0, 0), grid.getPointOfXY(kSide - 1, kSide - 1)).empty())
            state.SkipWithError("the goal was reached");
    };
    std::vector<double> searches;
    while (state.KeepRunning()) searches.push_back(millisecondsOf(search));
    state.counters["route"] = median(searches);
}

}  // namespace

BENCHMARK(arena)->Iterations(50);
BENCHMARK(mission)->Iterations(5);
BENCHMARK(missionFrames)->Iterations(5);
BENCHMARK(unreachableGoal)->Iterations(200);
