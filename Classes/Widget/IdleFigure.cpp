#include "Widget/IdleFigure.h"

#include "AI/Item/AnimationFactory.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Battle/ModelInfo.h"

void IdleFigure::show(int modelId) {
    if (std::exchange(m_modelId, modelId) == modelId) return;
    stopAllActions();
    setFrame(nullptr);
    if (!m_sheet.empty()) SpriteFrameCache::removeSheet(std::exchange(m_sheet, {}) + ".plist");

    const ModelInfo* model = masterData()->getModelInfo(modelId);
    if (!model || model->getIdleTexturePackCount() <= 0) return;
    m_sheet = fmt::format("image/model/idle_action/idle_{:03}-0", modelId);
    assets::loadSheet(m_sheet);
    runAction(forever(AnimationFactory::createAction(modelId, ModelAction::kStand, MoveDirection::down)));
}
