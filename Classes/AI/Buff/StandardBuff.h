#pragma once

#include "AI/Buff/BuffKind.h"

/// A buff that does what the row of its kind says.
class StandardBuff : public BuffNode {
public:
    StandardBuff(const BuffDose& dose, const BuffOrigin& origin);

    void doStartAction() override;
    void doUpdateAction(float dt) override;
    void doEndAction() override;

protected:
    float figure(int index) const { return m_figures[index]; }
    float elapsed() const { return m_elapsed; }

    /// The amount of the row's change with that index.
    virtual float amountOf(int change) const;
    virtual float duration() const;
    /// The duration has run, in this very frame.
    virtual void onTimeUp() {}

private:
    int firstChangeFigure() const { return kind().damageTaken == DamageTaken::same ? 0 : 1; }
    int changeCount() const;
    float damagePercentChange() const;
    void applyChanges(GameEntity& fighter);
    void undoChanges(GameEntity& fighter) const;
    void showArt();
    void tick(float dt);

    std::array<float, 4> m_figures;
    float m_elapsed = 0;
    float m_sinceTick = 0;
    bool m_applied = false;
    /// What the buff really took off the attack: less than its amount at the attack's floor, and negative for a gain.
    float m_minAttackTaken = 0;
    float m_maxAttackTaken = 0;
};
