#pragma once

#include "Art/Canvas.h"

namespace content {

/// Each stands on the middle of its box's lower edge.
void drawPine(Canvas& canvas, Box box, Colour colour);
void drawTree(Canvas& canvas, Box box, Colour colour);
void drawRock(Canvas& canvas, Box box, Colour colour);
void drawPeak(Canvas& canvas, Box box, Colour colour);
void drawTuft(Canvas& canvas, Box box, Colour colour);

/// The box of something of that size which stands on `foot`.
inline Box standing(Point foot, double width, double height) {
    return {foot.x - width / 2, foot.y - height, width, height};
}

}  // namespace content
