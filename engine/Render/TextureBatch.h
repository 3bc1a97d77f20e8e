#pragma once

#include <string>
#include <vector>

namespace engine {

/// As `TextureCache::load` for each file, but those that are not cached are decoded side by side. For large pictures.
void loadTextures(const std::vector<std::string>& files);

}  // namespace engine
