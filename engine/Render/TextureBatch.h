#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Decodes the pictures of the files that are not cached side by side, from when it is made, so that the main thread
/// can do other work meanwhile. They enter the texture cache, as with `TextureCache::load`, once it is finished or
/// destroyed. For large pictures. Main thread only.
class TextureBatch {
public:
    explicit TextureBatch(const std::vector<std::string>& files);
    ~TextureBatch();
    TextureBatch(const TextureBatch&) = delete;
    TextureBatch& operator=(const TextureBatch&) = delete;

    /// Waits for the pictures, and caches them.
    void finish();

private:
    struct Decoding;
    std::vector<std::unique_ptr<Decoding>> m_decodings;
};

/// A batch, finished at once.
void loadTextures(const std::vector<std::string>& files);

}  // namespace engine
