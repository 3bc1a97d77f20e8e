/*
 * Takes one statement of the sources apart word by word. The take methods find a word, remove it
 * and hand back its text, so finish() can report whatever nobody asked for. Since take() accepts
 * whichever keyless word comes first, quoted or not, flags, captions and other recognisable words
 * must be taken before it. Errors go through fail(), which puts the row's place in front and
 * throws.
 */
#include "Source/Row.h"

#include <charconv>

namespace content {
namespace {

// The whole text must be a number: "12px" stops before the end and gives nothing, as do an empty
// text, a leading blank or plus, and a value out of range.
template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part, so
// front() and back() of the result are valid.
std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

std::string Row::spelling() const {
    std::string text;
    for (const Word& word : m_words) {
        if (!word.key.empty()) text += word.key + '=';
        text += word.quoted ? '"' + word.value + "\" " : word.value + ' ';
    }
    return text;
}

// The words that remain keep their order, which later calls of take() depend on.
std::optional<std::string> Row::takeFirst(const std::function<bool(const Word&)>& test) {
    const auto found = std::find_if(m_words.begin(), m_words.end(), test);
    if (found == m_words.end()) return std::nullopt;
    std::string value = std::move(found->value);
    m_words.erase(found);
    return value;
}

std::string Row::take(std::string_view what) {
    auto value = takeFirst([](const Word& word) { return word.key.empty(); });
    if (!value) fail(fmt::format("{} is missing", what));
    return *value;
}

int Row::takeInteger(std::string_view what) {
    return toInteger(take(what));
}

Extent Row::takeExtent() {
    return toExtent(take("the size"));
}

std::optional<std::string> Row::takeBare(const std::function<bool(const std::string&)>& test) {
    return takeFirst([&](const Word& word) { return word.isBare() && test(word.value); });
}

std::optional<std::string> Row::takeCaption() {
    return takeFirst([](const Word& word) { return word.key.empty() && word.quoted; });
}

std::optional<std::string> Row::takeEmoji() {
    return takeBare([](const std::string& value) { return static_cast<unsigned char>(value.back()) >= 0x80; });
}

// Removes repeats of the flag too, so a flag written twice does not trip finish().
bool Row::takeFlag(std::string_view flag) {
    return std::erase_if(m_words, [&](const Word& word) { return word.is(flag); }) > 0;
}

// The order of the list decides, not that of the row. With flags {left, right}, the row "right
// left" gives "left", and "right" stays behind for finish() to reject.
std::string Row::takeChoice(std::initializer_list<std::string_view> flags) {
    for (const std::string_view flag : flags) {
        if (takeFlag(flag)) return std::string(flag);
    }
    return std::string(*flags.begin());
}

std::optional<std::string> Row::takeOption(std::string_view key) {
    std::optional<std::string> last;
    while (auto value = takeFirst([&](const Word& word) { return word.key == key; })) last = std::move(value);
    return last;
}

// The fallback stands in for a missing key only; a value that is not a number fails.
double Row::takeNumber(std::string_view key, double fallback) {
    const auto value = takeOption(key);
    return value ? toNumber(*value) : fallback;
}

// Two separators give three rows, some perhaps empty. A quoted word never separates.
std::vector<Row> Row::split(std::string_view separator) const {
    std::vector<Row> parts{Row(m_place, {})};
    for (const Word& word : m_words) {
        if (word.is(separator)) {
            parts.push_back(Row(m_place, {}));
        } else {
            parts.back().m_words.push_back(word);
        }
    }
    return parts;
}

void Row::finish() const {
    if (!m_words.empty()) fail("not understood here: " + spelling());
}

void Row::fail(std::string_view reason) const {
    throw SourceError(fmt::format("{}: error: {}", m_place, reason));
}

double Row::toNumber(std::string_view text) const {
    const auto number = parse<double>(text);
    if (!number) fail(fmt::format("\"{}\" is not a number", text));
    return *number;
}

int Row::toInteger(std::string_view text) const {
    const auto number = parse<int>(text);
    if (!number) fail(fmt::format("\"{}\" is not a 32-bit integer", text));
    return *number;
}

Extent Row::toExtent(std::string_view text) const {
    constexpr double kLongestSide = 8192;
    const auto sides = splitText(text, 'x');
    const auto isSide = [](std::optional<double> side) { return side && *side >= 1 && *side <= kLongestSide; };
    // For "64" front and back are the same part, giving 64 by 64; "64x" fails on its empty second
    // part.
    const auto width = parse<double>(sides.front());
    const auto height = parse<double>(sides.back());
    if (sides.size() > 2 || !isSide(width) || !isSide(height)) fail(fmt::format("\"{}\" is not a size WxH", text));
    return {*width, *height};
}

}  // namespace content
