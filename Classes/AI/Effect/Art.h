#pragma once

#include "Prelude.h"

// The ways in which battle effects are mixed with the picture, besides the engine's `kBlendAdditive`.
inline constexpr Blend kBlendGlow{BlendFactor::srcAlpha, BlendFactor::one};
inline constexpr Blend kBlendBright{BlendFactor::srcColor, BlendFactor::one};
inline constexpr Blend kBlendBurn{BlendFactor::one, BlendFactor::dstAlpha};
inline constexpr Blend kBlendAlpha{BlendFactor::srcAlpha, BlendFactor::oneMinusSrcAlpha};
inline constexpr Blend kBlendSolid{BlendFactor::dstAlpha, BlendFactor::oneMinusSrcAlpha};
inline constexpr Blend kBlendShade{BlendFactor::dstColor, BlendFactor::oneMinusSrcAlpha};
inline constexpr Blend kBlendVeil{BlendFactor::oneMinusSrcAlpha, BlendFactor::oneMinusSrcAlpha};

/// The recipe for one armature of a battle effect: `Art("pojia", kBlendAdditive).atSpeed(0.5f)`.
/// One without a name stands for no art.
struct Art {
    const char* name = nullptr;
    std::optional<Blend> blend;
    int movement = 0;
    Vec2 scale{1, 1};
    float speed = 1;
    Vec2 offset;
    /// Logged when `playOnce` has played.
    const char* log = nullptr;
    int tag = Node::kNoTag;

    constexpr Art() = default;
    constexpr explicit Art(const char* name, std::optional<Blend> blend = {}) : name(name), blend(blend) {}
    constexpr explicit operator bool() const { return name != nullptr; }

    /// A copy with one member changed.
    template <class Value>
    constexpr Art with(Value Art::*member, Value value) const {
        Art changed = *this;
        changed.*member = value;
        return changed;
    }

    constexpr Art playing(int index) const { return with(&Art::movement, index); }
    constexpr Art scaled(float x, float y) const { return with(&Art::scale, Vec2(scale.x * x, scale.y * y)); }
    constexpr Art scaled(float factor) const { return scaled(factor, factor); }
    /// A circle becomes the ellipse that it is when it lies on the ground.
    constexpr Art flattened() const { return scaled(1, 0.7f); }
    constexpr Art atSpeed(float factor) const { return with(&Art::speed, factor); }
    constexpr Art at(Vec2 point) const { return with(&Art::offset, point); }
    constexpr Art logging(const char* line) const { return with(&Art::log, line); }
    constexpr Art tagged(int value) const { return with(&Art::tag, value); }

    /// The armature, playing, for the caller to add to a parent.
    Armature* play() const;
    /// The same, but it leaves its parent when it has played, and then calls `played`, which may be empty.
    Armature* playOnce(std::function<void()> played = {}) const;
};
