#pragma once

#include "Prelude.h"

/// A sprite whose colours can be raised: each channel becomes (channel + added) x light, at most 1.
class ColorSprite : public Sprite {
public:
    /// Channels from 0 to 1. The alpha has no effect.
    struct AddColor {
        float r = 0;
        float g = 0;
        float b = 0;
        float a = 1;

        static constexpr AddColor of(Color3 color) { return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f}; }
    };

    static ColorSprite* create();
    static ColorSprite* create(const std::string& picture);
    static ColorSprite* createWithSpriteFrameName(const std::string& name) { return create(name); }

    using Sprite::Sprite;

    void setAddColor(AddColor color);
    /// Has no effect until a colour is added.
    void setLight(float factor);

private:
    float m_light = 1;
};
