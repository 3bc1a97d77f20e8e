/*
 * Lays out text as soon as it changes, so that a label's size is known before it is drawn. Both
 * kinds break their text with `breakLines`, using their own font's measure, and derive the content
 * size from the result. A TrueType label then renders its lines into one white texture when it is
 * first drawn, and stamps that texture in different colours for shadow, stroke and text. A bitmap
 * label keeps no image of its own, but places its glyphs anew and draws a quad for each at every
 * draw.
 */
#include "engine/Text/Label.h"

#include "engine/Render/Renderer.h"
#include "engine/Text/BitmapFont.h"
#include "engine/Text/TextLayout.h"
#include "engine/Text/TrueTypeFont.h"

namespace engine {
namespace {

/// Clear pixels around rasterised text, for smooth edges and glyphs that overhang.
constexpr int kPadding = 2;
// Limits each side of the text area that is rendered, before padding; a larger label keeps its
// size but shows text only within this much of it.
constexpr float kLargestRaster = 8000;

/// How much of the spare room goes before the text.
float shareBefore(HAlign alignment) {
    // With 30 to spare, centred text gets 15 before it and right-aligned text all 30.
    return alignment == HAlign::left ? 0 : alignment == HAlign::center ? 0.5f : 1;
}

float shareBefore(VAlign alignment) {
    return alignment == VAlign::top ? 0 : alignment == VAlign::center ? 0.5f : 1;
}

Size measureLines(const std::vector<std::string>& lines, float lineHeight, const MeasureText& measure) {
    float widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, measure(line));
    return {widest, lineHeight * static_cast<float>(lines.size())};
}

/// Unscaled text is put on whole points, where it is sharp.
DrawState sharpened(DrawState state) {
    Affine& transform = state.transform;
    // Any scale, rotation or flip leaves the origin unrounded.
    if (transform.xAxis == Vec2(1, 0) && transform.yAxis == Vec2(0, 1)) {
        transform.origin = {std::round(transform.origin.x), std::round(transform.origin.y)};
    }
    return state;
}

}  // namespace

// The size is not set here, because `layOut` is pure virtual at this point; each derived
// constructor calls its own once its fields are set.
Label::Label(std::string text, HAlign alignment) : m_text(std::move(text)), m_alignment(alignment) {
    setAnchorPoint(Anchor::center);
}

