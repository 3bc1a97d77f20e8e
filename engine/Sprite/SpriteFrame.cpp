/*
 * Turns sheets, textures and files into frames and keeps the named ones in a shared cache. Each
 * sheet's list of names is kept beside the frames, to tell whether it must be read again and what
 * to remove with it. A picture name is looked up among the frames first and then as a texture or
 * file.
 */
#include "engine/Sprite/SpriteFrame.h"

#include "engine/Base/Log.h"
#include "engine/Formats/Reading.h"
#include "engine/Io/FileUtils.h"
#include "engine/Io/Plist.h"

#include <unordered_map>

namespace engine {
namespace {

using Frames = std::vector<Ref<SpriteFrame>>;

struct Cache {
    std::unordered_map<std::string, Ref<SpriteFrame>> frames;
    // The names each sheet listed when last read; the frames themselves may have been removed
    // since.
    std::unordered_map<std::string, std::vector<std::string>> namesBySheet;
};

/// Never destroyed, so that it can be used while the process exits.
Cache& cache() {
    static auto* const state = new Cache;
    return *state;
}

/// Null for a malformed line or one that reaches beyond the texture.
Ref<SpriteFrame> parseFrame(const std::string& name, const std::string& line, Texture& texture) {
    constexpr std::size_t kPlainCount = 4;
    constexpr std::size_t kTrimmedCount = 8;
    const std::vector<int> numbers = readIntegers(line);
    if (numbers.size() != kPlainCount && numbers.size() != kTrimmedCount) return nullptr;
    // The count check above also ensures that there is a smallest element to read.
    if (*std::min_element(numbers.begin(), numbers.end()) < 0) return nullptr;
    const Rect rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    // Touching the edge is allowed: in a texture 256 wide, a frame at 200 may be 56 wide but not
    // 57.
    if (rect.maxX() > texture.getSize().width || rect.maxY() > texture.getSize().height) return nullptr;
    if (numbers.size() == kPlainCount) return make<SpriteFrame>(name, &texture, rect, Vec2(), rect.size);
    // The longer form adds the margin at the left and top and the size before trimming; the plain
    // form has no margin and its own size.
    return make<SpriteFrame>(name, &texture, rect, Vec2(numbers[4], numbers[5]), Size(numbers[6], numbers[7]));
}

/// Reads a sheet onto `texture`, or without one onto the texture that it names.
std::optional<Frames> parseSheet(const std::string& plist, Texture* texture) {
    const std::optional<Plist> sheet = Plist::load(plist);
    if (!sheet || !sheet->has("frames")) {
        reportMissing("frame", plist);
        return {};
    }
    // A texture from the caller takes precedence over the one named in the sheet.
    if (!texture) texture = TextureCache::load(besideFile(plist, (*sheet)["texture"].asString()));
    // Nothing is reported here, as the failed load has done so.
    if (!texture) return {};

    Frames frames;
    for (const auto& [name, line] : (*sheet)["frames"].members()) {
        if (const Ref<SpriteFrame> frame = parseFrame(name, line.asString(), *texture)) {
            frames.push_back(frame);
        } else {
            // A bad line costs only its own frame; the rest of the sheet is still used.
            logError("bad frame {} in {}", name, plist);
        }
    }
    return frames;
}

bool isWhollyRegistered(const std::string& plist) {
    const auto sheet = cache().namesBySheet.find(plist);
    // False once any listed frame has left the cache, for instance through `removeUnused`, so that
    // adding the sheet again restores it. A sheet read with no frames counts as registered.
    return sheet != cache().namesBySheet.end() &&
           std::all_of(sheet->second.begin(), sheet->second.end(), SpriteFrameCache::find);
}

bool registerSheet(const std::string& plist, Texture* texture) {
    const std::optional<Frames> frames = parseSheet(plist, texture);
    if (!frames) return false;
    std::vector<std::string>& names = cache().namesBySheet[plist];
    names.clear();
    for (SpriteFrame* frame : *frames) {
        names.push_back(frame->getName());
        // Leaves a frame that is already cached under the name, so reading a sheet again fills the
        // gaps without replacing frames in use.
        cache().frames.try_emplace(frame->getName(), frame);
    }
    return true;
}

}  // namespace

SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect rect, Vec2 margin, Size size)
    : m_name(std::move(name)), m_texture(texture), m_rect(rect), m_margin(margin), m_size(size) {}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect) {
    return texture ? make<SpriteFrame>(texture->getName(), texture, rect, Vec2(), rect.size) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, {Vec2(), texture->getSize()}) : nullptr;
}

SpriteFrame* SpriteFrame::resolve(const std::string& picture) {
    // A cached frame wins over a texture or file of the same name.
    if (SpriteFrame* frame = SpriteFrameCache::find(picture)) return frame;
    // Still null, after the load's own report, when the file exists but cannot be decoded.
    if (exists(picture)) return create(TextureCache::load(picture));
    // A slash marks a path: "image/ui/tips_bg.png" is reported as a picture, "btn_close.png" as a
    // frame.
    reportMissing(picture.find('/') == std::string::npos ? "frame" : "picture", picture);
    return nullptr;
}

bool SpriteFrame::exists(const std::string& picture) {
    // Loads nothing. The texture cache is asked as well because textures added under a key need
    // have no file.
    return SpriteFrameCache::find(picture) || TextureCache::find(picture) || FileUtils::exists(picture);
}

Rect SpriteFrame::getArea() const {
    // The margin counts down from the top, the node's y up from the bottom: with a height of 100,
    // a margin of 10 and a rect 60 high, the area starts at 30.
    return {Vec2(m_margin.x, m_size.height - m_margin.y - m_rect.size.height), m_rect.size};
}

bool SpriteFrameCache::addSheet(const std::string& plist) {
    return isWhollyRegistered(plist) || registerSheet(plist, nullptr);
}

bool SpriteFrameCache::addSheet(const std::string& plist, const std::string& textureFile) {
    // Tested here too, so that the texture file is not loaded for a sheet that is already
    // complete.
    return isWhollyRegistered(plist) || addSheet(plist, TextureCache::load(textureFile));
}

bool SpriteFrameCache::addSheet(const std::string& plist, Texture* texture) {
    // A null texture fails even if the sheet is registered.
    return texture && (isWhollyRegistered(plist) || registerSheet(plist, texture));
}

void SpriteFrameCache::removeSheet(const std::string& plist) {
    // The record goes with the frames, so the next `addSheet` reads the file again.
    const auto sheet = cache().namesBySheet.extract(plist);
    if (!sheet) return;
    for (const std::string& name : sheet.mapped()) cache().frames.erase(name);
}

// Reads the file on each call and leaves the frame cache untouched; the frames live by the
// references returned. Empty on failure.
std::vector<Ref<SpriteFrame>> SpriteFrameCache::readSheet(const std::string& plist) {
    return parseSheet(plist, nullptr).value_or(Frames());
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) {
    SpriteFrame* frame = find(name);
    if (!frame) reportMissing("frame", name);
    return frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) {
    const auto found = cache().frames.find(name);
    return found == cache().frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::add(SpriteFrame* frame) {
    // Replaces a frame of the same name, unlike registering a sheet.
    if (frame) cache().frames[frame->getName()] = frame;
}

void SpriteFrameCache::removeUnused() {
    // A count of 1 means that only this map refers to the frame; the sheet's list of names stays.
    std::erase_if(cache().frames, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
