/*
 * Turns a model id or name, an action and a facing into a playable frame animation. The lookups by
 * id fetch different model records and pad the id to different widths, then meet in `animate`,
 * which settles frame count and pace. From there, and from the lookup by name, `Series::play`
 * spells the picture names and builds the animation.
 */
#include "AI/Item/AnimationFactory.h"

#include "Manager/CacheManager.h"
#include "Manager/Resources/AnimationManager.h"
#include "Model/Battle/BuildingInfo.h"
#include "Model/Battle/ModelInfo.h"

namespace {

constexpr float kDefaultDelay = 0.08f;
constexpr float kNpcDelay = 0.16f;
constexpr int kFrameDigits = 4;

/// The pictures of one action in one facing. `stem` is the model as their names spell it.
struct Series {
    std::string stem;
    int actionId;
    MoveDirection facing;
    int frameCount;

    Animate* play(float delay) const {
        // The action takes at least two digits: stem 007 and action 1 give 00701, followed by the
        // facing's number.
        const std::string prefix = fmt::format("{}{:02}{}", stem, actionId, static_cast<int>(facing));
        // The default format is shared state, so it is changed only while the frames are built;
        // afterwards it becomes rgba8888, whatever it was before.
        TextureCache::setDefaultPixelFormat(PixelFormat::rgba4444);
        Animation* animation = Animation::createNumbered(prefix, kFrameDigits, 0, frameCount - 1, delay);
        TextureCache::setDefaultPixelFormat(PixelFormat::rgba8888);
        return playFrames(animation);
    }
};

/// Plays an action at the pace of the model's record, which may be null.
template <class Model>
Animate* animate(const Model* model, int modelId, int idDigits, int actionId, MoveDirection facing,
                 float longestSeconds) {
    const int frames = AnimationManager::sharedInstance()->getFrameCount(modelId, actionId, static_cast<int>(facing));
    const int millis = model ? model->getMillisOfAction(actionId) : 0;
    // The record's time is per frame, in milliseconds: 100 gives 0.1 s. A missing record or a time
    // of 0 falls back to 0.08 s.
    float delay = millis != 0 ? millis / 1000.0f : kDefaultDelay;
    // Ten frames at 0.08 s last 0.8 s, so a limit of 0.5 s cuts the delay to 0.05 s. With no
    // frames the product is 0 and the test fails, which also rules out a division by zero.
    if (longestSeconds > 0 && longestSeconds < delay * frames) delay = longestSeconds / frames;
    // `idDigits` is a least width: with 3, id 7 becomes 007, while a longer id is kept whole.
    return Series{fmt::format("{:0{}}", modelId, idDigits), actionId, facing, frames}.play(delay);
}

}  // namespace

AnimationFactory* AnimationFactory::sharedInstance() {
    static AnimationFactory instance;
    return &instance;
}

Animate* AnimationFactory::createAction(int modelId, int actionId, MoveDirection facing, float longestSeconds) {
    const ModelInfo* model = CacheManager::sharedInstance()->getModelInfo(modelId);
    return animate(model, modelId, 3, actionId, facing, longestSeconds);
}

Animate* AnimationFactory::createCastellanAction(int modelId, int actionId, MoveDirection facing,
                                                 float longestSeconds) {
    const ModelCastellanInfo* model = CacheManager::sharedInstance()->getModelCastellanInfo(modelId);
    return animate(model, modelId, 4, actionId, facing, longestSeconds);
}

Animate* AnimationFactory::createBuildingAction(int modelId, int actionId, MoveDirection facing) {
    const BuildingModelInfo* model = CacheManager::sharedInstance()->getBuildingModelInfo(modelId);
    return animate(model, modelId, 1, actionId, facing, 0);
}

Animate* AnimationFactory::createViewNpcAction(const std::string& modelName, int actionId, MoveDirection facing,
                                               float /*longestSeconds*/) {
    const int frames = AnimationManager::sharedInstance()->getFrameCount(modelName, actionId, static_cast<int>(facing));
    return Series{modelName, actionId, facing, frames}.play(kNpcDelay);
}
