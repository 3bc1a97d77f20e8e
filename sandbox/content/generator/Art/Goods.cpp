// The treasures and the armour for which there is no fitting emoji. Each stands in the square of its box.

#include "Art/Layers.h"

namespace content {
namespace {

using Outline = std::vector<Point>;

double lineFor(Box box) {
    // Follows the size between about 33 and 100 pixels and is constant outside that range.
    return std::clamp(box.shortSide() * 0.03, 1.0, 3.0);
}

/// Completes an outline of which the left half is given, from the top down.
Outline mirrored(const Outline& left) {
    // The copy runs back up the right side, so the outline closes at the top. A point on the axis,
    // with x at 0.5, appears twice, which matters to code that picks points by index.
    Outline whole = left;
    for (auto point = left.rbegin(); point != left.rend(); ++point) whole.push_back({1 - point->x, point->y});
    return whole;
}

/// Fills the current path with polished metal.
void plate(Canvas& canvas, Box box, Colour metal) {
    // The caller sets the path before this runs. The shine spans the given box rather than the
    // path, so several plates given the same box share one reflection.
    canvas.fill(Paint::across(box, {metal.darker(0.3), metal.lighter(0.55), metal, metal.darker(0.45)}));
    canvas.stroke(metal.darker(0.8), lineFor(box));
}

void band(Canvas& canvas, Box box, Box part, Colour colour) {
    // The box sets the thickness of the line and the part only the place, so narrow bands match
    // the rest of the picture.
    canvas.rounded(part, lineFor(box)).solid(part, colour, lineFor(box) * 0.7);
}

void drawChest(Canvas& canvas, Box box, Colour colour) {
    const Box lid = box.part(0.04, 0.14, 0.92, 0.6);
    const Box body = box.part(0.04, 0.46, 0.92, 0.42);
    canvas.rounded(lid, box.width * 0.22).solid(lid, colour.lighter(0.15), lineFor(box));
    // Covers the lid from 0.46 down and so hides its lower rounded corners.
    canvas.rounded(body, lineFor(box)).solid(body, colour, lineFor(box));
    for (const double down : {0.3, 0.62, 0.75})
        canvas.line(box, {{0.08, down}, {0.92, down}}).stroke(colour.darker(0.4), lineFor(box) / 2);
    // Both straps run from 0.14 to 0.88, the full height of lid and body, and so must follow both.
    for (const double left : {0.18, 0.71}) band(canvas, box, box.part(left, 0.14, 0.11, 0.74), kGold);
    band(canvas, box, box.part(0.02, 0.43, 0.96, 0.08), kGold);
    band(canvas, box, box.part(0.4, 0.39, 0.2, 0.26), kGold);
    canvas.ellipse(box.part(0.47, 0.46, 0.06, 0.12)).fill(kInk);
}

void drawFlask(Canvas& canvas, Box box, Colour colour) {
    const Colour glass = rgb(0xcfe6ee);
    const Box neck = box.part(0.39, 0.12, 0.22, 0.3);
    const Box belly = box.part(0.15, 0.3, 0.7, 0.68);
    band(canvas, box, box.part(0.41, 0.02, 0.18, 0.14), kBronze);
    band(canvas, box, neck, glass);
    band(canvas, box, box.part(0.34, 0.12, 0.32, 0.08), glass);
    canvas.ellipse(belly).solid(belly, glass, lineFor(box));
    canvas.apart([&] {
        // The inset leaves a rim of glass around the liquid. The rectangle below starts at 0.48
        // and gives the liquid a level surface, while the clip gives it the round bottom.
        canvas.ellipse(belly.inset(lineFor(box) * 1.5)).clip();
        canvas.rectangle(box.part(0, 0.48, 1, 0.52)).fill(Paint::shaded(belly, colour));
    });
    canvas.ellipse(box.part(0.27, 0.5, 0.1, 0.2)).fill(kWhite.faded(0.7));
}

void drawGem(Canvas& canvas, Box box, Colour colour) {
    // Gives eight points: 0 and 7 are both the top, 3 and 4 both the bottom, 1 and 2 lie on the
    // left, 5 and 6 on the right.
    const Outline rim = mirrored({{0.5, 0.02}, {0.12, 0.28}, {0.12, 0.72}, {0.5, 0.98}});
    const Box table = box.part(0.24, 0.24, 0.52, 0.52);
    canvas.polygon(box, rim).solid(box, colour, lineFor(box));
    canvas.polygon(box, {{0.5, 0.5}, rim[0], rim[1], rim[2]}).fill(kWhite.faded(0.3));
    // Skips point 4, which repeats the bottom, and shades the right side opposite the light facet
    // on the left.
    canvas.polygon(box, {{0.5, 0.5}, rim[3], rim[5], rim[6]}).fill(kBlack.faded(0.25));
    canvas.polygon(table, rim).fill(Paint::shaded(table, colour.lighter(0.35)));
    canvas.star(box.part(0.14, 0.12, 0.34, 0.34), 4, 0.22).fill(kWhite);
}

void drawHide(Canvas& canvas, Box box, Colour colour) {
    // The first and last points lie off the axis, so mirroring leaves a neck 0.16 wide and a tail
    // end 0.08 wide.
    const Outline skin = mirrored({{0.42, 0},
                                   {0.34, 0.22},
                                   {0.02, 0.06},
                                   {0.02, 0.3},
                                   {0.28, 0.48},
                                   {0, 0.74},
                                   {0.06, 0.98},
                                   {0.36, 0.8},
                                   {0.46, 1}});
    canvas.blob(box, skin).solid(box, colour, lineFor(box));
    canvas.ellipse(box.part(0.36, 0.26, 0.28, 0.5)).fill(colour.lighter(0.25));
}

void drawHelm(Canvas& canvas, Box box, Colour colour) {
    // Painted first, so that the shell, which starts at 0.14, hides the lower part of the plume.
    canvas.ellipse(box.part(0.4, 0, 0.2, 0.3)).solid(box, kRed, lineFor(box));
    const Outline shell = mirrored({{0.5, 0.14}, {0.3, 0.2}, {0.18, 0.36}, {0.14, 0.84}, {0.5, 0.98}});
    plate(canvas.polygon(box, shell), box, colour);
    // Mirroring makes a T: a slit for the eyes from 0.24 to 0.76 and below it a narrow gap down to
    // 0.86.
    canvas.polygon(box, mirrored({{0.24, 0.5}, {0.24, 0.6}, {0.45, 0.62}, {0.45, 0.86}})).fill(kInk);
    band(canvas, box, box.part(0.15, 0.37, 0.7, 0.08), kGold);
}

void drawPauldron(Canvas& canvas, Box box, Colour colour) {
    // Goes from the lowest plate to the highest, so each overlaps the one below. The lowest spans
    // 0.51 to 0.93 in height and the top one 0.08 to 0.64; the lower ones are also narrower and
    // sit further right.
    for (const double step : {0.36, 0.18, 0.0}) {
        const Box lame = box.part(0.02 + step * 0.5, 0.08 + step * 1.2, 0.96 - step * 0.6, 0.56 - step * 0.4);
        const Outline shape = {{0.1, -0.1}, {0.9, -0.1}, {1, 1}, {1, 1}, {0.5, 0.9}, {0, 1}, {0, 1}};
        plate(canvas.blob(lame, shape), box, colour);
    }
    for (const double across : {0.27, 0.5, 0.73})
        canvas.circle(box.at(across, 0.42), box.width * 0.05).solid(box, kGold, lineFor(box) / 2);
}

void drawCuirass(Canvas& canvas, Box box, Colour colour) {
    const Outline shell = mirrored(
        {{0.5, 0.2}, {0.36, 0.06}, {0.1, 0.12}, {0.02, 0.38}, {0.2, 0.42}, {0.27, 0.7}, {0.18, 0.92}, {0.5, 0.98}});
    plate(canvas.polygon(box, shell), box, colour);
    canvas.line(box, {{0.5, 0.22}, {0.5, 0.96}}).stroke(colour.darker(0.5), lineFor(box) / 2);
    canvas.line(box, {{0.22, 0.42}, {0.5, 0.52}, {0.78, 0.42}}).stroke(colour.darker(0.5), lineFor(box) / 2);
    // Follows the middle seam, which would otherwise run across the belt.
    band(canvas, box, box.part(0.24, 0.67, 0.52, 0.1), kWood);
    band(canvas, box, box.part(0.43, 0.65, 0.14, 0.14), kGold);
}

void drawGreaves(Canvas& canvas, Box box, Colour colour) {
    // The last point, on the axis at 0.34, is the fork, so both legs form a single path with one
    // shine across them.
    const Outline legs = mirrored({{0.22, 0.08}, {0.15, 0.5}, {0.18, 0.97}, {0.42, 0.97}, {0.5, 0.34}});
    plate(canvas.polygon(box, legs), box, colour);
    band(canvas, box, box.part(0.19, 0.03, 0.62, 0.12), kWood);
    for (const double across : {0.3, 0.7})
        canvas.circle(box.at(across, 0.56), box.width * 0.1).solid(box, kGold, lineFor(box) * 0.7);
}

void paintGoods(Canvas& canvas, Box box, Row& row) {
    // The drawing functions share one signature, so another kind of goods needs only its function
    // and an entry here.
    static const std::map<std::string, void (*)(Canvas&, Box, Colour)> kGoods = {
        {"chest", drawChest}, {"flask", drawFlask},       {"gem", drawGem},         {"hide", drawHide},
        {"helm", drawHelm},   {"pauldron", drawPauldron}, {"cuirass", drawCuirass}, {"greaves", drawGreaves}};
    const Colour colour = takeColour(row, kSilver);
    const auto goods = kGoods.find(row.take("the name of the goods"));
    // The next line uses the iterator, so this relies on fail not returning.
    if (goods == kGoods.end()) row.fail("there are no such goods");
    // The square gives fractions of width and height the same scale, which keeps the round parts
    // round.
    goods->second(canvas, box.square(), colour);
}

}  // namespace

Painters goodsPainters() {
    return {{"goods", paintGoods}};
}

}  // namespace content
