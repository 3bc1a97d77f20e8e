#include "AI/Effect/EffectList.h"

void EffectList::add(SteppedEffect* effect) {
    m_effects.emplace_back(effect);
}

void EffectList::remove(SteppedEffect* effect) {
    ReleasePool::keep(effect);
    std::erase(m_effects, effect);
}

int EffectList::sweep(const std::function<void()>& beforeEach) {
    int removed = 0;
    for (std::size_t index = m_effects.size(); index-- > 0;) {
        if (!m_effects[index]->isWaitingForClear()) continue;
        if (beforeEach) beforeEach();
        m_effects[index]->removeFromParent();
        m_effects.erase(m_effects.begin() + static_cast<std::ptrdiff_t>(index));
        ++removed;
    }
    return removed;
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
