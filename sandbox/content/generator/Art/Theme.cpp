/*
 * Keeps the table of named themes and hands out the one that a row asks for. The entries are
 * filled by position, so the table's columns and the fields of Theme must change together.
 */
#include "Art/Theme.h"

namespace content {
namespace {

// clang-format off
const std::map<std::string, Theme> kThemes = {
    //           zenith         horizon        sun            mountains      ground         road           water          foliage
    {"meadow",  {rgb(0x3f86d8), rgb(0xd9eef2), rgb(0xfff6cf), rgb(0x5f7fae), rgb(0x6ba543), rgb(0xc7a86c), rgb(0x3f9bc9), rgb(0x2f6f3b), {"🌳", "🌳", "🌲"}, {"🌼", "🌱", "🌿", "🌷"}}},
    {"forest",  {rgb(0x2d7f8c), rgb(0xd5eab8), rgb(0xfbffd6), rgb(0x3f7570), rgb(0x487f3d), rgb(0x9a7d4e), rgb(0x2f8a96), rgb(0x1d4f35), {"🌲", "🌲", "🌳"}, {"🍄", "🌿", "🍂", "☘️"}}},
    {"dusk",    {rgb(0x39306f), rgb(0xffb070), rgb(0xffe2a0), rgb(0x64447a), rgb(0x6d7a3b), rgb(0xb98d5c), rgb(0x6a6fb0), rgb(0x33402f), {"🌳", "🌲"}, {"🍂", "🌾", "🍁"}}},
    {"night",   {rgb(0x0d1230), rgb(0x3a5288), rgb(0xdfeaff), rgb(0x1f2a52), rgb(0x2c4a4a), rgb(0x5c6470), rgb(0x274a80), rgb(0x14272e), {"🌲"}, {"🍄", "🌿"}}},
    {"desert",  {rgb(0x4b9bd4), rgb(0xfbe3b4), rgb(0xfffbe0), rgb(0xb9764a), rgb(0xd6b26c), rgb(0xb58a52), rgb(0x3cb3bd), rgb(0x9c6f3c), {"🌴", "🌵", "🪨"}, {"🦴", "🌾", "🪨"}}},
    {"snow",    {rgb(0x5b86c4), rgb(0xe9f1fa), rgb(0xffffff), rgb(0x7d94bd), rgb(0xcfdfee), rgb(0x9fb0c6), rgb(0x69b2dd), rgb(0x4b7580), {"🌲"}, {"🪨", "❄️"}}},
    {"swamp",   {rgb(0x2c3d47), rgb(0xa9b98a), rgb(0xeef3c0), rgb(0x475c58), rgb(0x56673a), rgb(0x7c6c48), rgb(0x3c6b5e), rgb(0x283b2c), {"🌳", "🌲"}, {"🍄", "🌾", "🐸"}}},
    {"volcano", {rgb(0x220f1c), rgb(0xd8552a), rgb(0xffc266), rgb(0x45202a), rgb(0x52403e), rgb(0x7a5c4c), rgb(0xf2701d), rgb(0x2a1a1e), {}, {"🔥", "🦴", "🪨"}}},
    {"cave",    {rgb(0x120d20), rgb(0x47397a), rgb(0x8fdcff), rgb(0x2a2244), rgb(0x4d4860), rgb(0x726a80), rgb(0x2e7fa8), rgb(0x221c33), {}, {"💎", "🍄", "🦴", "🪨"}}},
};
// clang-format on

}  // namespace

// The word is taken only if the table knows it; otherwise the meadow is used, so the lookup
// succeeds as long as "meadow" stays in the table. The result refers to an entry of the constant
// table, which lives until the program ends. Landscape and Terrain keep that reference instead of
// a copy.
const Theme& takeTheme(Row& row) {
    return kThemes.at(row.takeBare([](const std::string& word) { return kThemes.contains(word); }).value_or("meadow"));
}

}  // namespace content
