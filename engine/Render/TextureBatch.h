#pragma once

#include <string>
#include <vector>

namespace engine {

/// Decodes the pictures of the files that are not cached side by side, from when it is made, so that the main thread
/// can do other work meanwhile. Each enters the texture cache when `TextureCache::load` first asks for it, or else
/// when the batch is finished or destroyed. For large pictures. Main thread only.
class TextureBatch {
public:
    explicit TextureBatch(const std::vector<std::string>& files);
    ~TextureBatch();
    TextureBatch(const TextureBatch&) = delete;
    TextureBatch& operator=(const TextureBatch&) = delete;

    /// Waits for the pictures, and caches them.
    void finish();

private:
    std::vector<std::string> m_files;
};

/// A batch, finished at once.
void loadTextures(const std::vector<std::string>& files);

}  // namespace engine
