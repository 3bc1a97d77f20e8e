/*
 * Passes the added colour and the light to a shader as uniforms.
 */
#include "Widget/ColorSprite.h"

ColorSprite* ColorSprite::create() {
    return make<ColorSprite>();
}

ColorSprite* ColorSprite::create(const std::string& picture) {
    return make<ColorSprite>(picture);
}

void ColorSprite::setAddColor(AddColor color) {
    setShader(Shader::find(Shader::kAddColor));
    setUniform("f_colorR", color.r);
    setUniform("f_colorG", color.g);
    setUniform("f_colorB", color.b);
    // The light is sent again because it may have been set before this shader was in place.
    setLight(m_light);
}

void ColorSprite::setLight(float factor) {
    m_light = factor;
    setUniform("f_colorL", factor);
}
