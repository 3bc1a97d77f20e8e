#pragma once

#include "Output/Plan.h"

namespace content {

/// Brings the folder up to date: runs the jobs that changed, side by side, and removes the files of those that are
/// gone. Every fault is printed; false if there was one.
bool build(const std::vector<Job>& jobs, const std::filesystem::path& folder);

/// Writes a contact sheet of the pictures whose source place or name contains `filter`.
void writePreview(const std::vector<Preview>& previews, const std::string& filter, const std::filesystem::path& file);

}  // namespace content
