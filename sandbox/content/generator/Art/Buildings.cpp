// The houses of the town, put together from walls, roofs and towers.

#include "Art/Layers.h"
#include "Art/Lettering.h"
#include "Art/Nature.h"

namespace content {
namespace {

// A building takes only its roof colour from its row; the colours of its walls are the same for
// all.
constexpr Colour kMasonry = rgb(0xb9b2a6);
constexpr Colour kSandstone = rgb(0xe0bf86);
constexpr Colour kPlaster = rgb(0xead9b4);

/// Draws the parts of one building; every box is in fractions of the plot.
class Builder {
public:
    // The line width follows the plot and stays between 1 and 2.2 pixels: a short side of 200
    // gives about 1.54, one of 286 or more gives 2.2.
    Builder(Canvas& canvas, Box plot, Colour roof)
        : m_canvas(canvas), m_plot(plot), m_roof(roof), m_line(std::clamp(plot.shortSide() / 130, 1.0, 2.2)) {}

    // The order is back to front. The roof covers the chimney's foot and hangs 0.04 over the top
    // of the wall, so neither joint shows. Wall and door stand at 0.95 of the height, the ground
    // line that hall, tower, castle and gate share.
    void house() {
        masonry({0.68, 0.1, 0.09, 0.3});
        timbered({0.14, 0.5, 0.72, 0.45});
        roof({0.04, 0.18, 0.92, 0.36}, 0.2);
        window({0.21, 0.63, 0.13, 0.16});
        window({0.66, 0.63, 0.13, 0.16});
        door({0.41, 0.67, 0.18, 0.28});
    }

    // The wide wing is finished first, because the gabled front is drawn across the middle of its
    // wall and its roof. The flag's foot at 0.11 lies just below the gable's tip at 0.1.
    void hall() {
        masonry({0.06, 0.58, 0.88, 0.37});
        roof({0, 0.36, 1, 0.25}, 0.12);
        timbered({0.3, 0.36, 0.4, 0.59});
        roof({0.22, 0.1, 0.56, 0.3}, 0.5);
        flag({0.5, 0.11});
        for (const double x : {0.13, 0.77}) window({x, 0.68, 0.1, 0.16});
        door({0.4, 0.68, 0.2, 0.27});
    }

    void tower() {
        turret({0.28, 0.08, 0.44, 0.87});
        door({0.42, 0.77, 0.16, 0.18});
    }

    // The middle tower ends at 0.78, behind the wall that starts at 0.56. The side turrets come
    // after the wall so that they hide its ends.
    void castle() {
        turret({0.37, 0.08, 0.26, 0.7});
        battlements({0.16, 0.56, 0.68, 0.39});
        for (const double x : {0.04, 0.76}) turret({x, 0.26, 0.2, 0.69});
        door({0.41, 0.73, 0.18, 0.22});
    }

    // The side towers are drawn over the ends of the wall. Each has three merlons, and its flag
    // stands on the middle one: 0.03 plus half of 0.22 is 0.14.
    void gate() {
        battlements({0.2, 0.36, 0.6, 0.59});
        for (const double x : {0.03, 0.75}) battlements({x, 0.2, 0.22, 0.75});
        for (const double x : {0.14, 0.86}) flag({x, 0.16});
        for (const double x : {0.1, 0.82}) window({x, 0.36, 0.08, 0.14});
        door({0.35, 0.6, 0.3, 0.35});
    }

    void tent() {
        const Box cloth = place({0.04, 0.1, 0.92, 0.85});
        // Clockwise from the tip, in fractions of the cloth, with the left side mirroring the
        // right.
        const std::vector<Point> outline = {{0.5, 0}, {0.7, 0.27}, {0.95, 0.46}, {0.92, 0.5}, {1, 1},
                                            {0, 1},   {0.08, 0.5}, {0.05, 0.46}, {0.3, 0.27}};
        // The clip keeps stripes, shading and band within the cloth. It has to end before the
        // outline is stroked, or the outer half of that line would be cut off.
        m_canvas.apart([&] {
            m_canvas.polygon(cloth, outline).clip().fill(kCream);
            // Wedges fan out from the tip, each half a step wide, so the cream between them is as
            // wide as they are. They reach beyond 0 and 1 because the eaves bulge: the ray through
            // (0.95, 0.46) meets the base line at about 1.48.
            for (double x = -0.7; x < 1.7; x += 0.44)
                m_canvas.polygon(cloth, {{0.5, 0}, {x, 1}, {x + 0.22, 1}}).fill(m_roof);
            m_canvas.rectangle(cloth).fill(Paint::across(cloth, {kInk.faded(0), kInk.faded(0.05), kInk.faded(0.45)}));
            m_canvas.rectangle(cloth.part(0, 0.46, 1, 0.05)).solid(cloth, kGold, m_line);
        });
        // The outline is built again, since the band has replaced it as the current path.
        m_canvas.polygon(cloth, outline).stroke(m_roof.darker(0.7), m_line);
        m_canvas.polygon(cloth, {{0.5, 0.58}, {0.66, 1}, {0.34, 1}}).fill(kInk);
        flag({0.5, 0.11});
    }

