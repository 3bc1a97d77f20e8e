/*
 * Provides the small value types for points, sizes, rectangles and colours that the engine
 * computes with. They own nothing and the operations return new values, apart from the compound
 * assignments of `Vec2`. `Rect` builds on the other two, with its origin at the lower left because
 * y points up.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180.0f);
}

constexpr float toDegrees(float radians) {
    return radians * (180.0f / kPi);
}

/// A point or a direction; y points up. Braces take any mix of integers and floats.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // The explicit casts let braces such as {1, 2.5} compile, where a plain float constructor
    // would reject the narrowing of non-constant integers or doubles.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, without tolerance, so computed values that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` lies counter-clockwise of this vector: (1, 0) cross (0, 1) is 1, and
    // the reverse order gives -1.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    // Avoids the square root, which is enough for comparing distances.
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// Counter-clockwise radians from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// The direction with length 1; the zero vector gives (1, 0).
    Vec2 normalized() const {
        // Without the zero check, the division would yield NaN in both coordinates.
        const float size = length();
        return size == 0 ? Vec2(1, 0) : *this / size;
    }
    // The fraction is not clamped: 0 gives this point, 1 gives `to`, and 1.5 goes half the
    // distance beyond it.
    constexpr Vec2 lerp(Vec2 to, float fraction) const { return *this + (to - *this) * fraction; }
    // The inverse of `angle` for unit vectors, up to rounding and full turns.
    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    // Measured from a corner at zero; `Rect::center` adds the origin.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle that includes its edges.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    // Edges count, so rectangles that merely touch do intersect. (0, 0, 10, 10) and (10, 0, 5, 5)
    // share an edge, though their `intersection` has width 0.
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// The common part; it has no area where the two do not overlap.
    constexpr Rect intersection(const Rect& other) const {
        // The common part runs from the greater lower corner to the smaller upper one. (0, 0, 10,
        // 10) and (6, 4, 10, 10) give low (6, 4), high (10, 10) and size 4 x 6.
        const Vec2 low(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
        const Vec2 high(std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
        // Disjoint rectangles would give negative sizes here, so those are raised to zero.
        return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
    }
};

// Defaults to white.
struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

// Defaults to opaque white.
struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color4&) const = default;
};

}  // namespace engine
