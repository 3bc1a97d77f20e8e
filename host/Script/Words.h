#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

/// The words of one script line, taken from the left. Double quotes keep blanks together, `\"` is a quote within them,
/// and `#` starts a comment. Whatever does not fit throws `Failure`.
class Words {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    explicit Words(const std::string& line);

    bool atEnd() const { return m_next == m_words.size(); }
    bool nextIsQuoted() const { return !atEnd() && m_words[m_next].quoted; }
    bool nextIsNumber() const;
    std::size_t remaining() const { return m_words.size() - m_next; }

    /// `what` names the word for the error message.
    std::string take(const char* what);
    /// Takes the next word only if it is this one.
    bool takeIf(const std::string& keyword);
    double takeNumber(const char* what);
    int takeInt(const char* what) { return static_cast<int>(takeNumber(what)); }
    /// Takes all KEY=VALUE words that come next.
    Pairs takePairs();
    void expectEnd() const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::vector<Word> m_words;
    std::size_t m_next = 0;
};

/// Nothing unless the whole text is a number.
std::optional<double> toNumber(const std::string& text);

}  // namespace host
