/*
 * Parses a glyph description line by line into a texture, a line height, glyph metrics and
 * kerning, then sets lines of text from those. Loaded fonts are kept in a map by file name and
 * shared as const, so that labels with the same file use one copy. Setting a line only looks
 * things up, and the same routine serves measuring and drawing.
 */
#include "engine/Text/BitmapFont.h"

#include "engine/Base/Log.h"
#include "engine/Formats/Reading.h"
#include "engine/Io/FileUtils.h"
#include "engine/Text/TextLayout.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace engine {
namespace {

/// The rest of a line after " name=", or nothing.
std::string_view after(std::string_view line, const std::string& name) {
    // The leading blank keeps a name from matching the tail of a longer one, and the "=" keeps `x`
    // from matching `xoffset`.
    const std::string label = " " + name + "=";
    const std::size_t found = line.find(label);
    return found == std::string_view::npos ? line.substr(line.size()) : line.substr(found + label.size());
}

// The digits are read up to the first character that is no part of a number, so "-3 yoffset=5"
// gives -3. A field that is absent or no number gives 0.
int numberField(std::string_view line, const std::string& name) {
    const std::string_view text = after(line, name);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// A quoted value may contain blanks; an unquoted one ends at the first blank.
std::string textField(std::string_view line, const std::string& name) {
    std::istringstream stream{std::string(after(line, name))};
    std::string text;
    stream >> std::quoted(text);
    return text;
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    // Never destroyed, so that it can be used while the process exits.
    static auto* const fonts = new std::map<std::string, std::shared_ptr<const BitmapFont>>;
    if (const auto found = fonts->find(file); found != fonts->end()) return found->second;
    std::shared_ptr<const BitmapFont> font = read(file);
    // Only a font that could be read is kept, so a failed file is tried and reported again at the
    // next call.
    if (font) fonts->emplace(file, font);
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::read(const std::string& file) {
    auto font = std::make_shared<BitmapFont>();
    std::istringstream stream(FileUtils::read(file).value_or(""));
    for (std::string line; std::getline(stream, line);) font->readLine(line, file);
    // An unreadable file was replaced by empty text, so it has set nothing and fails here too.
    if (!font->m_texture || font->m_lineHeight <= 0 || font->m_glyphs.empty()) {
        reportMissing("font", file);
        return nullptr;
    }
    return font;
}

// The blank after each keyword matters: it keeps a line such as "chars count=95" from being taken
// for a glyph. Lines with other keywords are ignored.
void BitmapFont::readLine(const std::string& line, const std::string& file) {
    const auto number = [&line](const char* name) { return numberField(line, name); };
    const auto character = [&line](const char* name) { return static_cast<char32_t>(numberField(line, name)); };
    if (line.starts_with("common ")) {
        m_lineHeight = static_cast<float>(number("lineHeight"));
    } else if (line.starts_with("page ")) {
        m_texture = TextureCache::load(besideFile(file, textField(line, "file")));
    } else if (line.starts_with("char ")) {
        const Rect source(number("x"), number("y"), number("width"), number("height"));
        m_glyphs[character("id")] = {{source, {number("xoffset"), number("yoffset")}},
                                     static_cast<float>(number("xadvance"))};
    } else if (line.starts_with("kerning ")) {
        m_kerning[{character("first"), character("second")}] = static_cast<float>(number("amount"));
    }
}

float BitmapFont::setLine(const std::string& line, std::vector<PlacedGlyph>* glyphs) const {
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(line)) {
        const auto found = m_glyphs.find(character);
        // A skipped character does not become `previous`, so its neighbours are kerned as if they
        // stood side by side.
        if (found == m_glyphs.end()) continue;
        if (const auto kerning = m_kerning.find({previous, character}); kerning != m_kerning.end())
            pen += kerning->second;
        const Glyph& glyph = found->second;
        // With two glyphs that advance by 10 and a kerning of -1 between them, the second is
        // placed at 9 plus its own offset, and the width returned is 19.
        if (glyphs) glyphs->push_back({glyph.placed.source, glyph.placed.offset + Vec2(pen, 0)});
        pen += glyph.advance;
        previous = character;
    }
    return pen;
}

}  // namespace engine
