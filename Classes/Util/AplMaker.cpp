#include "Util/AplMaker.h"

#include <future>

namespace {

/// The colours multiplied by the mask's alpha. The files are read past the texture cache, so neither stays behind.
std::optional<Image> combinedImage(const std::string& baseName) {
    const std::string colorFile = baseName + ".jpg";
    const std::string maskFile = baseName + "_apl.png";
    if (!FileUtils::exists(colorFile) || !FileUtils::exists(maskFile)) return std::nullopt;

    auto colors = std::async(Image::load, colorFile);
    const std::optional<Image> mask = Image::load(maskFile);
    std::optional<Image> image = colors.get();
    if (!image || !mask) return std::nullopt;
    image->applyAlphaMask(*mask);
    return image;
}

}  // namespace

Texture* AplMaker::createAplTextureWith(const std::string& baseName) {
    if (Texture* cached = TextureCache::takeMade(baseName)) return cached;
    std::optional<Image> image = combinedImage(baseName);
    return image ? TextureCache::add(baseName, std::move(*image)) : nullptr;
}

TextureBatch::Made AplMaker::decodeAhead(const std::string& baseName) {
    return {baseName, [baseName] { return combinedImage(baseName); }};
}

void AplMaker::addSpriteFramesWithAplFile(const std::string& sheet, const std::string& baseName) {
    if (baseName.empty()) {
        logError("texture name should not be null");
    } else if (Texture* texture = createAplTextureWith(baseName)) {
        SpriteFrameCache::addSheet(sheet, texture);
    }
}

Sprite* AplMaker::createAplWith(const std::string& baseName) {
    std::optional<Image> image = combinedImage(baseName);
    if (!image) return Sprite::create();
    return Sprite::createWithTexture(make<Texture>(std::move(*image), baseName));
}
