#pragma once

#include "engine/Base/Geometry.h"

namespace engine {

/// A 2D transform, given by where it takes the two unit vectors and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns clockwise, then moves to `position`.
    static Affine placing(Vec2 position, float degrees, float scaleX, float scaleY);

    Vec2 apply(Vec2 point) const;
    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;
    /// The inverse; that of a collapsed transform takes every point far away, so nothing is ever hit in it.
    Affine inverted() const;
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const;
};

}  // namespace engine
