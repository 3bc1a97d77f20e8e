#pragma once

#include "Util/Format.h"

#include <string>
#include <string_view>
#include <vector>

/// Conversions between texts and numbers, joining, splitting and formatting.
class StringUtil {
public:
    /// The decimal integer at the start of the text, after any blanks; 0 when there is none.
    static int toInt(std::string_view text);

    static std::string toString(std::integral auto number) { return std::to_string(number); }

    /// Texts and integers written one after the other.
    template <typename... Values>
    static std::string connect(const Values&... values) {
        return join({values...});
    }

    /// The pieces between the separators, empty ones included; an empty separator gives the whole text.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);

    /// Checked printf-style formatting (see `formatChecked`), cut at 8095 bytes.
    template <typename... Values>
    static std::string format(std::string_view pattern, const Values&... values) {
        return formatCut(pattern, {values...});
    }

private:
    static std::string join(std::initializer_list<FormatArg> values);
    static std::string formatCut(std::string_view pattern, std::initializer_list<FormatArg> values);
};
