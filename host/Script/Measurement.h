#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace host {

/// Does the work and appends a line to the file: the label, the steady clock before and after in milliseconds, the
/// number of live objects, and the process's resident memory and its peak in MiB.
void recordMeasurement(const std::filesystem::path& file, const std::string& label, const std::function<void()>& work);

}  // namespace host
