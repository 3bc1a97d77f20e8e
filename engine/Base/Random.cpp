#include "engine/Base/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 g_generator;
std::uint32_t g_runSeed = 0;
std::function<int()> g_source;

}  // namespace

int Random::next() {
    return g_source ? g_source() : static_cast<int>(g_generator() & kMax);
}

float Random::unit() {
    return static_cast<float>(static_cast<double>(next()) / kMax);
}

void Random::seed(std::uint32_t seed) {
    g_generator.seed(seed + g_runSeed);
}

void Random::setRunSeed(std::uint32_t seed) {
    g_runSeed = seed;
    g_generator.seed(seed);
}

void Random::setSource(std::function<int()> source) {
    g_source = std::move(source);
}

}  // namespace engine
