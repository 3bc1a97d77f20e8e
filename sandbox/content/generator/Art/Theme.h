#pragma once

#include "Art/Palette.h"

namespace content {

/// The colours and the vegetation of a kind of country, shared by landscapes and battle maps.
struct Theme {
    Colour zenith;
    Colour horizon;
    Colour sun;
    Colour mountains;
    Colour ground;
    Colour road;
    Colour water;
    Colour foliage;
    /// Emoji for large things that block the way; none where rocks do.
    std::vector<std::string> trees;
    /// Emoji for small things on the ground.
    std::vector<std::string> litter;
};

/// The theme that the row names; the meadow if it names none.
const Theme& takeTheme(Row& row);

}  // namespace content
