/*
 * Lets a frame animation carry its own blend, which it stores as two factors and applies to the
 * sprite again whenever a frame is shown.
 */
#pragma once

#include "Prelude.h"

/// A frame animation that gives its sprite its own blend with every frame.
class AnimateBlend : public Animate {
public:
    static AnimateBlend* create(Animation* animation, Blend blend = kBlendNormal) {
        return make<AnimateBlend>(animation, blend);
    }
    AnimateBlend(Animation* animation, Blend blend)
        : Animate(animation), m_blendSource(blend.source), m_blendDestination(blend.destination) {}

    // Takes effect with the next frame shown; the sprite keeps its present blend until then.
    void setSelfBlendFunc(Blend blend) {
        m_blendSource = blend.source;
        m_blendDestination = blend.destination;
    }

protected:
    void showFrame(Sprite& sprite, SpriteFrame& frame) const override {
        Animate::showFrame(sprite, frame);
        // Set after the base class has shown the frame, so this blend has the last word.
        sprite.setBlend({m_blendSource, m_blendDestination});
    }

private:
    BlendFactor m_blendSource;
    BlendFactor m_blendDestination;
};
