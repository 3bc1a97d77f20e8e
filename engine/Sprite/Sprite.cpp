/*
 * Shows one frame as a single quad, with optional mirroring, blend, shader and uniforms. The ways
 * of choosing a picture end in one setter, which stores the frame and takes over its size, while
 * the drawing settings are left alone.
 */
#include "engine/Sprite/Sprite.h"

#include "engine/Render/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(Anchor::center);
}

Sprite::Sprite(const std::string& picture) : Sprite() {
    setPicture(picture);
}

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& picture) {
    return make<Sprite>(picture);
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    // A null texture gives a null frame, and thus an empty sprite.
    return createWithFrame(SpriteFrame::create(texture));
}

void Sprite::setPicture(const std::string& picture) {
    if (SpriteFrame* frame = SpriteFrame::resolve(picture)) setFrame(frame);
}

void Sprite::setFrame(SpriteFrame* frame) {
    m_frame = frame;
    // The frame's full size, with any trimmed margin, so trimmed and untrimmed pictures line up.
    if (frame) setContentSize(frame->getSize());
}

void Sprite::setTexture(Texture* texture) {
    setFrame(SpriteFrame::create(texture));
}

void Sprite::setTexture(Texture* texture, Rect rect) {
    setFrame(SpriteFrame::create(texture, rect));
}

Texture* Sprite::getTexture() const {
    return m_frame ? m_frame->getTexture() : nullptr;
}

std::string Sprite::getPictureName() const {
    return m_frame ? m_frame->getName() : std::string();
}

Shader* Sprite::getShader() const {
    return m_shader ? m_shader.get() : Shader::find(Shader::kOrdinary);
}

void Sprite::setUniform(const std::string& name, float value) {
    // Drops the old value first, so that each name occurs once.
    std::erase_if(m_uniforms, [&name](const auto& uniform) { return uniform.first == name; });
    m_uniforms.emplace_back(name, value);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame) return;
    Rect area = m_frame->getArea();
    const Size size = m_frame->getSize();
    // A negative width mirrors the quad: in a size of 100, an area from 10 to 70 becomes one that
    // starts at 90 and runs back to 30. Using the full size mirrors the margins too.
    if (m_flipX) area = {size.width - area.minX(), area.minY(), -area.size.width, area.size.height};
    if (m_flipY) area = {area.minX(), size.height - area.minY(), area.size.width, -area.size.height};
    renderer.drawQuad({getTexture(), m_blend, m_shader, &m_uniforms}, state, area, m_frame->getRect());
}

}  // namespace engine
