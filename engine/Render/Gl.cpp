/*
 * Keeps the number of the current GL context, the GL names waiting for deletion in it and the
 * screen's origin, and lets a pass draw into a texture. Textures and shaders remember the context
 * number under which their name was made and hand in both when they die. The next Renderer then
 * deletes the waiting names.
 */
#include "engine/Render/Gl.h"

#include <GLES2/gl2.h>

namespace engine::gl {
namespace {

struct Context {
    int number = 1;
    std::vector<GLuint> discardedTextures;
    std::vector<GLuint> discardedPrograms;
};

/// Never destroyed, because singletons let go of their textures while the process exits.
Context& context() {
    static auto* const state = new Context;
    return *state;
}

Vec2 g_screenOrigin;

}  // namespace

int currentContext() {
    return context().number;
}

void startNewContext() {
    // The waiting names are dropped without a GL call, because in the new context the same numbers
    // may belong to other objects.
    context() = {currentContext() + 1, {}, {}};
}

Vec2 screenOrigin() {
    return g_screenOrigin;
}

void setScreenOrigin(Vec2 pixel) {
    g_screenOrigin = pixel;
}

void discardTexture(unsigned name, int madeIn) {
    // A shader that was never used still has context 0, which matches no context, so nothing is
    // queued for it.
    if (madeIn == currentContext()) context().discardedTextures.push_back(name);
}

void discardProgram(unsigned name, int madeIn) {
    if (madeIn == currentContext()) context().discardedPrograms.push_back(name);
}

void deleteDiscarded() {
    for (const GLuint name : std::exchange(context().discardedTextures, {})) glDeleteTextures(1, &name);
    for (const GLuint name : std::exchange(context().discardedPrograms, {})) glDeleteProgram(name);
}

Framebuffer::Framebuffer(Texture& texture) : m_size(texture.getSize()) {
    // The earlier binding need not be 0, so nested framebuffers must end in reverse order.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
    glGenFramebuffers(1, &m_name);
    glBindFramebuffer(GL_FRAMEBUFFER, m_name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
}

Framebuffer::~Framebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previous));
    glDeleteFramebuffers(1, &m_name);
}

Image Framebuffer::readBottomUp() const {
    const int width = static_cast<int>(m_size.width);
    const int height = static_cast<int>(m_size.height);
    const std::size_t rowBytes = sizeof(Color4) * static_cast<std::size_t>(width);
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        // GL counts rows from the bottom: with a height of 4, image row 0 comes from GL row 3.
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, image.getData() + rowBytes * row);
    }
    return image;
}

}  // namespace engine::gl
