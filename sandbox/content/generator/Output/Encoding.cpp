#include "Output/Encoding.h"

#include <SDL_image.h>
#include <json/writer.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>

namespace content {
namespace {

void appendPlistValue(pugi::xml_node parent, const Json::Value& value) {
    if (value.isObject()) {
        pugi::xml_node dictionary = parent.append_child("dict");
        for (const std::string& key : value.getMemberNames()) {
            dictionary.append_child("key").text() = key.c_str();
            appendPlistValue(dictionary, value[key]);
        }
    } else if (value.isBool()) {
        parent.append_child(value.asBool() ? "true" : "false");
    } else {
        const char* tag = value.isString() ? "string" : value.type() == Json::realValue ? "real" : "integer";
        parent.append_child(tag).text() = value.asString().c_str();
    }
}

}  // namespace

std::string toPng(const Image& image) {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(image.surface(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode a PNG picture");
    }
    return bytes;
}

std::string toJpeg(const Image& image) {
    constexpr int kQuality = 90;
    constexpr size_t kRoomForHeaders = 4096;
    static std::once_flag initialised;
    std::call_once(initialised, IMG_Init, IMG_INIT_JPG);

    std::vector<uint8_t> colours;
    colours.reserve(image.pixels().size() * 3);
    for (const uint32_t pixel : image.pixels()) {
        for (const int shift : {16, 8, 0}) colours.push_back(uint8_t(pixel >> shift));
    }
    std::string bytes(colours.size() + kRoomForHeaders, '\0');
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(colours.data(), image.width(), image.height(), 24,
                                                              image.width() * 3, SDL_PIXELFORMAT_RGB24);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    const bool saved = IMG_SaveJPG_RW(surface, stream, 0, kQuality) == 0;
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(std::string("cannot encode a JPEG picture: ") + SDL_GetError());
    return bytes;
}

Files toTwoFiles(const std::string& base, const Image& image) {
    const Image colours(image.width(), image.height());
    const Image mask(image.width(), image.height());
    std::ranges::transform(image.pixels(), mask.pixels().begin(), [](uint32_t pixel) { return pixel & 0xff000000; });
    std::ranges::transform(image.pixels(), colours.pixels().begin(), [](uint32_t pixel) {
        const uint32_t alpha = std::max(1u, pixel >> 24);
        const auto straight = [&](int shift) { return std::min(255u, (pixel >> shift & 0xff) * 255 / alpha) << shift; };
        return 0xff000000 | straight(16) | straight(8) | straight(0);
    });
    return {{base + ".jpg", toJpeg(colours)}, {base + "_apl.png", toPng(mask)}};
}

std::string toPackedTexture(const Image& image, const std::optional<engine::TextureKey>& key) {
    engine::PackedTexture texture{image.width(), image.height(), std::vector<uint8_t>(image.pixels().size() * 4)};
    uint8_t* target = texture.pixels.data();
    for (const uint32_t pixel : image.pixels()) {
        *target++ = uint8_t(pixel >> 16);
        *target++ = uint8_t(pixel >> 8);
        *target++ = uint8_t(pixel);
        *target++ = uint8_t(pixel >> 24);
    }
    return engine::packTexture(texture, key);
}

std::string toPlist(const Json::Value& object) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    appendPlistValue(root, object);
    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

std::string toJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["precision"] = 5;
    return Json::writeString(builder, value);
}

Atlas packAtlas(const std::vector<Image>& pictures) {
    constexpr int kGap = 2;
    constexpr int kLongestSide = 8192;
    double area = 0;
    int width = 1;
    for (const Image& picture : pictures) {
        area += (picture.width() + kGap) * (picture.height() + kGap);
        width = std::max(width, picture.width() + 2 * kGap);
    }
    width = std::max(width, int(std::sqrt(area) * 1.1));

    // Shelves, the tallest pictures first.
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return pictures[index].height(); });
    std::vector<Point> corners(pictures.size());
    Point next{kGap, kGap};
    double bottom = 1;
    for (const size_t index : order) {
        if (next.x + pictures[index].width() + kGap > width) next = {kGap, bottom};
        corners[index] = next;
        next.x += pictures[index].width() + kGap;
        bottom = std::max(bottom, next.y + pictures[index].height() + kGap);
    }
    if (std::max<double>(width, bottom) > kLongestSide)
        throw std::runtime_error("the pictures do not fit on one texture");

    const Image texture(width, bottom);
    Canvas canvas(texture);
    for (const size_t index : order)
        canvas.draw(pictures[index], pictures[index].box().moved(corners[index].x, corners[index].y));
    return {texture, corners};
}

std::pair<Image, File> packSheet(const std::string& base, const std::string& textureSuffix,
                                 const std::vector<Frame>& frames) {
    std::vector<Image> pictures;
    std::vector<std::string> margins;
    for (const Frame& frame : frames) {
        const Box kept = frame.trimmed ? frame.picture.inkBox() : frame.picture.box();
        pictures.push_back(frame.trimmed ? frame.picture.cropped(kept) : frame.picture);
        margins.push_back(
            frame.trimmed ? fmt::format(" {} {} {} {}", kept.x, kept.y, frame.picture.width(), frame.picture.height())
                          : "");
    }
    const Atlas atlas = packAtlas(pictures);
    Json::Value list;
    list["texture"] = fileName(base) + textureSuffix;
    list["frames"] = Json::objectValue;
    for (size_t index = 0; index < frames.size(); ++index) {
        const Point corner = atlas.corners[index];
        for (const std::string& name : frames[index].names) {
            list["frames"][name] = fmt::format("{} {} {} {}{}", corner.x, corner.y, pictures[index].width(),
                                               pictures[index].height(), margins[index]);
        }
    }
    return {atlas.texture, {base + ".plist", toPlist(list)}};
}

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream stream(path, std::ios::binary);
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::string throughTemporaryFile(const std::function<void(const std::string& path)>& write) {
    std::string path = std::filesystem::temp_directory_path() / "quillmarsh-content-XXXXXX";
    const int descriptor = mkstemp(path.data());
    if (descriptor < 0) throw std::runtime_error("cannot make " + path);
    close(descriptor);
    const std::unique_ptr<const char, int (*)(const char*)> remover(path.c_str(), std::remove);
    write(path);
    return readFile(path);
}

std::string fileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string stem(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

}  // namespace content