    void mine() {
        drawRock(m_canvas, place({0.06, 0.12, 0.88, 0.83}), kStone.lighter(0.18));
        const Box mouth = place({0.34, 0.56, 0.32, 0.38});
        // The props are an open path without a sill. A stroke of 7 line widths under one of 5
        // leaves a dark rim of one line width on either side.
        m_canvas.rectangle(mouth).fill(Paint::down(mouth, {kInk, kInk, m_roof.darker(0.3)}));
        m_canvas.line(mouth, {{0, 1}, {0.04, 0}, {0.96, 0}, {1, 1}})
            .stroke(kInk, m_line * 7)
            .stroke(kWood.lighter(0.2), m_line * 5);
        for (const double x : {0.02, 0.74}) drawRock(m_canvas, place({x, 0.76, 0.24, 0.21}), kStone.lighter(0.1));
    }

    // The roof colour goes to drawTree here, which is why paintBuilding falls back to green for
    // this kind and to red for the others.
    void tree() {
        drawTree(m_canvas, place({0.02, 0, 0.96, 0.96}), m_roof);
        door({0.455, 0.8, 0.09, 0.15});
    }

    void arena() {
        const Box rim = place({0.1, 0.2, 0.8, 0.24});
        m_canvas.ellipse(rim).solid(rim, kSandstone.darker(0.15), m_line);
        m_canvas.ellipse(rim.part(0.07, 0.2, 0.86, 0.8)).fill(Paint::down(rim, {m_roof.darker(0.5), m_roof}));
        // The feet follow the far edge of the rim: 0.2 in the middle, and about 0.287 at x = 0.12.
        for (const double x : {0.12, 0.3, 0.5, 0.7, 0.88}) flag({x, 0.2 + 0.6 * (x - 0.5) * (x - 0.5)});
        arcade({0.1, 0.34, 0.8, 0.28}, 9);
        arcade({0.04, 0.62, 0.92, 0.33}, 9);
        masonry({0.39, 0.56, 0.22, 0.39});
        door({0.43, 0.67, 0.14, 0.28});
    }

    void stall() {
        for (const double x : {0.1, 0.86}) face(place({x, 0.36, 0.04, 0.59}), kWood.lighter(0.15));
        face(place({0.06, 0.72, 0.88, 0.23}), kWood.lighter(0.3));
        courses(place({0.06, 0.72, 0.88, 0.23}));
        // An odd number, so that both outer stripes have the roof colour.
        constexpr int kStripes = 7;
        const Box awning = place({0, 0.1, 1, 0.28});
        for (int stripe = 0; stripe < kStripes; ++stripe) {
            const Colour cloth = stripe % 2 == 0 ? m_roof : kCream;
            const double left = double(stripe) / kStripes;
            const double right = double(stripe + 1) / kStripes;
            // The ellipse reaches from 0.7 to 1.3 of the awning's height. The stripe drawn over it
            // hides the upper part, and a rounded flap stays below the edge.
            m_canvas.ellipse(awning.part(left, 0.7, right - left, 0.6)).solid(awning, cloth.darker(0.15), m_line);
            m_canvas.polygon(awning, {{0.12 + 0.76 * left, 0}, {0.12 + 0.76 * right, 0}, {right, 1}, {left, 1}})
                .solid(awning, cloth, m_line);
        }
    }

    void barn() {
        timbered({0.08, 0.5, 0.84, 0.45});
        roof({0, 0.16, 1, 0.38}, 0.16);
        for (const double x : {0.14, 0.41, 0.68}) {
            arch(place({x, 0.63, 0.18, 0.32}), kLeather.darker(0.3));
            // The boards cover the lowest 0.13 of the opening, which makes a half door.
            face(place({x, 0.82, 0.18, 0.13}), kWood.lighter(0.25));
        }
    }

