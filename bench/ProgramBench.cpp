// The whole program against the stand-in server, by the wall clock. It plays five rounds, each of 40 direct switches
// and the four battles of battles.script.

#include "Manager/SceneIdentifier.h"
#include "Measuring.h"
#include "engine/Io/FileUtils.h"
#include "support/BuildPaths.h"
#include "support/TempDir.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>

namespace {

constexpr int kRounds = 5;
// Each visit is two switches, there and back, which makes 40 in a round.
constexpr std::size_t kVisitsPerRound = 20;

/// The battle with the most pictures comes after the rounds, since its random rivals add to the caches.
constexpr const char* kArenaBattle = R"(
open 14
tap picture compaign_btn_battle.png 1
measure preparation wait scene 13
measure fight run 8
measure fight wait node TwoTeamResultLayer within 120
)";

/// What a script's `measure` wrote.
struct Measurement {
    std::string label;
    double begin = 0;
    double end = 0;
    double objects = 0;
    double residentMib = 0;
    double peakMib = 0;
};

// With 13 screens and 20 visits, a round goes through the whole list once and then through the
// first seven again, `heroes` to `arena`. Each round starts over at `heroes`, so the rounds do the
// same work and can be compared.
std::string visitsFromTheHub() {
    using enum SceneIdentifier;
    constexpr SceneIdentifier kScreens[] = {heroes,     shop,  mail,   missions,      recruit, dungeons,    arena,
                                            expedition, guild, mounts, guildCampaign, fort,    teamCampaign};
    std::string script;
    for (std::size_t visit = 0; visit < kVisitsPerRound; ++visit) {
        for (const SceneIdentifier screen : {kScreens[visit % std::size(kScreens)], hub})
            script += fmt::format("measure switch switch {}\nmeasure rest run 1\n", static_cast<int>(screen));
    }
    return script;
}

// `measure start` has to stay the first measurement, because `play` moves the begin of the first
// record back to the launch. Each round closes with a `round` record, taken after its switches and
// battles.
std::string wholeScript() {
    const std::string battles = engine::FileUtils::read(BuildPaths::sourceDir() + "/bench/battles.script").value();
    std::string script = "measure start enter\n";
    for (int round = 0; round < kRounds; ++round) script += visitsFromTheHub() + battles + "measure round run 10\n";
    return script + kArenaBattle;
}

/// Empty if the script did not hold.
std::vector<Measurement> play(const std::string& script) {
    // The folder must last until the measurements are read, since the program writes them into it.
    const TempDir folder;
    const std::string command =
        fmt::format("cd '{}' && '{}' --headless --player veteran --seed 1 --data-dir . --script '{}'", folder.path(),
                    BuildPaths::program("quillmarsh"), folder.write("bench.script", script));
    // Taken just before the command, and in milliseconds since the steady clock's epoch, so that
    // it can stand in for a `begin` of the script.
    const std::chrono::duration<double, std::milli> launch = std::chrono::steady_clock::now().time_since_epoch();
    if (std::system(command.c_str()) != 0) return {};

    std::vector<Measurement> measurements;
    std::ifstream lines(folder.path() + "measurements.txt");
    // A record is six fields parted by white space, so a label must be a single word. Reading ends
    // at the first record that is not complete.
    for (Measurement m; lines >> m.label >> m.begin >> m.end >> m.objects >> m.residentMib >> m.peakMib;)
        measurements.push_back(m);
    // The start counts from the launch, with the server's and the JVM's own start.
    measurements.at(0).begin = launch.count();
    return measurements;
}

// Gives 0 when no measurement has the label.
double slowest(const std::vector<Measurement>& measurements, std::string_view label) {
    double longest = 0;
    for (const Measurement& measurement : measurements) {
        if (measurement.label == label) longest = std::max(longest, measurement.end - measurement.begin);
    }
    return longest;
}

void wholeProgram(benchmark::State& state) {
    std::vector<Measurement> measurements;
    while (state.KeepRunning()) measurements = play(wholeScript());
    if (measurements.empty()) return state.SkipWithError("the script did not hold");

    // These must be read before the `erase_if` below, which drops every record but those of the
    // rounds.
    for (const char* label : {"start", "switch", "preparation"}) state.counters[label] = slowest(measurements, label);
    // The last record belongs to the arena battle, which comes after all the rounds.
    state.counters["peak"] = measurements.back().peakMib;

    std::erase_if(measurements, [](const Measurement& measurement) { return measurement.label != "round"; });
    // The first round is the baseline, as it still fills the caches. What is compared is therefore
    // the growth over the four rounds after it.
    const Measurement& first = measurements.front();
    const Measurement& last = measurements.back();
    state.counters["objects"] = last.objects - first.objects;
    // From 200 MiB after the first round to 206 after the last gives 3 percent.
    state.counters["growth"] = (last.residentMib / first.residentMib - 1) * 100;
}

}  // namespace

// One iteration is the whole script with its five rounds; more would start the program anew each
// time.
BENCHMARK(wholeProgram)->Iterations(1);
