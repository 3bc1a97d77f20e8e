#pragma once

#include "Prelude.h"

/// A sprite that can be drawn in greyscale. While it is grey, its colour and opacity have no effect.
class GraySprite : public Sprite {
public:
    static GraySprite* create();
    static GraySprite* create(const std::string& picture);
    static GraySprite* createWithSpriteFrameName(const std::string& name) { return create(name); }
    static GraySprite* createWithTexture(Texture* texture, Rect rect);

    using Sprite::Sprite;

    void setIsGray(bool gray);
    bool getIsGray() const { return m_gray; }

private:
    bool m_gray = false;
};
