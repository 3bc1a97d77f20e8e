#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// One argument of a printf-style format. It borrows a text, so it lives only for the call it is made for.
class FormatArg {
public:
    using Value = std::variant<long long, unsigned long long, double, std::string_view>;

    FormatArg(std::signed_integral auto number) : m_value(static_cast<long long>(number)) {}
    FormatArg(std::unsigned_integral auto number) : m_value(static_cast<unsigned long long>(number)) {}
    FormatArg(std::floating_point auto number) : m_value(static_cast<double>(number)) {}
    FormatArg(const char* text) : m_value(std::string_view(text ? text : "")) {}
    FormatArg(const std::string& text) : m_value(std::string_view(text)) {}
    FormatArg(std::string_view text) : m_value(text) {}

    const Value& value() const { return m_value; }

private:
    Value m_value;
};

/// Fills a printf-style format. One that asks for more arguments than given, or for another kind, is reported as
/// missing under `name` and comes back unfilled. Text from a server or a player is an argument, never the format.
std::string formatChecked(std::string_view format, std::initializer_list<FormatArg> args, std::string_view name);