void Label::setText(const std::string& text) {
    // Setting the same text again costs neither a new layout nor a new texture.
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void Label::setAlignment(HAlign alignment) {
    m_alignment = alignment;
    // Alignment is baked into a TrueType label's texture, and laying out is what discards that
    // texture.
    layOut();
}

// ---- TrueType

TextLabel::TextLabel(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                     HAlign alignment, VAlign verticalAlignment)
    : Label(text, alignment), m_font(font), m_fontSize(fontSize), m_dimensions(dimensions),
      m_verticalAlignment(verticalAlignment) {
    TextLabel::layOut();
}

TextLabel* TextLabel::create(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                             HAlign alignment, VAlign verticalAlignment) {
    return make<TextLabel>(text, font, fontSize, dimensions, alignment, verticalAlignment);
}

void TextLabel::setDimensions(Size dimensions) {
    m_dimensions = dimensions;
    layOut();
}

// Shadow and stroke are tinted copies of the finished texture, made while drawing, so changing
// them needs no new layout. An opacity of 0 turns the shadow off.
void TextLabel::enableShadow(Vec2 offset, float opacity) {
    m_shadowOffset = offset;
    m_shadowOpacity = std::clamp(opacity, 0.0f, 1.0f);
}

void TextLabel::enableStroke(Color3 color, float width) {
    m_strokeColor = color;
    m_strokeWidth = width;
}

void TextLabel::layOut() {
    const TrueTypeFont& font = TrueTypeFont::get(m_font, m_fontSize);
    const MeasureText measure = [&font](const std::string& line) { return static_cast<float>(font.measure(line)); };
    m_lines = breakLines(getText(), m_dimensions.width, measure);
    // Dropping the texture makes the next draw render it again, so several changes between two
    // draws cost only one rendering.
    m_texture = nullptr;
    const Size natural = measureLines(m_lines, static_cast<float>(font.getLineHeight()), measure);
    // With dimensions of {200, 0} and three lines of height 20, the label becomes 200 by 60.
    Node::setContentSize({m_dimensions.width > 0 ? m_dimensions.width : natural.width,
                          m_dimensions.height > 0 ? m_dimensions.height : natural.height});
}

void TextLabel::rasterise() {
    const TrueTypeFont& font = TrueTypeFont::get(m_font, m_fontSize);
    const Size size(std::clamp(getWidth(), 0.0f, kLargestRaster), std::clamp(getHeight(), 0.0f, kLargestRaster));
    // With room for 100, 60 used and a share of 0.5, the text starts at 2 + 20 = 22. Text larger
    // than its room starts right at the padding and is cut at the far side.
    const auto inset = [](float room, int used, float share) {
        return kPadding + static_cast<int>(std::max(room - static_cast<float>(used), 0.0f) * share);
    };

    std::vector<TrueTypeFont::PlacedLine> lines;
    int y =
        inset(size.height, font.getLineHeight() * static_cast<int>(m_lines.size()), shareBefore(m_verticalAlignment));
    for (const std::string& line : m_lines) {
        lines.push_back({line, inset(size.width, font.measure(line), shareBefore(getAlignment())), y});
        y += font.getLineHeight();
    }
    // A length of 100.4 gives 101 pixels plus 2 on either side, 105 in all.
    const auto padded = [](float length) { return static_cast<int>(std::ceil(length)) + 2 * kPadding; };
    m_texture = make<Texture>(font.rasterise(lines, padded(size.width), padded(size.height)), "text");
}

void TextLabel::draw(Renderer& renderer, const DrawState& state) {
    if (m_lines.empty()) return;
    if (!m_texture) rasterise();
    const Size size = m_texture->getSize();
    // The texture's top edge goes `kPadding` above the rounded label height, whatever the
    // texture's size. A label 40 high has a texture of 44, whose bottom is then at 40 + 2 - 44 =
    // -2.
    const Vec2 corner(-kPadding, std::round(getHeight()) + kPadding - size.height);
    const Affine transform = sharpened(state).transform;
    // The texture is white, so the quad's colour becomes the colour of the text.
    const auto stamp = [&](Vec2 offset, Color3 color, float strength) {
        const int opacity = static_cast<int>(static_cast<float>(state.opacity) * strength);
        renderer.drawQuad({m_texture}, {transform, color, opacity}, {corner + offset, size}, {Vec2(), size});
    };

    // Shadow, stroke and text are drawn in this order because later quads cover earlier ones.
    if (m_shadowOpacity > 0) stamp(m_shadowOffset, {0, 0, 0}, m_shadowOpacity);
    if (m_strokeWidth > 0) {
        // Copies all around the text; a stroke thinner than a pixel covers that pixel only in part.
        constexpr int kCopies = 8;
        // A width of 0.5 covers a quarter of a pixel and gives 0.25; from a width of 1 on, the
        // copies have full strength.
        const float strength = std::min(m_strokeWidth * m_strokeWidth, 1.0f);
        for (int i = 0; i < kCopies; ++i) {
            stamp(Vec2::fromAngle(2 * kPi * static_cast<float>(i) / kCopies) * m_strokeWidth, m_strokeColor, strength);
        }
    }
    stamp({0, 0}, state.color, 1);
}

// ---- Bitmap

BitmapLabel::BitmapLabel(const std::string& text, const std::string& fontFile, float width, HAlign alignment)
    : Label(text, alignment), m_font(BitmapFont::load(fontFile)), m_wrapWidth(width) {
    BitmapLabel::layOut();
}

BitmapLabel::~BitmapLabel() = default;

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile, float width, HAlign alignment) {
    return make<BitmapLabel>(text, fontFile, width, alignment);
}

void BitmapLabel::layOut() {
    // Without a font the label has no size, and `draw` does nothing.
    if (!m_font) return Node::setContentSize({});
    // Measuring uses the same routine as drawing, without collecting glyphs, so kerning counts in
    // the wrapping as well.
    const MeasureText measure = [this](const std::string& line) { return m_font->setLine(line); };
    m_lines = breakLines(getText(), m_wrapWidth, measure);
    Node::setContentSize(measureLines(m_lines, m_font->getLineHeight(), measure));
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!m_font) return;
    const DrawState sharp = sharpened(state);
    float top = getHeight();
    for (const std::string& line : m_lines) {
        std::vector<BitmapFont::PlacedGlyph> glyphs;
        // Rounding down keeps the glyphs on whole points: with 41 to spare, a centred line starts
        // at 20, not 20.5.
        const float left = std::floor((getWidth() - m_font->setLine(line, &glyphs)) * shareBefore(getAlignment()));
        for (const auto& [source, offset] : glyphs) {
            // Glyph offsets run down from the line's top, while nodes have y up. With `top` at 40,
            // an offset of 5 and a glyph 12 high, the quad's bottom is at 23.
            const Vec2 corner(left + offset.x, top - offset.y - source.size.height);
            renderer.drawQuad({m_font->getTexture()}, sharp, {corner, source.size}, source);
        }
        top -= m_font->getLineHeight();
    }
}

}  // namespace engine
