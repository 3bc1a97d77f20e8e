/*
 * Keeps a list of nodes and renders them into a texture when the canvas is next drawn, then shows
 * that texture as one quad. Changing the list or losing the context makes the painted mark stale,
 * and the next draw renders the whole list again in order.
 */
#include "engine/Sprite/RenderTexture.h"

#include "engine/Render/Gl.h"
#include "engine/Render/Renderer.h"

namespace engine {
namespace {

constexpr int kNotPainted = 0;

}  // namespace

RenderTexture::RenderTexture(Size size)
    : m_texture(make<Texture>(Image(static_cast<int>(size.width), static_cast<int>(size.height)), "canvas")) {
    setAnchorPoint(Anchor::center);
    // Taken from the texture, whose sides were cut to whole pixels: 100.7 becomes 100.
    Node::setContentSize(m_texture->getSize());
}

RenderTexture* RenderTexture::create(Size size) {
    return make<RenderTexture>(size);
}

void RenderTexture::paint(Node* node) {
    if (node) m_painted.emplace_back(node);
    m_paintedContext = kNotPainted;
}

void RenderTexture::clear() {
    m_painted.clear();
    m_paintedContext = kNotPainted;
}

void RenderTexture::repaint() {
    // Made before the renderer, and so released after it.
    const gl::Framebuffer framebuffer(*m_texture);
    Renderer renderer(Renderer::Target::texture, m_texture->getSize(), {Vec2(), m_texture->getSize()});
    for (Node* node : m_painted) node->render(renderer, {});
    m_paintedContext = gl::currentContext();
}

void RenderTexture::draw(Renderer& renderer, const DrawState& state) {
    if (m_paintedContext != gl::currentContext()) renderer.interrupt([this] { repaint(); });
    const Rect whole(Vec2(), m_texture->getSize());
    renderer.drawQuad({m_texture}, state, whole, whole);
}

}  // namespace engine
