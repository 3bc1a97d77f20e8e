#pragma once

#include "engine/Render/DrawState.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture.h"

namespace engine {

/// What a shape is drawn with. No texture is plain white, no shader the ordinary one.
struct Material {
    Texture* texture = nullptr;
    Blend blend = kBlendNormal;
    Shader* shader = nullptr;
    const Uniforms* uniforms = nullptr;
};

/// A corner of a shape: where it lies in the node's space and which texture pixel (y down) it shows.
struct Corner {
    Vec2 position;
    Vec2 texel;
};

/// One pass of OpenGL ES 2.0 drawing into the bound framebuffer. Consecutive shapes of one material are one draw call.
class Renderer {
public:
    /// The screen is opaque: its alpha stays 1. A texture starts transparent and is stored top row first.
    enum class Target { screen, texture };

    /// Clears the framebuffer, whose `pixels` will show the world rectangle `view`.
    Renderer(Target target, Size pixels, Rect view);
    /// Draws what is still pending.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Fills `area` of the node's space with the pixels `source` (y down) of the texture; negative source sizes mirror.
    void drawQuad(const Material& material, const DrawState& state, const Rect& area, const Rect& source = {});
    void drawTriangle(const Material& material, const DrawState& state, const std::array<Corner, 3>& corners);
    /// A line in the node's space.
    void drawLine(const DrawState& state, Vec2 from, Vec2 to, Color4 color, float width = 1);

    /// Cuts what follows to a world rectangle, within the clips already pushed.
    void pushClip(const Rect& world);
    void popClip();

    /// Runs another pass in the middle of this one, then takes this one up again.
    void interrupt(const std::function<void()>& otherPass);
    /// The draw calls that all passes have made so far.
    static unsigned long long getDrawCallCount();

private:
    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> color;
    };

    void applyTarget();
    void applyClip();
    void select(const Material& material);
    void addTriangles(const Material& material, const DrawState& state, const Corner* corners, int count);
    void flush();

    Target m_target;
    Size m_pixels;
    Rect m_view;
    std::vector<Rect> m_clips;
    std::vector<Vertex> m_vertices;
    Ref<Texture> m_texture;
    Ref<Shader> m_shader;
    Blend m_blend;
    Uniforms m_uniforms;
};

}  // namespace engine
