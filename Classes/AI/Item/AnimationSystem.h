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

    Animate* getStandAction(MoveDirection facing) const { return m_stand.facing(facing); }
    Animate* getRunAction(MoveDirection facing) const { return m_run.facing(facing); }
    Animate* getDieAction(MoveDirection facing) const { return m_die.facing(facing); }
    /// One of the model's attacks at random, whose id goes to `actionId`; null for a model without any.
    Animate* getAttackAction(MoveDirection facing, int& actionId) const;
    /// Action 0 is the default skill. The default attack stands in for an action that the model lacks.
    Animate* getSkillAction(MoveDirection facing, int actionId) const;

    /// Rebuild the animations so that none lasts longer; those that are running keep their pace.
    void updateAttackAction(float longestSeconds);
    void updateSkillAction(float longestSeconds);

private:
    /// One action in its two drawn facings.
    struct Drawn {
        Ref<Animate> up;
        Ref<Animate> down;

        Animate* facing(MoveDirection direction) const;
        bool operator==(const Drawn&) const = default;
    };

    Drawn build(int actionId, int tag, float longestSeconds = 0) const;

    int m_modelId;
    Drawn m_stand;
    Drawn m_run;
    Drawn m_die;
    OrderedMap<int, Drawn> m_attacks;
    OrderedMap<int, Drawn> m_skills;
};

/// The frame animations of a building's model. The defended building is drawn with armatures instead.
class BuildingAnimationSystem : public Object {
public:
    static BuildingAnimationSystem* create(const BuildingModelInfo* model);
    explicit BuildingAnimationSystem(int modelId);

    Animate* getStandAction() const { return m_stand; }
    Animate* getDieAction() const { return m_die; }

private:
    Ref<Animate> m_stand;
    Ref<Animate> m_die;
};

/// The pace of one action. Nothing makes one: the factory gives none.
struct ActionUnit {
    static ActionUnit* create(int /*actionId*/, int /*millis*/) { return nullptr; }
    int getActionId() const { return actionId; }
    int getMillis() const { return millis; }

    int actionId = 0;
    int millis = 0;
};
