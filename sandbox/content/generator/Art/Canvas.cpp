/*
 * Wraps cairo's surfaces, patterns and contexts in Image, Paint and Canvas, whose copies share one
 * cairo object. A shape method of Canvas replaces the current path, and fill, stroke and clip keep
 * it, so calls can be chained on one shape. Clips and transformations last until the enclosing
 * apart ends. Code that writes pixels directly gets them from pixels(), which flushes cairo's
 * pending drawing, and must mark the surface dirty afterwards.
 */
#include "Art/Canvas.h"

namespace content {

// Sizes are rounded, and never fall below one pixel: a width of 0.4 still gives 1. Scaling by an
// image's width can therefore divide by it.
Image::Image(double width, double height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, int(std::lround(width))),
                                           std::max(1, int(std::lround(height)))),
                cairo_surface_destroy) {}

std::span<uint32_t> Image::pixels() const {
    cairo_surface_flush(surface());
    // Counting width times height pixels works because cairo's rows of 32-bit pixels have no
    // padding. The span does not own them, so an Image must outlive it.
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface())), size_t(width()) * height()};
}

Box Image::inkBox() const {
    const int columns = width();
    const int rows = height();
    int left = columns, right = 0, top = rows, bottom = 0;
    const uint32_t* pixel = pixels().data();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Colours are premultiplied, so an invisible pixel is zero as a whole. Right and
            // bottom lie one past the last hit: a single pixel at (3, 5) gives the box {3, 5, 1,
            // 1}.
            if (*pixel++ == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return kPixels;
    return {double(left), double(top), double(right - left), double(bottom - top)};
}

Image Image::cropped(Box part) const {
    Image result(part.width, part.height);
    // The whole image is drawn, shifted so that the part's corner falls on the origin. The new
    // surface cuts off the rest, and whatever lies outside the old image stays transparent.
    Canvas(result).draw(*this, box().moved(-part.x, -part.y));
    return result;
}

Image Image::scaled(double width, double height) const {
    Image result(width, height);
    Canvas(result).draw(*this, result.box());
    return result;
}

void Image::makeGrey() {
    for (uint32_t& pixel : pixels()) {
        // The weights add up to 256, so white stays 255 and pure red becomes 76. A weighted mean
        // of premultiplied channels cannot exceed alpha, so the pixel stays valid.
        const uint32_t level = ((pixel >> 16 & 0xff) * 77 + (pixel >> 8 & 0xff) * 150 + (pixel & 0xff) * 29) >> 8;
        pixel = (pixel & 0xff000000) | level * 0x010101;
    }
    cairo_surface_mark_dirty(surface());
}

Paint::Paint(Colour colour)
    : Paint(cairo_pattern_create_rgba(colour.red, colour.green, colour.blue, colour.alpha), {}) {}

// Takes ownership of the pattern. Five colours land at 0, 0.25, 0.5, 0.75 and 1; a gradient needs
// at least two, since the step divides by their number less one.
Paint::Paint(cairo_pattern_t* pattern, const std::vector<Colour>& colours) : m_pattern(pattern, cairo_pattern_destroy) {
    double index = 0;
    for (const Colour& colour : colours) {
        const double offset = index++ / double(colours.size() - 1);
        cairo_pattern_add_color_stop_rgba(pattern, offset, colour.red, colour.green, colour.blue, colour.alpha);
    }
}

Paint Paint::linear(Point from, Point to, const std::vector<Colour>& colours) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colours};
}

Paint Paint::down(Box box, const std::vector<Colour>& colours) {
    return linear(box.at(0, 0), box.at(0, 1), colours);
}

Paint Paint::across(Box box, const std::vector<Colour>& colours) {
    return linear(box.at(0, 0), box.at(1, 0), colours);
}

