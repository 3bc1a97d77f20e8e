/*
 * Fills and changes the layers of a fighter's attributes. Once a record's integer base values are
 * read, `finishReading` has `resetLayers` spread them as floats over the `Enhanced` and `Real`
 * layers and fill the current health. Rolls then draw between a layer's two attack bounds, and
 * healing and damage move only the current health.
 */
#include "Model/Battle/BattleNumericalModel.h"

#include "Util/Util.h"

namespace {

constexpr float kLeastAttack = 1.0f;

}  // namespace

// The floor works only through the two setters: `resetLayers` writes the members directly, so a
// base attack of 0 stays 0 there. A value of -5 passed here is stored as 1.
void BattleNumericalModel::setRealAttackPointMin(float value) {
    m_RealAttackPointMin = std::max(value, kLeastAttack);
}

void BattleNumericalModel::setRealAttackPointMax(float value) {
    m_RealAttackPointMax = std::max(value, kLeastAttack);
}

float BattleNumericalModel::getRealAttackPoint() const {
    return Util::rand(m_RealAttackPointMin, m_RealAttackPointMax);
}

float BattleNumericalModel::getEnhancedAttackPoint() const {
    return Util::rand(m_EnhancedAttackPointMin, m_EnhancedAttackPointMax);
}

// At 90 of 100 health, healing 30 gives 100, not 120. The limit is the `Real` health, so a buff
// that changes it moves the limit too.
void BattleNumericalModel::addHealthPoint(int amount) {
    m_CurHealthPoint = std::min(m_CurHealthPoint + static_cast<float>(amount), m_RealHealthPoint);
}

// At 20 health, a blow of 50 leaves 0; a miss, with damage 0, changes nothing.
void BattleNumericalModel::reduceHealthPoint(int amount) {
    m_CurHealthPoint = std::max(m_CurHealthPoint - static_cast<float>(amount), 0.0f);
}

// The upper layers have no key, so no source fills them; without this step they would not follow
// the values just read.
void BattleNumericalModel::finishReading(const RecordSource&) {
    resetLayers();
}

// Overwrites whatever growth, bonuses and buffs had put into these members. A base value of 120
// becomes 120.0 in both layers.
void BattleNumericalModel::resetLayers() {
    m_CurHealthPoint = m_RealHealthPoint = m_EnhancedHealthPoint = static_cast<float>(m_HealthPoint);
    m_RealAttackPointMin = m_EnhancedAttackPointMin = static_cast<float>(m_AttackPointMin);
    m_RealAttackPointMax = m_EnhancedAttackPointMax = static_cast<float>(m_AttackPointMax);
    m_RealDefencePoint = m_EnhancedDefencePoint = static_cast<float>(m_DefencePoint);
    m_RealHitRate = m_EnhancedHitRate = static_cast<float>(m_HitRate);
    m_RealCriticalRate = m_EnhancedCriticalRate = static_cast<float>(m_CriticalRate);
    m_RealParryRate = m_EnhancedParryRate = static_cast<float>(m_ParryRate);
    m_RealDodgeRate = m_EnhancedDodgeRate = static_cast<float>(m_DodgeRate);
    m_RealAttackDistance = m_EnhancedAttackDistance = static_cast<float>(m_AttackDistance);
    m_RealAttackSpeed = m_EnhancedAttackSpeed = static_cast<float>(m_AttackSpeed);
    m_RealMoveSpeed = m_EnhancedMoveSpeed = static_cast<float>(m_MoveSpeed);
}

// Goes member by member because a whole assignment would also replace the `Enhanced` and `Real`
// values and the current health. A new base attribute has to be added both here and in
// `resetLayers`.
void BattleNumericalModel::copyBaseLayer(const BattleNumericalModel& other) {
    m_Level = other.m_Level;
    m_HealthPoint = other.m_HealthPoint;
    m_AttackPointMin = other.m_AttackPointMin;
    m_AttackPointMax = other.m_AttackPointMax;
    m_DefencePoint = other.m_DefencePoint;
    m_HitRate = other.m_HitRate;
    m_CriticalRate = other.m_CriticalRate;
    m_ParryRate = other.m_ParryRate;
    m_DodgeRate = other.m_DodgeRate;
    m_AttackDistance = other.m_AttackDistance;
    m_WarningDistance = other.m_WarningDistance;
    m_AttackSpeed = other.m_AttackSpeed;
    m_MoveSpeed = other.m_MoveSpeed;
}
