#pragma once

#include "Prelude.h"

/// A frame animation that gives its sprite its own blend with every frame.
class AnimateBlend : public Animate {
public:
    static AnimateBlend* create(Animation* animation, Blend blend = kBlendNormal) {
        return make<AnimateBlend>(animation, blend);
    }
    AnimateBlend(Animation* animation, Blend blend) : Animate(animation), m_blend(blend) {}

    void setSelfBlendFunc(Blend blend) { m_blend = blend; }

protected:
    void showFrame(Sprite& sprite, SpriteFrame& frame) const override {
        Animate::showFrame(sprite, frame);
        sprite.setBlend(m_blend);
    }

private:
    Blend m_blend;
};
