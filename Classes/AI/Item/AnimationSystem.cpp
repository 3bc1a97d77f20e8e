#include "AI/Item/AnimationSystem.h"

#include "AI/Item/AnimationFactory.h"
#include "AI/Item/BaseItem.h"
#include "Model/Battle/BuildingInfo.h"
#include "Model/Battle/ModelInfo.h"
#include "Util/Util.h"

AnimationSystem* AnimationSystem::create(const ModelInfo* model) {
    return make<AnimationSystem>(*model);
}

AnimationSystem::AnimationSystem(const ModelInfo& model)
    : m_modelId(model.getId()), m_stand(build(ModelAction::kStand, TAG_STAND)),
      m_run(build(ModelAction::kRun, TAG_RUN)), m_die(build(ModelAction::kDie, TAG_DIE)) {
    for (const int id : model.getAttackIdArray()) m_attacks.set(id, build(id, TAG_ATTACK));
    for (const int id : model.getSkillIdArray()) m_skills.set(id, build(id, TAG_SKILL));
}

Animate* AnimationSystem::getAttackAction(MoveDirection facing, int& actionId) const {
    if (m_attacks.empty()) return nullptr;
    const auto& [id, attack] = *std::next(m_attacks.begin(), Util::rand(0, m_attacks.size()));
    actionId = id;
    return attack.facing(facing);
}

Animate* AnimationSystem::getSkillAction(MoveDirection facing, int actionId) const {
    const Drawn* action = m_skills.find(actionId == 0 ? DEFAULT_ACTION_SKILL : actionId);
    if (!action) action = m_attacks.find(DEFAULT_ACTION_ATTACK);
    return action ? action->facing(facing) : nullptr;
}

void AnimationSystem::updateAttackAction(float longestSeconds) {
    for (auto& [id, attack] : m_attacks) attack = build(id, TAG_ATTACK, longestSeconds);
}

void AnimationSystem::updateSkillAction(float longestSeconds) {
    for (auto& [id, skill] : m_skills) skill = build(id, TAG_SKILL, longestSeconds);
}

Animate* AnimationSystem::Drawn::facing(MoveDirection direction) const {
    switch (direction) {
    case MoveDirection::upRight:
    case MoveDirection::upLeft: return up;
    case MoveDirection::downRight:
    case MoveDirection::downLeft: return down;
    default: return nullptr;
    }
}

AnimationSystem::Drawn AnimationSystem::build(int actionId, int tag, float longestSeconds) const {
    const auto drawnFacing = [&](MoveDirection facing) -> Animate* {
        Animate* action = AnimationFactory::createAction(m_modelId, actionId, facing, longestSeconds);
        // An action that the model's table lacks has no pictures; it plays as nothing, like an empty slot. Only an
        // animation that cannot be built at all is worth the warning.
        if (!action) {
            logInfo("pAnimation is NULL");
            return nullptr;
        }
        if (action->getAnimation()->getFrames().empty()) return nullptr;
        action->setTag(tag);
        return action;
    };
    return {drawnFacing(MoveDirection::upRight), drawnFacing(MoveDirection::downRight)};
}

BuildingAnimationSystem* BuildingAnimationSystem::create(const BuildingModelInfo* model) {
    return make<BuildingAnimationSystem>(model->getId());
}

BuildingAnimationSystem::BuildingAnimationSystem(int modelId)
    : m_stand(AnimationFactory::createBuildingAction(modelId, ModelAction::kStand, MoveDirection::downRight)),
      m_die(AnimationFactory::createBuildingAction(modelId, ModelAction::kDie, MoveDirection::downRight)) {
    m_stand->setTag(TAG_STAND);
    m_die->setTag(TAG_DIE);
}
