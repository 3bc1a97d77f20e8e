// Symbols, ornaments and the lights from which effects are made.

#include "Art/Layers.h"

namespace content {
namespace {

// Five percent of the short side, held between 1 and 3: a box of 40 gets 2, everything under 20
// gets 1 and everything over 60 gets 3.
double lineWidthFor(Box box) {
    return std::clamp(box.shortSide() * 0.05, 1.0, 3.0);
}

void paintStar(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kGold);
    // The inset of half a line keeps the outline, which straddles the edge, from growing beyond
    // the square.
    const Box body = box.square().inset(lineWidthFor(box) / 2).moved(0, box.shortSide() * 0.04);
    canvas.star(body, 5, 0.52).solid(body, colour, lineWidthFor(box));
    canvas.star(body.inset(body.width * 0.17), 5, 0.5).fill(Paint::down(body, {kWhite.faded(0.6), kWhite.faded(0)}));
}

void paintArrow(Canvas& canvas, Box box, Row& row) {
    const std::string way = row.takeChoice({"right", "left", "up", "down"});
    std::vector<Point> points = {{0, 0.3}, {0.48, 0.3}, {0.48, 0}, {1, 0.5}, {0.48, 1}, {0.48, 0.7}, {0, 0.7}};
    if (row.takeFlag("head")) points = {{0, 0}, {1, 0.5}, {0, 1}, {0.24, 0.5}};
    // The points describe an arrow to the right. Left mirrors x, down swaps the axes, and up does
    // both in this order: the tip {1, 0.5} becomes {0, 0.5} and then {0.5, 0}, the middle of the
    // top.
    for (Point& point : points) {
        if (way == "left" || way == "up") point.x = 1 - point.x;
        if (way == "up" || way == "down") std::swap(point.x, point.y);
    }
    canvas.polygon(box.inset(lineWidthFor(box)), points).solid(box, takeColour(row, kGold), lineWidthFor(box));
}

using Strokes = std::vector<std::vector<Point>>;

void paintSymbol(Canvas& canvas, Box box, Row& row) {
    static const std::map<std::string, Strokes> kSymbols = {
        {"cross", {{{0, 0}, {1, 1}}, {{1, 0}, {0, 1}}}},
        {"check", {{{0, 0.55}, {0.36, 0.92}, {1, 0.08}}}},
        {"plus", {{{0, 0.5}, {1, 0.5}}, {{0.5, 0}, {0.5, 1}}}},
        {"minus", {{{0, 0.5}, {1, 0.5}}}},
        {"pause", {{{0.22, 0}, {0.22, 1}}, {{0.78, 0}, {0.78, 1}}}},
        {"menu", {{{0, 0}, {1, 0}}, {{0, 0.5}, {1, 0.5}}, {{0, 1}, {1, 1}}}},
        {"back", {{{0.42, 0.05}, {0, 0.5}, {0.42, 0.95}}, {{0, 0.5}, {1, 0.5}}}},
    };
    const Colour colour = takeColour(row, kCream);
    const auto symbol = kSymbols.find(row.take("the symbol's name"));
    // The iterator is used below without another check, so this relies on fail() not returning.
    if (symbol == kSymbols.end()) row.fail("there is no such symbol");
    const double width = box.shortSide() * 0.2;
    // The margin makes room for half the outlined stroke. In a box of 40 the stroke is 8 and its
    // outline 12 wide, so 6 are needed and 7.2 are kept.
    const Box body = box.square().inset(width * 0.9);
    // All the dark outlines come before any coloured stroke. Done stroke by stroke, the second bar
    // of a plus would draw its outline across the first.
    for (const auto& points : symbol->second) canvas.line(body, points).stroke(kInk, width + 2 * lineWidthFor(box));
    for (const auto& points : symbol->second) canvas.line(body, points).stroke(Paint::shaded(box, colour), width);
}

/// A scroll of metal for a top left corner.
void paintFlourish(Canvas& canvas, Box box, Row& row) {
    const Colour metal = takeColour(row, kGold.mixed(kBronze, 0.4));
    const double width = std::clamp(box.shortSide() * 0.055, 1.5, 5.0);
    const Box body = box.inset(width + 1);
    // The first stroke is the corner itself; the two empty ones are filled below with a spiral and
    // its mirror image.
    Strokes strokes = {{{0, 1}, {0, 0}, {1, 0}}, {}, {}};
    // The spiral starts on the top edge, at {0.5, 0}, and winds inwards for almost one and a half
    // turns while its reach falls from 0.19 to about 0.03. Swapping x and y puts its twin on the
    // left edge.
    for (double turn = 0; turn < 9; turn += 0.2) {
        const double reach = 0.19 * (1 - turn / 10.5);
        const Point point{0.5 + reach * std::sin(turn) * 1.3, 0.19 - reach * std::cos(turn)};
        strokes[1].push_back(point);
        strokes[2].push_back({point.y, point.x});
    }
    for (const auto& points : strokes) canvas.line(body, points).stroke(metal.darker(0.8), width + 2);
    for (const auto& points : strokes) canvas.line(body, points).stroke(Paint::metal(box, metal), width);
    canvas.star(body.part(0.02, 0.02, 0.26, 0.26), 2, 1).solid(body, kRed, 1.2);
}

void paintGlow(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kGold);
    canvas.glow(box, colour);
    // The white core takes the middle 56 % of the box, as 22 % is cut from each side.
    if (row.takeFlag("hot")) canvas.glow(box.inset(box.width * 0.22, box.height * 0.22), kWhite);
}

