#pragma once

#include "Util/Format.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The text table: every text that the player sees, by key. It is read on first use.
class StringManager {
public:
    static StringManager* sharedInstance();

    /// The text of the key; a key that the table lacks is reported as missing and gives the empty text.
    const std::string& getString(std::string_view key) const;
    /// The text of the key, or null without a report.
    const std::string* findString(std::string_view key) const;

private:
    StringManager();

    std::map<std::string, std::string, std::less<>> m_texts;
};

/// The text of a key, as it stands in the table.
std::string tr(std::string_view key);

/// The text of a key, filled as a checked printf-style format.
template <typename... Args>
std::string tr(std::string_view key, const Args&... args) {
    return formatChecked(tr(key), {args...}, key);
}
