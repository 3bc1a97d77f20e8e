#include "AI/Effect/EffectList.h"

void EffectList::add(SteppedEffect* effect) {
    m_effects.emplace_back(effect);
}

void EffectList::remove(SteppedEffect* effect) {
    ReleasePool::keep(effect);
    std::erase(m_effects, effect);
}

int EffectList::sweep() {
    return static_cast<int>(std::erase_if(m_effects, [](SteppedEffect* effect) {
        if (effect->isWaitingForClear()) effect->removeFromParent();
        return effect->isWaitingForClear();
    }));
}

void EffectList::step(float dt) {
    // By index, because a step may start further effects. Only the sweep looks at whether an effect is over: one that
    // another's step ended, or that started already over, is still stepped in this walk.
    for (std::size_t index = 0; index < m_effects.size(); ++index) {
        const Ref<SteppedEffect> effect = m_effects[index];
        effect->doUpdateAction(dt);
    }
}

void EffectList::clear() {
    m_effects.clear();
}

void EffectList::removeAll() {
    for (SteppedEffect* effect : std::exchange(m_effects, {})) effect->removeFromParent();
}
