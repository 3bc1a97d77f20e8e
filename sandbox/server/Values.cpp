/*
 * Helpers for the JSON in which the server keeps its state: building, parsing, searching and
 * adding in place. Absent numbers count as 0 throughout, and lookups go through const access
 * because the other operator[] would insert the missing key.
 */
#include "sandbox/server/Values.h"

#include "sandbox/server/Refusal.h"

#include <charconv>

#include <fmt/format.h>
#include <json/json.h>

namespace server {

Value object(std::initializer_list<std::pair<const char*, Value>> members) {
    Value result(Json::objectValue);
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

Value arrayOf(const std::vector<Value>& values) {
    Value result(Json::arrayValue);
    for (const Value& value : values) result.append(value);
    return result;
}

Value parse(const std::string& text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Value result;
    return reader->parse(text.data(), text.data() + text.size(), &result, nullptr) ? result : Value();
}

std::string toText(const Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

std::vector<int> toInts(const Value& list) {
    if (list.isString()) {
        const std::string text = list.asString();
        // "12,7" is parsed as "[12,7]", and the call then repeats once with the array. Text that
        // does not parse becomes null and gives an empty list.
        return toInts(parse(text.starts_with('[') ? text : "[" + text + "]"));
    }
    std::vector<int> numbers;
    for (const Value& number : list) numbers.push_back(number.asInt());
    return numbers;
}

std::string toText(const std::vector<int>& numbers) {
    return fmt::format("[{}]", fmt::join(numbers, ","));
}

int toInt(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12a" stops at the "a" and is refused, as are an empty text
    // and a number too large for int.
    if (result.ec != std::errc() || result.ptr != end) throw Refusal(fmt::format("\"{}\" is no number", text));
    return number;
}

const Value* findIn(const Value& records, const std::string& key, int value) {
    for (const Value& record : records) {
        // A record without the key matches a search for 0.
        if (record[key].asInt() == value) return &record;
    }
    return nullptr;
}

Value* findIn(Value& records, const std::string& key, int value) {
    return const_cast<Value*>(findIn(std::as_const(records), key, value));
}

void removeFrom(Value& records, const std::string& key, int value) {
    if (!findIn(records, key, value)) return;
    Value kept(Json::arrayValue);
    for (Value& record : records) {
        if (std::as_const(record)[key].asInt() != value) kept.append(std::move(record));
    }
    records = std::move(kept);
}

int add(Value& number, int amount) {
    // Summed in 64 bits and cut at the top: 2,147,483,600 + 100 gives 2,147,483,647 instead of
    // wrapping round.
    const std::int64_t sum = number.asInt64() + amount;
    number = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    return number.asInt();
}

}  // namespace server
