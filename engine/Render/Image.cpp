/*
 * Turns PNG, JPEG and packed texture bytes into premultiplied RGBA pixels, and saves, samples and
 * masks such pixels. Image::load reads a file and hands its bytes to Image::decode, which chooses
 * by content between the unpacker and decodeCommon. The latter checks the size in the header
 * before SDL_image may decode, and toImage converts the resulting surface. Failures travel up as
 * an empty optional with an error text, which decode logs. The key for packed textures is shared
 * by all threads and guarded by a mutex.
 */
#include "engine/Render/Image.h"

#include "engine/Base/Log.h"
#include "engine/Formats/PackedTexture.h"
#include "engine/Io/FileUtils.h"
#include "engine/Render/Pixels.h"
#include "engine/Render/Tint.h"

#include <SDL_image.h>

#include <cstring>
#include <mutex>

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

std::mutex g_keyMutex;
TextureKey g_key{};

// Returns a copy, so the lock is not held while a texture is unpacked, and a key set meanwhile
// counts only for later pictures.
TextureKey currentKey() {
    const std::lock_guard lock(g_keyMutex);
    return g_key;
}

/// The JPEG decoder makes up what a cut file lacks, so the end marker is looked for here.
bool isCutJpeg(const std::string& bytes) {
    return bytes.starts_with("\xff\xd8") && bytes.rfind("\xff\xd9") == std::string::npos;
}

/// A picture may be this wide and high at most; PNG and JPEG headers can declare sides of up to 65,535 or more, and
/// the decoders would ask for all of that memory before they found the data missing.
constexpr int kLargestSide = 8192;

