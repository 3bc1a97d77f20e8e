#pragma once

#include "Art/Canvas.h"

namespace content {

/// Draws one kind of layer into a box, taking the words that it understands from the row.
using Painter = void (*)(Canvas& canvas, Box box, Row& row);
using Painters = std::map<std::string_view, Painter>;

Painters widgetPainters();
Painters shapePainters();
Painters sceneryPainters();
Painters buildingPainters();
Painters groundsPainters();
Painters figurePainters();
Painters goodsPainters();

/// Draws the row's layers, which "+" separates, one over the other.
Image drawLayers(Extent size, const Row& layers);

}  // namespace content
