/*
 * Turns a grid of letters into the picture of a battle map. The constructor reads and checks the
 * grid, at() answers which letter lies under a pixel, and draw() asks it again and again while
 * laying soil, road, paving, water, details, shade and walls over each other in that order. The
 * random choices come from the row's seed, partly through dice that the drawing steps share, so
 * adding a throw in one step changes the steps after it.
 */
#include "Art/Terrain.h"

#include "Art/Lettering.h"
#include "Art/Nature.h"

namespace content {

// Afterwards there is at least one row and all rows have the same length above zero, which at()
// relies on when it picks a letter.
Terrain::Terrain(Row& row) : m_size(row.takeExtent()), m_theme(takeTheme(row)), m_seed(row.takeNumber("seed", 1)) {
    const std::string letters = {kGround, kRoad, kPaving, kShade, kWall, kWater};
    while (const auto line = row.takeCaption()) {
        // Stored before the checks so that the first row is compared with itself; if it is empty,
        // the separate test catches it.
        m_rows.push_back(*line);
        if (line->empty() || line->size() != m_rows.front().size()) row.fail("the grid's rows differ in length");
        if (line->find_first_not_of(letters) != std::string::npos) row.fail("a grid takes only the letters " + letters);
    }
    if (m_rows.empty()) row.fail("the grid is missing");
}

char Terrain::at(Point point) const {
    const auto index = [](double share, size_t count) {
        // The cut to a whole number picks the square, and the limits keep it in the grid. With 12
        // letters over 960 pixels, x = 200 gives 2.5 and thus letter 2, while x = 960 gives 12 and
        // is held at 11. patch() and drawWalls() depend on this when they probe outside the
        // picture.
        return size_t(std::clamp(share * double(count), 0.0, double(count - 1)));
    };
    const std::string& line = m_rows[index(point.y / m_size.height, m_rows.size())];
    return line[index(point.x / m_size.width, line.size())];
}

void Terrain::patch(Canvas& canvas, char letter, Colour colour, double spread) const {
    constexpr double kStep = 26;
    constexpr double kProbe = 44;
    // Seeded anew from the letter, so repeated calls for one letter place the same discs and only
    // `spread` changes their size. That is why the bank, the shallows and the deep water fit into
    // each other.
    Dice dice(m_seed + letter);
    cairo_t* context = canvas.context();
    cairo_new_path(context);
    // Discs are laid wherever most of the surroundings have the letter, which rounds the corners of the grid.
    for (double y = 0; y < m_size.height + kStep; y += kStep) {
        for (double x = 0; x < m_size.width + kStep; x += kStep) {
            int alike = 0;
            for (const double across : {-kProbe, 0.0, kProbe}) {
                for (const double down : {-kProbe, 0.0, kProbe}) alike += at({x + across, y + down}) == letter;
            }
            // Nine equal probes mean the inside, where plain overlapping squares leave no holes.
            // From five to eight mean the edge, where discs shifted by up to 6 pixels make it
            // ragged; `spread` acts only there.
            if (alike == 9) {
                cairo_rectangle(context, x - kStep, y - kStep, 2 * kStep, 2 * kStep);
            } else if (alike >= 5) {
                const Point centre = dice.in(Box::around({x, y}, 12, 12));
                // Without a new sub-path cairo would join the arc to the previous shape by a line.
                cairo_new_sub_path(context);
                cairo_arc(context, centre.x, centre.y, dice.between(20, 27) + spread, 0, 2 * kPi);
            }
        }
    }
    // All the shapes are filled as one path, so a translucent colour does not darken where they
    // overlap.
    canvas.fill(colour);
}

void Terrain::drawPaving(Canvas& canvas, Dice& dice) const {
    constexpr Extent kSlab{58, 38};
    const Colour stone = m_theme.road.mixed(kGrey, 0.55);
    // The darker patch under the slabs shows through as their joints.
    patch(canvas, kPaving, stone.darker(0.3), 2);
    for (int course = 0; course * kSlab.height < m_size.height; ++course) {
        for (double x = course % 2 * kSlab.width / 2; x < m_size.width; x += kSlab.width) {
            const Box slab = Box{x, course * kSlab.height, kSlab.width, kSlab.height}.inset(1.5);
            // The centre alone decides, so slabs stay whole and may reach a little over the grid's
            // border.
            if (at(slab.centre()) != kPaving) continue;
            const Colour colour = stone.lighter(0.1).darker(dice.between(0, 0.16));
            canvas.rounded(slab, 7).fill(Paint::down(slab, {colour.lighter(0.1), colour, colour.darker(0.08)}));
        }
    }
}

void Terrain::drawDetails(Canvas& canvas, Dice& dice) const {
    constexpr double kAreaOfEach = 2200;
    for (int count = 0; count < m_size.width * m_size.height / kAreaOfEach; ++count) {
        const Point place = dice.in({0, 0, m_size.width, m_size.height});
        const double size = dice.between(8, 16);
        const char letter = at(place);
        if (letter == kWater) {
            canvas.line(Box::around(place, size * 2.4, 4), {{0, 1}, {0.3, 0}, {0.7, 1}, {1, 0}})
                .stroke(m_theme.water.lighter(0.6).faded(0.4), 2);
        } else if (letter == kPaving) {
            // Paving stays bare. On roads, and nearly everywhere in themes without trees, there
            // are only specks; elsewhere every 40th detail is litter and the others are tufts.
            continue;
        } else if (letter == kRoad || (m_theme.trees.empty() && count % 40 != 0)) {
            canvas.ellipse(Box::around(place, size, size * 0.55)).fill((count % 2 ? kInk : kCream).faded(0.14));
        } else if (count % 40 == 0) {
            plantEmoji(canvas, dice.pick(m_theme.litter), place, 28);
        } else {
            drawTuft(canvas, standing(place, size * 1.3, size),
                     (count % 2 ? m_theme.foliage : m_theme.ground.lighter(0.35)).faded(0.42));
        }
    }
}

void Terrain::drawWalls(Canvas& canvas, Dice& dice) const {
    constexpr Extent kSpacing{84, 62};
    constexpr double kOverhang = 70;
    // Each kind and size is painted once and then reused. The key holds the address of the theme's
    // string, which stays valid because the theme does not change; a null pointer stands for a
    // rock.
    std::map<std::pair<const std::string*, int>, Image> stamps;
    const auto stampOf = [&](const std::string* emoji, int size) {
        const auto [found, isNew] = stamps.try_emplace({emoji, size}, size * 1.3, size * 1.15);
        if (!isNew) return found->second;
        Canvas stamp(found->second);
        const Point foot{size * 0.65, double(size)};
        stamp.glow(Box::around(foot, size * 1.2, size * 0.3), kBlack.faded(0.5));
        if (!emoji) {
            // The remainder gives each size its own tone: 120, 131 and 142 leave 1, 5 and 2.
            drawRock(stamp, standing(foot, size * 0.9, size * 0.7), m_theme.ground.lighter(0.02 * (size % 7)));
        } else if (*emoji == "🌳") {
            drawTree(stamp, standing(foot, size * 0.95, size), m_theme.foliage.lighter(0.015 * (size % 7)));
        } else if (*emoji == "🌲") {
            drawPine(stamp, standing(foot, size * 0.72, size), m_theme.foliage.lighter(0.015 * (size % 7)));
        } else {
            plantEmoji(stamp, *emoji, foot, size * 0.8);
        }
        return found->second;
    };
    // Rows run downwards so that nearer trees cover those behind. They go on below the picture
    // because crowns can reach up into it.
    for (double y = 0; y < m_size.height + 2 * kSpacing.height; y += kSpacing.height) {
        for (double x = 0; x < m_size.width + kSpacing.width; x += kSpacing.width) {
            const Point foot = dice.in(Box::around({x, y}, kSpacing.width * 0.6, kSpacing.height * 0.5));
            // The spot 70 pixels higher must be wall too, which keeps the crowns from covering
            // much of the open ground above.
            if (at(foot) != kWall || at({foot.x, foot.y - kOverhang}) != kWall) continue;
            const Image stamp = stampOf(m_theme.trees.empty() ? nullptr : &dice.pick(m_theme.trees),
                                        120 + 11 * int(dice.between(0, 5)));
            // Whole pixels keep the stamps sharp. The factor 0.87 matches the foot's height within
            // a stamp, 1 / 1.15.
            canvas.draw(stamp, stamp.box().moved(std::round(foot.x - stamp.width() / 2.0),
                                                 std::round(foot.y - stamp.height() * 0.87)));
        }
    }
}

Image Terrain::draw() const {
    constexpr double kCoarse = 8;  // the blotches are mixed in a small picture, which is much faster
    const Image picture(m_size.width, m_size.height);
    Canvas canvas(picture);
    Dice dice(m_seed);

    const Image soil(m_size.width / kCoarse, m_size.height / kCoarse);
    Canvas coarse(soil);
    coarse.rectangle(soil.box()).fill(m_theme.ground);
    // Sizes here count eightfold once the soil is stretched: 30 by 20 becomes 240 by 160 pixels.
    // Each layer has another seed, so the blotches do not coincide.
    mottle(coarse, soil.box(), m_theme.foliage.faded(0.36), {30, 20}, m_seed);
    mottle(coarse, soil.box(), m_theme.ground.mixed(m_theme.sun, 0.4).faded(0.3), {11, 7}, m_seed + 1);
    mottle(coarse, soil.box(), m_theme.foliage.faded(0.13), {1.5, 1}, m_seed + 2);
    canvas.draw(soil, picture.box());

    patch(canvas, kRoad, m_theme.road.darker(0.3).faded(0.35), 9);
    patch(canvas, kRoad, m_theme.road.faded(0.85), 0);
    drawPaving(canvas, dice);
    // From wide to narrow: the bank, the shallows and the deep water, each leaving a rim of the
    // one below.
    patch(canvas, kWater, m_theme.road.darker(0.25), 10);
    patch(canvas, kWater, m_theme.water.lighter(0.3), 0);
    patch(canvas, kWater, m_theme.water, -7);
    // Comes before shade and walls, so that both also darken the tufts and litter under them.
    drawDetails(canvas, dice);
    patch(canvas, kShade, kInk.faded(0.22), 0);
    patch(canvas, kWall, m_theme.foliage.darker(0.45).faded(0.6), 0);
    drawWalls(canvas, dice);
    return picture;
}

}  // namespace content
