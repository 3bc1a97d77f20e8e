/*
 * Joins a colour picture and a separate alpha mask into one image and makes textures, sheet frames
 * or sprites of it. `combinedImage` does the decoding for all of them; `createAplTextureWith`
 * shares its result through the texture cache, while `createAplWith` bypasses that.
 */
#include "Util/AplMaker.h"

namespace {

std::string colorFileOf(const std::string& baseName) {
    return baseName + ".jpg";
}

std::string maskFileOf(const std::string& baseName) {
    return baseName + "_apl.png";
}

/// The colours multiplied by the mask's alpha, decoded on the calling thread.
std::optional<Image> combinedImage(const std::string& baseName) {
    const std::string colorFile = colorFileOf(baseName);
    const std::string maskFile = maskFileOf(baseName);
    if (!FileUtils::exists(colorFile) || !FileUtils::exists(maskFile)) return std::nullopt;

    std::optional<Image> image = Image::load(colorFile);
    const std::optional<Image> mask = Image::load(maskFile);
    if (!image || !mask) return std::nullopt;
    image->applyAlphaMask(*mask);
    return image;
}

}  // namespace

Texture* AplMaker::createAplTextureWith(const std::string& baseName) {
    if (Texture* cached = TextureCache::takeMade(baseName)) return cached;
    std::optional<Image> image = combinedImage(baseName);
    if (!image) return nullptr;
    Texture* texture = TextureCache::add(baseName, std::move(*image));
    // Only the combined texture stays cached, whoever had cached its sources.
    TextureCache::remove(colorFileOf(baseName));
    TextureCache::remove(maskFileOf(baseName));
    return texture;
}

TextureBatch::Made AplMaker::decodeAhead(const std::string& baseName) {
    // The name is copied into the lambda because the job may run after the caller's string is
    // gone. It is also the key under which `createAplTextureWith` asks for the finished picture.
    return {baseName, [baseName] { return combinedImage(baseName); }};
}

void AplMaker::addSpriteFramesWithAplFile(const std::string& sheet, const std::string& baseName) {
    // An empty name is logged, while a texture that cannot be built is passed over silently.
    if (baseName.empty()) {
        logError("texture name should not be null");
    } else if (Texture* texture = createAplTextureWith(baseName)) {
        SpriteFrameCache::addSheet(sheet, texture);
    }
}

Sprite* AplMaker::createAplWith(const std::string& baseName) {
    // Decoded anew on each call, so two sprites of the same name have two textures.
    std::optional<Image> image = combinedImage(baseName);
    if (!image) return Sprite::create();
    // The sources stay cached, as they would after drawing them.
    TextureCache::load(colorFileOf(baseName));
    TextureCache::load(maskFileOf(baseName));
    return Sprite::createWithTexture(make<Texture>(std::move(*image), baseName));
}
