// What a look-up costs that the cache cannot answer: a connection to the encrypted database, a query and its records.

#include "Dao/MasterDaos.h"
#include "Measuring.h"
#include "Workbench.h"

#include <ranges>

namespace {

/// By id in the largest tables, and by other columns, which reads a whole table. Each says whether it found anything.
constexpr bool (*kQueries[])() = {
    [] { return MonsterDao::queryById(208005) != nullptr; },
    [] { return ModelDao::queryById(208) != nullptr; },
    [] { return OccupationCostDao::queryByLevelAndStar(60, 5) != nullptr; },
    [] { return !MissionMonsterDao::queryByMissionId(324).empty(); },
    [] { return !DungeonMonsterDao::queryByDungeonId(35).empty(); },
};

void masterQuery(benchmark::State& state) {
    Workbench::shared();
    std::array<std::vector<double>, std::size(kQueries)> samples;
    while (state.KeepRunning()) {
        for (std::size_t kind = 0; kind < samples.size(); ++kind) {
            samples[kind].push_back(millisecondsOf([&] {
                if (!kQueries[kind]()) state.SkipWithError("a query found nothing");
            }));
        }
        ReleasePool::drain();
    }
    state.counters["query"] = std::ranges::max(samples | std::views::transform(median));
}

}  // namespace

BENCHMARK(masterQuery)->Iterations(200);
