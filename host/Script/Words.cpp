/*
 * Splits a script line into words and hands them out from left to right. Each word remembers
 * whether it began with a quote, so that quoted text is not mistaken for a keyword or a number.
 * The taking methods move past what they return, and throw a `Failure` when a needed word is
 * missing or unfit.
 */
#include "host/Script/Words.h"

#include "host/Failure.h"

#include <charconv>

namespace host {

Words::Words(const std::string& line) {
    bool inWord = false;
    bool inQuotes = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char letter = line[at];
        // Only at the start of a word does this begin a comment; "a#b" is one word.
        if (!inQuotes && !inWord && letter == '#') break;
        if (!inQuotes && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        // The word is added before its letters are read, so an empty pair of quotes still makes
        // one. In key="a b" the quote comes later, and the word does not count as quoted.
        if (!std::exchange(inWord, true)) m_words.push_back({"", letter == '"'});
        if (letter == '"') {
            inQuotes = !inQuotes;
        } else {
            // Inside quotes a backslash stands for the letter after it; elsewhere it is an
            // ordinary letter.
            m_words.back().text += inQuotes && letter == '\\' && at + 1 < line.size() ? line[++at] : letter;
        }
    }
    if (inQuotes) throw Failure("a quote is not closed");
}

bool Words::nextIsNumber() const {
    return !atEnd() && !nextIsQuoted() && toNumber(m_words[m_next].text);
}

std::string Words::take(const char* what) {
    if (atEnd()) throw Failure("{} is missing", what);
    return m_words[m_next++].text;
}

bool Words::takeIf(const std::string& keyword) {
    if (atEnd() || nextIsQuoted() || m_words[m_next].text != keyword) return false;
    ++m_next;
    return true;
}

double Words::takeNumber(const char* what) {
    const std::string word = take(what);
    if (const auto number = toNumber(word)) return *number;
    throw Failure("{} must be a number, not \"{}\"", what, word);
}

Words::Pairs Words::takePairs() {
    Pairs pairs;
    for (; !atEnd(); ++m_next) {
        const std::string& word = m_words[m_next].text;
        // Split at the first equals sign, so "a=b=c" gives "a" and "b=c".
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) break;
        pairs.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return pairs;
}

void Words::expectEnd() const {
    if (!atEnd()) throw Failure("\"{}\" does not belong here", m_words[m_next].text);
}

std::optional<double> toNumber(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number: "1.5" is one, "12px" and an empty text are not.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace host
