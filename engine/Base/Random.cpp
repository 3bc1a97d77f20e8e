#include "engine/Base/Random.h"

#include <random>

namespace engine {
namespace {

/// The 48-bit generator of the POSIX drand48 family, whose draws are the top 31 bits of its state.
using Generator = std::linear_congruential_engine<std::uint64_t, 0x5DEECE66D, 0xB, std::uint64_t{1} << 48>;
constexpr int kUnusedBits = 17;

Generator seeded(std::uint32_t seed) {
    return Generator(std::uint64_t{seed} << 16 | 0x330E);
}

Generator g_generator = seeded(0);
std::uint32_t g_runSeed = 0;
std::function<int()> g_source;

}  // namespace

int Random::next() {
    return g_source ? g_source() : static_cast<int>(g_generator() >> kUnusedBits);
}

void Random::seed(std::uint32_t seed) {
    g_generator = seeded(seed + g_runSeed);
}

void Random::setRunSeed(std::uint32_t seed) {
    g_runSeed = seed;
    g_generator = seeded(seed);
}

void Random::setSource(std::function<int()> source) {
    g_source = std::move(source);
}

}  // namespace engine
