// Panels, buttons, captions and the other furniture of the screens.

#include "Art/Layers.h"
#include "Art/Lettering.h"

namespace content {
namespace {

// Three faint shapes of decreasing size overlap, so the shadow is darkest in the middle and soft
// at its edge. With a reach of 2.5 they stand out by 1.5, 0.9 and about 0.4 and sit 1 lower. It
// has to be drawn before the thing that casts it.
void drawShadow(Canvas& canvas, Box box, double radius, double reach) {
    for (const double share : {1.0, 0.6, 0.25}) {
        canvas.rounded(box.inset(-reach * share * 0.6).moved(0, reach * 0.4), radius + reach).fill(kBlack.faded(0.16));
    }
}

/// A metal rim just inside the box.
void drawRim(Canvas& canvas, Box box, double radius, Colour metal, double width) {
    // A transparent metal means no rim. Icons and portraits use this as their default when the row
    // gives no trim.
    if (metal.alpha == 0) return;
    // The dark stroke is 2 wider than the metal and shows as a line on both sides of it. Its
    // centre lies width / 2 + 1 inside the box, so its outer edge just touches the box.
    canvas.rounded(box.inset(width / 2 + 1), radius - width / 2).stroke(metal.darker(0.8), width + 2);
    // Strokes the same path again, so it must come before the next shape is set.
    canvas.stroke(Paint::metal(box, metal), width);
    canvas.rounded(box.inset(1.5), radius - 1).stroke(Paint::down(box, {kWhite.faded(0.4), kWhite.faded(0.04)}), 1);
}

void drawGem(Canvas& canvas, Point centre, double size, Colour colour) {
    const Box box = Box::around(centre, size, size);
    // Two points with an inner ratio of 1 make a diamond, since the points between are as far out
    // as the tips.
    canvas.star(box, 2, 1).solid(box, colour, 1.2);
    canvas.polygon(box, {{0.5, 0.14}, {0.5, 0.5}, {0.14, 0.5}}).fill(kWhite.faded(0.45));
}

/// Metal brackets with a gem in the four corners.
void drawCorners(Canvas& canvas, Box box, Colour metal) {
    const double size = std::min(34.0, box.shortSide() * 0.2);
    const Box corner{box.x + 1, box.y + 1, size, size};
    // Only the top left corner is described. The others are the same drawing mirrored about the
    // box's centre, and apart() keeps each mirroring from adding to the next.
    for (const Point mirror : {Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}}) {
        canvas.apart([&] {
            canvas.transform(box.centre(), 0, mirror.x, mirror.y);
            // The arms run to 1.25, beyond the corner's own box, so a bracket is a quarter longer
            // than `size`.
            canvas.polygon(corner, {{0, 0}, {1.25, 0}, {1, 0.28}, {0.6, 0.32}, {0.32, 0.6}, {0.28, 1}, {0, 1.25}});
            canvas.solid(corner, metal.lighter(0.15), 1.4);
            drawGem(canvas, corner.at(0.26, 0.26), size * 0.36, kRed);
        });
    }
}

/// Grain that suits the material, and shade towards the edges.
void drawSurface(Canvas& canvas, Box box, Colour colour) {
    canvas.rectangle(box).fill(
        Paint::down(box, {colour.lighter(0.08), colour, colour.darker(colour.isLight() ? 0.08 : 0.25)}));
    // Light materials are stained brown and dark ones black. The stain follows the colour's alpha
    // in the dark case, so a faint surface does not get strong blotches.
    const Colour stain = colour.isLight() ? kWood.faded(0.1) : kBlack.faded(0.1 * colour.alpha);
    // Only the exact kWood gets the long grain and the planks; a lighter or darker wood is treated
    // like any other material. The seeds are fixed and do not come from the row.
    mottle(canvas, box, stain, colour == kWood ? Extent{90, 3} : Extent{26, 26}, 1);
    mottle(canvas, box, stain.faded(0.6), {2.5, 2.5}, 2);
    if (colour == kWood) {
        constexpr double kPlank = 52;
        // A joint closer to the bottom than a third of a plank is left out, to avoid a sliver. In
        // a box 120 high there is one at 52 but none at 104, as the limit is about 102.7.
        for (double y = box.y + kPlank; y < box.bottom() - kPlank / 3; y += kPlank) {
            canvas.rectangle({box.x, y, box.width, 1.5}).fill(kBlack.faded(0.3));
            canvas.rectangle({box.x, y + 1.5, box.width, 1}).fill(kWhite.faded(0.07));
        }
    }
    const double depth = std::min(26.0, box.shortSide() * 0.16);
    // The widest of the strokes is twice `depth`, and half of it falls outside the box, so the
    // shade reaches `depth` inwards and grows denser towards the edge.
    for (int step = 1; step <= 8; ++step) canvas.rounded(box, 8).stroke(stain.faded(0.5), depth * step / 4);
}

TextStyle takeTextStyle(Row& row, Colour colour, double size) {
    TextStyle style{.colour = takeColourOption(row, "ink", colour), .size = row.takeNumber("font", size)};
    // Dark letters get no outline by default, because a dark one would clog them. An explicit
    // "outline" still wins.
    const bool isDarkInk = style.colour.red + style.colour.green + style.colour.blue < 0.9;
    // The flag stands before the test of the ink so that it is taken from the row in either case.
    style.outline = takeColourOption(row, "outline", row.takeFlag("plain") || isDarkInk ? kInk.faded(0) : kInk);
    return style;
}

/// The row's emoji and caption, side by side or, in a tall box, one above the other.
void drawContents(Canvas& canvas, Box box, Row& row, Colour ink = kCream) {
    // An emoji or a caption alone gets the whole box.
    const auto emoji = row.takeEmoji();
    const std::string caption = row.takeCaption().value_or("");
    const TextStyle style = takeTextStyle(row, ink, std::clamp(box.height * 0.62, 14.0, 30.0));
    if (!emoji) {
        drawText(canvas, caption, box, style);
    } else if (caption.empty()) {
        // Below a ratio of 1.7 the two are stacked: 100 by 80 is, as 100 is less than 136. Their
        // parts overlap by 2 % of the height.
        drawSticker(canvas, *emoji, box);
    } else if (box.width < box.height * 1.7) {
        drawSticker(canvas, *emoji, box.part(0, 0, 1, 0.68));
        drawText(canvas, caption, box.part(0, 0.66, 1, 0.34), style);
    } else {
        // The emoji's column is as wide as the box is high, but at most 30 % of its width. In a
        // box of 200 by 40 it takes 40, and the words get the 158 after a gap of 2.
        const double side = std::min(box.height, box.width * 0.3);
        drawSticker(canvas, *emoji, {box.x, box.y, side, box.height});
        drawText(canvas, caption, {box.x + side + 2, box.y, box.width - side - 2, box.height}, style);
    }
}

Colour inkOn(Colour ground) {
    // Compares exact colours: a background that is merely similar to parchment or cream gets the
    // cream ink meant for dark ones.
    return ground == kParchment || ground == kCream ? kLeather.darker(0.3) : kCream;
}

double takeRadius(Row& row, Box box, double usual) {
    // "round" wins over a given radius. The usual radius is cut to 24 % of the short side, so 12
    // becomes 7.2 in a box 30 high, but a radius from the row is used as it is.
    return row.takeFlag("round") ? box.shortSide() / 2
                                 : row.takeNumber("radius", std::min(usual, box.shortSide() * 0.24));
}

void paintFill(Canvas& canvas, Box box, Row& row) {
    const Colour first = takeColour(row, kBlack);
    // The second colour falls back to the first, so a row with one colour gives an even fill.
    const std::vector<Colour> colours = {first, takeColour(row, first)};
    canvas.rounded(box, takeRadius(row, box, 0));
    canvas.fill(row.takeFlag("across") ? Paint::across(box, colours) : Paint::down(box, colours));
}

void paintPanel(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kLeather);
    const Colour metal = takeColourOption(row, "trim", kBronze);
    const double radius = takeRadius(row, box, 12);
    const double rim = row.takeNumber("width", std::clamp(box.shortSide() * 0.018, 2.0, 6.0));
    // The surface is painted over the full box and needs the rounded clip. apart() ends that clip
    // before the rim and the corners are drawn.
    canvas.apart([&] {
        canvas.rounded(box.inset(1), radius).clip();
        drawSurface(canvas, box, colour);
    });
    drawRim(canvas, box, radius, metal, rim);
    if (row.takeFlag("ornate")) {
        canvas.rounded(box.inset(rim + 6.5), radius / 2).stroke(metal.faded(0.4), 1);
        drawCorners(canvas, box, metal.mixed(kGold, 0.6));
    }
    // The contents start inside the rim, so a wider rim leaves them less room.
    drawContents(canvas, box.inset(rim + 5, rim + 2), row, inkOn(colour));
}

