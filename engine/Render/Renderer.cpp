/*
 * Draws one pass by collecting triangles in world coordinates and sending them to GL in batches.
 * The drawing methods end in addTriangles, which calls select to flush the batch if the material
 * changes and then appends transformed vertices. GL state is applied only at the flush or between
 * batches, so whatever changes the clip or lets another pass run must flush first. The rectangle
 * `m_view` is mapped onto `m_pixels`, and for a texture the rows are flipped so that the top one
 * is stored first.
 */
#include "engine/Render/Renderer.h"

#include "engine/Render/Gl.h"
#include "engine/Render/Tint.h"

#include <GLES2/gl2.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

unsigned long long g_drawCalls = 0;

// Shapes without a texture use this single pixel, so they need no shader of their own, and any
// texture coordinate finds white.
Texture* whiteTexture() {
    static auto* const white = new Texture(Image(1, 1, {kOpaque, kOpaque, kOpaque, kOpaque}), "white");
    return white;
}

Shader* ordinaryShader() {
    static Shader* const ordinary = Shader::find(Shader::kOrdinary);
    return ordinary;
}

glm::ivec2 originOf(Renderer::Target target) {
    const Vec2 origin = target == Renderer::Target::screen ? gl::screenOrigin() : Vec2();
    return {origin.x, origin.y};
}

}  // namespace

Renderer::Renderer(Target target, Size pixels, Rect view) : m_target(target), m_pixels(pixels), m_view(view) {
    gl::deleteDiscarded();
    // glClear obeys the scissor and the colour mask, and an earlier pass may have left either set,
    // so both are reset before it.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, target == Target::screen ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT);
    applyTarget();
}

Renderer::~Renderer() {
    flush();
}

// Sets what another pass may have changed. The constructor and interrupt share it.
void Renderer::applyTarget() {
    const glm::ivec2 origin = originOf(m_target);
    glViewport(origin.x, origin.y, static_cast<GLsizei>(m_pixels.width), static_cast<GLsizei>(m_pixels.height));
    // On the screen, alpha is written by the clear alone; blending could otherwise lower it from
    // 1.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, m_target == Target::texture);
    glEnable(GL_BLEND);
    applyClip();
}

// Pending shapes are drawn first, since the other pass would change the state they rely on. The
// framebuffer binding is not restored here, so `otherPass` must put it back itself, as
// gl::Framebuffer does when it ends.
void Renderer::interrupt(const std::function<void()>& otherPass) {
    flush();
    otherPass();
    applyTarget();
}

unsigned long long Renderer::getDrawCallCount() {
    return g_drawCalls;
}

// ---- Clipping

void Renderer::pushClip(const Rect& world) {
    // The pending shapes still belong to the old clip.
    flush();
    // Each entry is already cut by those below it, so the top one alone is the clip in force and
    // popClip has nothing to recompute.
    m_clips.push_back(world.intersection(m_clips.empty() ? m_view : m_clips.back()));
    applyClip();
}

void Renderer::popClip() {
    flush();
    // Each call needs an earlier pushClip, because pop_back on an empty vector is undefined.
    m_clips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (m_clips.empty()) return glDisable(GL_SCISSOR_TEST);
    const Rect& clip = m_clips.back();
    // With a view 480 wide from 0 and 960 pixels, x = 100 gives column 200. The edges are rounded,
    // not the width, so clips that share an edge meet without gap or overlap.
    const auto column = [this](float x) {
        return static_cast<GLint>(std::lround((x - m_view.minX()) * m_pixels.width / m_view.size.width));
    };
    // In a view 320 high from 0 with 320 pixels, y = 300 is row 300 on the screen but row 20 in a
    // texture.
    const auto row = [this](float y) {
        const float distance = m_target == Target::screen ? y - m_view.minY() : m_view.maxY() - y;
        return static_cast<GLint>(std::lround(distance * m_pixels.height / m_view.size.height));
    };
    // In a texture the upper edge has the smaller row, and glScissor refuses a negative height.
    const auto [firstRow, endRow] = std::minmax({row(clip.minY()), row(clip.maxY())});
    glEnable(GL_SCISSOR_TEST);
    const glm::ivec2 origin = originOf(m_target);
    glScissor(origin.x + column(clip.minX()), origin.y + firstRow, column(clip.maxX()) - column(clip.minX()),
              endRow - firstRow);
}

// ---- Shapes

