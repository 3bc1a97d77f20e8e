#pragma once

#include "Prelude.h"
#include "engine/Render/TextureBatch.h"

/// Pictures shipped as two files: the colours in BASE.jpg and the transparency in BASE_apl.png.
class AplMaker {
public:
    /// The combined texture, cached under `baseName`; null when either file is missing.
    static Texture* createAplTextureWith(const std::string& baseName);
    /// The same combined on another thread, for a batch to decode ahead.
    static TextureBatch::Made decodeAhead(const std::string& baseName);
    /// Registers the frames of a sheet on the combined texture; nothing when that cannot be built.
    static void addSpriteFramesWithAplFile(const std::string& sheet, const std::string& baseName);
    /// A sprite with a combined texture of its own; an empty sprite when either file is missing.
    static Sprite* createAplWith(const std::string& baseName);
};
