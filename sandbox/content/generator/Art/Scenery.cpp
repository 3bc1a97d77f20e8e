// Landscapes, halls and charts: what stands behind the screens.

#include "Art/Layers.h"
#include "Art/Lettering.h"
#include "Art/Nature.h"
#include "Art/Theme.h"

namespace content {
namespace {

/// A landscape in planes from the sky to the ground. Its things are sized by the height, so it may be of any width.
class Landscape {
public:
    // The horizon is a percentage of the box's height, measured up from its bottom: 42 in a box
    // 400 high puts it 168 above the bottom. The clip stays on for the planes that follow, which
    // overrun the box on both sides.
    Landscape(Canvas& canvas, Box box, Row& row)
        : m_canvas(canvas), m_box(box), m_theme(takeTheme(row)), m_dice(row.takeNumber("seed", 1)),
          m_horizon(box.bottom() - box.height * row.takeNumber("horizon", 42) / 100), m_unit(box.height) {
        canvas.rectangle(box).clip();
    }

    void sky() {
        // The gradient spans only the air, but the fill covers the whole box, so no bare canvas
        // shows where the ridges dip below the horizon.
        const Box air{m_box.x, m_box.y, m_box.width, m_horizon - m_box.y};
        m_canvas.rectangle(m_box).fill(
            Paint::down(air, {m_theme.zenith, m_theme.zenith.mixed(m_theme.horizon, 0.45), m_theme.horizon}));
        // Green alone decides. With channels from 0 to 1, the dusk's 0x30 is 0.19 and counts as
        // dark, while the swamp's 0x3d is 0.24 and does not.
        const bool isDark = m_theme.zenith.green < 0.2;
        for (int star = 0; isDark && star < air.width / 9; ++star) {
            const Point place = m_dice.in(air.part(0, 0, 1, 0.7));
            // One number sets both size and opacity, so small stars are also faint: 0.5 gives
            // 0.25, 1.5 gives 0.75.
            const double size = m_dice.between(0.5, 1.5);
            m_canvas.circle(place, size).fill(kCream.faded(size / 2));
        }
        const Point sun = air.at(m_dice.between(0.6, 0.8), 0.34);
        m_canvas.glow(Box::around(sun, m_unit * 1.1, m_unit * 1.1), m_theme.sun.faded(0.5));
        m_canvas.circle(sun, m_unit * 0.05).fill(m_theme.sun);
        const Colour vapour = m_theme.horizon.mixed(kWhite, isDark ? 0.05 : 0.75);
        along(0.55, [&](double x) {
            cloud({x, air.y + air.height * m_dice.between(0.15, 0.6)}, vapour, isDark ? 0.3 : 0.85);
        });
    }

    void mountains() {
        // The hazier range comes first because the nearer one must cover it. It is also the
        // taller, with a factor of 1.3 against 0.95, or it would vanish behind the other.
        for (const double haze : {0.55, 0.2}) {
            along(0.3, [&](double x) {
                const double height = m_unit * m_dice.between(0.14, 0.26) * (0.75 + haze);
                drawPeak(m_canvas, standing({x, m_horizon + m_unit * 0.03}, height * 2.5, height),
                         m_theme.mountains.mixed(m_theme.horizon, haze));
            });
            // The mist ends at 0.03 heights below the horizon, exactly where the peaks stand, and
            // so veils their feet. Painted inside the loop, it also separates the two ranges.
            const Box mist{m_box.x, m_horizon - m_unit * 0.12, m_box.width, m_unit * 0.15};
            m_canvas.rectangle(mist).fill(Paint::down(mist, {m_theme.horizon.faded(0), m_theme.horizon.faded(0.55)}));
        }
        hill(m_horizon - m_unit * 0.005, m_theme.foliage.mixed(m_theme.horizon, 0.42), 0.05, 0.03);
    }

