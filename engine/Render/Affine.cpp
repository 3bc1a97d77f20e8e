/*
 * Does the arithmetic of 2D transforms held as two axes and an origin: building, applying,
 * inverting and chaining them.
 */
#include "engine/Render/Affine.h"

namespace engine {

Affine Affine::placing(Vec2 position, float degrees, float scaleX, float scaleY) {
    if (degrees == 0) return {{scaleX, 0}, {0, scaleY}, position};
    // Clockwise is negative where y points up: 90 degrees at scale 1 takes the x axis to (0, -1)
    // and the y axis to (1, 0).
    const Vec2 right = Vec2::fromAngle(-toRadians(degrees));
    return {right * scaleX, Vec2(-right.y, right.x) * scaleY, position};
}

Vec2 Affine::apply(Vec2 point) const {
    return {xAxis.x * point.x + yAxis.x * point.y + origin.x, xAxis.y * point.x + yAxis.y * point.y + origin.y};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 a = apply(rect.origin);
    const Vec2 b = apply(Vec2(rect.maxX(), rect.minY()));
    const Vec2 c = apply(Vec2(rect.minX(), rect.maxY()));
    const Vec2 d = apply(Vec2(rect.maxX(), rect.maxY()));
    // Turning or a negative scale can make any corner the outermost, so all four are compared.
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

Affine Affine::inverted() const {
    constexpr float kFarAway = -1e6f;
    const float determinant = xAxis.cross(yAxis);
    if (determinant == 0) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
    // The inverse's origin is still zero here, so apply uses the axes alone.
    inverse.origin = -inverse.apply(origin);
    return inverse;
}

Affine Affine::operator*(const Affine& inner) const {
    // Axes are directions and must not be moved, so they go through a copy without the origin.
    const Affine turn{xAxis, yAxis, {0, 0}};
    return {turn.apply(inner.xAxis), turn.apply(inner.yAxis), apply(inner.origin)};
}

}  // namespace engine