void paintWell(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kInk.faded(0.72));
    const double radius = takeRadius(row, box, 8);
    canvas.rounded(box.inset(1), radius).fill(colour);
    // Fills the same path a second time with a shadow that fades out within 12 pixels of the top,
    // or within half the height of a low box. Together with the edge, darker above than below, it
    // makes the box look sunken.
    canvas.fill(
        Paint::down({box.x, box.y, box.width, std::min(12.0, box.height / 2)}, {kBlack.faded(0.45), kBlack.faded(0)}));
    const Colour edge = takeColourOption(row, "trim", kBronze.faded(0.55));
    canvas.stroke(Paint::down(box, {edge.darker(0.55), edge}), 1.5);
    drawContents(canvas, box.inset(box.shortSide() * 0.12), row, inkOn(colour));
}

void paintBorder(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kBronze);
    const double radius = takeRadius(row, box, 10);
    const double width = row.takeNumber("width", std::clamp(box.shortSide() * 0.045, 2.0, 6.0));
    if (row.takeFlag("glowing")) {
        constexpr double kReach = 5;
        // Makes room for the glow. The widest stroke is 10 wider than the line, so it reaches 5
        // beyond it on the outside, just to the edge of the original box.
        box = box.inset(kReach);
        canvas.rounded(box.inset(width / 2), radius);
        // Every stroke covers the narrower ones, so the light adds up towards the line. The path
        // stays the same for the bright core that follows.
        for (int step = 1; step <= kReach; ++step) canvas.stroke(colour.faded(0.17), width + 2 * step);
        canvas.stroke(colour.lighter(0.55), width * 0.7);
        // A glowing border has no metal, and "ornate" is not looked at.
        return;
    }
    drawRim(canvas, box, radius, colour, width);
    if (row.takeFlag("ornate")) drawCorners(canvas, box, colour.mixed(kGold, 0.6));
}