    void ground(bool withRoad) {
        hill(m_horizon + m_unit * 0.035, m_theme.ground.mixed(m_theme.foliage, 0.45).mixed(m_theme.horizon, 0.16), 0.09,
             0.07);
        const double top = m_horizon + m_unit * 0.085;
        const Box field{m_box.x, top, m_box.width, m_box.bottom() - top};
        // A tree height of 0 skips the trees, and with them the call of along() that could not end
        // with a spacing of 0.
        hill(top, m_theme.ground, 0, 0);
        // This must directly follow hill(), whose outline is still the current path and becomes
        // the clip. Anything drawn in between would change where the blotches fall.
        m_canvas.apart([&] {
            m_canvas.clip();
            mottle(m_canvas, m_box, m_theme.foliage.faded(0.28), {m_unit * 0.16, m_unit * 0.035}, 5);
        });
        if (withRoad) road(field);
        // There are 260 tufts to a square of the picture's height, so density does not change with
        // size. A field 2 heights wide and 0.335 high gets 175.
        for (int count = 0; count < field.width * field.height / (m_unit * m_unit) * 260; ++count) {
            const Point foot = m_dice.in(field.part(0, 0.1, 1, 0.9));
            // Tufts grow towards the viewer, from about 0.008 heights at the far end of their area
            // to 0.028 at the bottom, which gives the field its depth.
            const double size = m_unit * (0.006 + 0.022 * (foot.y - top) / field.height);
            drawTuft(m_canvas, standing(foot, size * 1.3, size),
                     (count % 2 ? m_theme.foliage : m_theme.ground.lighter(0.3)).faded(0.45));
        }
        along(0.22, [&](double x) {
            // Litter stands at 0.8 of the field or lower. The road's own surface reaches down to
            // 0.79 at most, so the feet stay off it.
            const Point foot{x, field.y + field.height * m_dice.between(0.8, 1)};
            plantEmoji(m_canvas, m_dice.pick(m_theme.litter), foot, m_unit * 0.035);
        });
    }

private:
    /// Calls `place` for points across the picture, about `spacing` heights apart.
    void along(double spacing, const std::function<void(double x)>& place) {
        // The spacing must be above zero, or x would never advance. Starting half a step to the
        // left and running past the right edge lets things be cut by the border instead of leaving
        // a gap there. Strides vary from half to one and a half steps.
        const double step = spacing * m_unit;
        for (double x = m_box.x - step / 2; x < m_box.right() + step; x += step * m_dice.between(0.5, 1.5)) place(x);
    }

    void cloud(Point centre, Colour colour, double alpha) {
        const double width = m_unit * m_dice.between(0.22, 0.42);
        // The puffs are painted opaque on a picture of their own, which is then drawn once with
        // `alpha`. Drawn straight onto the sky as translucent shapes, they would show their
        // overlaps.
        const Image image(width, width * 0.34);
        Canvas puffs(image);
        const Paint paint = Paint::down(image.box(), {colour, colour, colour.mixed(m_theme.zenith, 0.3)});
        for (const Box puff :
             {Box{0, 0.6, 1, 0.4}, Box{0.12, 0.32, 0.28, 0.62}, Box{0.3, 0, 0.34, 0.95}, Box{0.55, 0.26, 0.28, 0.68}}) {
            puffs.rounded(image.box().part(puff.x, puff.y, puff.width, puff.height), width).fill(paint);
        }
        m_canvas.draw(image, Box::around(centre, image.width(), image.height()), alpha);
    }

