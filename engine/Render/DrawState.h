#pragma once

#include "engine/Render/Affine.h"

namespace engine {

/// The blend factors in use, with their OpenGL values.
enum class BlendFactor {
    zero = 0,
    one = 1,
    srcColor = 768,
    srcAlpha = 770,
    oneMinusSrcAlpha = 771,
    dstAlpha = 772,
    dstColor = 774,
};

/// How a picture is mixed with what lies beneath it. All pictures have premultiplied alpha.
struct Blend {
    BlendFactor source = BlendFactor::one;
    BlendFactor destination = BlendFactor::oneMinusSrcAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{BlendFactor::one, BlendFactor::oneMinusSrcAlpha};
inline constexpr Blend kBlendAdditive{BlendFactor::one, BlendFactor::one};

/// Where and in which tint a node is drawn, its ancestors taken into account.
struct DrawState {
    Affine transform;
    Color3 color{255, 255, 255};
    int opacity = 255;
};

}  // namespace engine
