/*
 * Turns UTF-8 into code points and back, and breaks text into lines that fit a width. `breakLines`
 * decodes the text and cleans out control characters, then takes it paragraph by paragraph. When
 * there is a width, each paragraph is split into pieces that a `LineFiller` appends to the last
 * line of the shared result, starting a new line when one would overflow. Widths come solely from
 * the caller's measure function, so the code knows nothing of fonts.
 */
#include "engine/Text/TextLayout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Every character from here up counts as a piece of its own, so a line may break on either side of
// it.
constexpr char32_t kFirstCjk = 0x2E80;
/// The least character that needs a sequence of each length.
constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};

// Surrogates are no characters by themselves and have no valid UTF-8 form.
bool isScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

/// Reads the character at `position` and moves past it.
char32_t takeCharacter(const std::string& text, std::size_t& position) {
    // On failure the position has moved by just this one byte, so the bytes after it are read
    // again on their own: E4 B8 followed by "A" gives two replacements and then "A".
    const auto lead = static_cast<std::uint8_t>(text[position++]);
    // The number of leading one bits is the sequence's length; 0xE4 is 11100100 and starts three
    // bytes. A count of 1 marks a continuation byte, which cannot start a character.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || position + length - 1 > text.size()) return kReplacement;

    // For E4 B8 AD the lead leaves 4, and six bits from each further byte make it 0x4E2D.
    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 0; i + 1 < length; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[position + i]);
        if (std::countl_one(byte) != 1) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Rejects characters written longer than needed, such as C0 80 for 0.
    if (character < kLeastOfLength[length] || !isScalarValue(character)) return kReplacement;
    position += length - 1;
    return character;
}

/// The pieces that are kept on one line where they can be: words, single blanks and single CJK characters.
std::vector<std::u32string> splitPieces(const std::u32string& paragraph) {
    // "ab cd" gives "ab", " " and "cd".
    std::vector<std::u32string> pieces;
    bool inWord = false;
    for (const char32_t character : paragraph) {
        const bool ofWord = character != ' ' && character < kFirstCjk;
        if (!ofWord || !inWord) pieces.emplace_back();
        pieces.back() += character;
        inWord = ofWord;
    }
    return pieces;
}

/// Fills lines of one width with the pieces of a paragraph.
class LineFiller {
public:
    LineFiller(std::vector<std::string>& lines, float width, const MeasureText& measure)
        : m_lines(lines), m_width(width), m_measure(measure) {
        // The first line is opened at once, so `back()` is valid in `add` and an empty paragraph
        // still yields an empty line.
        m_lines.emplace_back();
    }

    void add(const std::u32string& piece) {
        const std::string text = encodeUtf8(piece);
        // A word too wide for a whole line is added character by character, beginning in what is
        // left of the current line. The recursion ends there, as a single character is never
        // split, even if it is wider than the line.
        if (piece.size() > 1 && m_measure(text) > m_width) {
            for (const char32_t character : piece) add({character});
            return;
        }
        // The line is measured whole: a font rounds and kerns, so the widths of its pieces do not add up.
        if (text != " " && !m_lines.back().empty() && m_measure(m_lines.back() + text) > m_width) startLine();
        // A blank is appended even beyond the width, so that it never opens a wrapped line;
        // `startLine` trims it if the line is broken after it.
        m_lines.back() += text;
    }

private:
    void startLine() {
        std::string& full = m_lines.back();
        // For a line of blanks alone the search gives `npos`, and adding 1 wraps to 0, which
        // clears the line.
        full.erase(full.find_last_not_of(' ') + 1);
        m_lines.emplace_back();
    }

    std::vector<std::string>& m_lines;
    float m_width;
    const MeasureText& m_measure;
};

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) characters += takeCharacter(text, position);
    return characters;
}

std::string encodeUtf8(const std::u32string& characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 4;
        while (character < kLeastOfLength[length]) --length;
        // The cast to `char` below keeps only the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0,
        // which leaves the mark 0xE0.
        const unsigned leadMark = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(leadMark | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
    }
    return text;
}

std::vector<std::string> breakLines(const std::string& text, float width, const MeasureText& measure) {
    std::vector<std::string> lines;
    std::u32string characters = decodeUtf8(text);
    // Tabs must become blanks before the next step, which would delete them. That step also
    // removes carriage returns, so CR LF counts as one line end.
    std::replace(characters.begin(), characters.end(), U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < ' ' && character != '\n'; });
    if (characters.empty()) return lines;

    // `start` may equal the size, so text that ends in a line feed gets a last, empty line: "a\n"
    // gives two lines.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find('\n', start), characters.size());
        const std::u32string paragraph = characters.substr(start, end - start);
        if (width > 0) {
            LineFiller filler(lines, width, measure);
            for (const std::u32string& piece : splitPieces(paragraph)) filler.add(piece);
        } else {
            lines.push_back(encodeUtf8(paragraph));
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
