/*
 * Builds a fighter's animations up front, so that asking for one is a lookup by facing and, for
 * attacks and skills, by action id. Construction fills the fixed slots and the paired maps through
 * `build`, which gets animations from `AnimationFactory` and tags them. The update methods later
 * replace the map entries with rebuilt animations under the same ids. A building's two animations
 * are also made at construction, with no choice of facing.
 */
#include "AI/Item/AnimationSystem.h"

#include "AI/Item/AnimationFactory.h"
#include "AI/Item/BaseItem.h"
#include "Model/Battle/BuildingInfo.h"
#include "Model/Battle/ModelInfo.h"
#include "Util/Util.h"

// `model` must not be null, as it is dereferenced here.
AnimationSystem* AnimationSystem::create(const ModelInfo* model) {
    return make<AnimationSystem>(*model);
}

AnimationSystem::AnimationSystem(const ModelInfo& model) {
    initWithData(&model);
}

void AnimationSystem::initWithData(const ModelInfo* model) {
    // Must come first: `build` reads the id for every animation below.
    m_modelId = model->getId();
    m_standAction1 = build(ModelAction::kStand, MoveDirection::upRight, TAG_STAND);
    m_standAction3 = build(ModelAction::kStand, MoveDirection::downRight, TAG_STAND);
    m_runAction1 = build(ModelAction::kRun, MoveDirection::upRight, TAG_RUN);
    m_runAction3 = build(ModelAction::kRun, MoveDirection::downRight, TAG_RUN);
    m_dieAction1 = build(ModelAction::kDie, MoveDirection::upRight, TAG_DIE);
    m_dieAction3 = build(ModelAction::kDie, MoveDirection::downRight, TAG_DIE);
    for (const int id : model->getAttackIdArray()) buildBoth(id, TAG_ATTACK, m_attackActions1, m_attackActions3);
    for (const int id : model->getSkillIdArray()) buildBoth(id, TAG_SKILL, m_skillActions1, m_skillActions3);
}

Animate* AnimationSystem::getAttackAction(MoveDirection facing, int& actionId) const {
    // `actionId` is left untouched when there are no attacks.
    if (m_attackActions1.empty()) return nullptr;
    actionId = std::next(m_attackActions1.begin(), Util::rand(0, m_attackActions1.size()))->first;
    // An id drawn from the upper map also fits the lower one, because `buildBoth` fills the two
    // with the same ids.
    return inFacing(facing, m_attackActions1, m_attackActions3, actionId);
}

Animate* AnimationSystem::getSkillAction(MoveDirection facing, int actionId) const {
    const int id = actionId == 0 ? DEFAULT_ACTION_SKILL : actionId;
    // The test is whether the id is listed, not whether it has pictures: a listed skill without
    // pictures gives null, not the default attack.
    if (m_skillActions1.find(id)) return inFacing(facing, m_skillActions1, m_skillActions3, id);
    return inFacing(facing, m_attackActions1, m_attackActions3, DEFAULT_ACTION_ATTACK);
}

void AnimationSystem::updateAttackAction(float longestSeconds) {
    // The factory works out the pace from the model's record each time, so limits do not add up:
    // after a limit of 0.5 s, a later one of 2 s gives a 1 s attack its full length back.
    for (auto& [id, attack] : m_attackActions1) attack = build(id, MoveDirection::upRight, TAG_ATTACK, longestSeconds);
    for (auto& [id, attack] : m_attackActions3) {
        attack = build(id, MoveDirection::downRight, TAG_ATTACK, longestSeconds);
    }
}

void AnimationSystem::updateSkillAction(float longestSeconds) {
    for (auto& [id, skill] : m_skillActions1) skill = build(id, MoveDirection::upRight, TAG_SKILL, longestSeconds);
    for (auto& [id, skill] : m_skillActions3) skill = build(id, MoveDirection::downRight, TAG_SKILL, longestSeconds);
}

Animate* AnimationSystem::inFacing(MoveDirection facing, Animate* up, Animate* down) {
    switch (facing) {
    case MoveDirection::upRight:
    case MoveDirection::upLeft: return up;
    case MoveDirection::downRight:
    case MoveDirection::downLeft: return down;
    // Straight facings end here.
    default: return nullptr;
    }
}

Animate* AnimationSystem::inFacing(MoveDirection facing, const Actions& up, const Actions& down, int actionId) {
    const Ref<Animate>* one = up.find(actionId);
    const Ref<Animate>* three = down.find(actionId);
    return inFacing(facing, one ? one->get() : nullptr, three ? three->get() : nullptr);
}

void AnimationSystem::buildBoth(int actionId, int tag, Actions& up, Actions& down, float longestSeconds) const {
    // A null result is stored as well, so the id stays listed and the update methods build it
    // again.
    up.set(actionId, build(actionId, MoveDirection::upRight, tag, longestSeconds));
    down.set(actionId, build(actionId, MoveDirection::downRight, tag, longestSeconds));
}

Animate* AnimationSystem::build(int actionId, MoveDirection facing, int tag, float longestSeconds) const {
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
}

BuildingAnimationSystem* BuildingAnimationSystem::create(const BuildingModelInfo* model) {
    return make<BuildingAnimationSystem>(model->getId());
}

BuildingAnimationSystem::BuildingAnimationSystem(int modelId)
    : m_modelId(modelId),
      m_standAction(AnimationFactory::createBuildingAction(modelId, ModelAction::kStand, MoveDirection::downRight)),
      m_dieAction(AnimationFactory::createBuildingAction(modelId, ModelAction::kDie, MoveDirection::downRight)) {
    m_standAction->setTag(TAG_STAND);
    m_dieAction->setTag(TAG_DIE);
}
