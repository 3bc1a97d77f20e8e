/*
 * Holds the shared colours as inline constants, so that any number of source files can include
 * them without clashing definitions.
 */
#pragma once

#include "Prelude.h"

// The game's palette.

inline constexpr Color3 GAME_WHITE{255, 255, 255};
inline constexpr Color3 GAME_BLACK{0, 0, 0};
inline constexpr Color3 GAME_GRAY{121, 121, 121};
inline constexpr Color3 GAME_GREEN{130, 216, 19};
inline constexpr Color3 GAME_BLUE{7, 200, 255};
inline constexpr Color3 GAME_PURPLE{211, 57, 255};
inline constexpr Color3 GAME_ORANGE{255, 126, 0};
inline constexpr Color3 GAME_RED{254, 20, 20};
inline constexpr Color3 GAME_YELLOW{255, 255, 132};
inline constexpr Color3 GAME_GOLDEN{255, 204, 0};

// Equal to `GAME_GREEN` but written out, so changing one leaves the other alone. The first two
// tips colours likewise repeat the title colour and `GAME_ORANGE`.
inline constexpr Color3 GAME_FLAG_GREEN{130, 216, 19};
inline constexpr Color3 GAME_FLAG_RED{218, 0, 0};

inline constexpr Color3 GAME_DEFAULT_TITLE_COLOR{255, 198, 0};
inline constexpr Color3 GAME_DEFAULT_CONTENT_COLOR_1{232, 219, 175};
inline constexpr Color3 GAME_DEFAULT_CONTENT_COLOR_2{45, 1, 0};
inline constexpr Color3 GAME_DEFAULT_TIPS_COLOR_1{255, 198, 0};
inline constexpr Color3 GAME_DEFAULT_TIPS_COLOR_2{255, 126, 0};
inline constexpr Color3 GAME_DEFAULT_TIPS_COLOR_3{240, 236, 128};