void paintStrip(Canvas& canvas, Box box, Row& row) {
    const auto fading = [&](Colour colour) {
        // Four equal stops hold the colour through the middle, so only the outer fifths fade. The
        // contents are inset at the sides to stay off the faintest part.
        return Paint::across(box, {colour.faded(0), colour, colour, colour, colour, colour.faded(0)});
    };
    const Colour colour = takeColour(row, kInk.faded(0.75));
    const Colour edge = takeColourOption(row, "trim", kGold.faded(0.7));
    canvas.rectangle(box).fill(fading(colour));
    for (const double y : {box.y, box.bottom() - 1}) canvas.rectangle({box.x, y, box.width, 1}).fill(fading(edge));
    drawContents(canvas, box.inset(box.width * 0.08, 2), row, kGold);
}

void drawGloss(Canvas& canvas, Box face, double radius) {
    canvas.apart([&] {
        // The clip follows the rounded face, since the gloss itself is a plain rectangle whose
        // corners would stick out.
        canvas.rounded(face.inset(1.5), radius - 1).clip();
        const Box upper = face.part(0, 0, 1, 0.5);
        canvas.rectangle(upper).fill(Paint::down(upper, {kWhite.faded(0.3), kWhite.faded(0.06)}));
    });
}

void paintButton(Canvas& canvas, Box box, Row& row) {
    const std::string state = row.takeChoice({"normal", "pressed", "disabled"});
    Colour colour = takeColour(row, kOrange);
    Colour metal = takeColourOption(row, "trim", kGold.mixed(kBronze, 0.4));
    if (state == "pressed") colour = colour.darker(0.28);
    // Replaces the trim as well, whatever colours the row has given.
    if (state == "disabled") colour = metal = kGrey.darker(0.12);
    const double radius = takeRadius(row, box, 12);
    // The body is smaller than the box and moved up by 1, which leaves space for the shadow below.
    const Box body = box.inset(1.5, 2).moved(0, -1);
    const double rim = std::clamp(box.shortSide() * 0.045, 1.5, 3.0);
    const Box face = body.inset(rim + 1);
    drawShadow(canvas, body, radius, 2.5);
    canvas.rounded(body.inset(1), radius);
    canvas.fill(
        Paint::down(face, {colour.lighter(0.12), colour.darker(0.04), colour.darker(0.24), colour.darker(0.12)}));
    // Without the gloss, and with its contents 1 lower, a pressed button looks pushed in.
    if (state != "pressed") drawGloss(canvas, face, radius - rim);
    drawRim(canvas, body, radius, metal, rim);
    // Rounder corners need a wider margin at the sides: a radius of 12 gives 3.6, and 3 is the
    // least.
    const Box room = face.inset(std::max(3.0, radius * 0.3), face.height * 0.06).moved(0, state == "pressed" ? 1 : 0);
    drawContents(canvas, room, row, state == "disabled" ? kSilver : kCream);
}

