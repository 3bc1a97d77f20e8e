#pragma once

#include "AI/BattleTypes.h"
#include "AI/Item/BaseItem.h"
#include "AI/View/NormalBloodBar.h"
#include "Util/MoveDirection.h"

class AnimationSystem;
class ModelInfo;

/// The view of a hero or a monster. Each `play` applies the facing and stops only an earlier animation of its own kind.
class GameItem : public BaseItem {
public:
    ~GameItem() override;

    ModelInfo* getModelInfo() const { return m_modelInfo; }

    /// The first scale ever given becomes the base scale.
    void setScale(float scale) override;
    float getBaseScale() const { return m_baseScale; }
    /// The scale at which a child keeps its size on a view that is drawn small.
    float getCounterScale() const;

    /// The facing shows with the next animation.
    MoveDirection getDirection() const { return m_direction; }
    void setDirection(MoveDirection direction) { m_direction = direction; }
    /// Takes the facing of a movement, unless the present one suits it.
    void turnToward(Vec2 movement);

    // Animations

    void playStandAction();
    void playRunAction();
    /// One of the model's attacks, chosen at random, with its blade light.
    void playAttackAction(Callback done);
    void playSkillAction(int actionId, Callback done);
    void playDieAction(Callback done);
    void stopRun();
    void stopAttack() { getBodySprite()->stopActionByTag(TAG_ATTACK); }
    void stopSkill() { getBodySprite()->stopActionByTag(TAG_SKILL); }
    /// Stops the animations of all five kinds.
    void stopAllShiftAction();
    /// Whether the run loop is the last animation started, and has not been stopped.
    bool getIsRunning() const { return m_isRunning; }
    bool isAttacking() const { return getBodySprite()->getActionByTag(TAG_ATTACK) != nullptr; }
    /// From now on no attack or skill animation lasts longer than that.
    void updateAttackAndSkillSpeed(float longestSeconds);

    // The bar over the head, of which a view without one ignores the changes, the shadow under the feet, and the
    // fading, in the fixed order of the view's own operations

    /// An occupation other than 0 adds its flag.
    virtual void initBloodBar(BLOOD_BAR_TYPE kind, float maximum, float current, int occupationId);
    virtual void showBloodBar();
    virtual void hideBloodBar();
    /// Heroes stand on a ring and monsters on a blot.
    /// The occupation is not shown.
    virtual void initLandShadow(EntityType type, int occupationId);
    virtual void showLandShadow();
    /// Fades the figure and its shadow out, then calls `done` if given, and takes the bar away.
    virtual void disappear(Callback done);
    /// Where a tap hits the figure, in the map's coordinates; empty for one that cannot be tapped.
    virtual Rect getTapRect() const { return {}; }

    void changeHpTo(float health);
    void changeHpBy(float delta);

protected:
    /// A model without a record is reported, and has no size and no pictures.
    explicit GameItem(int modelId);

    /// Fades the figure and its shadow out, then calls `done` if given.
    void fadeAway(Callback done);

private:
    void addBladeLight();
    void beginAnimation(int tag);
    void updateFlipX();
    void playDaoguang(int attackActionId);

    Ref<ModelInfo> m_modelInfo;
    Ref<AnimationSystem> m_animationSystem;
    Armature* m_bladeLight = nullptr;
    NormalBloodBar* m_bloodBar = nullptr;
    Node* m_landShadow = nullptr;
    MoveDirection m_direction = MoveDirection::downRight;
    float m_baseScale = 0;
    bool m_isRunning = false;
};