Paint Paint::radial(Box box, const std::vector<Colour>& colours) {
    Paint paint(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), colours);
    cairo_matrix_t matrix;
    // The matrix leads from the canvas to a unit circle. For a box from 0 to 100, x = 100 becomes
    // (100 - 50) * 2 / 100 = 1, the last colour. The lower limit of 0.1 avoids dividing by zero.
    cairo_matrix_init_scale(&matrix, 2 / std::max(box.width, 0.1), 2 / std::max(box.height, 0.1));
    cairo_matrix_translate(&matrix, -box.centre().x, -box.centre().y);
    cairo_pattern_set_matrix(paint.pattern(), &matrix);
    return paint;
}

Paint Paint::shaded(Box box, Colour colour) {
    return down(box, {colour.lighter(0.22), colour, colour.darker(0.32)});
}

Paint Paint::metal(Box box, Colour colour) {
    return down(box, {colour.lighter(0.6), colour, colour.darker(0.3), colour.lighter(0.1), colour.darker(0.4)});
}

Canvas::Canvas(const Image& image) : m_context(cairo_create(image.surface()), cairo_destroy) {
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
}

Canvas& Canvas::rounded(Box box, double radius) {
    // The radius is cut to half the short side, so callers may pass too large a one to get round
    // ends. With 0 the arcs shrink to the four corners, which is how rectangle works.
    radius = std::max(0.0, std::min(radius, box.shortSide() / 2));
    const Box centres = box.inset(radius);
    cairo_new_path(context());
    double angle = 0;
    for (const Point corner : {centres.at(1, 1), centres.at(0, 1), centres.at(0, 0), centres.at(1, 0)}) {
        cairo_arc(context(), corner.x, corner.y, radius, angle, angle + kPi / 2);
        angle += kPi / 2;
    }
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::ellipse(Box box) {
    cairo_new_path(context());
    // Scaling by zero would put the context into an error state that stops all later drawing, so
    // an empty box leaves an empty path.
    if (box.shortSide() <= 0) return *this;
    // The circle is stretched only while the path is built. The path outlives the restore, and a
    // later stroke is equally wide all round.
    apart([&] {
        cairo_translate(context(), box.centre().x, box.centre().y);
        cairo_scale(context(), box.width / 2, box.height / 2);
        cairo_arc(context(), 0, 0, 1, 0, 2 * kPi);
    });
    return *this;
}

Canvas& Canvas::line(Box box, const std::vector<Point>& points) {
    cairo_new_path(context());
    for (const Point& fraction : points) {
        const Point point = box.at(fraction.x, fraction.y);
        cairo_line_to(context(), point.x, point.y);
    }
    return *this;
}

Canvas& Canvas::polygon(Box box, const std::vector<Point>& points) {
    line(box, points);
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::blob(Box box, const std::vector<Point>& points) {
    const auto corner = [&](size_t index) {
        const Point& fraction = points[index % points.size()];
        return box.at(fraction.x, fraction.y);
    };
    const auto between = [](Point from, Point to, double share) {
        return Point{std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
    };
    cairo_new_path(context());
    // Each round draws one corner, from the middle of the edge before it to the middle of the edge
    // after it. Counting from 1 keeps index - 1 from wrapping below zero, and corner brings the
    // last index back to the first point.
    for (size_t index = 1; index <= points.size(); ++index) {
        const Point start = between(corner(index), corner(index - 1), 0.5);
        const Point enter = between(corner(index), corner(index - 1), 1.0 / 6);
        const Point leave = between(corner(index), corner(index + 1), 1.0 / 6);
        const Point end = between(corner(index), corner(index + 1), 0.5);
        cairo_line_to(context(), start.x, start.y);
        cairo_curve_to(context(), enter.x, enter.y, leave.x, leave.y, end.x, end.y);
    }
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::star(Box box, int tips, double waist) {
    std::vector<Point> points;
    // Tips and notches alternate, starting with a tip at the top. Five tips make ten points, 36
    // degrees apart.
    for (int index = 0; index < 2 * tips; ++index) {
        const double reach = index % 2 == 0 ? 0.5 : 0.5 * waist;
        points.push_back({0.5 + reach * std::sin(index * kPi / tips), 0.5 - reach * std::cos(index * kPi / tips)});
    }
    return polygon(box, points);
}

Canvas& Canvas::fill(const Paint& paint) {
    cairo_set_source(context(), paint.pattern());
    cairo_fill_preserve(context());
    return *this;
}

Canvas& Canvas::stroke(const Paint& paint, double width) {
    cairo_set_source(context(), paint.pattern());
    cairo_set_line_width(context(), width);
    cairo_stroke_preserve(context());
    return *this;
}

Canvas& Canvas::solid(Box box, Colour colour, double lineWidth) {
    return fill(Paint::shaded(box, colour)).stroke(colour.darker(0.72), lineWidth);
}

Canvas& Canvas::clip() {
    // A new clip only narrows the one in force; leaving apart is the way to widen it again.
    cairo_clip_preserve(context());
    return *this;
}

namespace {

/// Lays the image's pixel grid over the box.
void stretch(cairo_t* context, const Image& image, Box box) {
    // Changes both the transformation and the clip, so callers run it within apart.
    cairo_translate(context, box.x, box.y);
    cairo_scale(context, box.width / image.width(), box.height / image.height());
    cairo_new_path(context);
    cairo_rectangle(context, 0, 0, image.width(), image.height());
    cairo_clip(context);
}

}  // namespace

void Canvas::draw(const Image& image, Box box, double alpha) {
    if (box.shortSide() <= 0) return;
    apart([&] {
        stretch(context(), image, box);
        cairo_set_source_surface(context(), image.surface(), 0, 0);
        // Repeating the edge pixels keeps the borders from fading when the image is enlarged. The
        // clip set by stretch stops the repetition at the box.
        cairo_pattern_set_extend(cairo_get_source(context()), CAIRO_EXTEND_PAD);
        if (box.width >= image.width()) cairo_pattern_set_filter(cairo_get_source(context()), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(context(), alpha);
    });
}

void Canvas::silhouette(const Image& image, Box box, Colour colour) {
    if (box.shortSide() <= 0) return;
    apart([&] {
        stretch(context(), image, box);
        // Cairo takes its own reference to the pattern, so the temporary Paint may go.
        cairo_set_source(context(), Paint(colour).pattern());
        cairo_mask_surface(context(), image.surface(), 0, 0);
    });
}

void Canvas::glow(Box box, Colour colour) {
    ellipse(box).fill(
        Paint::radial(box, {colour, colour.faded(0.72), colour.faded(0.36), colour.faded(0.11), colour.faded(0)}));
}

void Canvas::apart(const std::function<void()>& draw) {
    cairo_save(context());
    draw();
    cairo_restore(context());
}

void Canvas::transform(Point pivot, double degrees, double scaleX, double scaleY) {
    // The last call acts first: the pivot moves to the origin, then scaling applies along the
    // picture's own axes, then the turn, then the way back.
    cairo_translate(context(), pivot.x, pivot.y);
    cairo_rotate(context(), degrees * kPi / 180);
    cairo_scale(context(), scaleX, scaleY);
    cairo_translate(context(), -pivot.x, -pivot.y);
}

void mottle(Canvas& canvas, Box box, Colour colour, Extent grain, double seed) {
    Dice dice(seed);
    // One pixel stands for one blotch, and enlarging the noise makes it soft. A box of 300 by 100
    // with a grain of 30 by 20 needs 12 by 7 pixels.
    const Image noise(box.width / grain.width + 2, box.height / grain.height + 2);
    for (uint32_t& pixel : noise.pixels()) {
        const double alpha = 255 * colour.alpha * dice.between(0, 1);
        pixel = uint32_t(alpha) << 24 | uint32_t(alpha * colour.red) << 16 | uint32_t(alpha * colour.green) << 8 |
                uint32_t(alpha * colour.blue);
    }
    cairo_surface_mark_dirty(noise.surface());
    canvas.draw(noise, box);
}

}  // namespace content
