#pragma once

#include "engine/Nodes/Node.h"
#include "engine/Render/Shader.h"
#include "engine/Sprite/SpriteFrame.h"

namespace engine {

/// A node that shows one picture, anchored at its centre. It takes the size of each new picture and keeps its children.
class Sprite : public Node {
public:
    Sprite();
    /// `picture` is a frame of a loaded sheet ("btn_close.png") or a file ("image/ui/tips_bg.png").
    /// One that is lacking is reported, and gives an empty sprite, never null; ask `SpriteFrame::exists` for optional
    /// ones.
    explicit Sprite(const std::string& picture);
    static Sprite* create();
    static Sprite* create(const std::string& picture);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    /// A lacking picture is reported and leaves the sprite as it was.
    void setPicture(const std::string& picture);
    /// Null shows nothing and keeps the size.
    void setFrame(SpriteFrame* frame);
    void setTexture(Texture* texture);
    /// Shows the part `rect` (pixels, y down) of a texture.
    void setTexture(Texture* texture, Rect rect);
    SpriteFrame* getFrame() const { return m_frame.get(); }
    Texture* getTexture() const;
    std::string getPictureName() const override;

    /// Mirrors the picture within the content; children are not mirrored.
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    /// The blend, shader and uniforms stay when the picture changes.
    void setBlend(Blend blend) { m_blend = blend; }
    Blend getBlend() const { return m_blend; }
    /// `setShader(Shader::find(Shader::kGray))`; null is the ordinary shader.
    void setShader(Shader* shader) { m_shader = shader; }
    Shader* getShader() const;
    void setUniform(const std::string& name, float value);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> m_frame;
    Ref<Shader> m_shader;
    Uniforms m_uniforms;
    Blend m_blend;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
