#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// A text that may be none, as a record's text field is until something fills it and stays when its row lacks the
/// column. Where it is used as a text, none reads as the empty text.
class Text : public std::string {
public:
    /// None.
    Text() = default;
    Text(std::string text) : std::string(std::move(text)), m_none(false) {}
    Text(const char* text) : std::string(text), m_none(false) {}
    explicit Text(std::string_view text) : std::string(text), m_none(false) {}

    /// A none text that has been given characters in place is a text.
    bool isNull() const { return m_none && empty(); }

private:
    bool m_none = true;
};

template <>
struct std::hash<Text> : std::hash<std::string> {};

template <>
struct fmt::formatter<Text> : fmt::formatter<std::string_view> {
    auto format(const Text& text, format_context& context) const {
        return fmt::formatter<std::string_view>::format(std::string_view(text), context);
    }
};
