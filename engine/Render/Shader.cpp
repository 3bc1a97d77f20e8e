/*
 * Builds GL programs from a fixed vertex stage and a fragment source, and keeps the three built-in
 * shaders. A Shader holds only its source until use is called, which builds the program for the
 * current context or takes the one already built there. Compile and link errors are logged and
 * leave program 0, for which the Renderer draws nothing.
 */
#include "engine/Render/Shader.h"

#include "engine/Base/Log.h"
#include "engine/Render/Gl.h"

#include <GLES2/gl2.h>

#include <map>

namespace engine {
namespace {

// The Renderer has already transformed the corners to world coordinates, so only the projection is
// left to do.
constexpr const char* kVertexStage = R"(
uniform mat4 u_projection;
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Put before every fragment source. High precision is optional for fragment shaders in OpenGL ES
// 2.0, hence the fallback.
constexpr const char* kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

constexpr const char* kOrdinarySource = R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

// The weights add up to 1, so the grey of a premultiplied texel never exceeds its alpha by more
// than rounding.
constexpr const char* kGraySource = R"(
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
})";

// Texels are premultiplied, so the added colour and the upper limit are too: what is transparent stays so.
constexpr const char* kAddColorSource = R"(
uniform float f_colorR;
uniform float f_colorG;
uniform float f_colorB;
uniform float f_colorL;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 raised = (texel.rgb + vec3(f_colorR, f_colorG, f_colorB) * texel.a) * max(0.0, f_colorL);
    gl_FragColor = vec4(min(raised, texel.a), texel.a);
})";

// A failed compilation is only logged here; the link then fails too, and buildProgram returns 0.
void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        logError("a shader does not compile: {}", message.data());
    }
    glAttachShader(program, shader);
    // The shader is only marked for deletion and lives on until the program it is attached to
    // goes.
    glDeleteShader(shader);
}

GLuint buildProgram(const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexStage);
    attach(program, GL_FRAGMENT_SHADER, kFragmentPreamble + fragmentSource);
    // Attribute locations take effect at linking, so they are bound before it. They must match the
    // numbers that Renderer::flush uses.
    glBindAttribLocation(program, gl::position, "a_position");
    glBindAttribLocation(program, gl::texCoord, "a_texCoord");
    glBindAttribLocation(program, gl::color, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    logError("a shader does not link");
    glDeleteProgram(program);
    return 0;
}

}  // namespace

Shader* Shader::find(const std::string& key) {
    // Never destroyed, because sprites that singletons hold may outlive any static.
    static auto* const builtIn = new std::map<std::string, Ref<Shader>>{
        {kOrdinary, create(kOrdinarySource)}, {kGray, create(kGraySource)}, {kAddColor, create(kAddColorSource)}};
    const auto found = builtIn->find(key);
    return found == builtIn->end() ? nullptr : found->second.get();
}

Shader::Shader(std::string source) : m_source(std::move(source)) {}

Shader::~Shader() {
    gl::discardProgram(m_program, m_context);
}

Shader* Shader::create(std::string source) {
    return make<Shader>(std::move(source));
}

unsigned Shader::use() {
    // The context is recorded even if the build fails, so a broken source is tried once per
    // context and not at every draw. A new shader has context 0 and is therefore built at its
    // first use.
    if (std::exchange(m_context, gl::currentContext()) != gl::currentContext()) m_program = buildProgram(m_source);
    glUseProgram(m_program);
    return m_program;
}

}  // namespace engine