    void board() {
        for (const double x : {0.14, 0.8}) face(place({x, 0.25, 0.06, 0.7}), kWood);
        face(place({0.1, 0.3, 0.8, 0.46}), kWood.lighter(0.2));
        for (const Box note : {Box{0.17, 0.38, 0.19, 0.3}, Box{0.41, 0.36, 0.2, 0.24}, Box{0.66, 0.41, 0.17, 0.28}}) {
            m_canvas.rectangle(place(note)).solid(place(note), kCream, 1);
            for (const double y : {0.3, 0.5, 0.7}) m_canvas.line(place(note), {{0.2, y}, {0.8, y}}).stroke(kWood, 1.2);
        }
        roof({0, 0.08, 1, 0.24}, 0.14);
    }

    void portal() {
        drawRock(m_canvas, place({0.1, 0.04, 0.8, 0.91}), kSlate.lighter(0.2));
        const Box mouth = place({0.33, 0.36, 0.34, 0.58});
        m_canvas.apart([&] {
            // The shape below is twice as high as the mouth, so its lower rounding falls outside
            // this clip and only the arched top remains. The margin of 20 pixels leaves room for
            // the frame at the sides.
            m_canvas.rectangle(mouth.inset(-20, 0).moved(0, -8)).clip();
            m_canvas.rounded({mouth.x, mouth.y, mouth.width, mouth.height * 2}, mouth.width)
                .stroke(kInk, m_line * 13)
                .stroke(kMasonry.darker(0.25), m_line * 11)
                .fill(Paint::radial(mouth.inset(-10), {m_roof.lighter(0.8), m_roof, m_roof.darker(0.75)}));
        });
        for (const double x : {0.0, 0.74}) drawRock(m_canvas, place({x, 0.68, 0.26, 0.29}), kSlate.lighter(0.28));
    }

private:
    /// One storey of open arches.
    void arcade(Box share, int arches) {
        face(place(share), kSandstone);
        courses(place(share));
        for (int index = 0; index < arches; ++index) {
            // An opening takes 0.52 of its slot and starts at 0.24, which leaves 0.24 on the other
            // side too, so the piers between arches are equally wide.
            arch(place(share.part((index + 0.24) / arches, 0.26, 0.52 / arches, 0.72)), kLeather);
        }
        face(place(share.part(-0.015, -0.04, 1.03, 0.14)), kSandstone.lighter(0.2));
    }

    Box place(Box share) const { return m_plot.part(share.x, share.y, share.width, share.height); }

    // The rectangle stays the current path afterwards, and courses relies on that when it is
    // called next.
    void face(Box box, Colour colour) {
        m_canvas.rectangle(box).fill(
            Paint::across(box, {colour, colour.lighter(0.12), colour.darker(0.1), colour.darker(0.42)}));
        m_canvas.stroke(colour.darker(0.72), m_line);
    }

    /// Courses of blocks or tiles within the current path.
    void courses(Box box) {
        // A course is a twentieth of the plot's short side, but at least 5 pixels. Blocks are
        // twice as long as high: 20 by 10 for a short side of 200.
        const double height = std::max(5.0, m_plot.shortSide() * 0.05);
        m_canvas.apart([&] {
            // This clips to the path that the caller left, and must come before the first joint
            // replaces it. After the call the path is the last joint, so a caller that needs its
            // shape again has to rebuild it.
            m_canvas.clip();
            for (int course = 0; course * height < box.height; ++course) {
                // Odd courses start half a block further left, which staggers the joints. A block
                // draws just its lower and right edges, so no joint is drawn twice.
                for (double x = box.x - course % 2 * height; x < box.right(); x += 2 * height) {
                    m_canvas.line({x, box.y + course * height, 2 * height, height}, {{0, 1}, {1, 1}, {1, 0}})
                        .stroke(kInk.faded(0.17), 1);
                }
            }
        });
    }

    void masonry(Box share) {
        face(place(share), kMasonry);
        courses(place(share));
    }

    void timbered(Box share) {
        const Box box = place(share);
        face(box, kPlaster);
        // One stroke makes the cross beam, both posts and the sill. The top edge stays open, where
        // the callers put a roof.
        m_canvas.line(box, {{0, 0.22}, {1, 0.22}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}).stroke(kWood, m_line * 2.6);
    }

    void battlements(Box share) {
        // Merlons and the gaps between them are equally wide, so n merlons need 2n - 1 widths. A
        // share of 0.68 gives 6 merlons of about 0.062. They rise 0.045 above the share, and the
        // wall drawn after them hides their feet.
        const int merlons = std::max(3, int(share.width / 0.1));
        const double width = share.width / (2 * merlons - 1);
        for (int index = 0; index < merlons; ++index)
            face(place({share.x + 2 * index * width, share.y - 0.045, width, 0.05}), kMasonry);
        masonry(share);
    }

