#pragma once

#include "engine/Render/Image.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Decodes the pictures of the files that are not cached side by side, from when it is made, so that the main thread
/// can do other work meanwhile. Each enters the texture cache when `TextureCache::load` first asks for it, or else
/// when the batch is finished or destroyed. For large pictures. Main thread only.
class TextureBatch {
public:
    /// A picture that is made otherwise than from one file, as `TextureCache::add` would cache it, and taken with
    /// `TextureCache::takeMade`. One that cannot be made is left out without a report.
    struct Made {
        std::string key;
        std::function<std::optional<Image>()> make;
    };

    explicit TextureBatch(const std::vector<std::string>& files, const std::vector<Made>& made = {});
    ~TextureBatch();
    TextureBatch(const TextureBatch&) = delete;
    TextureBatch& operator=(const TextureBatch&) = delete;

    /// Waits for the pictures, and caches them.
    void finish();

private:
    std::vector<std::string> m_keys;
};

/// A batch, finished at once.
void loadTextures(const std::vector<std::string>& files);

}  // namespace engine
