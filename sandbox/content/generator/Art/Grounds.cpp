// What lies between the houses of a town: lanes, water, trees and bridges.

#include <cmath>

#include "Art/Layers.h"
#include "Art/Lettering.h"
#include "Art/Nature.h"

namespace content {
namespace {

// The stream and the pond darken this same colour for the strip of shore between bank and water.
constexpr Colour kPaving = rgb(0xd8bf8c);
constexpr Colour kWater = rgb(0x46a6d4);
constexpr Colour kLeaves = rgb(0x3f8a3c);
constexpr Colour kBank = rgb(0x3d6b36);

/// A point of the ground, and the height of what stands there.
struct Spot {
    Point foot;
    double height;
};
using Course = std::vector<Point>;

/// Reads "x,y[,height] ...", measured from the bottom left of the box.
std::vector<Spot> toSpots(const std::string& text, Box box, const Row& row) {
    std::vector<Spot> spots;
    for (const std::string& word : splitText(text, ' ')) {
        if (word.empty()) continue;
        const std::vector<std::string> numbers = splitText(word, ',');
        if (numbers.size() < 2) row.fail("a point is x,y");
        // The text counts upwards while y grows downwards, so y is taken off the box's bottom:
        // with the bottom at 200, "30,50" lands at y 150. A point without a third number gets
        // height 0.
        spots.push_back({{box.x + row.toNumber(numbers[0]), box.bottom() - row.toNumber(numbers[1])},
                         numbers.size() > 2 ? row.toNumber(numbers[2]) : 0});
    }
    return spots;
}

/// A smooth curve through the spots, as points a few pixels apart.
Course curveThrough(const std::vector<Spot>& spots) {
    // A Catmull-Rom spline: it gives b at t = 0 and c at t = 1, while a and d only bend the curve
    // between them. The curve therefore passes through the spots and turns smoothly at each.
    const auto spline = [](double a, double b, double c, double d, double t) {
        return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    };
    // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number. Fewer than two spots make an empty course.
    const int last = int(spots.size()) - 1;
    Course course;
    for (int index = 0; index < last; ++index) {
        // The first and the last spot have no neighbour beyond them, so the clamped index lets
        // them stand in for it.
        const Point a = spots[std::max(index - 1, 0)].foot;
        const Point b = spots[index].foot;
        const Point c = spots[index + 1].foot;
        const Point d = spots[std::min(index + 2, last)].foot;
        // Spots 100 pixels apart give a step of 0.05, which is about twenty points; spots closer
        // than 5 pixels give a step of 1 and a single point. As t stays below 1, the end of a
        // segment is left to the start of the next one.
        const double step = 5 / std::max(5.0, std::hypot(c.x - b.x, c.y - b.y));
        for (double t = 0; t < 1; t += step)
            course.push_back({spline(a.x, b.x, c.x, d.x, t), spline(a.y, b.y, c.y, d.y, t)});
    }
    return course;
}

/// Ways that join into one shape, and grow narrower towards the top of the box, where they are farther away.
class Ways {
public:
    // The courses between semicolons all end up in one list. Where two ways cross, nothing tells
    // their points apart any more, which is what joins them.
    Ways(Canvas& canvas, Box box, Row& row) : m_canvas(canvas), m_box(box), m_width(row.takeNumber("width", 60)) {
        for (const std::string& text : splitText(row.take("the points"), ';')) {
            const Course course = curveThrough(toSpots(text, box, row));
            m_points.insert(m_points.end(), course.begin(), course.end());
        }
    }

    // Paints one colour along all ways before the caller starts the next, so the border of one way
    // never cuts across the paving of another. The callers go from the widest share to the
    // narrowest. A faded colour builds up where neighbouring patches overlap.
    void spread(Colour colour, double share) const {
        for (const Point point : m_points) m_canvas.ellipse(patch(point, share)).fill(colour);
    }

    /// Calls `draw` with a random place on the way, and the way's width there, `density` times for each point.
    void scatter(double density, const std::function<void(Point, double, Dice&)>& draw) const {
        Dice dice(1);
        // 200 points at a density of 0.5 make 100 calls. Without points the loop does not run, so
        // the dice never pick from an empty list.
        for (int count = 0; count < m_points.size() * density; ++count) {
            // The share of 0.62 keeps the places away from the edge of the way. The width handed
            // to `draw` is this patch's, so the 0.62 is already in it.
            const Box area = patch(dice.pick(m_points), 0.62);
            draw(dice.in(area), area.width, dice);
        }
    }

private:
    Box patch(Point point, double share) const {
        // The factor falls from 1.2 at the bottom of the box to 0.1 at its top: a width of 60
        // becomes 72, then 39 halfway up, then 6. It reaches zero about 1.09 box heights up, so
        // points have to stay below that.
        const double width = m_width * share * (1.2 - 1.1 * (m_box.bottom() - point.y) / m_box.height);
        return Box::around(point, width, width * 0.66);
    }

