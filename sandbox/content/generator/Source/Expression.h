#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Source/Row.h"

namespace content {

using Variables = std::map<std::string, std::string, std::less<>>;

/// The value of an integer expression. Faults are reported at `row`.
int64_t evaluate(std::string_view expression, const Variables& variables, const Row& row);

/// Replaces `$name`, `$(expression)`, `$(expression:digits)`, `$(expression|first|second|...)` and `$$`.
std::string substitute(std::string_view text, const Variables& variables, const Row& row);

bool isNameLetter(char letter);

}  // namespace content
