/*
 * Draws trees, rocks, peaks and tufts from a few flat shapes each. Their corners are fractions of
 * the given box, so each drawing stretches with it. Shapes are painted from back to front, with
 * light from the upper left and shade on the right, all derived from the one colour passed in.
 */
#include "Art/Nature.h"

namespace content {

void drawPine(Canvas& canvas, Box box, Colour colour) {
    canvas.rectangle(box.part(0.44, 0.8, 0.12, 0.2)).fill(colour.mixed(kWood, 0.5).darker(0.3));
    // The lowest tier comes first, so each higher one overlaps it. Tier 2 is as wide as the box
    // and spans 0.44 to 0.88 of its height; tier 0 is 0.56 wide and spans 0 to 0.44.
    for (int tier = 2; tier >= 0; --tier) {
        const double width = 0.56 + 0.22 * tier;
        const Box boughs = box.part((1 - width) / 2, 0.22 * tier, width, 0.44);
        canvas.polygon(boughs, {{0.5, 0}, {1, 0.92}, {0.5, 1}, {0, 0.92}}).fill(colour.darker(0.1 + 0.08 * tier));
        // The lit left half lies over the full tier, and the light weakens from 0.14 at the top to
        // 0.02 at the bottom.
        canvas.polygon(boughs, {{0.5, 0}, {0.46, 1}, {0, 0.92}}).fill(colour.lighter(0.14 - 0.06 * tier));
    }
}

void drawTree(Canvas& canvas, Box box, Colour colour) {
    const Box trunk = box.part(0.38, 0.55, 0.24, 0.45);
    canvas.polygon(trunk, {{0.25, 0}, {0.75, 0}, {0.75, 0.75}, {1, 1}, {0, 1}, {0.25, 0.75}});
    canvas.fill(Paint::across(trunk, {kWood.lighter(0.12), kWood.darker(0.45)}));
    for (const Point place :
         {Point{0.46, 0.26}, Point{0, 0.27}, Point{0.24, 0.34}, Point{0.38, 0.08}, Point{0.08, 0.08}, Point{0.23, 0}}) {
        const Box crown = box.part(place.x, place.y, 0.54, 0.44);
        // Crowns lower down and farther right are darker: the one at (0.46, 0.26) by 0.375, the
        // top one at (0.23, 0) by about 0.06.
        const Colour leaves = colour.lighter(0.1).darker(place.y + place.x * 0.25);
        canvas.ellipse(crown).fill(Paint::linear(crown.at(0.25, 0), crown.at(0.7, 1),
                                                 {leaves.mixed(rgb(0xc8e860), 0.3), leaves, leaves.darker(0.2)}));
    }
}

void drawRock(Canvas& canvas, Box box, Colour colour) {
    canvas.polygon(box, {{0, 0.82}, {0.1, 0.3}, {0.38, 0}, {0.74, 0.1}, {1, 0.56}, {0.94, 0.92}, {0.48, 1}});
    canvas.fill(Paint::down(box, {colour, colour.darker(0.45)})).stroke(colour.darker(0.7), 1.5);
    // The lit top and the shaded side share corners with the outline and with each other, so a
    // corner has to be moved in every list that has it.
    canvas.polygon(box, {{0.1, 0.3}, {0.38, 0}, {0.74, 0.1}, {0.6, 0.42}, {0.3, 0.48}}).fill(colour.lighter(0.2));
    canvas.polygon(box, {{0.74, 0.1}, {1, 0.56}, {0.94, 0.92}, {0.56, 0.98}, {0.6, 0.42}}).fill(kInk.faded(0.3));
}

void drawPeak(Canvas& canvas, Box box, Colour colour) {
    canvas.polygon(box, {{0, 1}, {0.24, 0.48}, {0.32, 0.42}, {0.48, 0}, {0.62, 0.3}, {0.72, 0.36}, {1, 1}});
    canvas.fill(Paint::down(box, {colour.lighter(0.34), colour.lighter(0.06), colour}));
    canvas.polygon(box, {{0.48, 0}, {0.62, 0.3}, {0.72, 0.36}, {1, 1}, {0.58, 1}, {0.46, 0.6}, {0.53, 0.36}});
    // The shade is translucent and fades downwards, so the colours of the slope show through.
    canvas.fill(Paint::down(box, {kInk.faded(0.24), kInk.faded(0.04)}));
}

void drawTuft(Canvas& canvas, Box box, Colour colour) {
    canvas.polygon(box, {{0.25, 1}, {0, 0.25}, {0.42, 0.75}, {0.5, 0}, {0.6, 0.75}, {1, 0.2}, {0.75, 1}}).fill(colour);
}

}  // namespace content
