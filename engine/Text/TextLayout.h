#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// The characters of UTF-8 text; each malformed byte gives the replacement character.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& characters);

using MeasureText = std::function<float(const std::string&)>;

/// Cuts text into valid UTF-8 lines at its line feeds and, unless `width` is 0, wherever a line would be wider:
/// at blanks, around CJK characters, and inside a word that fits on no line. Empty text has no lines.
std::vector<std::string> breakLines(const std::string& text, float width, const MeasureText& measure);

}  // namespace engine
