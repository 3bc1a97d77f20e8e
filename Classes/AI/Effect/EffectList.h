#pragma once

#include "Prelude.h"

/// A node that the battle steps every frame until it says that it is over: a projectile or a skill effect.
class SteppedEffect : public Node {
public:
    virtual void doUpdateAction(float dt) = 0;
    bool isWaitingForClear() const { return m_waitingForClear; }

protected:
    /// The effect is still drawn in this frame and leaves with the next sweep of its list.
    void finish() { m_waitingForClear = true; }

private:
    bool m_waitingForClear = false;
};

/// The running effects of one family, in the order of their start.
class EffectList {
public:
    void add(SteppedEffect* effect);
    void remove(SteppedEffect* effect);
    /// Takes the finished effects out of the scene and out of the list, which releases them, one by one from the last,
    /// and says how many there were. `beforeEach`, if given, runs before each one goes.
    int sweep(const std::function<void()>& beforeEach = {});
    /// Steps every effect, over or not, also those that are added on the way.
    void step(float dt);
    /// Forgets every effect, but leaves it in the scene.
    void clear();
    /// Forgets every effect and takes it out of the scene.
    void removeAll();
    std::size_t size() const { return m_effects.size(); }

private:
    std::vector<Ref<SteppedEffect>> m_effects;
};
