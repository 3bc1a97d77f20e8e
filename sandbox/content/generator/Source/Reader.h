#pragma once

#include <filesystem>

#include "Source/Row.h"

namespace content {

/// The rows of every ".txt" file below the folder, in the order of the files' paths, with loops, conditions and
/// macros written out.
std::vector<Row> readSources(const std::filesystem::path& folder);

}  // namespace content
