/*
 * Computes battle power and the outcome of blows and heals. Power is a weighted sum of attributes,
 * to which units add attack speed and heroes their skills. A blow first rolls to hit; if it does,
 * its strength is cut by defence, raised by a critical roll and cut by a parry roll. The functions
 * keep no state, but the rolls draw on `Util::rand`, so the same input can give different results.
 */
#include "Model/Battle/BattleNumericalManager.h"

#include "Model/Hero/PlayerHero.h"
#include "Model/Item/EquipmentRecords.h"
#include "Util/Util.h"

namespace {

constexpr float kCriticalFactor = 1.5f;
// This is the part that a parry stops, so 70% of the blow still lands.
constexpr float kParriedShare = 0.3f;
// However high the defence, a fifth of the strength gets through to the critical and parry steps.
constexpr float kMostDefenceShare = 0.8f;
/// The attack speed that adds nothing to the battle power.
constexpr float kNeutralAttackSpeed = 750;

/// The attributes that count for units and equipment alike.
struct PowerSources {
    double attackMax, attackMin, defence, health, hit, parry, dodge, critical;

    double total() const {
        // Attack 50 to 100, defence 100 and health 1000, with nothing else, make 50 + 20 + 40 + 80
        // = 190.
        return 0.5 * attackMax + 0.4 * attackMin + 0.4 * defence + 0.08 * health + hit + 5 * parry + dodge +
               5 * critical;
    }
};

double unitPower(const BattleNumericalModel& unit) {
    const PowerSources sources{.attackMax = unit.getEnhancedAttackPointMax(),
                               .attackMin = unit.getEnhancedAttackPointMin(),
                               .defence = unit.getEnhancedDefencePoint(),
                               .health = unit.getEnhancedHealthPoint(),
                               .hit = unit.getEnhancedHitRate(),
                               .parry = unit.getEnhancedParryRate(),
                               .dodge = unit.getEnhancedDodgeRate(),
                               .critical = unit.getEnhancedCriticalRate()};
    // A speed of 800 adds 100 and one of 700 takes 100 away, so a slow, weak unit can end below
    // zero.
    return sources.total() + 2 * (unit.getEnhancedAttackSpeed() - kNeutralAttackSpeed);
}

int skillBonus(int skillId) {
    constexpr int kBonusByLevel[] = {0, 100, 200, 300, 400, 600, 800, 1000, 1200, 1400, 1600, 1800};
    // The last two digits of a skill id are its level: 1203 is level 3 and adds 300. Level 0,
    // levels past 11 and negative ids add nothing.
    const int level = skillId % 100;
    return level > 0 && level < std::ssize(kBonusByLevel) ? kBonusByLevel[level] : 0;
}

int atLeastOne(float amount) {
    // Fractions are cut off, so 7.9 becomes 7, but a blow or heal that takes effect is worth at
    // least 1.
    return amount > 1 ? static_cast<int>(amount) : 1;
}

/// What defence, a critical roll and a parry roll make of a blow that has hit.
Hit landBlow(float strength, const BattleNumericalModel& attacker, float defence, float parryRate) {
    const float stopped = BattleNumericalManager::calcDefenceDamageRate(defence, attacker.getLevel());
    const float critical = BattleNumericalManager::calcCriticalDamageRate(attacker.getRealCriticalRate());
    const float parried = BattleNumericalManager::calcParryDamageRate(parryRate);
    // A strength of 100, half stopped, critical and parried, gives 100 * 0.5 * 1.5 * 0.7 = 52.5,
    // so 52. The two flags are read back from the factors, so the critical factor must stay above
    // 1 and the parried share above 0.
    return {.damage = atLeastOne(strength * (1 - stopped) * critical * (1 - parried)),
            .critical = critical > 1,
            .parried = parried > 0};
}

}  // namespace

int BattleNumericalManager::calcBattlePower(const BattleNumericalModel* unit) {
    return static_cast<int>(unitPower(*unit));
}

int BattleNumericalManager::calcBattlePower(const PlayerHero* hero) {
    double power = unitPower(*hero);
    // Slots count from 1. The bonuses join the sum before it is cut to a whole number.
    for (int slot = 1; slot <= PlayerHero::kSkillSlots; ++slot) power += skillBonus(hero->getSkillId(slot));
    return static_cast<int>(power);
}