/// A button whose one side runs into the panel that it belongs to.
void paintTab(Canvas& canvas, Box box, Row& row) {
    constexpr double kRadius = 12;
    const bool selected = row.takeFlag("selected");
    const Colour colour = takeColour(row, selected ? kOrange.darker(0.08) : kLeather.lighter(0.06));
    const std::string side = row.takeChoice({"top", "left", "right", "bottom"});
    // The body grows by two radii on the side away from `side`, and the clip below cuts that part
    // off with its corners and rim. A "top" tab 30 high has a body of 54, of which the upper 30
    // are seen, open towards the panel.
    Box body = box;
    (side == "top" || side == "bottom" ? body.height : body.width) += 2 * kRadius;
    // Growing extends the body to the right or downwards; for these two sides it is shifted back
    // so that the extra part lies to the left or above.
    if (side == "right") body.x -= 2 * kRadius;
    if (side == "bottom") body.y -= 2 * kRadius;
    canvas.apart([&] {
        canvas.rectangle(box).clip();
        canvas.rounded(body.inset(1), kRadius).fill(Paint::shaded(box, colour));
        if (selected) drawGloss(canvas, box.inset(2), kRadius - 2);
        drawRim(canvas, body, kRadius, selected ? kGold : kBronze.darker(0.2), 2.5);
    });
    drawContents(canvas, box.inset(7, 5), row, selected ? kCream : kParchment.darker(0.1));
}

void drawCaption(Canvas& canvas, Box box, Row& row, Colour colour, double size) {
    // The colour taken here is only the default ink, which "ink" in the row can still replace.
    TextStyle style = takeTextStyle(row, takeColour(row, colour), size);
    const std::string side = row.takeChoice({"centre", "left", "right"});
    style.alignment = side == "left" ? 0 : side == "right" ? 1 : 0.5;
    const auto caption = row.takeCaption();
    // The caption is used right after this, so fail() must not return.
    if (!caption) row.fail("the quoted words are missing");
    drawText(canvas, *caption, box, style);
}

void paintText(Canvas& canvas, Box box, Row& row) {
    drawCaption(canvas, box, row, kCream, std::min(28.0, box.height));
}

void paintTitle(Canvas& canvas, Box box, Row& row) {
    drawCaption(canvas, box, row, kGold, 0);
}

