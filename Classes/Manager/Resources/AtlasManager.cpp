/*
 * Builds the plist and texture paths of a model's sprite sheets, and registers such pairs with the
 * sprite-frame cache. The three listing overloads differ only in their path pattern; `sheetsOf`
 * does the counting and naming for them.
 */
#include "Manager/Resources/AtlasManager.h"

#include "Model/Battle/AnimationInfo.h"
#include "Model/Battle/BuildingInfo.h"
#include "Model/Battle/ModelInfo.h"
#include "Util/StringUtil.h"

namespace {

/// `pattern` is a sheet's path without its extension, to be filled with the model's id and the sheet's number.
template <class Model>
std::vector<AtlasPathInfo*> sheetsOf(const Model* model, const char* pattern) {
    std::vector<AtlasPathInfo*> sheets;
    // The null test comes first, so no model gives an empty list. Sheets count from 0: id 7 with
    // two sheets and "%03d-%d" gives 007-0 and 007-1.
    for (int sheet = 0; model && sheet < model->getTexturePackCount(); ++sheet) {
        const std::string name = StringUtil::format(pattern, model->getId(), sheet);
        sheets.push_back(AtlasPathInfo::create(name + ".plist", name + ".pvr.ccz"));
    }
    return sheets;
}

}  // namespace

std::vector<AtlasPathInfo*> AtlasManager::getAtlasPathArray(const ModelInfo* model) {
    return sheetsOf(model, "image/model/action/%03d-%d");
}

std::vector<AtlasPathInfo*> AtlasManager::getAtlasPathArray(const ModelCastellanInfo* model) {
    return sheetsOf(model, "image/model/castellan/%04d-%d");
}

std::vector<AtlasPathInfo*> AtlasManager::getAtlasPathArray(const BuildingModelInfo* model) {
    return sheetsOf(model, "image/model/action/%d-%d");
}

void AtlasManager::load(const std::vector<AtlasPathInfo*>& atlases) {
    for (const AtlasPathInfo* atlas : atlases) SpriteFrameCache::addSheet(atlas->getPlistPath(), atlas->getPngPath());
}
