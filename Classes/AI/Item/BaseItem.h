#pragma once

#include "Prelude.h"

// The tags of a body's animations; one of each kind can run, and is stopped by its tag.
inline constexpr int TAG_STAND = 100;
inline constexpr int TAG_IDLE = 101;
inline constexpr int TAG_RUN = 102;
inline constexpr int TAG_DIE = 103;
inline constexpr int TAG_ATTACK = 104;
inline constexpr int TAG_SKILL = 105;

/// The view of a fighter: a node at its feet with one body sprite, on which all frame animations run.
/// Views hold no rules; they show what their entities decide.
class BaseItem : public Node {
public:
    using Callback = std::function<void()>;

    /// A figure in the shade is half transparent.
    void setInShade(bool shaded);
    /// Shows or hides the body alone, for skills whose picture stands in for it.
    void setSpriteVisable(bool visible) { m_bodySprite->setVisible(visible); }
    Sprite* getBodySprite() const { return m_bodySprite; }

    /// Repeats the animation under its own tag. Null, or one without frames, plays nothing.
    void runAnimationLoop(Action* animation);
    /// Plays the animation once under `tag`, then calls `done` if given. A null animation still calls back.
    void runAnimation(Action* animation, int tag, Callback done);
    void stopStand() { m_bodySprite->stopActionByTag(TAG_STAND); }
    void stopDie() { m_bodySprite->stopActionByTag(TAG_DIE); }

    /// Holds the body's animations, or lets them go on.
    void pauseSchedulerAndActionsReal() { m_bodySprite->pause(); }
    void resumeSchedulerAndActionsReal() { m_bodySprite->resume(); }

protected:
    BaseItem();

private:
    Sprite* m_bodySprite;
};
