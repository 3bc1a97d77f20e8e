/*
 * Opens fonts through SDL_ttf, measures lines with them and renders placed lines into one image.
 * Each pair of name and whole size is opened on first use and kept, so callers may hold on to the
 * reference they get. When no font can be opened the object still works, with zero measures and a
 * blank image.
 */
#include "engine/Text/TrueTypeFont.h"

#include "engine/Base/Log.h"
#include "engine/Io/FileUtils.h"
#include "engine/Render/Pixels.h"

#include <SDL_ttf.h>

#include <map>

namespace engine {
namespace {

/// WenQuanYi Micro Hei, which has both Latin and CJK glyphs.
constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace

const TrueTypeFont& TrueTypeFont::get(const std::string& name, float size) {
    // Never destroyed, so that labels can be measured while the process exits.
    static auto* const fonts = new std::map<std::pair<std::string, int>, TrueTypeFont>;
    // Sizes are rounded and at least 1, so 17.6 and 18 share one font and 0.2 becomes 1.
    const std::pair key(name, std::max(static_cast<int>(std::lround(size)), 1));
    const auto found = fonts->find(key);
    // The temporary is copied into the map along with its font handle. This relies on the class
    // having no destructor that closes the handle.
    return found != fonts->end() ? found->second : fonts->emplace(key, TrueTypeFont(name, key.second)).first->second;
}

TrueTypeFont::TrueTypeFont(const std::string& name, int size) {
    if (!TTF_WasInit()) TTF_Init();
    // A name that gives no path falls back to the default font quietly; a file that cannot be
    // opened is logged first.
    if (const std::string path = FileUtils::fullPath(name); !path.empty()) {
        m_font = TTF_OpenFont(path.c_str(), size);
        if (!m_font) logError("bad font {}: {}", name, TTF_GetError());
    }
    if (!m_font) m_font = TTF_OpenFont(kDefaultFontFile, size);
    if (!m_font) {
        reportMissing("font", kDefaultFontFile);
        return;
    }
    TTF_SetFontHinting(m_font, TTF_HINTING_LIGHT);
}

int TrueTypeFont::getLineHeight() const {
    return m_font ? TTF_FontHeight(m_font) : 0;
}

int TrueTypeFont::measure(const std::string& line) const {
    int width = 0;
    if (m_font) TTF_SizeUTF8(m_font, line.c_str(), &width, nullptr);
    return width;
}

Image TrueTypeFont::rasterise(const std::vector<PlacedLine>& lines, int width, int height) const {
    constexpr SDL_Color kWhite{255, 255, 255, 255};
    const Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32));
    if (!canvas || !m_font) return {width, height};
    for (const PlacedLine& line : lines) {
        // Lines that start below the image are not rendered, which spares work when a fixed height
        // cuts long text.
        const Surface glyphs(line.y < height ? TTF_RenderUTF8_Blended(m_font, line.text.c_str(), kWhite) : nullptr);
        if (!glyphs) continue;
        SDL_Rect place{line.x, line.y, 0, 0};
        // The pixels are copied with their alpha. Blending them onto the clear black canvas would
        // darken the edges: white at half alpha would be stored as grey.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &place);
    }
    return toImage(*canvas).value_or(Image(width, height));
}

}  // namespace engine