    /// A rolling ridge with trees or rocks behind it; leaves its outline as the path.
    void hill(double y, Colour colour, double treeHeight, double treeSpacing) {
        // One random phase shifts both waves and the clearings. The ridge strays from `y` by at
        // most 0.027 heights, the sum of the two amplitudes.
        const double phase = m_dice.between(0, 9);
        const auto ridge = [&](double x) {
            const double along = (x - m_box.x) / m_unit;
            return y + m_unit * (0.018 * std::sin(along * 3.1 + phase) + 0.009 * std::sin(along * 7.3 + 2 * phase));
        };
        if (treeHeight > 0) {
            along(treeSpacing, [&](double x) {
                // Leaves clearings: the wave is below -0.3 for about 40 % of its length, and no
                // tree is planted there.
                if (std::sin(x / m_unit * 5 + phase) < -0.3) return;
                const double height = m_unit * treeHeight * m_dice.between(0.7, 1.3);
                // The foot is sunk by a fifth of the height, and the slope painted afterwards
                // hides it. The trees must therefore come before the polygon.
                const Point foot{x, ridge(x) + height * 0.2};
                // Only the last entry of the theme's trees is tested, so their order matters: the
                // desert ends with a rock and gets rocks, as do themes without trees.
                const bool isWooded = !m_theme.trees.empty() && m_theme.trees.back() != "🪨";
                (isWooded ? drawPine : drawRock)(m_canvas, standing(foot, height * 0.62, height * (isWooded ? 1 : 0.6)),
                                                 colour.mixed(m_theme.foliage, 0.45));
            });
        }
        // The outline starts with the two bottom corners, right then left, so that the ridge can
        // follow from left to right without crossing it. The last sample lies at or beyond the
        // right edge.
        std::vector<Point> outline = {m_box.at(1, 1), m_box.at(0, 1)};
        for (double x = m_box.x; x < m_box.right() + 8; x += 8) outline.push_back({x, ridge(x)});
        // With a very low horizon `y` can lie below the box; the minimum of 1 keeps the gradient's
        // height positive.
        const Box slope{m_box.x, y, m_box.width, std::max(1.0, m_box.bottom() - y)};
        m_canvas.polygon(kPixels, outline).fill(Paint::down(slope, {colour.lighter(0.14), colour, colour.darker(0.3)}));
    }

    void road(Box field) {
        // The middle swings between 0.48 and 0.68 of the field's height. With half the road's
        // width of 0.11 on either side, the surface keeps within 0.37 and 0.79.
        const auto middle = [&](double x) {
            return field.y + field.height * (0.58 + 0.1 * std::sin((x - field.x) / m_unit * 2.6));
        };
        std::vector<Point> course;
        for (double x = field.x - 20; x < field.right() + 40; x += 12) course.push_back({x, middle(x)});
        const double width = field.height * 0.22;
        // The three strokes share one path and go from wide to narrow: a shadow on the grass, the
        // darker verge, then the surface.
        m_canvas.line(kPixels, course).stroke(m_theme.foliage.faded(0.3), width + 9);
        m_canvas.stroke(m_theme.road.darker(0.14), width).stroke(m_theme.road, width * 0.75);
        along(0.012, [&](double x) {
            const Point place{x, middle(x) + width * m_dice.between(-0.4, 0.4)};
            m_canvas.ellipse(Box::around(place, width * 0.26, width * 0.11))
                .fill(m_theme.road.lighter(0.25).darker(m_dice.between(0, 0.35)));
        });
    }

