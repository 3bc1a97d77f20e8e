#pragma once

#include "Prelude.h"
#include "Util/MoveDirection.h"

class BuildingModelInfo;
class ModelInfo;

/// The ready animations of one fighter, each with the tag of its kind. Left facings use the pictures of the right
/// ones, and the four straight facings have none, so their animations are null.
class AnimationSystem : public Object {
public:
    static AnimationSystem* create(const ModelInfo* model);
    explicit AnimationSystem(const ModelInfo& model);

    Animate* getStandAction(MoveDirection facing) const { return inFacing(facing, m_standAction1, m_standAction3); }
    Animate* getRunAction(MoveDirection facing) const { return inFacing(facing, m_runAction1, m_runAction3); }
    Animate* getDieAction(MoveDirection facing) const { return inFacing(facing, m_dieAction1, m_dieAction3); }
    /// One of the model's attacks at random, whose id goes to `actionId`; null for a model without any.
    Animate* getAttackAction(MoveDirection facing, int& actionId) const;
    /// Action 0 is the default skill. The default attack stands in for an action that the model lacks.
    Animate* getSkillAction(MoveDirection facing, int actionId) const;
    /// Rebuild the animations so that none lasts longer; those that are running keep their pace.
    void updateAttackAction(float longestSeconds);
    void updateSkillAction(float longestSeconds);

private:
    /// Actions by id, in one drawn facing.
    using Actions = OrderedMap<int, Ref<Animate>>;

    /// Builds every animation of the model.
    void initWithData(const ModelInfo* model);
    /// The right-hand facing up, or down; left facings mirror them.
    static Animate* inFacing(MoveDirection facing, Animate* up, Animate* down);
    static Animate* inFacing(MoveDirection facing, const Actions& up, const Actions& down, int actionId);
    Animate* build(int actionId, MoveDirection facing, int tag, float longestSeconds = 0) const;
    void buildBoth(int actionId, int tag, Actions& up, Actions& down, float longestSeconds = 0) const;

    int m_modelId = 0;
    Ref<Animate> m_standAction1;
    Ref<Animate> m_standAction3;
    Ref<Animate> m_runAction1;
    Ref<Animate> m_runAction3;
    Ref<Animate> m_dieAction1;
    Ref<Animate> m_dieAction3;
    Actions m_attackActions1;
    Actions m_attackActions3;
    Actions m_skillActions1;
    Actions m_skillActions3;
};

/// The frame animations of a building's model. The defended building is drawn with armatures instead.
class BuildingAnimationSystem : public Object {
public:
    static BuildingAnimationSystem* create(const BuildingModelInfo* model);
    explicit BuildingAnimationSystem(int modelId);

    Animate* getStandAction() const { return m_standAction; }
    Animate* getDieAction() const { return m_dieAction; }

private:
    int m_modelId;
    Ref<Animate> m_standAction;
    Ref<Animate> m_dieAction;
};

/// The pace of one action. Nothing makes one: the factory gives none.
struct ActionUnit {
    static ActionUnit* create(int /*actionId*/, int /*millis*/) { return nullptr; }
    int getActionId() const { return actionId; }
    int getMillis() const { return millis; }

    int actionId = 0;
    int millis = 0;
};