void paintVignette(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kBlack.faded(0.7));
    const Colour none = colour.faded(0);
    // Three clear stops in a row keep the middle untouched. The gradient's box is larger than the
    // painted one, so the darkening is not complete at the middle of each side.
    canvas.rectangle(box).fill(
        Paint::radial(box.part(-0.2, -0.2, 1.4, 1.4), {none, none, none, colour.faded(0.4), colour}));
}

void paintRays(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kGold);
    const int count = std::max(2, int(row.takeNumber("count", 12)));
    const Paint light = Paint::radial(box, {colour.lighter(0.7), colour.faded(0.6), colour.faded(0)});
    for (int index = 0; index < count; ++index) {
        // Turns a position within a sector into a point on the rim. With 12 rays a sector is 30
        // degrees, and the rays are by turns 16.5 and 9 degrees wide. An odd count brings two wide
        // ones together where the circle closes.
        const auto rim = [&](double step) {
            const double angle = 2 * kPi * (index + step) / count;
            return Point{0.5 + 0.5 * std::cos(angle), 0.5 + 0.5 * std::sin(angle)};
        };
        canvas.polygon(box, {{0.5, 0.5}, rim(0), rim(index % 2 == 0 ? 0.55 : 0.3)}).fill(light);
    }
}

/// Strokes the current path as a line of light.
void strokeLight(Canvas& canvas, Colour colour, double width) {
    // The faint strokes overlap and so grow brighter towards the line. The widest is four times
    // `width`, so the light reaches two widths to either side, and callers inset their shapes by
    // that much to keep it in the box.
    for (const double factor : {4.0, 3.0, 2.0}) canvas.stroke(colour.faded(0.2), width * factor);
    canvas.stroke(colour, width * 1.2).stroke(colour.lighter(0.8), width * 0.5);
}

void paintHalo(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kGold);
    const double width = row.takeNumber("width", std::clamp(box.shortSide() * 0.025, 1.5, 5.0));
    const Box circle = box.inset(2 * width);
    canvas.ellipse(circle).fill(Paint::radial(circle, {colour.faded(0), colour.faded(0.05), colour.faded(0.35)}));
    // Follows the ellipse that was just filled, which is still the current path.
    strokeLight(canvas, colour, width);
    if (!row.takeFlag("runes")) return;
    const Box inner = circle.part(0.1, 0.1, 0.8, 0.8);
    strokeLight(canvas.ellipse(inner), colour, width / 2);
    // The corners lie on the inner circle: 0.933 is 0.5 + 0.5 * cos 30° and 0.75 is 0.5 + 0.5 *
    // sin 30°. Together with its inverted twin this makes a six-pointed star.
    strokeLight(canvas.polygon(inner, {{0.5, 0}, {0.933, 0.75}, {0.067, 0.75}}), colour, width / 2);
    strokeLight(canvas.polygon(inner, {{0.5, 1}, {0.933, 0.25}, {0.067, 0.25}}), colour, width / 2);
}

