#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

/// A JSON value that never throws: whatever is missing or cannot be converted reads as null, 0 or empty.
/// Copies are cheap and independent, and a member or element stays valid without its parent.
class JsonValue {
public:
    class Iterator;

    /// Null.
    JsonValue() = default;
    explicit JsonValue(bool value);
    explicit JsonValue(int value);
    explicit JsonValue(std::int64_t value);
    explicit JsonValue(double value);
    explicit JsonValue(const char* text);
    explicit JsonValue(std::string_view text);
    explicit JsonValue(const std::vector<int>& numbers);
    static JsonValue object();
    static JsonValue array();

    /// Nothing unless the whole text is one JSON value. Comments are allowed.
    static std::optional<JsonValue> tryParse(std::string_view text);
    /// As `tryParse`, with null for a text that does not parse.
    static JsonValue parse(std::string_view text);

    bool isNull() const;
    bool isBool() const;
    /// A whole number that fits 32 bits.
    bool isInt() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    /// A real is cut to its whole part and true is 1. A text, or a number that does not fit, is 0.
    int asInt() const;
    std::int64_t asInt64() const;
    /// The low 32 bits of `asInt64`, which is how time stamps are kept.
    int asTime() const;
    /// An integer as it is; any other value is read as its text, which gives the number at its start ("7a" is 7,
    /// `true` is 0).
    int asLenientInt() const;
    double asDouble() const;
    float asFloat() const;
    /// True for true and for a number other than 0.
    bool asBool() const;
    /// A number or a boolean gives its spelling; null, an array and an object give the empty text.
    std::string asString() const;
    /// `asInt` of each element of an array.
    std::vector<int> asInts() const;
    /// The value that a text spells, as in `"formation": "[1,2]"`; null when it does not parse.
    JsonValue parseText() const;

    JsonValue operator[](std::string_view key) const;
    JsonValue operator[](int index) const;
    /// Whether an object has the member, be it null.
    bool has(std::string_view key) const;
    /// The member names of an object, sorted.
    std::vector<std::string> keys() const;
    /// The number of elements or members; 0 for any other kind.
    int size() const;
    bool empty() const { return size() == 0; }
    /// Walks the elements of an array; any other kind has none.
    Iterator begin() const;
    Iterator end() const;

    /// Sets a member. A value that is no object first becomes an empty one.
    JsonValue& set(std::string_view key, const JsonValue& value);
    template <class T>
    JsonValue& set(std::string_view key, const T& value) {
        return set(key, JsonValue(value));
    }
    /// Adds an element. A value that is no array first becomes an empty one.
    JsonValue& append(const JsonValue& value);
    template <class T>
    JsonValue& append(const T& value) {
        return append(JsonValue(value));
    }
    void remove(std::string_view key);

    /// One line without blanks.
    std::string toString() const;
    /// Indented, for files.
    std::string toStyledString() const;

    bool operator==(const JsonValue& other) const;

private:
    explicit JsonValue(std::shared_ptr<Json::Value> value) : m_value(std::move(value)) {}
    const Json::Value& value() const;
    Json::Value& ownValue();

    std::shared_ptr<Json::Value> m_value;
};

class JsonValue::Iterator {
public:
    Iterator(const JsonValue& array, int index) : m_array(&array), m_index(index) {}
    JsonValue operator*() const { return (*m_array)[m_index]; }
    Iterator& operator++() {
        ++m_index;
        return *this;
    }
    bool operator==(const Iterator&) const = default;

private:
    const JsonValue* m_array;
    int m_index;
};
