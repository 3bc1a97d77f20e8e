#pragma once

#include <cairo.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Art/Palette.h"

namespace content {

inline constexpr double kPi = 3.14159265358979323846;

/// In the art kit y points down.
struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Box around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double shortSide() const { return std::min(width, height); }
    /// The point at the given fractions of width and height.
    Point at(double across, double down) const { return {x + width * across, y + height * down}; }
    Point centre() const { return at(0.5, 0.5); }
    Box inset(double across, double down) const {
        return {x + across, y + down, width - 2 * across, height - 2 * down};
    }
    Box inset(double margin) const { return inset(margin, margin); }
    Box moved(double across, double down) const { return {x + across, y + down, width, height}; }
    /// The part given in fractions of this box.
    Box part(double left, double top, double across, double down) const {
        return {x + width * left, y + height * top, width * across, height * down};
    }
    Box square() const { return around(centre(), shortSide(), shortSide()); }
};

/// Premultiplied ARGB pixels, transparent at first. Copies share them.
class Image {
public:
    Image(double width, double height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    Box box() const { return {0, 0, double(width()), double(height())}; }
    cairo_surface_t* surface() const { return m_surface.get(); }
    std::span<uint32_t> pixels() const;
    /// The smallest box that holds everything visible; one pixel for an empty image.
    Box inkBox() const;
    Image cropped(Box part) const;
    Image scaled(double width, double height) const;
    void makeGrey();

private:
    std::shared_ptr<cairo_surface_t> m_surface;
};

/// A colour or a gradient whose colours are evenly spaced.
class Paint {
public:
    Paint(Colour colour);
    static Paint linear(Point from, Point to, const std::vector<Colour>& colours);
    static Paint down(Box box, const std::vector<Colour>& colours);
    static Paint across(Box box, const std::vector<Colour>& colours);
    /// From the centre to the ellipse that the box holds.
    static Paint radial(Box box, const std::vector<Colour>& colours);
    /// A colour lit from above.
    static Paint shaded(Box box, Colour colour);
    /// Polished metal.
    static Paint metal(Box box, Colour colour);

    cairo_pattern_t* pattern() const { return m_pattern.get(); }

private:
    Paint(cairo_pattern_t* pattern, const std::vector<Colour>& colours);

    std::shared_ptr<cairo_pattern_t> m_pattern;
};

/// Draws on an image. A shape call starts a new path, which stays for any number of fills and strokes.
class Canvas {
public:
    explicit Canvas(const Image& image);
    cairo_t* context() const { return m_context.get(); }

    Canvas& rounded(Box box, double radius);
    Canvas& rectangle(Box box) { return rounded(box, 0); }
    Canvas& ellipse(Box box);
    Canvas& circle(Point centre, double radius) { return ellipse(Box::around(centre, 2 * radius, 2 * radius)); }
    /// Points are fractions of the box in these three.
    Canvas& line(Box box, const std::vector<Point>& points);
    Canvas& polygon(Box box, const std::vector<Point>& points);
    /// A closed shape whose corners are rounded off completely.
    Canvas& blob(Box box, const std::vector<Point>& points);
    Canvas& star(Box box, int tips, double waist);

    Canvas& fill(const Paint& paint);
    Canvas& stroke(const Paint& paint, double width);
    /// Fills the path and draws a dark line of its own colour around it.
    Canvas& solid(Box box, Colour colour, double lineWidth);
    Canvas& clip();

    void draw(const Image& image, Box box, double alpha = 1);
    /// Paints through the image's outline.
    void silhouette(const Image& image, Box box, Colour colour);
    void glow(Box box, Colour colour);

    /// Runs `draw` and then undoes its clipping and its transformations.
    void apart(const std::function<void()>& draw);
    /// Turns clockwise by degrees, and scales, about a point.
    void transform(Point pivot, double degrees, double scaleX = 1, double scaleY = 1);

private:
    std::shared_ptr<cairo_t> m_context;
};

/// A box in which fractions are pixels.
inline constexpr Box kPixels{0, 0, 1, 1};

/// Random numbers that are the same on every machine.
class Dice {
public:
    explicit Dice(double seed) : m_engine(static_cast<uint32_t>(seed)) {}
    double between(double low, double high) { return low + (high - low) * (double(m_engine()) / 4294967296.0); }
    Point in(Box box) { return {between(box.x, box.right()), between(box.y, box.bottom())}; }
    template <class List>
    const auto& pick(const List& list) {
        return list[m_engine() % std::size(list)];
    }

private:
    std::mt19937 m_engine;
};

/// Soft random blotches of a colour, each about `grain` large.
void mottle(Canvas& canvas, Box box, Colour colour, Extent grain, double seed);

}  // namespace content