void paintSpark(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kGold);
    canvas.glow(box.part(0.12, 0.12, 0.76, 0.76), colour);
    canvas.star(box, int(row.takeNumber("count", 4)), 0.2)
        .fill(Paint::radial(box, {kWhite, colour.lighter(0.4), colour}));
}

/// The trail of a blade, bulging to the right.
void paintCrescent(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kWhite);
    std::vector<Point> points;
    // The outer arc runs through about 98 degrees to either side, and the inner one comes back the
    // opposite way so that the outline does not cross itself. They are 0.3 apart in the middle,
    // from 0.66 to 0.96, and almost meet at the ends, near 0.32, which makes the tips sharp.
    for (int step = -12; step <= 12; ++step) {
        points.push_back({0.4 + 0.56 * std::cos(step * kPi / 22), 0.5 + 0.47 * std::sin(step * kPi / 22)});
    }
    for (int step = 12; step >= -12; --step) {
        points.push_back({0.36 + 0.3 * std::cos(step * kPi / 22), 0.5 + 0.46 * std::sin(step * kPi / 22)});
    }
    canvas.polygon(box, points)
        .fill(Paint::across(box.part(0.3, 0, 0.66, 1), {colour.faded(0), colour.faded(0.7), colour, kWhite}));
}

void paintLightning(Canvas& canvas, Box box, Row& row) {
    constexpr int kBends = 9;
    Dice dice(row.takeNumber("seed", 1));
    const double width = std::clamp(box.shortSide() * 0.06, 1.5, 6.0);
    std::vector<Point> points;
    for (int bend = 0; bend <= kBends; ++bend) {
        // The first and last bends have no swing, so the bolt starts and ends in the middle of its
        // sides. Those between alternate from side to side by 0.1 to 0.5.
        const double swing = bend % kBends == 0 ? 0 : dice.between(0.1, 0.5) * (bend % 2 == 0 ? 1 : -1);
        points.push_back({0.5 + swing, double(bend) / kBends});
        // In a box wider than high the axes are swapped, and the bolt runs from left to right.
        if (box.width > box.height) std::swap(points.back().x, points.back().y);
    }
    strokeLight(canvas.line(box.inset(2 * width), points), takeColour(row, kBlue), width);
}

/// An upright shaft of light that is brightest at its foot.
void paintShaft(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kGold);
    // Six translucent columns, each narrower and paler than the one before, lie on top of each
    // other, so the light adds up towards the axis.
    for (const double share : {1.0, 0.8, 0.6, 0.42, 0.25, 0.12}) {
        const Colour light = colour.lighter(0.9 * (1 - share)).faded(0.36);
        canvas.rounded(box.inset(box.width * (1 - share) / 2, 0), box.width);
        canvas.fill(Paint::down(box, {light.faded(0), light.faded(0.7), light, light}));
    }
}

void paintFlame(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kOrange);
    for (const double share : {1.0, 0.72, 0.44}) {
        // The inner tongues are centred and sit low: their feet are at 0.9 + 0.1 * share, thus at
        // 1 for the largest and 0.944 for the smallest, while their tips drop much further.
        const Box tongue = box.part((1 - share) / 2, (1 - share) * 0.9, share, share);
        const Colour heat = colour.lighter(1.4 * (1 - share));
        canvas.blob(
            tongue,
            {{0.52, -0.02}, {0.52, -0.02}, {0.62, 0.3}, {1.08, 0.68}, {0.78, 1}, {0.22, 1}, {-0.08, 0.68}, {0.4, 0.3}});
        canvas.fill(Paint::down(tongue, {heat.faded(0.3), heat.faded(0.85), heat}));
    }
}

}  // namespace

// "blank" is a painter that leaves the canvas as it is.
Painters shapePainters() {
    return {{"star", paintStar},           {"arrow", paintArrow},
            {"symbol", paintSymbol},       {"flourish", paintFlourish},
            {"glow", paintGlow},           {"vignette", paintVignette},
            {"rays", paintRays},           {"halo", paintHalo},
            {"spark", paintSpark},         {"crescent", paintCrescent},
            {"lightning", paintLightning}, {"shaft", paintShaft},
            {"flame", paintFlame},         {"blank", [](Canvas&, Box, Row&) {}}};
}

}  // namespace content
