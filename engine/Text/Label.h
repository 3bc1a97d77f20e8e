#pragma once

#include "engine/Nodes/Node.h"
#include "engine/Render/Texture.h"

namespace engine {

class BitmapFont;

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

/// What both kinds of label share: UTF-8 text, anchored at its centre, whose size is known as soon as it is set.
class Label : public Node {
public:
    const std::string& getText() const { return m_text; }
    void setText(const std::string& text);
    /// How the lines lie within the label's width.
    void setAlignment(HAlign alignment);
    HAlign getAlignment() const { return m_alignment; }
    std::string getShownText() const override { return m_text; }

protected:
    Label(std::string text, HAlign alignment);
    /// Measures the text and sets the content size.
    virtual void layOut() = 0;

private:
    std::string m_text;
    HAlign m_alignment;
};

/// Text in a TrueType font, white until `setColor`. A font name that is no font file gives the default font.
class TextLabel : public Label {
public:
    /// A width in `dimensions` wraps the lines and is the label's; a height cuts them and is the label's. 0 leaves
    /// either free.
    TextLabel(const std::string& text, const std::string& font, float fontSize, Size dimensions = {},
              HAlign alignment = HAlign::center, VAlign verticalAlignment = VAlign::top);
    static TextLabel* create(const std::string& text, const std::string& font, float fontSize, Size dimensions = {},
                             HAlign alignment = HAlign::center, VAlign verticalAlignment = VAlign::top);

    float getFontSize() const { return m_fontSize; }
    void setDimensions(Size dimensions);
    /// The text as it is wrapped.
    const std::vector<std::string>& getLines() const { return m_lines; }

    /// A black copy behind the text; `opacity` is 0 to 1. Neither it nor the stroke changes the label's size.
    void enableShadow(Vec2 offset, float opacity = 1);
    void enableStroke(Color3 color, float width);

protected:
    void layOut() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void rasterise();

    std::string m_font;
    float m_fontSize;
    Size m_dimensions;
    VAlign m_verticalAlignment;
    std::vector<std::string> m_lines;
    Ref<Texture> m_texture;
    Vec2 m_shadowOffset;
    float m_shadowOpacity = 0;
    Color3 m_strokeColor;
    float m_strokeWidth = 0;
};

/// Text in a bitmap font (a ".fnt" file). Characters that the font lacks are left out.
class BitmapLabel : public Label {
public:
    /// A `width` other than 0 wraps the lines; the label is as wide as its widest one.
    BitmapLabel(const std::string& text, const std::string& fontFile, float width = 0, HAlign alignment = HAlign::left);
    ~BitmapLabel() override;
    static BitmapLabel* create(const std::string& text, const std::string& fontFile, float width = 0,
                               HAlign alignment = HAlign::left);

protected:
    void layOut() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::shared_ptr<const BitmapFont> m_font;
    float m_wrapWidth;
    std::vector<std::string> m_lines;
};

}  // namespace engine
