/*
 * Finds colours by palette name or hex code and takes them from rows. The lookup reports an
 * unknown word as an empty result, and the two functions that read rows decide what that means. A
 * loose word that is no colour is left alone, while an option with a bad colour is an error.
 */
#include "Art/Palette.h"

#include <charconv>

namespace content {
namespace {

// Names must match exactly, in lower case. "clear" has alpha 0, which as an outline colour turns
// off the rim and shadow of text.
const std::map<std::string_view, Colour> kPalette = {
    {"black", kBlack},
    {"white", kWhite},
    {"ink", kInk},
    {"dark", kDark},
    {"leather", kLeather},
    {"wood", kWood},
    {"stone", kStone},
    {"slate", kSlate},
    {"parchment", kParchment},
    {"cream", kCream},
    {"gray", kGrey},
    {"grey", kGrey},
    {"silver", kSilver},
    {"gold", kGold},
    {"bronze", kBronze},
    {"orange", kOrange},
    {"red", kRed},
    {"crimson", kCrimson},
    {"blue", kBlue},
    {"green", kGreen},
    {"navy", rgb(0x1f2b52)},
    {"brown", rgb(0x8a5a33)},
    {"sand", rgb(0xd9b877)},
    {"yellow", rgb(0xffe04d)},
    {"pink", rgb(0xf078a8)},
    {"purple", rgb(0x9450d0)},
    {"violet", rgb(0x4d3380)},
    {"cyan", rgb(0x54d4f0)},
    {"ice", rgb(0xb5e6ff)},
    {"teal", rgb(0x249c94)},
    {"lime", rgb(0x9fdd3c)},
    {"moss", rgb(0x3c6136)},
    {"clear", {0, 0, 0, 0}},
};

}  // namespace

// Alpha is blended too, which is why `lighter` and `darker` pass their own alpha along to keep it
// unchanged.
Colour Colour::mixed(Colour other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            std::lerp(alpha, other.alpha, share)};
}

std::optional<Colour> findColour(std::string_view name) {
    if (const auto found = kPalette.find(name); found != kPalette.end()) return found->second;
    const bool hasAlpha = name.size() == 9;
    if (!name.starts_with('#') || (name.size() != 7 && !hasAlpha)) return std::nullopt;
    uint32_t hex = 0;
    const char* end = name.data() + name.size();
    // Stopping before the end means that a character was no hex digit, as in "#12x456".
    if (std::from_chars(name.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // With eight digits the lowest byte is the alpha: "#ff000080" is red at 128 / 255, about 0.5.
    return hasAlpha ? rgb(hex >> 8).faded((hex & 0xff) / 255.0) : rgb(hex);
}

Colour takeColour(Row& row, Colour fallback) {
    // The test picks out a word that is a colour, so the lookup below cannot come back empty.
    const auto name = row.takeBare([](const std::string& word) { return findColour(word).has_value(); });
    return name ? *findColour(*name) : fallback;
}

Colour takeColourOption(Row& row, std::string_view key, Colour fallback) {
    const auto name = row.takeOption(key);
    if (!name) return fallback;
    const auto colour = findColour(*name);
    if (!colour) row.fail(fmt::format("there is no colour \"{}\"", *name));
    return *colour;
}

}  // namespace content
