/*
 * Turns grey on and off by exchanging the sprite's shader; the flag only remembers the choice, and
 * a new sprite starts with it off.
 */
#include "Widget/GraySprite.h"

GraySprite* GraySprite::create() {
    return make<GraySprite>();
}

GraySprite* GraySprite::create(const std::string& picture) {
    return make<GraySprite>(picture);
}

GraySprite* GraySprite::createWithTexture(Texture* texture, Rect rect) {
    GraySprite* sprite = create();
    sprite->setTexture(texture, rect);
    return sprite;
}

void GraySprite::setIsGray(bool gray) {
    m_gray = gray;
    setShader(Shader::find(gray ? Shader::kGray : Shader::kOrdinary));
}
