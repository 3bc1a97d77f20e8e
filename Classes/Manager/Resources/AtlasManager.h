#pragma once

#include "Prelude.h"

class AtlasPathInfo;
class BuildingModelInfo;
class ModelCastellanInfo;
class ModelInfo;

/// Lists the sprite sheets of a model, in order. No model has no sheets.
class AtlasManager {
public:
    static std::vector<AtlasPathInfo*> getAtlasPathArray(const ModelInfo* model);
    static std::vector<AtlasPathInfo*> getAtlasPathArray(const ModelCastellanInfo* model);
    static std::vector<AtlasPathInfo*> getAtlasPathArray(const BuildingModelInfo* model);

    /// Adds the sheets to the sprite-frame cache.
    static void load(const std::vector<AtlasPathInfo*>& atlases);
};