void paintRibbon(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kCrimson.lighter(0.05));
    // In a box of 300 by 40 the tails are 38 wide and the band starts at 24.7, so it hides about
    // 14 of each tail.
    const double tailWidth = std::min(box.height * 0.95, box.width * 0.16);
    const Box band = Box{box.x + tailWidth * 0.65, box.y + 1, box.width - tailWidth * 1.3, box.height * 0.82};
    const Box tail{box.x + 1, box.y + box.height * 0.22, tailWidth, box.height * 0.76 - 1};
    // The left tail is drawn twice, the second time mirrored. Both come before the band, which has
    // to cover their inner ends.
    for (const double mirror : {1, -1}) {
        canvas.apart([&] {
            canvas.transform(box.centre(), 0, mirror);
            canvas.polygon(tail, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.3, 0.5}}).solid(tail, colour.darker(0.25), 1.5);
            // The dark triangle is the fold behind the band; its lower part stays visible beneath
            // the band's edge.
            canvas.polygon(tail, {{0.64, 0.78}, {1, 0.78}, {1, 1}}).fill(colour.darker(0.7));
        });
    }
    canvas.rounded(band, 3).solid(band, colour, 1.5);
    for (const double y : {band.y + 2.5, band.bottom() - 4}) {
        canvas.rectangle({band.x + 1, y, band.width - 2, 1.5}).fill(kGold.faded(0.85));
    }
    drawContents(canvas, band.inset(8, 3), row, kGold.lighter(0.45));
}

void paintEmoji(Canvas& canvas, Box box, Row& row) {
    const auto emoji = row.takeEmoji();
    if (!emoji) row.fail("the emoji is missing");
    (row.takeFlag("plain") ? drawEmoji : drawSticker)(canvas, *emoji, box);
}

// Leaves its rounded outline as the current path. Portraits and cards clip to it right afterwards,
// so a further shape at the end of this function would change their clip.
void drawBackdrop(Canvas& canvas, Box box, Colour colour, double radius) {
    canvas.rounded(box, radius);
    canvas.fill(Paint::radial(box.part(-0.25, -0.35, 1.5, 1.55),
                              {colour.lighter(0.35), colour.darker(0.2), colour.darker(0.75)}));
}

void paintIcon(Canvas& canvas, Box box, Row& row) {
    const double radius = takeRadius(row, box, 8);
    drawBackdrop(canvas, box, takeColour(row, kSlate), radius);
    // A tile whose radius exceeds a third of its short side counts as round and gets a margin of
    // 18 % instead of 11 %, which keeps the contents away from the missing corners.
    drawContents(canvas, box.inset(box.shortSide() * (radius > box.shortSide() / 3 ? 0.18 : 0.11)), row);
    drawRim(canvas, box, radius, takeColourOption(row, "trim", kInk.faded(0)),
            std::clamp(box.shortSide() * 0.04, 2.0, 5.0));
}

/// A head that fills its tile.
void paintPortrait(Canvas& canvas, Box box, Row& row) {
    const double radius = takeRadius(row, box, 8);
    const auto emoji = row.takeEmoji();
    if (!emoji) row.fail("the emoji is missing");
    drawBackdrop(canvas, box, takeColour(row, kSlate), radius);
    canvas.apart([&] {
        canvas.clip();
        // The sticker's part ends at 1.05, a little below the tile, and the clip cuts it off
        // there.
        drawSticker(canvas, *emoji, box.part(0.04, 0.1, 0.92, 0.95));
    });
    drawRim(canvas, box, radius, takeColourOption(row, "trim", kInk.faded(0)), 3);
}

void paintCard(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kSlate);
    drawBackdrop(canvas, box.inset(2), colour, 10);
    canvas.apart([&] {
        canvas.clip();
        // The star is twice as large as the card's longer side, so its tips lie outside, and the
        // clip leaves only beams that run to the edge.
        const double reach = 2 * std::max(box.width, box.height);
        const Box rays = Box::around(box.at(0.5, 0.42), reach, reach);
        canvas.star(rays, 14, 0.05)
            .fill(Paint::radial(box.inset(-box.width * 0.2), {kWhite.faded(0.3), kWhite.faded(0)}));
    });
    drawRim(canvas, box, 11, takeColourOption(row, "trim", kBronze), std::clamp(box.shortSide() * 0.03, 2.5, 5.0));
    drawContents(canvas, box.inset(box.width * 0.13, box.height * 0.13), row);
}