int BattleNumericalManager::calcBattlePower(const PlayerEquipment* equipment) {
    // Null counts as no power here, whereas the overloads for units and heroes need a real object.
    if (!equipment) return 0;
    const PowerSources sources{.attackMax = static_cast<double>(equipment->getAttackPointMax()),
                               .attackMin = static_cast<double>(equipment->getAttackPointMin()),
                               .defence = static_cast<double>(equipment->getDefencePoint()),
                               .health = static_cast<double>(equipment->getHealthPoint()),
                               .hit = static_cast<double>(equipment->getHitRate()),
                               .parry = static_cast<double>(equipment->getParryRate()),
                               .dodge = static_cast<double>(equipment->getDodgeRate()),
                               .critical = static_cast<double>(equipment->getCriticalRate())};
    return static_cast<int>(sources.total());
}

bool BattleNumericalManager::calcIsHit(float hitRate, float dodgeRate) {
    // These rates are in percent: a hit rate of 95 against a dodge rate of 15 gives a chance of
    // 0.8.
    const float chance = (hitRate - dodgeRate) / 100;
    // A roll can be exactly 1, which a sure hit must survive.
    return Util::rand() < chance || chance >= 1;
}

bool BattleNumericalManager::calcIsHit(const BattleNumericalModel* attacker, const BattleNumericalModel* defender) {
    return calcIsHit(attacker->getRealHitRate(), defender->getRealDodgeRate());
}

float BattleNumericalManager::calcAttackPoint(float minimum, float maximum) {
    return Util::rand(minimum, maximum);
}

float BattleNumericalManager::calcCriticalDamageRate(float criticalRate) {
    // This rate is in thousandths, unlike the hit rate: 250 is a chance of one in four. The result
    // is a factor, 1 when the roll fails.
    return Util::rand() < criticalRate / 1000 ? kCriticalFactor : 1;
}

float BattleNumericalManager::calcParryDamageRate(float parryRate) {
    // Also in thousandths, but the result is a share to take off, 0 when the roll fails.
    return Util::rand() < parryRate / 1000 ? kParriedShare : 0;
}

float BattleNumericalManager::calcDefenceDamageRate(float defence, int attackerLevel) {
    constexpr int kLastLowLevel = 50;
    const float levelWeight = attackerLevel > kLastLowLevel ? 2.2f : 1.2f;
    // The divisor jumps after level 50, from 69 to 121.2 at level 51. A defence of 4600 thus stops
    // 34.5 / 69, or half, at level 50, but about 28% one level later.
    return std::min(defence * 0.0075f / (attackerLevel * levelWeight + 9), kMostDefenceShare);
}

Hit BattleNumericalManager::calcDamage(const BattleNumericalModel* attacker, const BattleNumericalModel* defender) {
    // A miss ends here, before strength, critical or parry is rolled.
    if (!calcIsHit(attacker, defender)) return {};
    const float strength = calcAttackPoint(attacker->getRealAttackPointMin(), attacker->getRealAttackPointMax());
    return landBlow(strength, *attacker, defender->getRealDefencePoint(), defender->getRealParryRate());
}

Hit BattleNumericalManager::calcSkillDamage(float base, float bonus, const BattleNumericalModel* attacker,
                                            const BattleNumericalModel* defender) {
    Hit hit;
    if (calcIsHit(attacker, defender))
        hit = landBlow(base + bonus, *attacker, defender->getRealDefencePoint(), defender->getRealDodgeRate());
    // Set last, because a landed blow replaces the whole `Hit`; a miss carries the mark too.
    hit.skillStyle = true;
    return hit;
}

Healing BattleNumericalManager::calcSkillHeal(float base, float bonus, const BattleNumericalModel* healer) {
    // A heal has no hit roll and meets no defence. A base of 100 with a bonus of 21 heals 121, or
    // 181 when critical.
    const float critical = calcCriticalDamageRate(healer->getRealCriticalRate());
    return {.amount = atLeastOne((base + bonus) * critical), .critical = critical > 1};
}
