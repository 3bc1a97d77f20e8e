/*
 * Draws a fighter at any moment of a named pose. The constructor reads the look from a row once;
 * draw then turns the pose and time into a Stance, and the drawing below depends on those few
 * numbers, not on the pose's name. Parts are painted from back to front, so the order of the calls
 * is the layering. Places are fractions of the box, with y downwards, so one figure fits any size.
 * Each turn or clip sits inside apart, which keeps it from reaching the parts painted later.
 */
#include "Art/Figure.h"

#include "Art/Layers.h"
#include "Art/Lettering.h"
#include "Art/Nature.h"

namespace content {

/// Lengths are in heights of the figure, angles in clockwise degrees.
struct Figure::Stance {
    double advance = 0;
    double lift = 0;
    double lean = 0;
    // Scales the height only, with the feet held in place; 1 is the natural size.
    double stretch = 1;
    // At 1 the legs are 32 degrees to either side of upright, and a negative value swaps them.
    double stride = 0;
    // Shared out by drawArm between the shoulder and the wrist, so it is not the angle seen in the
    // picture.
    double arm = 0;
    /// The strength of the light of a spell.
    double magic = 0;
};

namespace {

constexpr Colour kSkin = rgb(0xf3c08a);

/// Goes evenly through the values as time goes from 0 to 1.
double through(double time, const std::vector<double>& values) {
    // Needs at least two values and a time from 0 to 1. With seven values, time 0.75 gives
    // position 4.5, halfway between the fifth and the sixth.
    const double position = time * double(values.size() - 1);
    // At time 1 the position is the last index, which has no successor; the limit picks the last
    // pair instead, and the fraction of 1 then yields the last value.
    const size_t index = std::min(size_t(position), values.size() - 2);
    return std::lerp(values[index], values[index + 1], position - double(index));
}

double lineWidthFor(Box box) {
    // Up to a height of 96 the line stays at 1.2, so that small figures keep a visible outline.
    return std::max(1.2, box.height / 80);
}

/// Animal emoji look left.
void drawFacingRight(Canvas& canvas, const std::string& emoji, Box box) {
    const Image image = emojiImage(emoji, box.width, box.height);
    canvas.apart([&] {
        // The mirror axis runs through the middle of the box, where the sticker also stands, so
        // flipping does not shift it sideways.
        canvas.transform(box.centre(), 0, -1);
        drawSticker(canvas, emoji, standing(box.at(0.5, 1), image.width(), image.height()));
    });
}

/// A weapon whose grip is at the middle of the box's lower edge, pointing up.
void drawWeapon(Canvas& canvas, const std::string& weapon, Box box, Colour colour, double line) {
    const auto shape = [&](Box share) { return box.part(share.x, share.y, share.width, share.height); };
    const auto shaft = [&] {
        // Reaches from 0.1 to 1.3 of the box, so the shaft goes on below the hand.
        canvas.rounded(shape({0.43, 0.1, 0.14, 1.2}), line).solid(box, kWood.lighter(0.2), line);
    };
    if (weapon == "sword") {
        canvas.polygon(box, {{0.5, -0.05}, {0.68, 0.12}, {0.65, 0.82}, {0.35, 0.82}, {0.32, 0.12}})
            .solid(box, kSilver.lighter(0.4), line);
        canvas.line(box, {{0.5, 0.1}, {0.5, 0.8}}).stroke(kSlate.faded(0.4), line);
        // Drawn after the blade, whose lower end at 0.82 it covers.
        canvas.rounded(shape({0.12, 0.8, 0.76, 0.09}), line).solid(box, kGold, line);
    } else if (weapon == "axe") {
        shaft();
        canvas.polygon(box, {{0.3, 0.2}, {0.6, 0.2}, {1.05, 0.02}, {1.2, 0.28}, {1.05, 0.54}, {0.6, 0.38}, {0.3, 0.38}})
            .solid(box, kSilver, line);
    } else if (weapon == "hammer") {
        shaft();
        canvas.rounded(shape({0, 0.06, 1, 0.3}), 2 * line).solid(box, kSilver.darker(0.1), line);
    } else if (weapon == "spear") {
        shaft();
        canvas.polygon(box, {{0.5, -0.2}, {0.72, 0.1}, {0.5, 0.22}, {0.28, 0.1}})
            .solid(box, kSilver.lighter(0.3), line);
    } else if (weapon == "staff") {
        shaft();
        const Box orb = Box::around(box.at(0.5, 0.08), box.width * 0.56, box.width * 0.56);
        canvas.glow(orb.inset(-orb.width * 0.6), colour.lighter(0.5));
        canvas.ellipse(orb).solid(orb, colour.lighter(0.4), line);
    } else if (weapon == "bow") {
        std::vector<Point> limb;
        // The step is an exact binary fraction, so share reaches 1 and both tips are included. The
        // curve is a parabola: x is 0.62 at the middle and 0.12 at the tips, where the string is
        // tied at heights 0.54 and 1.42. The middle, at 0.98, lies almost on the grip.
        for (double share = -1; share < 1.01; share += 0.125)
            limb.push_back({0.62 - 0.5 * share * share, 0.98 + 0.44 * share});
        canvas.line(kPixels, {box.at(0.12, 0.54), box.at(0.12, 1.42)}).stroke(kCream, line * 0.7);
        canvas.line(box, limb).stroke(kInk, line * 4).stroke(kBronze, line * 2.4);
    } else {
        // Any other text is taken as the emoji to hold, so a misspelt weapon name ends up here
        // too.
        drawSticker(canvas, weapon, Box::around(box.at(0.6, 0.7), box.height * 0.62, box.height * 0.62));
    }
}

void paintFigure(Canvas& canvas, Box box, Row& row) {
    const Figure figure(row);
    // The width also limits the height, because the figure is laid out in a square.
    const double height = std::min(box.height * 0.94, box.width);
    const Point feet = box.at(0.48, 0.96);
    canvas.glow(Box::around(feet, height * 0.7, box.height * 0.08), kBlack.faded(0.55));
    figure.draw(canvas, feet, height, "stand", 0);
}

}  // namespace

Figure::Figure(Row& row)
    : m_emoji(row.takeEmoji().value_or("")), m_colour(takeColour(row, kBlue)),
      m_build(row.takeChoice({"tunic", "armour", "robe", "beast"})), m_weapon(row.takeOption("weapon").value_or("")),
      m_mount(row.takeOption("mount").value_or("")), m_hasShield(row.takeFlag("shield")) {
    // Members are initialised in the order of their declaration in the class, so moving a field
    // there also changes the order in which the row is read.
    if (m_emoji.empty()) row.fail("the figure's emoji is missing");
}

bool Figure::isPose(const std::string& pose) {
    // Keep this in step with stanceAt, which does not reject an unknown name but shows it as
    // "stand".
    return std::set<std::string>{"stand", "run", "attack", "cast", "die", "appear"}.contains(pose);
}

Figure::Stance Figure::stanceAt(const std::string& pose, double time) {
    // One full sine wave, equal at times 0 and 1, lets "stand" and "run" repeat without a jump.
    const double wave = std::sin(2 * kPi * time);
    // The absolute value gives two hops for each cycle of the legs, one for each step.
    if (pose == "run") return {.lift = 0.05 * std::abs(wave), .lean = 7, .stride = wave, .arm = 12 - 14 * wave};
    if (pose == "attack") {
        // The lists have equal lengths so that their entries fall on the same moments: at time 0.5
        // the advance is 0.2, the lean 15 and the arm 70. They end at 0, back in the resting
        // stance.
        return {.advance = through(time, {0, -0.05, -0.07, 0.2, 0.16, 0.06, 0}),
                .lean = through(time, {0, -7, -11, 15, 12, 5, 0}),
                .stride = through(time, {0, 0, -0.3, 1, 0.8, 0.3, 0}),
                .arm = through(time, {0, -35, -60, 70, 80, 35, 0})};
    }
    if (pose == "cast") {
        return {.lift = through(time, {0, 0, 0.1, 0.13, 0.06, 0}),
                .stretch = through(time, {1, 0.92, 1.06, 1.04, 1, 1}),
                .arm = through(time, {0, 15, -40, -45, 30, 0}),
                .magic = through(time, {0, 0.4, 1, 1, 0.5, 0})};
    }
    if (pose == "die") {
        // This pose does not return to rest: the figure ends on its back. As it turns about its
        // feet, the lift keeps the lying body from sinking half its thickness into the ground.
        return {.advance = 0.1 * time,
                .lift = through(time, {0, 0.08, 0.14, 0.12, 0.17, 0.15}),
                .lean = through(time, {-6, -22, -55, -90, -84, -88}),
                .arm = -40 * time};
    }
    if (pose == "appear") {
        // The fall ends at a third of the time, the same moment at which the stretch drops to 0.88
        // for the landing.
        return {.lift = through(time, {0.7, 0.4, 0, 0, 0, 0, 0}),
                .stretch = through(time, {1.1, 1.1, 0.88, 1.03, 1, 1, 1}),
                .arm = through(time, {-40, -40, 20, -45, -45, 30, 0}),
                .magic = through(time, {1, 1, 1, 0.8, 0.5, 0.2, 0})};
    }
    return {.stretch = 1 + 0.018 * wave, .arm = 3 * wave};
}

void Figure::draw(Canvas& canvas, Point feet, double height, const std::string& pose, double time) const {
    const Stance stance = stanceAt(pose, time);
    const Box box = standing({feet.x + stance.advance * height, feet.y - stance.lift * height}, height, height);
    // Painted before the transform, so the light follows the advance and the lift but does not
    // lean or stretch.
    if (stance.magic > 0) canvas.glow(box.inset(-height * 0.15), m_colour.lighter(0.5).faded(0.8 * stance.magic));
    canvas.apart([&] {
        canvas.transform(box.at(0.5, 1), stance.lean, 1, stance.stretch);
        // A beast is one picture, so the stride, the arm, the weapon, the shield and the mount
        // have no effect on it.
        if (m_build == "beast") {
            drawFacingRight(canvas, m_emoji, box);
        } else if (m_mount.empty()) {
            drawPerson(canvas, box, stance);
        } else {
            // The rider's box ends at 0.68 and the mount's begins at 0.32; the mount comes second
            // and hides the rider's legs.
            drawPerson(canvas, box.part(0.08, 0, 0.68, 0.68), stance);
            drawFacingRight(canvas, m_mount, box.part(0.05, 0.32, 0.95, 0.68));
        }
    });
}

void Figure::drawPerson(Canvas& canvas, Box box, const Stance& stance) const {
    const double line = lineWidthFor(box);
    // Either direction of the stride lifts the trailing corner, at a stride of 1 from (0.2, 0.88)
    // to (0.15, 0.83).
    const double flutter = 0.05 * std::abs(stance.stride);
    canvas.polygon(box, {{0.36, 0.48}, {0.62, 0.48}, {0.6, 0.88}, {0.4, 0.92}, {0.2 - flutter, 0.88 - flutter}})
        .solid(box, m_colour.darker(0.4), line);
    drawLegs(canvas, box, stance.stride);
    drawClothes(canvas, box);
    canvas.apart([&] {
        // Emoji of people have shoulders, whose straight edge is cut into a collar.
        const Box head = box.part(0.21, 0, 0.58, 0.57);
        const Image image = emojiImage(m_emoji, head.width, head.height);
        canvas
            .polygon(head, {{-0.2, -0.2},
                            {1.2, -0.2},
                            {1.2, 0.66},
                            {0.86, 0.88},
                            {0.64, 1},
                            {0.36, 1},
                            {0.14, 0.88},
                            {-0.2, 0.66}})
            .clip();
        drawSticker(canvas, m_emoji, standing(head.at(0.5, 1), image.width(), image.height()));
    });
    if (m_hasShield) {
        const Box shield = box.part(0.2, 0.56, 0.23, 0.28);
        canvas.polygon(shield, {{0, 0.08}, {0.5, 0}, {1, 0.08}, {0.92, 0.64}, {0.5, 1}, {0.08, 0.64}})
            .fill(Paint::shaded(shield, m_colour));
        // Strokes the outline that was just filled. The narrower metal leaves 0.7 of a line of ink
        // on both sides.
        canvas.stroke(kInk, line * 3).stroke(Paint::metal(shield, kGold), line * 1.6);
        canvas.star(shield.inset(shield.width * 0.25), 4, 0.4).fill(kGold);
    } else {
        // A thick short line serves as the sleeve; the wider dark stroke beneath it shows as an
        // outline one line wide.
        canvas.line(box, {{0.36, 0.58}, {0.3, 0.7}})
            .stroke(m_colour.darker(0.72), box.height * 0.08 + 2 * line)
            .stroke(m_colour, box.height * 0.08);
        canvas.circle(box.at(0.295, 0.73), box.height * 0.042).solid(box, kSkin, line);
    }
    drawArm(canvas, box, stance.arm);
}

void Figure::drawLegs(Canvas& canvas, Box box, double stride) const {
    for (const double side : {-1, 1}) {
        canvas.apart([&] {
            const Box leg = box.part(0.445 + side * 0.07, 0.76, 0.11, 0.235);
            // The hip is the pivot, and the sides get opposite signs. A stride of 1 swings the
            // left leg back and the right one forward.
            canvas.transform(leg.at(0.5, 0), -side * stride * 32);
            canvas.polygon(leg, {{0, 0}, {1, 0}, {0.95, 0.68}, {1.3, 0.82}, {1.3, 1}, {0.05, 1}})
                .solid(leg, kWood, lineWidthFor(box));
        });
    }
}

void Figure::drawClothes(Canvas& canvas, Box box) const {
    const double line = lineWidthFor(box);
    // The legs are already painted and end near 0.995, so a robe leaves little more than the feet
    // in view.
    const double hem = m_build == "robe" ? 0.94 : 0.84;
    const double flare = m_build == "robe" ? 0.22 : 0.18;
    const Box trunk = box.part(0.3, 0.48, 0.4, hem - 0.48);
    canvas
        .polygon(box, {{0.36, 0.49},
                       {0.64, 0.49},
                       {0.645, 0.72},
                       {0.5 + flare, hem},
                       {0.5, hem + 0.015},
                       {0.5 - flare, hem},
                       {0.355, 0.72}})
        .solid(trunk, m_colour, line);
    canvas.line(box, {{0.515 - flare, hem - 0.018}, {0.5, hem - 0.004}, {0.485 + flare, hem - 0.018}})
        .stroke(kGold, line * 1.3);
    if (m_build == "armour") {
        canvas.rounded(box.part(0.36, 0.5, 0.28, 0.22), box.height * 0.05).solid(trunk, kSilver, line);
        for (const double x : {0.28, 0.58}) canvas.ellipse(box.part(x, 0.5, 0.14, 0.11)).solid(trunk, kSilver, line);
    }
    // Comes after the armour, whose plate reaches down to 0.72, so that the belt lies over its
    // edge.
    canvas.rectangle(box.part(0.35, 0.7, 0.3, 0.04)).solid(trunk, kLeather, line * 0.7);
    canvas.circle(box.at(0.52, 0.72), box.height * 0.027).solid(trunk, kGold, line * 0.7);
}

void Figure::drawArm(Canvas& canvas, Box box, double degrees) const {
    const double line = lineWidthFor(box);
    const Point hand = box.at(0.75, 0.68);
    canvas.apart([&] {
        // A bow arm rises a little whichever way the stance swings it: 70 gives -14 degrees, while
        // other weapons get 42.
        canvas.transform(box.at(0.62, 0.58), m_weapon == "bow" ? -std::abs(degrees) * 0.2 : degrees * 0.6);
        canvas.line(box, {{0.64, 0.59}, {0.73, 0.67}})
            .stroke(m_colour.darker(0.72), box.height * 0.08 + 2 * line)
            .stroke(m_colour, box.height * 0.08);
        if (!m_weapon.empty()) {
            // Adds to the turn of the shoulder, and the hand is still given in unturned
            // coordinates. In an attack at 70 the wrist adds 51 to 42, so the weapon points almost
            // level to the right.
            canvas.transform(hand, m_weapon == "bow" ? 0 : 16 + degrees * 0.5);
            drawWeapon(canvas, m_weapon, standing(hand, box.height * 0.22, box.height * 0.5), m_colour, line);
        }
        // Last, to cover the grip. The hand is the pivot of the second turn, so it stays at the
        // end of the sleeve.
        canvas.circle(hand, box.height * 0.044).solid(box, kSkin, line);
    });
}

Painters figurePainters() {
    return {{"figure", paintFigure}};
}

}  // namespace content
