/*
 * Wraps the engine's texture, sprite-frame and armature caches in short calls that build file
 * names from a base path. State lives in those caches, apart from the texture key and the default
 * pixel format, which are settings of the texture cache.
 */
#include "Manager/Resources/Assets.h"

#include "Manager/CacheManager.h"
#include "Manager/Resources/AtlasManager.h"
#include "Util/AplMaker.h"
#include "engine/Render/TextureBatch.h"

#include <charconv>

namespace assets {

// The key is a setting of the configuration file, so that none is built into the program.
void useTextureKey() {
    constexpr std::size_t kDigitsPerWord = 8;
    std::array<std::uint32_t, 4> key{};
    std::string digits = Settings::getString("TEXTURE_KEY");
    // Makes the text exactly 32 digits, so the fixed-width reads below stay in bounds: a short
    // setting is filled with zeros and a long one is cut.
    digits.resize(key.size() * kDigitsPerWord, '0');
    for (std::size_t word = 0; word < key.size(); ++word) {
        const char* first = digits.data() + word * kDigitsPerWord;
        // Hex digits are expected without a "0x" prefix, as parsing stops at the first other
        // character. A word that starts with such a character stays 0.
        std::from_chars(first, first + kDigitsPerWord, key[word], 16);
    }
    TextureCache::setKey(key);
}

void loadSheet(const std::string& name) {
    SpriteFrameCache::addSheet(name + ".plist", name + ".pvr.ccz");
}

void loadJpgSheet(const std::string& name) {
    SpriteFrameCache::addSheet(name + ".plist", name + ".jpg");
}

void loadAplSheet(const std::string& name) {
    AplMaker::addSpriteFramesWithAplFile(name + ".plist", name);
}

void loadArmature(const std::string& file) {
    ArmatureCache::addFile(file);
}

void removeArmature(const std::string& file) {
    ArmatureCache::removeFile(file);
}

void loadCommonSheets() {
    loadSheet("image/ui/common-0");
    loadAplSheet("image/ui/common_apl-0");
}

namespace {
constexpr const char* kHubBuildings = "image/major/major-0";
}

std::vector<std::string> hubBackgroundPictures() {
    // Must name the same texture file that loadSheet derives from kHubBuildings, or the sheet
    // would not use the picture loaded ahead of it.
    std::vector<std::string> pictures{std::string(kHubBuildings) + ".pvr.ccz"};
    for (const char* part : {"1_1.png", "1_2.png", "2_1.png", "2_2.png", "3_1.jpg", "3_2.jpg"}) {
        pictures.push_back(std::string("image/major/major_bg_") + part);
    }
    return pictures;
}

void loadHubBackgrounds() {
    loadTextures(hubBackgroundPictures());
    loadSheet(kHubBuildings);
}

void loadModelSpriteFrames(int modelId) {
    const auto atlases = AtlasManager::getAtlasPathArray(CacheManager::sharedInstance()->getModelInfo(modelId));
    logInfo("preload model {}, count {}", modelId, atlases.size());
    // The default format is shared by later loads, so it is switched just around this one.
    // Afterwards it becomes rgba8888, whatever it was before.
    TextureCache::setDefaultPixelFormat(PixelFormat::rgba4444);
    AtlasManager::load(atlases);
    TextureCache::setDefaultPixelFormat(PixelFormat::rgba8888);
}

void processLoadBuff() {
    // File names do not always follow their folders, so each path is written out.
    for (const char* file : {"effect/buff/dudbuff/dudbuff.ExportJson", "effect/buff/fangyutisheng/defupbuff.ExportJson",
                             "effect/buff/gongjitisheng/attupbuff.ExportJson", "effect/buff/pojia/pojia.ExportJson",
                             "effect/buff/tianshenxiafan/tianshenxiafan.ExportJson",
                             "effect/buff/xuanyun/xuanyun.ExportJson", "effect/buff/zhiliao/zhiliaobuff.ExportJson",
                             "effect/buff/zhuoshao/zhuoshao.ExportJson", "effect/buff/jiansu/jiansu.ExportJson"}) {
        loadArmature(file);
    }
}

void purgeUnused() {
    // Frames go first, so that textures only they were using can be dropped in the next step.
    SpriteFrameCache::removeUnused();
    TextureCache::removeUnused();
}

}  // namespace assets
