#pragma once

#include <string>

/// Where the tests find what the build made. No path ends in "/".
namespace BuildPaths {
std::string sourceDir();
/// The generated sample content, with "package/ResourcesGame" and "server" in it.
std::string contentDir();
/// A program of the build, such as "quillmarsh-server".
std::string program(const std::string& name);
}  // namespace BuildPaths
