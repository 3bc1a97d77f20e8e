#pragma once

#include "engine/Render/Image.h"

struct _TTF_Font;

namespace engine {

/// A TrueType font at one size. Main thread only.
class TrueTypeFont {
public:
    /// A line of text and where its top left goes, in pixels from the top left.
    struct PlacedLine {
        std::string text;
        int x = 0;
        int y = 0;
    };

    /// The font file `name`, else the default font. It is opened once and kept.
    static const TrueTypeFont& get(const std::string& name, float size);

    int getLineHeight() const;
    int measure(const std::string& line) const;
    /// White text on a transparent image.
    Image rasterise(const std::vector<PlacedLine>& lines, int width, int height) const;

private:
    TrueTypeFont(const std::string& name, int size);

    _TTF_Font* m_font = nullptr;
};

}  // namespace engine
