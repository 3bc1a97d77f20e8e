/*
 * Draws captions, bitmap font letters and emoji with Pango and Cairo. Captions are laid out once
 * at a fixed size, fitted to their box by wrapping, squeezing and shrinking, and then painted as
 * scaled outlines with a shadow, a rim and a sheen. Emoji are pictures instead: they are rendered
 * once at the font's own size, cropped, and kept per thread together with scaled copies. The
 * functions that place emoji share those copies and set them on whole pixels.
 */
#include "Art/Lettering.h"

#include <pango/pangocairo.h>

namespace content {
namespace {

/// Letters are laid out at this size and then scaled as outlines.
constexpr double kLayoutSize = 100;
/// The size at which the emoji font holds its pictures.
constexpr double kEmojiSize = 109;

// Owns a Pango layout with its font and text. The constructor throws when no font has a glyph for
// the text, so an existing layout can be drawn.
class Layout {
public:
    Layout(const std::string& text, const char* font, double size) : m_layout(nullptr, g_object_unref) {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting would fit the letters to the pixels of the layout size, and that distortion
        // would be scaled along with them.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        m_layout.reset(pango_layout_new(context));
        // The layout holds its own reference to the context, so this one can go.
        g_object_unref(context);

        PangoFontDescription* description = pango_font_description_from_string(font);
        // An absolute size is in device units and not in points, so the result does not depend on
        // a screen resolution.
        pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
        pango_layout_set_font_description(get(), description);
        pango_font_description_free(description);
        pango_layout_set_text(get(), text.c_str(), -1);
        // The description is already freed and `m_layout` already owns the layout, so throwing
        // here leaks nothing.
        if (pango_layout_get_unknown_glyphs_count(get()) > 0) throw std::runtime_error("no font can draw " + text);
    }

    PangoLayout* get() const { return m_layout.get(); }

    Box box() const {
        PangoRectangle logical;
        // The logical box covers the full line height and not just the ink, so "a" and "g" get the
        // same height and baseline.
        pango_layout_get_pixel_extents(get(), nullptr, &logical);
        return {double(logical.x), double(logical.y), double(logical.width), double(logical.height)};
    }

