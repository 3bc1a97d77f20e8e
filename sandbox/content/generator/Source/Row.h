#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// A fault in the sources. The message begins with the file and the line.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One word of a row: `value`, `"value"` or `key=value`.
struct Word {
    std::string key;
    std::string value;
    bool quoted = false;

    bool isBare() const { return key.empty() && !quoted; }
    bool is(std::string_view text) const { return isBare() && value == text; }
};

struct Extent {
    double width = 0;
    double height = 0;
};

/// One statement of the sources. Its reader takes the words out one by one, and what is left at the end is a mistake.
class Row {
public:
    Row(std::string place, std::vector<Word> words) : m_place(std::move(place)), m_words(std::move(words)) {}

    /// "file:line".
    const std::string& place() const { return m_place; }
    const std::vector<Word>& words() const { return m_words; }
    /// The words that are left, spelled so that different rows give different texts.
    std::string spelling() const;

    /// The first word without a key; `what` names it in the error when there is none.
    std::string take(std::string_view what);
    int takeInteger(std::string_view what);
    Extent takeExtent();
    /// The first unquoted word without a key that passes the test.
    std::optional<std::string> takeBare(const std::function<bool(const std::string&)>& test);
    std::optional<std::string> takeCaption();
    std::optional<std::string> takeEmoji();
    bool takeFlag(std::string_view flag);
    /// Whichever of the flags the row has; the first one if it has none.
    std::string takeChoice(std::initializer_list<std::string_view> flags);
    /// The last value given for the key.
    std::optional<std::string> takeOption(std::string_view key);
    double takeNumber(std::string_view key, double fallback);

    /// The runs of words between the separators.
    std::vector<Row> split(std::string_view separator) const;
    /// Fails if a word is left.
    void finish() const;
    [[noreturn]] void fail(std::string_view reason) const;

    double toNumber(std::string_view text) const;
    int toInteger(std::string_view text) const;
    /// "WxH", or one number for both.
    Extent toExtent(std::string_view text) const;

private:
    std::optional<std::string> takeFirst(const std::function<bool(const Word&)>& test);

    std::string m_place;
    std::vector<Word> m_words;
};

std::vector<std::string> splitText(std::string_view text, char separator);

}  // namespace content