    /// `hip` is how far the ridge stands in from the eaves; 0.5 makes a point.
    void roof(Box share, double hip) {
        const Box box = place(share);
        // The bend at 0.52 lies further in than a straight slope would, 0.31 instead of 0.24 for a
        // hip of 0.5, so the roof curves inwards.
        m_canvas.polygon(box, {{0, 1}, {hip * 0.62, 0.52}, {hip, 0}, {1 - hip, 0}, {1 - hip * 0.62, 0.52}, {1, 1}});
        m_canvas.fill(
            Paint::linear(box.at(0.2, 0), box.at(0.9, 1), {m_roof.lighter(0.28), m_roof, m_roof.darker(0.4)}));
        m_canvas.stroke(m_roof.darker(0.72), m_line);
        courses(box);
    }

    // Parts of a share are still fractions of the plot, so they go on to the other methods without
    // place, which those apply themselves. The roof overhangs the wall by 0.16 on both sides.
    void turret(Box share) {
        masonry(share.part(0, 0.33, 1, 0.67));
        roof(share.part(-0.16, 0, 1.32, 0.37), 0.5);
        window(share.part(0.35, 0.44, 0.3, 0.14));
        flag(share.at(0.5, 0.01));
    }

    void arch(Box box, Colour colour) {
        m_canvas.apart([&] {
            // The shape is higher than the box by its width, so its lower rounding lies below this
            // clip and the sides run straight down to the foot.
            m_canvas.rectangle(box.inset(-2 * m_line, 0).moved(0, -0.5)).clip();
            m_canvas.rounded({box.x, box.y + m_line, box.width, box.height + box.width}, box.width);
            m_canvas.fill(Paint::shaded(box, colour)).stroke(kLeather.darker(0.3), m_line * 1.6);
        });
        m_canvas.line(box, {{0.5, 0.08}, {0.5, 0.97}}).stroke(kLeather.darker(0.3), m_line * 0.8);
    }

    void window(Box share) { arch(place(share), kGold.lighter(0.3)); }
    void door(Box share) { arch(place(share), kWood); }

    // The pole stands on `foot` and rises from there, so callers pass the point where it touches
    // the building.
    void flag(Point foot) {
        const Box box = place({foot.x, foot.y - 0.085, 0.09, 0.085});
        m_canvas.polygon(box, {{0, 0}, {1, 0.3}, {0, 0.6}}).solid(box, kGold, m_line / 2);
        m_canvas.line(box, {{0, 0}, {0, 1}}).stroke(kLeather, m_line);
    }

    Canvas& m_canvas;
    Box m_plot;
    Colour m_roof;
    double m_line;
};

void paintBuilding(Canvas& canvas, Box box, Row& row) {
    static const std::map<std::string, void (Builder::*)()> kKinds = {
        {"house", &Builder::house},   {"hall", &Builder::hall}, {"tower", &Builder::tower},
        {"castle", &Builder::castle}, {"gate", &Builder::gate}, {"tent", &Builder::tent},
        {"mine", &Builder::mine},     {"tree", &Builder::tree}, {"arena", &Builder::arena},
        {"stall", &Builder::stall},   {"barn", &Builder::barn}, {"board", &Builder::board},
        {"portal", &Builder::portal},
    };
    // The kind is taken before the colour, whose default depends on it. A row that names no kind
    // gives a house.
    const auto kind = row.takeBare([](const std::string& word) { return kKinds.contains(word); }).value_or("house");
    canvas.glow(box.part(0, 0.86, 1, 0.14), kBlack.faded(0.6));
    // The margin of two pixels holds the outer half of the outlines, which are at most 2.2 wide.
    Builder builder(canvas, box.inset(2), takeColour(row, kind == "tree" ? kGreen : kRed));
    (builder.*kKinds.at(kind))();
    if (const auto emblem = row.takeEmoji()) {
        // The emblem sits on the castle's wall, which begins lower than other fronts. With a short
        // side of 200 the board is 48 pixels wide and the emoji 33.6.
        const Box board =
            Box::around(box.at(0.5, kind == "castle" ? 0.6 : 0.47), box.shortSide() * 0.24, box.shortSide() * 0.24);
        canvas.ellipse(board)
            .fill(Paint::shaded(board, kLeather))
            .stroke(kInk, 4)
            .stroke(Paint::metal(board, kGold), 2.5);
        drawEmoji(canvas, *emblem, board.inset(board.width * 0.15));
    }
}

}  // namespace

Painters buildingPainters() {
    return {{"building", paintBuilding}};
}

}  // namespace content