    Canvas& m_canvas;
    Box m_box;
    const Theme& m_theme;
    Dice m_dice;
    double m_horizon;
    double m_unit;
};

// A single plane leaves the others unpainted. The planes share one set of dice, so with the same
// seed the mountains of "far" need not match those of "whole", where the sky has drawn its numbers
// first.
void paintScene(Canvas& canvas, Box box, Row& row) {
    Landscape landscape(canvas, box, row);
    const std::string plane = row.takeChoice({"whole", "sky", "far", "near"});
    const bool withRoad = row.takeFlag("road");
    if (plane == "whole" || plane == "sky") landscape.sky();
    if (plane == "whole" || plane == "far") landscape.mountains();
    if (plane == "whole" || plane == "near") landscape.ground(withRoad);
}

/// A wall of masonry in dim light.
void paintWall(Canvas& canvas, Box box, Row& row) {
    constexpr Extent kBlock{104, 52};
    const Colour colour = takeColour(row, kSlate.mixed(kLeather, 0.45));
    Dice dice(row.takeNumber("seed", 1));
    // This dark ground remains visible as mortar: each block is inset by 1.5, which leaves joints
    // 3 pixels wide.
    canvas.rectangle(box).clip().fill(colour.darker(0.5));
    for (int course = 0; course * kBlock.height < box.height; ++course) {
        // Odd courses start half a block, 52 pixels, further left, so the joints do not line up.
        // The clip cuts what sticks out.
        for (double x = box.x - course % 2 * kBlock.width / 2; x < box.right(); x += kBlock.width) {
            const Box block = Box{x, box.y + course * kBlock.height, kBlock.width, kBlock.height}.inset(1.5);
            const Colour stone = colour.darker(dice.between(0, 0.2));
            canvas.rounded(block, 5).fill(Paint::down(block, {stone.lighter(0.06), stone, stone.darker(0.14)}));
        }
    }
    mottle(canvas, box, kBlack.faded(0.16), {22, 16}, 3);
    canvas.glow(box.part(0, -0.5, 1, 1.4), kOrange.lighter(0.3).faded(0.13));
    canvas.rectangle(box).fill(
        Paint::radial(box.part(-0.2, -0.25, 1.4, 1.4), {kInk.faded(0), kInk.faded(0.15), kInk.faded(0.8)}));
}

/// An island drawn on parchment.
void paintChart(Canvas& canvas, Box box, Row& row) {
    const Theme& theme = takeTheme(row);
    Dice dice(row.takeNumber("seed", 1));
    canvas.rounded(box, 8).clip().fill(kParchment.mixed(theme.water, 0.3));
    std::vector<Point> coast;
    for (double angle = 0; angle < 2 * kPi; angle += kPi / 20) {
        // Pushes the circle towards a rounded square to fill the chart's corners: the factor is 1
        // along the axes and about 1.19 on the diagonals.
        const double squareness = std::pow(std::pow(std::cos(angle), 4) + std::pow(std::sin(angle), 4), -0.25);
        const double reach = dice.between(0.42, 0.51) * squareness;
        coast.push_back({0.5 + reach * std::cos(angle), 0.5 + reach * std::sin(angle)});
    }
    const Colour land = kParchment.mixed(theme.ground, 0.38);
    // The wide strokes come before the land, which covers their inner halves. What remains are
    // pale bands of 17 and 8 pixels in the water along the coast.
    canvas.blob(box, coast)
        .stroke(kCream.faded(0.25), 34)
        .stroke(kCream.faded(0.35), 16)
        .fill(land)
        .stroke(kWood.faded(0.75), 2.5);
    mottle(canvas, box, theme.foliage.faded(0.16), {70, 55}, 4);

    std::vector<std::pair<Point, bool>> marks;
    // One group of five marks for every 17000 square pixels: a chart of 600 by 400 gets 15 groups.
    // Every third group is mountains, or every group if the theme has no trees.
    for (int group = 0; group < box.width * box.height / 17000; ++group) {
        const Point centre = dice.in(box.part(0.14, 0.2, 0.72, 0.64));
        for (int count = 0; count < 5; ++count)
            marks.emplace_back(dice.in(Box::around(centre, 70, 36)), group % 3 == 0 || theme.trees.empty());
    }
    // Groups may overlap, so all marks are gathered first and painted from top to bottom; a lower
    // one then stands in front.
    std::ranges::sort(marks, {}, [](const auto& mark) { return mark.first.y; });
    for (const auto& [foot, isPeak] : marks) {
        if (isPeak) {
            drawPeak(canvas, standing(foot, 58, 34), land.mixed(theme.mountains.mixed(kWood, 0.6), 0.55));
        } else {
            drawPine(canvas, standing(foot, 16, 25), land.mixed(theme.foliage, 0.6));
        }
    }
    const Box compass = Box::around(box.at(0.93, 0.88), box.shortSide() * 0.15, box.shortSide() * 0.15);
    canvas.ellipse(compass.inset(compass.width * 0.2)).stroke(kWood.faded(0.7), 1.5);
    canvas.star(compass, 4, 0.25).fill(kWood.faded(0.75));
    mottle(canvas, box, kWood.faded(0.07), {3, 3}, 6);
    // Ten faint strokes, 6 to 60 pixels wide, pile up at the edge. The clip drops their outer
    // halves, so the browning fades out 30 pixels inside.
    for (int step = 1; step <= 10; ++step) canvas.rounded(box, 8).stroke(kWood.faded(0.06), step * 6);
}

}  // namespace

Painters sceneryPainters() {
    return {{"scene", paintScene}, {"wall", paintWall}, {"chart", paintChart}};
}

}  // namespace content
