/*
 * Tests a health share against a lower and an upper bound, each of which is either counted in or
 * left out. The builders take whole percents and return a new band with one end replaced, so they
 * chain: `above(35).andAtMost(70)` refuses 0.35 and accepts 0.7. Setting the same end twice keeps
 * the later bound, not the narrower.
 */
#pragma once

#include <limits>

/// A range of a boss's health, written in percent: `below(50)`, `above(35).andAtMost(70)`. By default, any health.
class HealthBand {
public:
    constexpr HealthBand andAbove(int percent) const { return {{shareOf(percent), false}, m_upper}; }
    constexpr HealthBand andAtLeast(int percent) const { return {{shareOf(percent), true}, m_upper}; }
    constexpr HealthBand andBelow(int percent) const { return {m_lower, {shareOf(percent), false}}; }
    constexpr HealthBand andAtMost(int percent) const { return {m_lower, {shareOf(percent), true}}; }

    /// `share` is 1 at full health.
    constexpr bool contains(float share) const {
        const bool highEnough = m_lower.included ? share >= m_lower.share : share > m_lower.share;
        const bool lowEnough = m_upper.included ? share <= m_upper.share : share < m_upper.share;
        return highEnough && lowEnough;
    }

    constexpr HealthBand() = default;

private:
    struct Bound {
        float share;
        bool included;
    };

    constexpr HealthBand(Bound lower, Bound upper) : m_lower(lower), m_upper(upper) {}
    // Converted before dividing; in whole numbers 35 / 100 would be 0.
    static constexpr float shareOf(int percent) { return static_cast<float>(percent) / 100; }

    Bound m_lower{0, true};
    // Not 1, so that a share above full health still lies in the default band.
    Bound m_upper{std::numeric_limits<float>::max(), true};
};

constexpr HealthBand above(int percent) {
    return HealthBand().andAbove(percent);
}

constexpr HealthBand atLeast(int percent) {
    return HealthBand().andAtLeast(percent);
}

constexpr HealthBand below(int percent) {
    return HealthBand().andBelow(percent);
}

constexpr HealthBand atMost(int percent) {
    return HealthBand().andAtMost(percent);
}
