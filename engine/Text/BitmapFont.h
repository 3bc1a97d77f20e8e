#pragma once

#include "engine/Render/Texture.h"

#include <map>

namespace engine {

/// The glyphs of a ".fnt" file (docs/formats.md).
class BitmapFont {
public:
    /// A glyph's pixels in the texture, and where their top left goes from the top left of the line, y down.
    struct PlacedGlyph {
        Rect source;
        Vec2 offset;
    };

    /// Read once and kept; null, reported as missing, when the file or its picture is absent or bad.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);
    /// The same, read anew and not kept.
    static std::shared_ptr<const BitmapFont> read(const std::string& file);

    Texture* getTexture() const { return m_texture.get(); }
    float getLineHeight() const { return m_lineHeight; }
    /// Sets one line, into `glyphs` if given, and returns its width.
    float setLine(const std::string& line, std::vector<PlacedGlyph>* glyphs = nullptr) const;

private:
    struct Glyph {
        PlacedGlyph placed;
        float advance = 0;
    };

    void readLine(const std::string& line, const std::string& file);

    Ref<Texture> m_texture;
    float m_lineHeight = 0;
    std::map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kerning;
};

}  // namespace engine
