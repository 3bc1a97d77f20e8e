/*
 * Turns a change type and an amount into a read and a write of the matching attribute. Starting
 * and ending share one switch, the end being a start with the opposite amount, while the two tick
 * types act only through `handleUpdateBuff`.
 */
#include "AI/Buff/BuffUtil.h"

#include "Model/Battle/BattleNumericalModel.h"

void BuffUtil::handleStartBuff(BuffType type, float value, BattleNumericalModel* model) {
    using enum BuffType;
    // Each case handles a raising and a lowering type together: with value 5, `defenceUp` gives +5
    // and `defenceDown` gives -5.
    const auto signedValue = [&](BuffType raising) { return type == raising ? value : -value; };
    switch (type) {
    case attackUp:
    case attackDown:
        model->setRealAttackPointMin(model->getRealAttackPointMin() + signedValue(attackUp));
        model->setRealAttackPointMax(model->getRealAttackPointMax() + signedValue(attackUp));
        break;
    case defenceUp:
    case defenceDown: model->setRealDefencePoint(model->getRealDefencePoint() + signedValue(defenceUp)); break;
    case attackSpeedUp:
    case attackSpeedDown: model->setRealAttackSpeed(model->getRealAttackSpeed() + signedValue(attackSpeedUp)); break;
    case moveSpeedUp:
    case moveSpeedDown: model->setRealMoveSpeed(model->getRealMoveSpeed() + signedValue(moveSpeedUp)); break;
    case criticalUp:
    case criticalDown: model->setRealCriticalRate(model->getRealCriticalRate() + signedValue(criticalUp)); break;
    case parryUp:
    case parryDown: model->setRealParryRate(model->getRealParryRate() + signedValue(parryUp)); break;
    case dodgeUp:
    case dodgeDown: model->setRealDodgeRate(model->getRealDodgeRate() + signedValue(dodgeUp)); break;
    case nothing:
    case healPerTick:
    case damagePerTick: break;
    }
}

void BuffUtil::handleEndBuff(BuffType type, float value, BattleNumericalModel* model) {
    // Ending `defenceDown` with 5 passes -5, which the switch negates again, so 5 is added back.
    handleStartBuff(type, -value, model);
}

void BuffUtil::handleUpdateBuff(BuffType type, float value, BattleNumericalModel* model) {
    // The cast drops the fraction: a tick of 2.9 heals 2.
    if (type == BuffType::healPerTick) model->addHealthPoint(static_cast<int>(value));
    if (type == BuffType::damagePerTick) model->reduceHealthPoint(static_cast<int>(value));
}
