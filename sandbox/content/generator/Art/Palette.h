/*
 * Holds the colour type, the named constants and the functions that read colours from a row.
 * Shades are made by blending towards a warm light or a cool dark, and each step returns a new
 * colour, so calls can be chained and constants stay as they are.
 */
#pragma once

#include <cstdint>

#include "Source/Row.h"

namespace content {

// Channels run from 0 to 1, and alpha is kept apart from the other three. A colour built from
// three values is opaque.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const Colour&) const = default;
    Colour mixed(Colour other, double share) const;
    /// Light is warm and shade is cool, which keeps shaded shapes from looking grey.
    Colour lighter(double share) const { return mixed({1, 0.98, 0.9, alpha}, share); }
    // The share runs from 0, no change, to 1, the full shade. White darkened by 0.5 becomes 0.525,
    // 0.515, 0.545.
    Colour darker(double share) const { return mixed({0.05, 0.03, 0.09, alpha}, share); }
    // Multiplies the alpha, so fading by 0.5 twice leaves 0.25.
    Colour faded(double factor) const { return {red, green, blue, alpha * factor}; }
    // Green weighs most because the eye is most sensitive to it. Gold comes to about 0.74 and
    // counts as light, orange to 0.60 and does not. Alpha plays no part.
    bool isLight() const { return 0.3 * red + 0.59 * green + 0.11 * blue > 0.72; }
};

// Reads the lowest 24 bits and ignores the rest: 0xd8bf8c has a red of 216 / 255, about 0.85.
constexpr Colour rgb(uint32_t hex) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

inline constexpr Colour kBlack = rgb(0x000000);
inline constexpr Colour kWhite = rgb(0xffffff);
inline constexpr Colour kInk = rgb(0x1a1118);
inline constexpr Colour kDark = rgb(0x29212b);
inline constexpr Colour kLeather = rgb(0x43302a);
inline constexpr Colour kWood = rgb(0x654126);
inline constexpr Colour kStone = rgb(0x5d6270);
inline constexpr Colour kSlate = rgb(0x364059);
inline constexpr Colour kParchment = rgb(0xe8d3a2);
inline constexpr Colour kCream = rgb(0xfff3d4);
inline constexpr Colour kGrey = rgb(0x85838a);
inline constexpr Colour kSilver = rgb(0xc3cad6);
inline constexpr Colour kGold = rgb(0xf2b93b);
inline constexpr Colour kBronze = rgb(0xb47c3c);
inline constexpr Colour kOrange = rgb(0xee8426);
inline constexpr Colour kRed = rgb(0xcf3b32);
inline constexpr Colour kCrimson = rgb(0x8f2230);
inline constexpr Colour kBlue = rgb(0x3483d6);
inline constexpr Colour kGreen = rgb(0x4fa83d);

/// A name of the palette, "#rrggbb" or "#rrggbbaa".
std::optional<Colour> findColour(std::string_view name);
/// The row's next colour word.
Colour takeColour(Row& row, Colour fallback);
Colour takeColourOption(Row& row, std::string_view key, Colour fallback);

}  // namespace content
