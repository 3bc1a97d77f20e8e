#pragma once

#include <string>
#include <vector>

namespace engine {

/// The path of `name`, which the resource `file` gives relative to its own folder.
std::string besideFile(const std::string& file, const std::string& name);

/// The blank-separated integers at the start of a text.
std::vector<int> readIntegers(const std::string& text);

}  // namespace engine
