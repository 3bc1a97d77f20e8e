/*
 * Colour arithmetic on 8-bit channels: products for tinting and linear mixes for fades, each
 * worked out channel by channel.
 */
#pragma once

#include "engine/Base/Geometry.h"

namespace engine {

inline constexpr int kOpaque = 255;

/// The product of two channel values, 255 standing for 1.
constexpr std::uint8_t modulate(int a, int b) {
    // Adding half the divisor rounds to nearest: 128 * 129 gives 16639 / 255 = 65, where plain
    // division would give 64.
    return static_cast<std::uint8_t>((a * b + kOpaque / 2) / kOpaque);
}

constexpr Color3 modulate(Color3 a, Color3 b) {
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)};
}

inline std::uint8_t mixChannel(int from, int to, float fraction) {
    const float mixed = std::lerp(static_cast<float>(from), static_cast<float>(to), fraction);
    // Clamped because a fraction outside 0 to 1 extrapolates.
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(mixed), 0, kOpaque));
}

inline Color3 mixColor(Color3 from, Color3 to, float fraction) {
    return {mixChannel(from.r, to.r, fraction), mixChannel(from.g, to.g, fraction), mixChannel(from.b, to.b, fraction)};
}

constexpr Color3 withoutAlpha(Color4 color) {
    return {color.r, color.g, color.b};
}

}  // namespace engine
