#pragma once

// What the picture code shares with the font and texture code. Not for the game: it brings in SDL.

#include "engine/Formats/PackedTexture.h"
#include "engine/Render/Image.h"

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface of any format with straight alpha, converted and premultiplied.
std::optional<Image> toImage(SDL_Surface& surface);

void setPackedTextureKey(const TextureKey& key);

}  // namespace engine
