// Runs the benchmarks and prints each figure beside its goal. A missed goal is no failure; a broken benchmark is.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>

namespace {

// One row of the report. `counter` is the key under which a benchmark files its figure, and `work`
// is the label printed for it. `limit` is compared with the figure as it stands, so both must be
// in `unit`.
struct Goal {
    /// A figure with no goal of its own stands beside one that has.
    enum Bound { atLeast, atMost, none };

    const char* counter;
    const char* work;
    Bound bound;
    double limit;
    const char* unit;

    // Whatever is not `atLeast` is taken as a ceiling, `none` included, so `verdictOn` has to sort
    // out `none` before it asks. Both bounds include the limit: a growth of exactly 5 is met.
    bool isMetBy(double figure) const { return bound == atLeast ? figure >= limit : figure <= limit; }
    const char* verdictOn(double figure) const { return bound == none ? "" : isMetBy(figure) ? "met" : "MISSED"; }
};

// Rows print in this order, and a label that begins with two spaces reads on from the row above
// it, so related rows must stay together. A counter without a row here is not printed.
constexpr Goal kGoals[] = {
    {"arena", "arena, 6 against 6", Goal::atLeast, 300, "x real time"},
    {"mission", "mission, 6 heroes and 40 monsters", Goal::atLeast, 100, "x real time"},
    {"crowd", "  with 160 monsters", Goal::atMost, 6, "x the cost"},
    {"frame", "  a frame on its screen, 99th percentile", Goal::atMost, 3, "ms"},
    {"sprites", "400 sprites of one sheet", Goal::atMost, 1.2, "x bare GL"},
    {"route", "unreachable goal on 100x100 cells", Goal::atMost, 2, "ms"},
    {"walledIn", "route search, walled-in goal on 100x100", Goal::none, 0, "ms"},
    {"walledInLibrary", "  a graph library's A*", Goal::none, 0, "ms"},
    {"walledInRatio", "  the search against the library", Goal::atMost, 0.5, "x its time"},
    {"maze", "route search, serpentine maze on 100x100", Goal::none, 0, "ms"},
    {"mazeLibrary", "  a graph library's A*", Goal::none, 0, "ms"},
    {"mazeRatio", "  the search against the library", Goal::atMost, 0.5, "x its time"},
    {"battleMap", "route search, across the first mission's map", Goal::none, 0, "ms"},
    {"battleMapLibrary", "  a graph library's A*", Goal::none, 0, "ms"},
    {"battleMapRatio", "  the search against the library", Goal::none, 0, "x its time"},
    {"query", "master query, the slowest kind", Goal::atMost, 1, "ms"},
    {"start", "first start to the hub", Goal::atMost, 2000, "ms"},
    // A switch that sends on a socket waits up to 50 ms for the writer's next look at its queue.
    {"switch", "direct screen switch, the slowest", Goal::atMost, 200, "ms"},
    {"preparation", "battle preparation, the slowest", Goal::atMost, 500, "ms"},
    {"peak", "peak memory", Goal::atMost, 400, "MiB"},
    {"objects", "after 200 switches and 20 battles", Goal::atMost, 0, "more objects"},
    {"growth", "  resident, against the first round", Goal::atMost, 5, "% more"},
};

class GoalReporter : public benchmark::BenchmarkReporter {
public:
    bool hasFailed() const { return m_failed; }

    // Returning true lets the benchmarks run; false would end the program's work here. The load
    // list can be empty, and then 0 is shown.
    bool ReportContext(const Context& context) override {
        const auto& load = context.cpu_info.load_avg;
        fmt::print("{} cores, load average {:.1f}\n", context.cpu_info.num_cpus, load.empty() ? 0 : load.front());
        return true;
    }

    // A run with an error prints its message in place of figures and marks the whole program as
    // failed. A missed goal leaves `m_failed` alone.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fmt::print("{} failed: {}\n", run.run_name.function_name, run.error_message);
                m_failed = true;
            } else {
                printFigures(run.counters);
            }
        }
        // Shows the figures as soon as they are there, even when the output goes to a pipe or a
        // file.
        std::fflush(stdout);
    }

private:
    static void printFigures(const benchmark::UserCounters& counters) {
        // The table leads, not the counters, because those are a map sorted by name and would
        // print alphabetically.
        for (const Goal& goal : kGoals) {
            const auto found = counters.find(goal.counter);
            if (found == counters.end()) continue;
            const double figure = found->second;
            // Small limits need decimals to be told apart from their figures: 1.2 gives two, 300
            // and 0 give none. The verdict uses the unrounded figure, so an arena figure of 299.7
            // prints as 300 and still reads MISSED.
            const int decimals = goal.bound == Goal::none ? 3 : goal.limit > 0 && goal.limit < 10 ? 2 : 0;
            fmt::print("{:<46}{:>8.{}f} {:<14}{:<7}", goal.work, figure, decimals, goal.unit, goal.verdictOn(figure));
            if (goal.bound == Goal::none) {
                fmt::print("\n");
            } else {
                fmt::print(" {} {}\n", goal.bound == Goal::atLeast ? "at least" : "at most", goal.limit);
            }
        }
    }

    bool m_failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // `Initialize` takes the flags it knows out of `argv`, so whatever is left is a mistyped one.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
