#pragma once

#include "engine/Render/Texture.h"

/// What the drawing code shares about the GL context. Not for the game.
namespace engine::gl {

/// Counts the contexts from 1; a GL name is good only in the context in which it was made.
int currentContext();
void startNewContext();

/// Objects may die while no context is current, so their GL names are deleted when the next pass begins.
void discardTexture(unsigned name, int context);
void discardProgram(unsigned name, int context);
void deleteDiscarded();

/// The pixel of the surface, from its bottom left, at which the screen's picture begins. What lies around it is black.
Vec2 screenOrigin();
void setScreenOrigin(Vec2 pixel);

/// The vertex attributes of every shader.
enum Attribute : unsigned { position, texCoord, color };

/// Sends the drawing into a texture for as long as it lives.
class Framebuffer {
public:
    explicit Framebuffer(Texture& texture);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// Reads back a pass that was drawn as for the screen, whose rows run from the bottom up.
    Image readBottomUp() const;

private:
    Size m_size;
    unsigned m_name = 0;
    int m_previous = 0;
};

}  // namespace engine::gl