    void wrapAt(double width) { pango_layout_set_width(get(), int(width * PANGO_SCALE)); }

private:
    std::unique_ptr<PangoLayout, void (*)(gpointer)> m_layout;
};

Layout captionLayout(const std::string& text) {
    return {text, "Lato Heavy", kLayoutSize};
}

double outlineWidth(const TextStyle& style, double size) {
    // A size of 40 gives 3 pixels; the limits hold small text at 1.2 and large text at 4. A
    // transparent outline gives 0, which `paintLetters` takes as plain letters.
    return style.outline.alpha > 0 ? std::clamp(size * 0.075, 1.2, 4.0) : 0;
}

/// Draws the layout stretched over the box.
void paintLetters(Canvas& canvas, const Layout& layout, Box box, const TextStyle& style, double size) {
    cairo_t* context = canvas.context();
    const Box natural = layout.box();
    // An empty layout would lead to a division by zero in the scaling below.
    if (box.shortSide() <= 0 || natural.shortSide() <= 0) return;
    // Builds the path anew, `drop` pixels lower. Only the path is made under the scaling; the
    // strokes come after it, so squeezed letters still get an even rim.
    const auto trace = [&](double drop) -> Canvas& {
        cairo_new_path(context);
        canvas.apart([&] {
            cairo_translate(context, box.x, box.y + drop);
            cairo_scale(context, box.width / natural.width, box.height / natural.height);
            // Cairo applies the last transformation first: the layout moves to the origin, is
            // scaled, and then moves to the box.
            cairo_translate(context, -natural.x, -natural.y);
            pango_cairo_layout_path(context, layout.get());
        });
        return canvas;
    };
    const double outline = outlineWidth(style, size);
    if (outline == 0) {
        trace(0).fill(style.colour);
        return;
    }
    // Half of a stroke falls inside the letters and is covered by the fill, so the strokes are
    // twice the outline. At size 40 the rim is 3 pixels and the shadow lies 2.1 lower.
    trace(outline * 0.7).stroke(kBlack.faded(0.35), 2 * outline);
    trace(0).stroke(style.outline, 2 * outline);
    const Colour colour = style.colour;
    const bool isOneLine = pango_layout_get_line_count(layout.get()) == 1;
    const Paint sheen = Paint::down(box.part(0, 0.2, 1, 0.7), {colour.mixed(kWhite, 0.6), colour, colour.darker(0.14)});
    // Fills the path left by the last `trace`. The sheen runs down the whole box, so several lines
    // would each get a different shade; they share one flat colour instead.
    canvas.fill(isOneLine ? sheen : Paint(colour.mixed(kWhite, 0.15)));
}

Image renderEmoji(const std::string& emoji) {
    const Layout layout(emoji, "Noto Color Emoji", kEmojiSize);
    const Image image(layout.box().width, layout.box().height);
    Canvas canvas(image);
    // Colour glyphs bring their own colours; the cream serves glyphs that have none.
    cairo_set_source(canvas.context(), Paint(kCream).pattern());
    pango_cairo_show_layout(canvas.context(), layout.get());
    return image.cropped(image.inkBox());
}

Box wholePixels(Point centre, const Image& image) {
    const Box box = Box::around(centre, image.width(), image.height());
    // A picture placed between pixels would be resampled and look blurred.
    return {std::round(box.x), std::round(box.y), box.width, box.height};
}

}  // namespace

void drawText(Canvas& canvas, const std::string& text, Box box, const TextStyle& style) {
    constexpr double kNarrowest = 0.84;  // how far letters may be squeezed before they are made smaller
    constexpr double kWorthWrapping = 1.12;
    if (text.empty()) return;
    Layout layout = captionLayout(text);
    const PangoAlignment sides[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    // Maps 0, 0.5 and 1 to the entries 0, 1 and 2, so the alignment must stay within 0 and 1.
    pango_layout_set_alignment(layout.get(), sides[std::lround(style.alignment * 2)]);
    const double largest = style.size > 0 ? style.size : box.height;
    const Box room = box.inset(outlineWidth(style, std::min(largest, box.height)) + 0.5, 0.5);
    const auto fittingScale = [&] {
        const Box natural = layout.box();
        // The width may be exceeded by a factor of 1 / 0.84, since squeezing makes up for it. Text
        // 500 wide in a room of 180 may scale by 0.43; at size 40 it keeps 0.4, and its 200 pixels
        // are squeezed to 180.
        return std::min({largest / kLayoutSize, room.height / natural.height, room.width / natural.width / kNarrowest});
    };

    double scale = fittingScale();
    double bestWidth = layout.box().width + 1;
    // Tries ever narrower lines while the text is still smaller than wanted. Another break has to
    // make the letters at least 12 percent larger than the best so far, or the fewer lines are
    // kept.
    for (double width = bestWidth * 0.8; scale < largest / kLayoutSize && width > 2 * kLayoutSize; width *= 0.85) {
        layout.wrapAt(width);
        if (fittingScale() < scale * kWorthWrapping) continue;
        scale = fittingScale();
        bestWidth = width;
    }
    // The last width tried may have been rejected, so the best one is set again before measuring.
    layout.wrapAt(bestWidth);

    const double width = std::min(room.width, layout.box().width * scale);
    const double height = layout.box().height * scale;
    const double size = kLayoutSize * scale;
    const double top = room.centre().y - height / 2 - size * 0.04;
    paintLetters(canvas, layout, {room.x + (room.width - width) * style.alignment, top, width, height}, style, size);
}

Glyph drawGlyph(const std::string& letter, const TextStyle& style) {
    const Layout layout = captionLayout(letter);
    const double scale = style.size / kLayoutSize;
    const double outline = outlineWidth(style, style.size);
    // Room for the rim and its shadow: size 40 with an outline of 3 gives int(6 + 4) + 1 = 11.
    const int margin = int(2 * outline + style.size * 0.1) + 1;
    const Box box{double(margin), double(margin), layout.box().width * scale, layout.box().height * scale};
    const Image image(box.width + 2 * margin, box.height + 2 * margin);
    Canvas canvas(image);
    paintLetters(canvas, layout, box, style, style.size);
    // The advance leaves out the margins, so neighbouring glyph images overlap there. The 0.3 of
    // the outline adds a little space between the letters.
    return {image, margin, int(std::lround(box.width + outline * 0.3))};
}

Image emojiImage(const std::string& emoji, double width, double height) {
    thread_local std::map<std::string, Image> originals;
    thread_local std::map<std::pair<std::string, long>, Image> scaledCopies;
    constexpr size_t kMostCopies = 300;
    if (!originals.contains(emoji)) originals.emplace(emoji, renderEmoji(emoji));
    const Image& original = originals.at(emoji);
    const double scale = std::min(width / original.width(), height / original.height());
    // Copies are keyed by their rounded width, so requests that differ by a fraction of a pixel
    // share one. An original of 100 by 120 in a box of 50 by 50 scales to 41.7 and is stored under
    // 42.
    const std::pair key(emoji, std::lround(original.width() * scale));
    // Clearing comes before the lookup, so the copy returned below is always present.
    if (scaledCopies.size() > kMostCopies) scaledCopies.clear();
    if (!scaledCopies.contains(key)) {
        const double copyWidth = double(key.second);
        scaledCopies.emplace(key, original.scaled(copyWidth, copyWidth * original.height() / original.width()));
    }
    return scaledCopies.at(key);
}

void drawEmoji(Canvas& canvas, const std::string& emoji, Box box) {
    const Image image = emojiImage(emoji, box.width, box.height);
    canvas.draw(image, wholePixels(box.centre(), image));
}

void drawSticker(Canvas& canvas, const std::string& emoji, Box box) {
    const double rim = std::clamp(box.shortSide() * 0.02, 0.8, 2.0);
    // The picture gives up two rims of width and four of height. Lifted by half a rim, it has 2.5
    // rims free below, enough for the shadow at 2.4.
    const Image image = emojiImage(emoji, box.width - 2 * rim, box.height - 4 * rim);
    const Box place = wholePixels({box.centre().x, box.centre().y - rim / 2}, image);
    canvas.silhouette(image, place.moved(0, 2.4 * rim), kBlack.faded(0.35));
    // Eight dark copies, shifted by one rim in steps of 45 degrees, form an edge that follows the
    // emoji's shape.
    for (int step = 0; step < 8; ++step) {
        const Box moved = place.moved(rim * std::cos(step * kPi / 4), rim * std::sin(step * kPi / 4));
        canvas.silhouette(image, moved, kInk.faded(0.6));
    }
    canvas.draw(image, place);
}

void plantEmoji(Canvas& canvas, const std::string& emoji, Point foot, double size) {
    const Image image = emojiImage(emoji, size, size);
    canvas.glow(Box::around({foot.x, foot.y - size * 0.04}, image.width() * 1.25, size * 0.32), kBlack.faded(0.45));
    // The emoji is cropped to its ink, so half its height above the foot puts its lowest pixel on
    // the ground.
    canvas.draw(image, wholePixels({foot.x, foot.y - image.height() / 2.0}, image));
}

}  // namespace content
