#pragma once

#include "engine/Base/Object.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The values of a shader's float uniforms, by name.
using Uniforms = std::vector<std::pair<std::string, float>>;

/// A fragment shader over the standard vertex stage, compiled when first drawn and again after a lost context.
class Shader : public Object {
public:
    /// The texel times the node's tint.
    static constexpr const char* kOrdinary = "ShaderPositionTextureColor";
    /// The texel's luminance. Ignores the node's colour and opacity.
    static constexpr const char* kGray = "ShaderPositionTextureGray";
    /// Adds the uniforms "f_colorR", "f_colorG" and "f_colorB", then multiplies by "f_colorL". Ignores colour and
    /// opacity.
    static constexpr const char* kAddColor = "ShaderPositionTextureAddColor";

    /// The built-in shader with one of the keys above; null for any other.
    static Shader* find(const std::string& key);

    /// `source` is GLSL ES with a `main`; `u_texture`, `v_texCoord` and `v_color` are declared for it.
    explicit Shader(std::string source);
    ~Shader() override;
    static Shader* create(std::string source);

    /// For the renderer: makes the program current and returns its GL name, or 0 when it does not compile.
    unsigned use();

private:
    std::string m_source;
    unsigned m_program = 0;
    int m_context = 0;
};

}  // namespace engine
