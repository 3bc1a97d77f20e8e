/*
 * Builds on `FormatArg`: `join` streams each variant's held value, while `formatCut` passes the
 * list to `formatChecked` with the pattern as its own name.
 */
#include "Util/StringUtil.h"

#include <sstream>

namespace {
constexpr size_t kMaxFormattedLength = 8095;
}

// "12abc" gives 12; digits too many for an `int` give its nearest limit.
int StringUtil::toInt(std::string_view text) {
    std::istringstream stream{std::string(text)};
    int number = 0;
    stream >> number;
    return number;
}

// "a,,b" split at "," gives "a", "" and "b". The rest is added after the loop, so the result has
// at least one piece, even for an empty text.
std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!separator.empty()) {
        const size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string StringUtil::join(std::initializer_list<FormatArg> values) {
    std::ostringstream stream;
    for (const FormatArg& arg : values) {
        std::visit([&stream](auto value) { stream << value; }, arg.value());
    }
    return stream.str();
}

std::string StringUtil::formatCut(std::string_view pattern, std::initializer_list<FormatArg> values) {
    std::string text = formatChecked(pattern, values, pattern);
    if (text.size() > kMaxFormattedLength) text.resize(kMaxFormattedLength);
    return text;
}
