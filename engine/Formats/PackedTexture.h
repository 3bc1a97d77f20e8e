#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using TextureKey = std::array<std::uint32_t, 4>;

/// The contents of a ".pvr.ccz" file (docs/formats.md): RGBA with premultiplied alpha, top row first.
struct PackedTexture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// The file's bytes; with a key, only a reader that has the same one can unpack them.
std::string packTexture(const PackedTexture& texture, const std::optional<TextureKey>& key = {});

bool isPackedTexture(const std::string& bytes);
/// Nothing, with the reason in `error`, for a cut or malformed file or a wrong key.
std::optional<PackedTexture> unpackTexture(const std::string& bytes, const TextureKey& key, std::string& error);

}  // namespace engine
