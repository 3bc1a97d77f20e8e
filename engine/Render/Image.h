#pragma once

#include "engine/Base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// RGBA pixels with premultiplied alpha, top row first.
class Image {
public:
    Image() = default;
    /// All transparent.
    Image(int width, int height);
    Image(int width, int height, std::vector<std::uint8_t> pixels);

    /// Reads a PNG, a JPEG or a packed texture through the search paths; a failure is logged with the file's name.
    static std::optional<Image> load(const std::string& file);
    /// The same from a file's bytes, told apart by content. Safe on any thread.
    static std::optional<Image> decode(const std::string& bytes, const std::string& name);
    bool savePng(const std::string& path) const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isEmpty() const { return m_pixels.empty(); }
    const std::vector<std::uint8_t>& getPixels() const { return m_pixels; }
    std::uint8_t* getData() { return m_pixels.data(); }
    /// Transparent outside the image.
    Color4 getPixel(int x, int y) const;

    /// Multiplies every channel by the alpha of `mask`, centred on this image; pixels beyond the mask stay as they are.
    void applyAlphaMask(const Image& mask);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace engine
