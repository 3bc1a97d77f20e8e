/*
 * Runs the readers as an ordinary test, without a fuzzer. Each seed is changed at random a fixed
 * number of times, and then the inputs kept on disk for that reader are replayed. Results are not
 * compared with anything: the test passes if no input crashes, aborts or throws.
 */
#include "fuzz/Readers.h"

#include "engine/Io/FileUtils.h"
#include "support/BuildPaths.h"

#include <filesystem>
#include <random>

#include <gtest/gtest.h>

namespace {

constexpr int kMutationsOfASeed = 150;

/// One byte changed, a piece cut out, a number made huge or negative, or the end cut off.
std::string mutated(std::string bytes, std::mt19937& random) {
    // The bytes must not be empty, as the remainder would then divide by zero.
    const std::size_t place = random() % bytes.size();
    switch (random() % 5) {
    case 0: bytes[place] = static_cast<char>(random()); return bytes;
    case 1: return bytes.erase(place, random() % 16);
    // Digits go in before the next number: "x=12" with place 0 becomes "x=214748312". If no digit
    // follows, min() turns npos into the size and they go at the end.
    case 2: return bytes.insert(std::min(bytes.find_first_of("0123456789", place), bytes.size()), "2147483");
    case 3: return bytes.insert(std::min(bytes.find_first_of("0123456789", place), bytes.size()), "-");
    default: return bytes.substr(0, place);
    }
}

TEST(Readers, SurviveSeededMutationsAndEveryKeptFinding) {
    // A fixed seed repeats the same mutations on each run. All readers draw from this one
    // generator, so an added seed changes the mutations of those after it.
    std::mt19937 random(1);
    for (const auto& [name, reader] : readers()) {
        for (const std::string& seed : reader.seeds()) {
            for (int round = 0; round < kMutationsOfASeed; ++round) reader.read(mutated(seed, random));
        }
        // With an error code, a reader that has no folder of cases gives an empty loop instead of
        // an exception.
        std::error_code none;
        for (const auto& kept :
             std::filesystem::directory_iterator(BuildPaths::sourceDir() + "/tests/fuzz/cases/" + name, none)) {
            reader.read(engine::FileUtils::read(kept.path()).value());
        }
    }
}

}  // namespace
