#pragma once

#include <json/value.h>

#include "Output/Plan.h"
#include "engine/Formats/PackedTexture.h"

namespace content {

std::string toPng(const Image& image);
/// The image as it looks over black.
std::string toJpeg(const Image& image);
/// "BASE.jpg" with the colours and "BASE_apl.png" with the transparency.
Files toTwoFiles(const std::string& base, const Image& image);
std::string toPackedTexture(const Image& image, const std::optional<engine::TextureKey>& key = {});

/// A property list of an object whose members are texts, numbers, booleans and further objects.
std::string toPlist(const Json::Value& object);
std::string toJson(const Json::Value& value);

/// Pictures side by side on one texture.
struct Atlas {
    Image texture;
    /// The top left corner of each picture, in their order.
    std::vector<Point> corners;
};
Atlas packAtlas(const std::vector<Image>& pictures);

/// One picture of a sheet, under one or more names.
struct Frame {
    std::vector<std::string> names;
    Image picture;
    /// Whether its transparent margin may be cut off.
    bool trimmed = false;
};
/// The texture of a sheet, and its frame list as a file.
std::pair<Image, File> packSheet(const std::string& base, const std::string& textureSuffix,
                                 const std::vector<Frame>& frames);

std::string readFile(const std::filesystem::path& path);
/// Makes the missing folders too.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// The bytes of the file that `write` makes at the path it is given, for libraries that only write to files.
std::string throughTemporaryFile(const std::function<void(const std::string& path)>& write);

std::string fileName(const std::string& path);
/// The path without its last extension.
std::string stem(const std::string& path);

}  // namespace content