    Canvas& m_canvas;
    Box m_box;
    double m_width;
    Course m_points;
};

void paintLane(Canvas& canvas, Box box, Row& row) {
    const Ways ways(canvas, box, row);
    // One patch is nearly invisible, but ten that overlap add up to 1 - 0.95^10, about 0.4. Fewer
    // overlap at the rim, so the verge fades out softly.
    ways.spread(kBank.faded(0.05), 1.3);
    ways.spread(kPaving.darker(0.25), 1.06);
    ways.spread(kPaving, 0.96);
    ways.scatter(1.1, [&](Point place, double width, Dice& dice) {
        const Box stone = Box::around(place, width * dice.between(0.2, 0.36), width * 0.14);
        // The shade lies one pixel lower and is drawn first, so only a thin lower edge of it shows
        // under the stone.
        canvas.rounded(stone.moved(0, 1), 4).fill(kWood.faded(0.28));
        canvas.rounded(stone, 4).fill(kPaving.lighter(0.4).darker(dice.between(0, 0.22)));
    });
}

void drawRipple(Canvas& canvas, Point place, double width) {
    canvas.rounded(Box::around(place, width, 1.8), 1).fill(kWhite.faded(0.55));
}

void paintStream(Canvas& canvas, Box box, Row& row) {
    const Ways ways(canvas, box, row);
    ways.spread(kBank, 1.22);
    ways.spread(kPaving.darker(0.1), 1.1);
    ways.spread(kWater.lighter(0.3), 1);
    // Patches overlap more along the middle than at the sides, so this faded blue deepens towards
    // the middle and leaves the sides pale, like shallow water.
    ways.spread(kWater.faded(0.25), 0.84);
    ways.scatter(0.5, [&](Point place, double width, Dice& dice) {
        drawRipple(canvas, place, width * dice.between(0.1, 0.35));
    });
}

void drawReeds(Canvas& canvas, Point foot, double height, Dice& dice) {
    drawTuft(canvas, standing(foot, height * 0.6, height * 0.7), kLeaves.darker(0.15));
    for (int stalk = 0; stalk < 3; ++stalk) {
        // A reed of height 40 leans up to 10 pixels to either side and rises 28 to 40 pixels. The
        // head is centred on this tip and so reaches a little above it.
        const Point tip{foot.x + height * dice.between(-0.25, 0.25), foot.y - height * dice.between(0.7, 1)};
        canvas.line(kPixels, {foot, tip}).stroke(kLeaves.darker(0.3), 1.4);
        canvas.rounded(Box::around(tip, 4, height * 0.26), 2).fill(kWood);
    }
}

void paintPond(Canvas& canvas, Box box, Row& row) {
    // One set of dice serves the shore, ripples, pads and reeds in turn, so an extra throw early
    // on changes everything that is drawn after it.
    Dice dice(row.takeNumber("seed", 1));
    Course shore;
    // A point every 30 degrees, as fractions of the box. A reach above 0.5 lets the shore bulge up
    // to 4 percent of a side beyond the box.
    for (double angle = 0; angle < 2 * kPi; angle += kPi / 6) {
        const double reach = dice.between(0.42, 0.54);
        shore.push_back({0.5 + reach * std::cos(angle), 0.5 + reach * std::sin(angle)});
    }
    // Both strokes are centred on the shore and the water then fills the same path, hiding their
    // inner halves. What stays visible is 3.5 pixels of sand and another 3.5 of bank. No other
    // path may be started before that fill.
    canvas.blob(box, shore).stroke(kBank, 14).stroke(kPaving.darker(0.1), 7);
    canvas.fill(Paint::down(box, {kWater.darker(0.15), kWater, kWater.lighter(0.35)}));
    for (int count = 0; count < 14; ++count)
        drawRipple(canvas, dice.in(box.part(0.2, 0.25, 0.6, 0.5)), dice.between(8, 26));
    for (int count = 0; count < 6; ++count) {
        const Box pad = Box::around(dice.in(box.part(0.18, 0.3, 0.64, 0.45)), 20, 8);
        canvas.ellipse(pad).solid(pad, kLeaves.lighter(0.2), 1);
    }
    // The shore is still in fractions, so `box.at` turns each point into pixels. About two in
    // three get reeds.
    for (const Point place : shore) {
        if (dice.between(0, 1) < 0.65) drawReeds(canvas, box.at(place.x, place.y), dice.between(26, 40), dice);
    }
}

void paintGrove(Canvas& canvas, Box box, Row& row) {
    const bool pines = row.takeFlag("pines");
    const Colour leaves = takeColour(row, kLeaves);
    std::vector<Spot> trees = toSpots(row.take("the trees"), box, row);
    // Trees lower in the picture are nearer, so they are painted last and overlap those behind
    // them.
    std::ranges::sort(trees, {}, [](const Spot& tree) { return tree.foot.y; });
    Dice dice(2);
    for (const auto& [foot, height] : trees) {
        // The height sets every other size: a pine of 100 is 62 wide, another tree 86. A tree
        // whose height is left out has 0 and so an empty box.
        canvas.glow(Box::around(foot, height * 0.9, height * 0.22), kBlack.faded(0.45));
        (pines ? drawPine : drawTree)(canvas, standing(foot, height * (pines ? 0.62 : 0.86), height),
                                      leaves.darker(dice.between(0, 0.15)));
    }
}

void paintPlant(Canvas& canvas, Box box, Row& row) {
    const std::string emoji = row.takeEmoji().value_or("🌼");
    // Places are drawn in the order of the text, without the sorting of the grove, so a later
    // plant covers an earlier one.
    for (const auto& [foot, height] : toSpots(row.take("the places"), box, row))
        plantEmoji(canvas, emoji, foot, height);
}

void paintBridge(Canvas& canvas, Box box, Row&) {
    constexpr int kPlanks = 14;
    // Gives a point on the edge between planks, from 0 to 14, raised by the arch. The ends stay at
    // `down`, while the middle, plank 7, lies 0.22 of the box higher: 0.48 becomes 0.26.
    const auto at = [&](int plank, double down) {
        const double across = double(plank) / kPlanks;
        return box.at(across, down - 0.22 * std::sin(across * kPi));
    };
    const auto railing = [&](double down) {
        Course rail;
        for (int plank = 0; plank <= kPlanks; plank += 2) {
            // The far rail peaks at 0.48 - 0.24 - 0.22 = 0.02, just inside the box. A higher arch
            // or taller posts would leave it.
            rail.push_back(at(plank, down - 0.24));
            // The wider dark stroke goes first, so one pixel of it remains on both sides of the
            // wood.
            canvas.line(kPixels, {at(plank, down), rail.back()}).stroke(kInk, 5.5).stroke(kWood.lighter(0.1), 3.5);
        }
        canvas.line(kPixels, rail).stroke(kInk, 6).stroke(kCrimson.lighter(0.15), 4);
    };
    canvas.glow(box.part(0, 0.6, 1, 0.5), kBlack.faded(0.5));
    for (int plank = 0; plank < kPlanks; ++plank) {
        canvas.polygon(kPixels, {at(plank, 0.48), at(plank + 1, 0.48), at(plank + 1, 1), at(plank, 1)})
            .solid(box, kBronze.lighter(plank % 2 * 0.15), 1);
    }
    // The far railing stands on the deck's back edge and the near one on its front edge, so the
    // near one comes last and covers the planks.
    railing(0.48);
    railing(1);
}

void paintIsland(Canvas& canvas, Box box, Row&) {
    canvas.polygon(box, {{0.02, 0.2}, {0.98, 0.2}, {0.86, 0.55}, {0.72, 0.6}, {0.52, 1}, {0.36, 0.66}, {0.2, 0.62}})
        .solid(box, kBronze.mixed(kStone, 0.5), 1.5);
    // The shaded side reuses corners of the outline above, from the top right down to the tip.
    // Moving one of them means moving it in both lists.
    canvas.polygon(box, {{0.6, 0.2}, {0.98, 0.2}, {0.86, 0.55}, {0.72, 0.6}, {0.52, 1}}).fill(kInk.faded(0.25));
    // The turf is drawn last because it hides the flat upper edge of the rock.
    const Box turf = box.part(0, 0, 1, 0.36);
    canvas.ellipse(turf).solid(turf, kGreen.lighter(0.15), 1.5);
}

}  // namespace

// The keys are the words that a row uses for its kind. They are views of literals, so they outlive
// the map.
Painters groundsPainters() {
    return {{"lane", paintLane},   {"stream", paintStream}, {"pond", paintPond},    {"grove", paintGrove},
            {"plant", paintPlant}, {"bridge", paintBridge}, {"island", paintIsland}};
}

}  // namespace content
