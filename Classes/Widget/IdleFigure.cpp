/*
 * Swaps the looping figure and its sprite sheet together, so that the previous sheet is released
 * before the next one is loaded.
 */
#include "Widget/IdleFigure.h"

#include "AI/Item/AnimationFactory.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Battle/ModelInfo.h"

void IdleFigure::show(int modelId) {
    if (m_modelId == modelId) return;
    removeIdel();
    loadIdle(modelId);
}

void IdleFigure::removeIdel() {
    m_modelId = 0;
    stopAllActions();
    setFrame(nullptr);
    // The exchange empties the member, so a second call does not remove the sheet twice.
    if (!m_sheet.empty()) SpriteFrameCache::removeSheet(std::exchange(m_sheet, {}) + ".plist");
}

void IdleFigure::loadIdle(int modelId) {
    // Must precede the next line, because removeIdel resets the model id.
    if (!m_sheet.empty()) removeIdel();
    // Recorded even for a model without a sheet, so show does not look it up again.
    m_modelId = modelId;
    const ModelInfo* model = masterData()->getModelInfo(modelId);
    if (!model || model->getIdleTexturePackCount() <= 0) return;
    m_sheet = fmt::format("image/model/idle_action/idle_{:03}-0", modelId);
    assets::loadSheet(m_sheet);
    runAction(forever(AnimationFactory::createAction(modelId, ModelAction::kStand, MoveDirection::down)));
}
