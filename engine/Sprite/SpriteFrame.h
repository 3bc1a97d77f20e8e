#pragma once

#include "engine/Render/Texture.h"

namespace engine {

/// One picture within a texture, possibly with its transparent margin trimmed away.
class SpriteFrame : public Object {
public:
    /// `rect` is in texture pixels, y down. `margin` is what was trimmed at the left and the top of a picture of
    /// `size`.
    SpriteFrame(std::string name, Texture* texture, Rect rect, Vec2 margin, Size size);
    /// An untrimmed part of a texture, or all of it.
    static SpriteFrame* create(Texture* texture, Rect rect);
    static SpriteFrame* create(Texture* texture);

    /// A picture by name: the frame of a loaded sheet, else the file. Null, reported as missing, when there is neither.
    static SpriteFrame* resolve(const std::string& picture);
    /// Whether there is such a frame, cached texture or file; loads and reports nothing.
    static bool exists(const std::string& picture);

    const std::string& getName() const { return m_name; }
    Texture* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    /// The untrimmed size.
    Size getSize() const { return m_size; }
    /// Where the stored pixels lie within the untrimmed picture, y up.
    Rect getArea() const;

private:
    std::string m_name;
    Ref<Texture> m_texture;
    Rect m_rect;
    Vec2 m_margin;
    Size m_size;
};

/// The frames of the loaded sheets, by name.
class SpriteFrameCache {
public:
    /// Registers a sheet's frames on the texture that the sheet names, on another file, or on a given texture.
    /// Names already registered stay; adding a sheet again is cheap and restores its missing frames. False, reported,
    /// on failure.
    static bool addSheet(const std::string& plist);
    static bool addSheet(const std::string& plist, const std::string& textureFile);
    static bool addSheet(const std::string& plist, Texture* texture);
    static void removeSheet(const std::string& plist);
    /// A sheet's frames without registering them; none, reported, on failure.
    static std::vector<Ref<SpriteFrame>> readSheet(const std::string& plist);

    /// The frame, or null: `get` reports it as missing, `find` is quiet.
    static SpriteFrame* get(const std::string& name);
    static SpriteFrame* find(const std::string& name);
    static void add(SpriteFrame* frame);

    /// Drops the frames that only the cache holds.
    static void removeUnused();
};

}  // namespace engine
