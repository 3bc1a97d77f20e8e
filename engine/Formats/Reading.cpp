/*
 * Resolves resource paths purely as text, without touching the disk, and parses integer lists.
 */
#include "engine/Formats/Reading.h"

#include <filesystem>
#include <iterator>
#include <sstream>

namespace engine {

std::string besideFile(const std::string& file, const std::string& name) {
    // "ui/a.json" with "../img/b.png" gives "img/b.png".
    return (std::filesystem::path(file).parent_path() / name).lexically_normal().string();
}

std::vector<int> readIntegers(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<int>(stream), std::istream_iterator<int>()};
}

}  // namespace engine