// The caller makes sure that the bytes exist. The bytes 0x01 0x2c give 1 * 256 + 44 = 300. The
// cast matters where char is signed: 0xff would otherwise become -1 and set all the higher bits.
int bigEndian(const std::string& bytes, std::size_t at, std::size_t size) {
    int value = 0;
    for (std::size_t i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// The width and height of a PNG, from its first chunk.
std::optional<std::pair<int, int>> pngSize(const std::string& bytes) {
    // A PNG starts with an 8-byte signature and the 4-byte length of the first chunk, so the
    // chunk's type is at 12 and its data at 16. At least 24 bytes are needed to read both sides.
    constexpr std::size_t kChunkTypeAt = 12;
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    constexpr std::size_t kWord = 4;
    if (bytes.size() < kHeightAt + kWord || bytes.compare(kChunkTypeAt, kWord, "IHDR") != 0) return {};
    // Sides beyond 2^31 read as negative, and are refused as such.
    return std::pair{bigEndian(bytes, kWidthAt, kWord), bigEndian(bytes, kHeightAt, kWord)};
}

/// The width and height of a JPEG, from the frame header before its first scan. Bytes between markers are passed
/// over, as the decoder passes over them.
std::optional<std::pair<int, int>> jpegSize(const std::string& bytes) {
    constexpr std::uint8_t kMark = 0xff;
    constexpr std::uint8_t kFirstFrame = 0xc0;
    constexpr std::uint8_t kLastFrame = 0xcf;
    constexpr std::uint8_t kHuffmanTable = 0xc4;
    constexpr std::uint8_t kArithmeticExtension = 0xc8;
    constexpr std::uint8_t kArithmeticTable = 0xcc;
    constexpr std::uint8_t kFirstRestart = 0xd0;
    constexpr std::uint8_t kLastRestart = 0xd7;
    constexpr std::uint8_t kStart = 0xd8;
    constexpr std::uint8_t kEnd = 0xd9;
    constexpr std::uint8_t kScan = 0xda;
    constexpr std::uint8_t kTemporary = 0x01;
    // Both offsets count from the segment's length field: two bytes of length and one of sample
    // precision come before the height.
    constexpr std::size_t kHeightAt = 3;
    constexpr std::size_t kWidthAt = 5;
    constexpr std::size_t kShort = 2;
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    // The search starts behind the two bytes of the start marker, which decodeCommon has already
    // checked.
    std::size_t at = kShort;
    // Each round looks for an 0xff, passes over repeated ones, which are mere filling, and takes
    // the next byte as the marker's code.
    while (at < bytes.size()) {
        while (at < bytes.size() && byte(at) != kMark) ++at;
        while (at < bytes.size() && byte(at) == kMark) ++at;
        if (at >= bytes.size()) break;
        const std::uint8_t marker = byte(at++);
        // These markers stand alone. Reading a length after one would jump to an arbitrary place.
        if (marker == kStart || marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) continue;
        if (marker == kEnd || marker == kScan || at + kShort > bytes.size()) break;
        // The codes 0xc4, 0xc8 and 0xcc lie within the range of the frame headers but carry no
        // size.
        const bool frame = marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTable &&
                           marker != kArithmeticExtension && marker != kArithmeticTable;
        if (frame) {
            if (at + kWidthAt + kShort > bytes.size()) break;
            // The file has the height first, the pair has the width first.
            return std::pair{bigEndian(bytes, at + kWidthAt, kShort), bigEndian(bytes, at + kHeightAt, kShort)};
        }
        // The length includes its own two bytes, so a segment with its length field at 4 and a
        // length of 16 ends at 20, where the next marker is due. Even a length of 0 cannot stall
        // the loop, since the marker's code has been consumed.
        at += bigEndian(bytes, at, kShort);
    }
    return {};
}

constexpr auto opaque = [](const std::uint8_t* rgb) { return Color4{rgb[0], rgb[1], rgb[2], kOpaque}; };

// Wholly transparent pixels become zero in every channel, whatever colour the file gave them, so
// that additive blending and filtering pick up nothing from them.
constexpr auto premultiplied = [](const std::uint8_t* rgba) {
    const std::uint8_t alpha = rgba[3];
    if (alpha == 0) return Color4{0, 0, 0, 0};
    if (alpha == kOpaque) return opaque(rgba);
    return Color4{modulate(rgba[0], alpha), modulate(rgba[1], alpha), modulate(rgba[2], alpha), alpha};
};

// `convert` makes one Color4 from `kSourceBytes` bytes. The target pointer runs on from row to
// row, because an Image has no padding between rows.
template <int kSourceBytes>
Image convertPixels(const SDL_Surface& surface, auto convert) {
    const int width = surface.w;
    Image image(width, surface.h);
    std::uint8_t* target = image.getData();
    for (std::ptrdiff_t y = 0; y < surface.h; ++y) {
        // The pitch may be larger than the row's pixels, so each row's start is computed from it.
        const std::uint8_t* source = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < width; ++x, source += kSourceBytes, target += kBytesPerPixel) {
            const Color4 pixel = convert(source);
            std::memcpy(target, &pixel, kBytesPerPixel);
        }
    }
    return image;
}

std::optional<Image> decodeCommon(const std::string& bytes, std::string& error) {
    // The decoders' own first-use set-up is not safe on two threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const bool known = bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
    if (!known || isCutJpeg(bytes)) {
        error = "no whole PNG, JPEG or packed texture";
        return {};
    }
    const bool png = bytes.starts_with("\x89PNG");
    const auto size = png ? pngSize(bytes) : jpegSize(bytes);
    // At the limit, 8192 * 8192 pixels of 4 bytes take 256 MiB.
    if (!size || size->first <= 0 || size->second <= 0 || size->first > kLargestSide || size->second > kLargestSide) {
        error = fmt::format("no size of 1 to {} pixels a side in the header", kLargestSide);
        return {};
    }
    // Left to guess, SDL would offer a damaged file to every decoder that it has.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The stream reads `bytes` in place, while the surface has its own pixels and outlives the
    // stream.
    const Surface surface(IMG_isPNG(source) ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
    SDL_RWclose(source);
    std::optional<Image> image = surface ? toImage(*surface) : std::nullopt;
    if (!image) error = SDL_GetError();
    return image;
}

}  // namespace

void setPackedTextureKey(const TextureKey& key) {
    const std::lock_guard lock(g_keyMutex);
    g_key = key;
}

std::optional<Image> toImage(SDL_Surface& surface) {
    // An empty surface counts as a failure, so a decoded picture has at least one pixel.
    if (surface.w == 0 || surface.h == 0) return {};
    // The decoders give these two for nearly every file, and SDL's general conversion is as slow as decoding.
    const Uint32 format = surface.format->format;
    if (format == SDL_PIXELFORMAT_RGBA32) return convertPixels<kBytesPerPixel>(surface, premultiplied);
    // A colour key marks one colour as transparent, which `opaque` would lose, so such a surface
    // takes the general conversion below.
    if (format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&surface)) return convertPixels<3>(surface, opaque);

    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    // The call recurses only once, because the converted surface is RGBA32 and takes the first
    // branch.
    return rgba ? toImage(*rgba) : std::nullopt;
}