void Renderer::drawQuad(const Material& material, const DrawState& state, const Rect& area, const Rect& source) {
    // Positions have y up and texels have y down, so the bottom corners take the source's maxY.
    const Corner bottomLeft{area.origin, {source.minX(), source.maxY()}};
    const Corner bottomRight{{area.maxX(), area.minY()}, {source.maxX(), source.maxY()}};
    const Corner topLeft{{area.minX(), area.maxY()}, source.origin};
    const Corner topRight{{area.maxX(), area.maxY()}, {source.maxX(), source.minY()}};
    const std::array corners{bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight};
    addTriangles(material, state, corners.data(), corners.size());
}

void Renderer::drawTriangle(const Material& material, const DrawState& state, const std::array<Corner, 3>& corners) {
    addTriangles(material, state, corners.data(), 3);
}

// The line is a quad in a space whose x axis runs along it. From (0, 0) to (3, 4) the axes are
// (0.6, 0.8) and (-0.8, 0.6) and the quad is 5 long, with half the width on either side. Of
// `state` only the transform counts; tint and opacity come from `color`.
void Renderer::drawLine(const DrawState& state, Vec2 from, Vec2 to, Color4 color, float width) {
    const Vec2 along = (to - from).normalized();
    const DrawState line{state.transform * Affine{along, {-along.y, along.x}, from}, withoutAlpha(color), color.a};
    drawQuad({}, line, {0, -width / 2, from.distance(to), width});
}

void Renderer::addTriangles(const Material& material, const DrawState& state, const Corner* corners, int count) {
    // This must come first: it may flush the old batch, and it sets the m_texture whose size is
    // used below.
    select(material);
    const Size size = m_texture->getSize();
    const int alpha = state.opacity;
    // The tint is premultiplied by the opacity to match the texels. Opacity has to lie within 0 to
    // 255 to fit the byte.
    const std::array color{modulate(state.color.r, alpha), modulate(state.color.g, alpha),
                           modulate(state.color.b, alpha), static_cast<std::uint8_t>(alpha)};
    for (const Corner* corner = corners; corner != corners + count; ++corner) {
        const Vec2 world = state.transform.apply(corner->position);
        m_vertices.push_back({world.x, world.y, corner->texel.x / size.width, corner->texel.y / size.height, color});
    }
}

// ---- Batching

void Renderer::select(const Material& material) {
    Texture* texture = material.texture ? material.texture : whiteTexture();
    Shader* shader = material.shader ? material.shader : ordinaryShader();
    // Uniforms are compared by value and copied below, so the caller's list need not live until
    // the flush. None at all is the same as an empty list.
    const bool sameUniforms = material.uniforms ? *material.uniforms == m_uniforms : m_uniforms.empty();
    if (texture == m_texture && shader == m_shader && material.blend == m_blend && sameUniforms) return;
    // The old batch needs the old members, so they change only afterwards. Before the first shape
    // there are no vertices, and flush returns without touching the null shader.
    flush();
    m_texture = texture;
    m_shader = shader;
    m_blend = material.blend;
    m_uniforms = material.uniforms ? *material.uniforms : Uniforms();
}

void Renderer::flush() {
    if (m_vertices.empty()) return;
    // Without a program the batch is dropped, yet still cleared below.
    if (const GLuint program = m_shader->use()) {
        const bool upright = m_target == Target::screen;
        // Swapping bottom and top for a texture puts the view's top edge at GL's row 0.
        const glm::mat4 projection = glm::ortho(m_view.minX(), m_view.maxX(), upright ? m_view.minY() : m_view.maxY(),
                                                upright ? m_view.maxY() : m_view.minY());
        glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE, glm::value_ptr(projection));
        for (const auto& [name, value] : m_uniforms) glUniform1f(glGetUniformLocation(program, name.c_str()), value);
        m_texture->bind();
        glBlendFunc(static_cast<GLenum>(m_blend.source), static_cast<GLenum>(m_blend.destination));

        // The attributes point straight into m_vertices, so the vector must not change before
        // glDrawArrays has read it.
        const Vertex& first = m_vertices.front();
        glVertexAttribPointer(gl::position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
        glVertexAttribPointer(gl::texCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
        glVertexAttribPointer(gl::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first.color.data());
        for (const gl::Attribute attribute : {gl::position, gl::texCoord, gl::color})
            glEnableVertexAttribArray(attribute);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
        ++g_drawCalls;
    }
    m_vertices.clear();
}

}  // namespace engine
