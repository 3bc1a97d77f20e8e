#pragma once

#include "engine/Base/Standard.h"

#include <json/value.h>

namespace server {

/// All state, master rows and replies are plain JSON, under the names that they have on the wire.
using Value = Json::Value;

/// `object({{"id", 1}, {"name", "Ada"}})`.
Value object(std::initializer_list<std::pair<const char*, Value>> members);
/// A JSON array of the values.
Value arrayOf(const std::vector<Value>& values);

/// Null when the text is no JSON.
Value parse(const std::string& text);
/// On one line.
std::string toText(const Value& value);

/// The numbers of an array, or of a text such as "[12,7]" or "12,7".
std::vector<int> toInts(const Value& list);
/// The text "[12,7]", which is how records carry lists.
std::string toText(const std::vector<int>& numbers);
/// Refuses a text that is no whole number.
int toInt(const std::string& text);

/// The first record of the array whose `key` is `value`, or null.
Value* findIn(Value& records, const std::string& key, int value);
const Value* findIn(const Value& records, const std::string& key, int value);
/// Removes every record of the array whose `key` is `value`. Pointers into the array do not survive that.
void removeFrom(Value& records, const std::string& key, int value);

/// Adds to a number, which counts as 0 if absent, and gives the sum.
int add(Value& number, int amount);

}  // namespace server
