/*
 * Wraps jsoncpp documents in handles that read a value of the wrong kind as null, 0 or empty. A
 * handle is a shared pointer, null when there is no value, and a member's handle points into its
 * parent's document and keeps that alive. Readers go through `value()`, which puts the library's
 * null in place of a null pointer; changes go through `ownValue()`, which first copies whatever is
 * shared. Kinds are checked before the library calls that would throw on a mismatch.
 */
#include "Util/Json.h"

#include <cstdlib>
#include <limits>

#include <json/json.h>

namespace {

/// Deeper texts are refused, so that no reply can exhaust the stack.
constexpr int kMaxNesting = 200;

template <class... Args>
std::shared_ptr<Json::Value> makeValue(Args&&... args) {
    return std::make_shared<Json::Value>(std::forward<Args>(args)...);
}

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = false;
    builder["failIfExtra"] = true;
    builder["stackLimit"] = kMaxNesting;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

std::string write(const Json::Value& value, const char* indentation) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

// A number out of range gives 0, not the nearest limit: 2147483648 becomes 0.
int narrowOrZero(std::int64_t number) {
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : 0;
}

}  // namespace

JsonValue::JsonValue(bool value) : m_value(makeValue(value)) {}
JsonValue::JsonValue(int value) : m_value(makeValue(value)) {}
JsonValue::JsonValue(std::int64_t value) : m_value(makeValue(Json::Int64(value))) {}
JsonValue::JsonValue(double value) : m_value(makeValue(value)) {}
// A null pointer becomes the empty text, not a JSON null, so `isString` holds for it.
JsonValue::JsonValue(const char* text) : m_value(makeValue(text ? text : "")) {}
JsonValue::JsonValue(std::string_view text) : m_value(makeValue(std::string(text))) {}

JsonValue::JsonValue(const std::vector<int>& numbers) : m_value(makeValue(Json::arrayValue)) {
    for (const int number : numbers) m_value->append(number);
}

JsonValue JsonValue::object() {
    return JsonValue(makeValue(Json::objectValue));
}

JsonValue JsonValue::array() {
    return JsonValue(makeValue(Json::arrayValue));
}

std::optional<JsonValue> JsonValue::tryParse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // One reader per thread, built at the first text that is not empty, because a reader keeps
    // state while it parses.
    thread_local const std::unique_ptr<Json::CharReader> reader = makeReader();
    auto root = makeValue();
    try {
        // A syntax error returns false but nesting beyond the limit throws, so both ways of
        // failing have to end in nothing.
        if (!reader->parse(text.data(), text.data() + text.size(), root.get(), nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
    return JsonValue(std::move(root));
}

JsonValue JsonValue::parse(std::string_view text) {
    return tryParse(text).value_or(JsonValue());
}

bool JsonValue::isNull() const {
    return value().isNull();
}

bool JsonValue::isBool() const {
    return value().isBool();
}

bool JsonValue::isInt() const {
    return value().isInt();
}

bool JsonValue::isNumber() const {
    return value().isNumeric();
}

bool JsonValue::isString() const {
    return value().isString();
}

bool JsonValue::isArray() const {
    return value().isArray();
}

bool JsonValue::isObject() const {
    return value().isObject();
}

int JsonValue::asInt() const {
    return narrowOrZero(asInt64());
}

std::int64_t JsonValue::asInt64() const {
    if (value().isInt64()) return value().asInt64();
    // 2^63 is exact as a double, while the largest 64-bit integer is not. Casting a real outside
    // the range would be undefined; NaN fails both comparisons and also gives 0.
    constexpr double kLimit = 0x1p63;
    const double real = asDouble();
    return real > -kLimit && real < kLimit ? static_cast<std::int64_t>(real) : 0;
}

int JsonValue::asTime() const {
    return static_cast<int>(asInt64());
}

// The real 7.9 goes through its text "7.9" and gives 7. `strtoll` stops at its own limits for
// longer digits, which do not fit an `int` and so give 0.
int JsonValue::asLenientInt() const {
    if (value().isIntegral()) return asInt();
    return narrowOrZero(std::strtoll(asString().c_str(), nullptr, 10));
}

double JsonValue::asDouble() const {
    return isNumber() || isBool() ? value().asDouble() : 0.0;
}

float JsonValue::asFloat() const {
    return static_cast<float>(asDouble());
}

bool JsonValue::asBool() const {
    return asDouble() != 0.0;
}

std::string JsonValue::asString() const {
    return isArray() || isObject() ? std::string() : value().asString();
}

std::vector<int> JsonValue::asInts() const {
    std::vector<int> numbers;
    for (const JsonValue& element : *this) numbers.push_back(element.asInt());
    return numbers;
}

JsonValue JsonValue::parseText() const {
    return parse(asString());
}

JsonValue JsonValue::operator[](std::string_view key) const {
    const Json::Value* member = isObject() ? value().find(key.data(), key.data() + key.size()) : nullptr;
    // The new pointer shares the parent's reference count but points at the member. The cast is
    // harmless to other handles because changes pass through `ownValue`.
    return member ? JsonValue(std::shared_ptr<Json::Value>(m_value, const_cast<Json::Value*>(member))) : JsonValue();
}

JsonValue JsonValue::operator[](int index) const {
    // The bounds must be checked first: the library's non-const `operator[]` adds a missing
    // element, which would alter a document that other handles share.
    if (!isArray() || index < 0 || index >= size()) return {};
    return JsonValue(std::shared_ptr<Json::Value>(m_value, &(*m_value)[index]));
}

bool JsonValue::has(std::string_view key) const {
    // A member stored as null still has a pointer; only an absent one yields a handle without any.
    return (*this)[key].m_value != nullptr;
}

std::vector<std::string> JsonValue::keys() const {
    return isObject() ? value().getMemberNames() : std::vector<std::string>();
}

int JsonValue::size() const {
    return static_cast<int>(value().size());
}

JsonValue::Iterator JsonValue::begin() const {
    return {*this, 0};
}

JsonValue::Iterator JsonValue::end() const {
    // `size` also counts the members of an object, so the end is 0 for one with two members and a
    // loop over it does nothing.
    return {*this, isArray() ? size() : 0};
}

JsonValue& JsonValue::set(std::string_view key, const JsonValue& value) {
    // Copied before anything changes, since `value` may be this very object, which the next line
    // can replace.
    Json::Value member = value.value();
    if (!isObject()) *this = object();
    ownValue()[std::string(key)] = std::move(member);
    return *this;
}

JsonValue& JsonValue::append(const JsonValue& value) {
    Json::Value element = value.value();
    if (!isArray()) *this = array();
    ownValue().append(std::move(element));
    return *this;
}

void JsonValue::remove(std::string_view key) {
    // Asking first spares a shared document the copy that `ownValue` would make for nothing.
    if (has(key)) ownValue().removeMember(std::string(key));
}

std::string JsonValue::toString() const {
    return write(value(), "");
}

std::string JsonValue::toStyledString() const {
    return write(value(), "   ") + '\n';
}

bool JsonValue::operator==(const JsonValue& other) const {
    return value() == other.value();
}

const Json::Value& JsonValue::value() const {
    return m_value ? *m_value : Json::Value::nullSingleton();
}

// A document is shared between copies and members until one of them is changed.
Json::Value& JsonValue::ownValue() {
    // A handle without a value has a count of 0 and gets one here too. Handles to members raise
    // the count as well, so a parent is copied while one is held and the member keeps its old
    // value.
    if (m_value.use_count() != 1) m_value = makeValue(value());
    return *m_value;
}
