#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The one source of chance in the game's rules. Main thread only.
class Random {
public:
    static constexpr int kMax = 0x7fffffff;

    /// The next number from 0 to `kMax`.
    static int next();

    /// Restarts the sequence from `seed` plus the run's seed.
    static void seed(std::uint32_t seed);
    /// Sets the run's seed, which is 0 in ordinary play, and restarts the sequence from it.
    static void setRunSeed(std::uint32_t seed);
    /// Takes the numbers from `source` instead; an empty function restores the generator.
    static void setSource(std::function<int()> source);
};

}  // namespace engine