Image::Image(int width, int height) : Image(width, height, {}) {}

// Keeps the rule that the buffer holds exactly width * height * 4 bytes: negative sides become 0,
// missing bytes are filled with zeros and surplus ones are cut off. The other methods index the
// buffer relying on this.
Image::Image(int width, int height, std::vector<std::uint8_t> pixels)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(std::move(pixels)) {
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height * kBytesPerPixel);
}

std::optional<Image> Image::load(const std::string& file) {
    if (const auto bytes = FileUtils::read(file)) return decode(*bytes, file);
    logError("cannot read the picture {}", file);
    return {};
}

std::optional<Image> Image::decode(const std::string& bytes, const std::string& name) {
    std::string error;
    if (!isPackedTexture(bytes)) {
        if (auto image = decodeCommon(bytes, error)) return image;
    } else if (auto packed = unpackTexture(bytes, currentKey(), error)) {
        return Image(packed->width, packed->height, std::move(packed->pixels));
    }
    logError("bad picture {}: {}", name, error);
    return {};
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the pixels instead of copying them, and saving only reads them, which is
    // why the const_cast is acceptable here.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_pixels.data()), m_width,
                                                             m_height, 0, m_width * kBytesPerPixel,
                                                             SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    logError("cannot write the picture {}: {}", path, SDL_GetError());
    return false;
}

Color4 Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    // In an image 10 pixels wide, the pixel (3, 2) is number 23 and starts at byte 92.
    const std::uint8_t* pixel = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * kBytesPerPixel];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// `left` and `top` place the mask on this image and are negative where the mask is larger. On a
// width of 100, a mask 60 wide gives left = 20 and covers columns 20 to 79; one 140 wide gives
// left = -20, so column 0 is matched with the mask's column 20.
void Image::applyAlphaMask(const Image& mask) {
    const int left = (m_width - mask.m_width) / 2;
    const int top = (m_height - mask.m_height) / 2;
    const int firstX = std::max(left, 0);
    const int endX = std::min(left + mask.m_width, m_width);
    const int endY = std::min(top + mask.m_height, m_height);
    for (int y = std::max(top, 0); y < endY; ++y) {
        std::uint8_t* pixel = m_pixels.data() + (std::ptrdiff_t{y} * m_width + firstX) * kBytesPerPixel;
        const std::uint8_t* masking =
            mask.m_pixels.data() + (std::ptrdiff_t{y - top} * mask.m_width + firstX - left) * kBytesPerPixel;
        for (int x = firstX; x < endX; ++x, pixel += kBytesPerPixel, masking += kBytesPerPixel) {
            const int alpha = masking[3];
            if (alpha == kOpaque) continue;
            // Alpha is scaled along with the colours, which keeps the pixel premultiplied.
            for (int channel = 0; channel < kBytesPerPixel; ++channel) pixel[channel] = modulate(pixel[channel], alpha);
        }
    }
}

}  // namespace engine
