#pragma once

#include "Model/Battle/Blows.h"

class BattleNumericalModel;
class PlayerEquipment;
class PlayerHero;

/// The battle formulas. Battle power reads the Enhanced attributes and everything else the Real ones.
/// Each roll draws one number from the shared generator.
class BattleNumericalManager {
public:
    static int calcBattlePower(const BattleNumericalModel* unit);
    /// Includes the bonus for the levels of the hero's four skills.
    static int calcBattlePower(const PlayerHero* hero);
    /// 0 for null.
    static int calcBattlePower(const PlayerEquipment* equipment);

    /// Hit and dodge rates are per 100.
    static bool calcIsHit(float hitRate, float dodgeRate);
    static bool calcIsHit(const BattleNumericalModel* attacker, const BattleNumericalModel* defender);
    static float calcAttackPoint(float minimum, float maximum);
    /// 1.5 or 1; the rate is per 1000.
    static float calcCriticalDamageRate(float criticalRate);
    /// The share of the damage that is parried, 0.3 or 0; the rate is per 1000.
    static float calcParryDamageRate(float parryRate);
    /// The share of the damage that the defence stops, at most 0.8.
    static float calcDefenceDamageRate(float defence, int attackerLevel);

    /// A normal attack. Rolls: hit, attack, critical, parry; a miss stops after the first.
    static Hit calcDamage(const BattleNumericalModel* attacker, const BattleNumericalModel* defender);
    /// A skill's blow, in the skill number style. Rolls: hit, critical, parry; the parry is against the dodge rate.
    static Hit calcSkillDamage(float base, float bonus, const BattleNumericalModel* attacker,
                               const BattleNumericalModel* defender);
    /// Healing never misses. Rolls: critical.
    static Healing calcSkillHeal(float base, float bonus, const BattleNumericalModel* healer);
};