/// A menu entry: an emoji on a medallion, with its caption across the foot.
void paintSign(Canvas& canvas, Box box, Row& row) {
    const auto caption = row.takeCaption();
    // Without a caption the height is 0, and the disc may use the whole box.
    const double captionHeight = caption ? std::clamp(box.height * 0.29, 15.0, 30.0) : 0;
    // Only 45 % of the caption's height is set aside, so the words overlap the medallion's foot.
    // In a box 100 high the caption is 29, and about 87 remain for the disc.
    const Box disc = Box{box.x, box.y, box.width, box.height - captionHeight * 0.45}.square().inset(2);
    const Colour colour = takeColour(row, kSlate);
    // A transparent colour leaves out shadow, medallion and rim, and the emoji then fills the disc
    // without a margin.
    if (colour.alpha > 0) {
        drawShadow(canvas, disc, disc.width, 2.5);
        drawBackdrop(canvas, disc.inset(1), colour, disc.width);
        drawRim(canvas, disc, disc.width, takeColourOption(row, "trim", kGold), std::max(2.0, disc.width * 0.04));
    }
    if (const auto emoji = row.takeEmoji())
        drawSticker(canvas, *emoji, disc.inset(colour.alpha > 0 ? disc.width * 0.15 : 0));
    const Box foot{box.x, box.bottom() - captionHeight - 1, box.width, captionHeight};
    drawText(canvas, caption.value_or(""), foot, takeTextStyle(row, kCream, 0));
}

void paintBar(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kGreen);
    // Unlike takeRadius(), the default here is half the short side, which gives fully rounded
    // ends.
    const double radius = row.takeNumber("radius", box.shortSide() / 2);
    canvas.rounded(box, radius).fill(Paint::shaded(box, colour.lighter(0.06)));
    drawGloss(canvas, box, radius);
}

void paintTrough(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kInk);
    const double radius = row.takeNumber("radius", box.shortSide() / 2);
    canvas.rounded(box.inset(0.5), radius).fill(Paint::down(box, {colour.darker(0.5), colour.lighter(0.1)}));
    drawRim(canvas, box, radius, takeColourOption(row, "trim", kBronze), std::clamp(box.shortSide() * 0.08, 1.0, 3.0));
}

void paintBadge(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kRed);
    const Colour metal = takeColourOption(row, "trim", kGold);
    const std::string shape = row.takeChoice({"round", "shield", "diamond", "hexagon", "seal", "pennant"});
    const double rim = std::clamp(box.shortSide() * 0.06, 1.2, 4.0);
    // The outline is rim + 2 wide and centred on the body's edge, so this inset lets it end at the
    // box.
    const Box body = box.inset(rim / 2 + 1);
    // Exactly one of the shapes is chosen and left as the path for the fill and the two strokes
    // below.
    if (shape == "round") canvas.rounded(body, body.shortSide());
    if (shape == "diamond") canvas.star(body, 2, 1);
    if (shape == "hexagon") canvas.star(body, 3, 1);
    if (shape == "seal") canvas.star(body, 14, 0.85);
    if (shape == "pennant") canvas.polygon(body, {{0, 0}, {1, 0}, {1, 1}, {0.5, 0.82}, {0, 1}});
    if (shape == "shield") {
        canvas.polygon(body, {{0.5, 0},
                              {0.72, 0.08},
                              {1, 0.1},
                              {0.98, 0.52},
                              {0.9, 0.7},
                              {0.74, 0.87},
                              {0.5, 1},
                              {0.26, 0.87},
                              {0.1, 0.7},
                              {0.02, 0.52},
                              {0, 0.1},
                              {0.28, 0.08}});
    }
    canvas.fill(Paint::shaded(body, colour)).stroke(metal.darker(0.8), rim + 2).stroke(Paint::metal(box, metal), rim);
    // A diamond has less room near its corners and needs the larger margin. The pennant's foot is
    // notched up to 0.82, so its contents move up by half a margin.
    const double margin = body.shortSide() * (shape == "diamond" ? 0.22 : 0.13);
    drawContents(canvas, body.inset(margin).moved(0, shape == "pennant" ? -margin / 2 : 0), row);
}

/// Words in a slanted box, as if stamped on.
void paintStamp(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kRed);
    // The body stays smaller than the box to leave room for the tilt, and its height is also
    // limited by the width.
    const Box body = Box::around(box.centre(), box.width * 0.88, std::min(box.height * 0.66, box.width * 0.42));
    // The tilt depends on the height left over: in a box of 200 by 60 the body is 39.6 high and
    // the angle about 4.6, while a square box reaches the limit of 14. The transform stays on, so
    // the words lean with their frame.
    canvas.transform(box.centre(), -std::min(14.0, 45 * (box.height - body.height) / box.width));
    canvas.rounded(body, 5).fill(kInk.faded(0.6)).stroke(colour.lighter(0.1), 2.5);
    drawContents(canvas, body.inset(4, 2), row, colour.lighter(0.25));
}

