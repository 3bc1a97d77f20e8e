// The row `font`: bitmap fonts.

#include <glib.h>

#include "Art/Lettering.h"
#include "Output/Encoding.h"

namespace content {
namespace {

/// Every font has printable ASCII and these.
constexpr const char* kCommonSigns = "×·…’“”–—";

// The letters of the row, the common signs and the characters from space to tilde end up in one
// string, which is walked as UTF-8, one code point at a time.
Files makeFont(const std::string& path, const TextStyle& style, std::string letters) {
    for (char letter = ' '; letter <= '~'; ++letter) letters += letter;
    // The map sorts the glyphs by code point. The pictures, the atlas corners and the "char" lines
    // all follow this order, which is what lets a corner be paired with its glyph by position.
    std::map<gunichar, Glyph> glyphs;
    for (const char* letter = letters.c_str(); *letter; letter = g_utf8_next_char(letter)) {
        const char* end = g_utf8_next_char(letter);
        // A letter given twice gets one entry, because emplace leaves the first in place. The
        // "chars count" is therefore taken from the map and not from the string.
        glyphs.emplace(g_utf8_get_char(letter), drawGlyph({letter, end}, style));
    }
    std::vector<Image> pictures;
    for (const auto& [code, glyph] : glyphs) pictures.push_back(glyph.image.cropped(glyph.image.inkBox()));
    const Atlas atlas = packAtlas(pictures);

    // The letters stand in the middle of their line, as those of the text font beside them do.
    const long lineHeight = std::lround(style.size * 1.25);
    // A size of 20 gives a line height of 25 and a drop of 3, as 2.5 is rounded away from zero.
    const long drop = std::lround((lineHeight - style.size) / 2.0);

    const std::string page = stem(path) + ".png";
    std::string text =
        fmt::format("info face=\"{}\" size={}\ncommon lineHeight={} base={} scaleW={} scaleH={} pages=1\n"
                    "page id=0 file=\"{}\"\nchars count={}\n",
                    stem(fileName(path)), style.size, lineHeight, style.size, atlas.texture.width(),
                    atlas.texture.height(), fileName(page), glyphs.size());
    auto corner = atlas.corners.begin();
    for (const auto& [code, glyph] : glyphs) {
        const Box ink = glyph.image.inkBox();
        // The offsets take the glyph's margin out again: ink that begins at x=5 in an image with a
        // margin of 4 gets xoffset=1.
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n", code,
                            corner->x, corner->y, ink.width, ink.height, ink.x - glyph.margin,
                            ink.y - glyph.margin + drop, glyph.advance);
        ++corner;
    }
    return {{path, text}, {page, toPng(atlas.texture)}};
}

class Fonts : public Topic {
public:
    using Topic::Topic;

    bool read(const std::string& kind, Row& row) override {
        if (kind != "font") return false;
        const std::string recipe = row.spelling();
        const std::string path = Plan::takePath(row);
        TextStyle style{.size = row.takeExtent().height};
        style.colour = takeColour(row, kWhite);
        style.outline = takeColourOption(row, "outline", row.takeFlag("plain") ? kInk.faded(0) : kInk);
        const std::string letters = row.takeOption("letters").value_or("") + kCommonSigns;
        row.finish();
        // A repeated font still returns true. With false, makePlan would offer the row to the
        // other topics and then report its kind as unknown.
        if (!m_plan.claim(path, row)) return true;
        m_plan.jobs.push_back({path, recipe, [=] { return makeFont(path, style, letters); }});
        m_plan.previews.push_back({row.place(), fileName(path), [style] {
                                       const Image sample(style.size * 6, style.size * 1.4);
                                       Canvas canvas(sample);
                                       drawText(canvas, "Lv 25 +180", sample.box(), style);
                                       return sample;
                                   }});
        return true;
    }
};

}  // namespace

std::unique_ptr<Topic> makeFonts(Plan& plan) {
    return std::make_unique<Fonts>(plan);
}

}  // namespace content
