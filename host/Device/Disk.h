#pragma once

#include <cstddef>

/// Faults of the disk, made by limiting how far this process can write into any file.
namespace host::disk {

/// A write beyond that many bytes of a file fails.
void fillUpAt(std::size_t bytes);
/// A write beyond that many bytes of a file kills the process, with the file half written.
void dieAt(std::size_t bytes);
void repair();

}  // namespace host::disk