/// A speech bubble with its tail on one side.
void paintBubble(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kCream);
    const Colour edge = takeColourOption(row, "trim", kBronze);
    const std::string side = row.takeChoice({"left", "right", "bottom"});
    const double reach = std::min(16.0, box.shortSide() * 0.2);
    // The body gives up `reach` on the tail's side. The remaining inset of 2.5 is half of the
    // widest stroke, so the outline stays in the box.
    Box body = box.inset(2.5);
    (side == "bottom" ? body.height : body.width) -= reach;
    if (side == "left") body.x += reach;
    const Point root = side == "bottom" ? body.at(0.5, 1) : body.at(side == "left" ? 0 : 1, 0.6);
    // Runs one paint step over the body and then over the tail, a diamond centred on the body's
    // edge and half hidden in it.
    const auto bothShapes = [&](const std::function<void()>& paint) {
        canvas.rounded(body, std::min(14.0, body.shortSide() / 3));
        paint();
        canvas.star(Box::around(root, 2 * reach, 2 * reach), 2, 1);
        paint();
    };
    // Both outlines must be finished before either fill. The fills then cover the lines where tail
    // and body meet, and the bubble looks like one piece.
    bothShapes([&] { canvas.stroke(edge.darker(0.6), 5).stroke(edge, 3.5); });
    bothShapes([&] { canvas.fill(Paint::down(box, {colour.lighter(0.08), colour.darker(0.12)})); });
    drawContents(canvas, body.inset(8, 4), row, inkOn(colour));
}

void paintDivider(Canvas& canvas, Box box, Row& row) {
    const Colour colour = takeColour(row, kGold.mixed(kBronze, 0.5));
    const std::vector<Colour> fading = {colour.faded(0), colour, colour.lighter(0.4), colour, colour.faded(0)};
    const double thickness = std::min(2.0, box.shortSide());
    // The line follows the longer side, and a square box gets a horizontal one.
    if (box.width >= box.height) {
        canvas.rectangle(Box::around(box.centre(), box.width, thickness)).fill(Paint::across(box, fading));
    } else {
        canvas.rectangle(Box::around(box.centre(), thickness, box.height)).fill(Paint::down(box, fading));
    }
    // Boxes with a short side under 8 get the line alone, since a gem would be too small to read.
    if (box.shortSide() >= 8) drawGem(canvas, box.centre(), std::min(16.0, box.shortSide() - 1), colour);
}

/// A solid metal edge for the side of a screen or a column.
void paintRail(Canvas& canvas, Box box, Row& row) {
    const Colour metal = takeColour(row, kBronze);
    const std::vector<Colour> sheen = {metal.darker(0.4), metal.lighter(0.45), metal, metal.darker(0.55)};
    canvas.rectangle(box.inset(0.5))
        .fill(box.width >= box.height ? Paint::down(box, sheen) : Paint::across(box, sheen));
    canvas.stroke(metal.darker(0.8), 1);
}

}  // namespace

// Ties the names to the painters. They share one signature, so a new widget needs only its
// function and an entry here.
Painters widgetPainters() {
    return {{"fill", paintFill},         {"panel", paintPanel},   {"well", paintWell},   {"border", paintBorder},
            {"strip", paintStrip},       {"button", paintButton}, {"tab", paintTab},     {"text", paintText},
            {"title", paintTitle},       {"ribbon", paintRibbon}, {"emoji", paintEmoji}, {"icon", paintIcon},
            {"portrait", paintPortrait}, {"card", paintCard},     {"sign", paintSign},   {"bar", paintBar},
            {"trough", paintTrough},     {"badge", paintBadge},   {"stamp", paintStamp}, {"bubble", paintBubble},
            {"divider", paintDivider},   {"rail", paintRail}};
}

}  // namespace content
