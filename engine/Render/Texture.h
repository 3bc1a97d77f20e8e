#pragma once

#include "engine/Base/Geometry.h"
#include "engine/Base/Object.h"
#include "engine/Render/Image.h"

#include <array>
#include <functional>

namespace engine {

/// How a texture is stored on the graphics card.
enum class PixelFormat { rgba8888, rgba4444, rgb565 };

/// A picture that can be drawn. It goes to the graphics card when first drawn, and again after a lost context.
class Texture : public Object {
public:
    /// With a `file`, the pixels are dropped once uploaded and read again when needed; without one they are kept.
    Texture(Image image, std::string name, std::string file = {}, PixelFormat format = PixelFormat::rgba8888);
    ~Texture() override;

    const std::string& getName() const { return m_name; }
    Size getSize() const { return m_size; }

    /// For the renderer: binds the texture in the current context and returns its GL name.
    unsigned bind();

private:
    void upload();

    Image m_image;
    std::string m_name;
    std::string m_file;
    Size m_size;
    PixelFormat m_format;
    unsigned m_handle = 0;
    int m_context = 0;
};

/// The loaded textures, by file name or by a key of the caller's.
class TextureCache {
public:
    /// The key of keyed packed textures; set it before one is loaded.
    static void setKey(const std::array<std::uint32_t, 4>& key);
    /// The format of the textures that are loaded from now on.
    static void setDefaultPixelFormat(PixelFormat format);

    /// The cached texture, or the file loaded; null, reported as missing, when it is absent or bad.
    static Texture* load(const std::string& file);
    /// Loads on another thread and calls back on the main one (at once if it is cached), with null on failure.
    /// A target that has died in the meantime is not called.
    static void loadAsync(const std::string& file, Object* target, std::function<void(Texture*)> callback);
    /// The cached texture or null; loads and reports nothing.
    static Texture* find(const std::string& key);
    /// Caches pixels made by the caller, replacing what the key held.
    static Texture* add(const std::string& key, Image image);
    /// What a batch has made under that key (see `TextureBatch`), cached as with `add`, once it is done; null when it
    /// could not be made or no batch makes it.
    static Texture* takeMade(const std::string& key);

    /// Whoever still uses a removed texture keeps it.
    static void remove(const std::string& key);
    /// Drops the textures that only the cache holds.
    static void removeUnused();
};

}  // namespace engine
