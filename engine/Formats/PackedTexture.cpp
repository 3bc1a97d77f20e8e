/*
 * Converts between raw pixels and a file made of a 16-byte header (magic, keyed flag, width,
 * height) and a zlib stream. Packing compresses first and applies the key afterwards; unpacking
 * goes the other way. The header is never keyed, so its sizes can be checked before any work on
 * the stream.
 */
#include "engine/Formats/PackedTexture.h"

#include <zlib.h>

#include <algorithm>
#include <random>

namespace engine {
namespace {

constexpr std::string_view kMagic = "QMTX";
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kKeyedAt = 4;
constexpr std::size_t kWidthAt = 8;
constexpr std::size_t kHeightAt = 12;
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kKeyedBytes = 4096;
constexpr std::uint32_t kLargestSide = 8192;
constexpr std::size_t kBytesPerPixel = 4;
// Deflate cannot expand data by more than about this factor, which bounds what a file of a given
// length can hold.
constexpr std::size_t kBestDeflateRatio = 1032;

// Lowest byte first on every machine: 258 becomes the bytes 2, 1, 0, 0.
void appendWord(std::string& bytes, std::uint32_t word) {
    for (std::size_t i = 0; i < kWordSize; ++i) bytes.push_back(static_cast<char>(word >> (8 * i)));
}

// The caller makes sure that four bytes follow `offset`.
std::uint32_t wordAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < kWordSize; ++i)
        word |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])} << (8 * i);
    return word;
}

/// Its own inverse. A deflate stream is useless without its beginning, so the rest is left alone.
void applyKey(std::string& stream, const TextureKey& key) {
    std::seed_seq seed(key.begin(), key.end());
    std::mt19937 generator(seed);
    const std::size_t count = std::min(stream.size(), kKeyedBytes);
    // The standard fixes the output of both the seeding and the generator, so a key gives the same
    // bytes on every platform.
    for (std::size_t i = 0; i < count; ++i) stream[i] = static_cast<char>(stream[i] ^ static_cast<char>(generator()));
}

}  // namespace

// `pixels` must hold exactly width * height * 4 bytes, since `unpackTexture` accepts no other
// length.
std::string packTexture(const PackedTexture& texture, const std::optional<TextureKey>& key) {
    uLongf size = compressBound(texture.pixels.size());
    std::string stream(size, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, texture.pixels.data(), texture.pixels.size(),
              Z_BEST_SPEED);
    // `size` was the worst case and is now the length really written.
    stream.resize(size);
    if (key) applyKey(stream, *key);

    std::string bytes(kMagic);
    appendWord(bytes, key ? 1 : 0);
    appendWord(bytes, static_cast<std::uint32_t>(texture.width));
    appendWord(bytes, static_cast<std::uint32_t>(texture.height));
    return bytes + stream;
}

bool isPackedTexture(const std::string& bytes) {
    return bytes.starts_with(kMagic);
}

std::optional<PackedTexture> unpackTexture(const std::string& bytes, const TextureKey& key, std::string& error) {
    if (!isPackedTexture(bytes) || bytes.size() < kHeaderSize) {
        error = "no packed texture";
        return {};
    }
    const bool keyed = wordAt(bytes, kKeyedAt) != 0;
    const std::uint32_t width = wordAt(bytes, kWidthAt);
    const std::uint32_t height = wordAt(bytes, kHeightAt);
    const std::size_t expected = std::size_t{width} * height * kBytesPerPixel;
    // Refuses a false size before memory is allocated for it: a file of 100 bytes can hold at most
    // 103200, so 1024 x 1024 pixels, or 4194304 bytes, are impossible.
    if (width > kLargestSide || height > kLargestSide || expected == 0 || expected > bytes.size() * kBestDeflateRatio) {
        error = "impossible size";
        return {};
    }
    std::string stream = bytes.substr(kHeaderSize);
    if (keyed) applyKey(stream, key);

    PackedTexture texture{static_cast<int>(width), static_cast<int>(height), std::vector<std::uint8_t>(expected)};
    uLongf size = expected;
    const int status =
        uncompress(texture.pixels.data(), &size, reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    // A stream that inflates without error but to fewer bytes than the header promises is refused
    // too.
    if (status != Z_OK || size != expected) {
        error = keyed ? "wrong key or damaged data" : "damaged data";
        return {};
    }
    return texture;
}

}  // namespace engine
