#pragma once

#include "Model/Record.h"

/// The combat attributes of a hero, a monster or a building, in three layers: the base values of the data, the
/// `Enhanced` values after growth and bonuses, and the `Real` values that a battle reads and that buffs change.
class BattleNumericalModel : public Record<BattleNumericalModel> {
    RECORD(BattleNumericalModel);
    FIELD(int, Level, "level", .logLabel = "m_ilevel :");
    FIELD(int, HealthPoint, "health_point");
    FIELD(int, AttackPointMin, "attack_point_min", .logLabel = "m_iAttackPointMin:");
    FIELD(int, AttackPointMax, "attack_point_max", .logLabel = "m_iAttackPointMax:");
    FIELD(int, DefencePoint, "defence_point");
    FIELD(int, HitRate, "hit_rate");
    FIELD(int, CriticalRate, "critical_rate");  // thousandths
    FIELD(int, ParryRate, "parry_rate");        // thousandths
    FIELD(int, DodgeRate, "dodge_rate");
    FIELD(int, AttackDistance, "attack_distance");
    FIELD(int, WarningDistance, "Warning_distance", .logged = false);  // within which a monster notices heroes
    FIELD(int, AttackSpeed, "attack_speed");
    FIELD(int, MoveSpeed, "move_speed");  // map pixels a second

    FIELD(float, EnhancedHealthPoint, kNoKey);
    FIELD(float, EnhancedAttackPointMin, kNoKey, .logLabel = "m_fEnhancedAttackPointMin:");
    FIELD(float, EnhancedAttackPointMax, kNoKey, .logLabel = "m_fEnhancedAttackPointMax:");
    FIELD(float, EnhancedDefencePoint, kNoKey);
    FIELD(float, EnhancedHitRate, kNoKey);
    FIELD(float, EnhancedCriticalRate, kNoKey);
    FIELD(float, EnhancedParryRate, kNoKey);
    FIELD(float, EnhancedDodgeRate, kNoKey);
    FIELD(float, EnhancedAttackDistance, kNoKey);
    PROPERTY(float, EnhancedWarningDistance);
    FIELD(float, EnhancedAttackSpeed, kNoKey);
    FIELD(float, EnhancedMoveSpeed, kNoKey);

    FIELD(float, RealHealthPoint, kNoKey);
    BARE_FIELD(float, RealAttackPointMin, kNoKey, .logLabel = "m_fRealAttackPointMin:");
    BARE_FIELD(float, RealAttackPointMax, kNoKey, .logLabel = "m_fRealAttackPointMax:");
    FIELD(float, RealDefencePoint, kNoKey);
    FIELD(float, RealHitRate, kNoKey);
    FIELD(float, RealCriticalRate, kNoKey);
    FIELD(float, RealParryRate, kNoKey);
    FIELD(float, RealDodgeRate, kNoKey);
    FIELD(float, RealAttackDistance, kNoKey);
    PROPERTY(float, RealWarningDistance);
    FIELD(float, RealAttackSpeed, kNoKey);
    FIELD(float, RealMoveSpeed, kNoKey);

    FIELD(float, CurHealthPoint, kNoKey);

    float getRealAttackPointMin() const { return m_RealAttackPointMin; }
    float getRealAttackPointMax() const { return m_RealAttackPointMax; }
    /// Both store at least 1.
    void setRealAttackPointMin(float value);
    void setRealAttackPointMax(float value);

    /// A roll between the layer's two attack bounds.
    float getRealAttackPoint() const;
    float getEnhancedAttackPoint() const;

    /// Heals up to the `Real` health.
    void addHealthPoint(int amount);
    /// Hurts down to 0.
    void reduceHealthPoint(int amount);

    /// Recomputes the upper layers from the base values and the unit's bonuses; only heroes have any.
    virtual void updateEnhanced() {}

    // Only the units that fight are made: the model by itself has no factory.
    static BattleNumericalModel* create() = delete;
    static BattleNumericalModel* create(const DbRow&) = delete;
    static BattleNumericalModel* create(const JsonValue&) = delete;

protected:
    BattleNumericalModel() = default;
    BattleNumericalModel(const BattleNumericalModel&) = default;
    BattleNumericalModel& operator=(const BattleNumericalModel&) = default;

    /// Every attribute of every layer back to 0.
    void clearAttributes() { *this = BattleNumericalModel(); }
    void finishReading(const RecordSource& source);
    /// Sets the upper layers, but for the warning distance, to the base values, at full health.
    void resetLayers();
    /// Takes over the level and the base values, and leaves the upper layers alone.
    void copyBaseLayer(const BattleNumericalModel& other);
};
