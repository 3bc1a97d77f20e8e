// Skills that weaken opponents without a blow, and so never miss.

#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

void curseEach(const Cast& cast, const Fighters& victims, const BuffDose& dose) {
    for (GameEntity* victim : victims) cast.giveBuff(*victim, dose, BodyPoint::middle);
}

/// Nature's grasp: breaks armour.
void playSkill66(const Cast& cast, GameEntity& target, int breakPercent, int seconds) {
    cast.breakArmour(target, breakPercent, seconds)->setScale(0.5f);
}

/// Green dragon's blood: cuts the target down to a share of its health, above which it cannot be healed.
void playSkill105(const Cast& cast, GameEntity& target, int healthPercent, int seconds) {
    const BattleNumericalModel& stats = statsOf(target);
    const int excess =
        static_cast<int>(stats.getCurHealthPoint() - percentOf(stats.getRealHealthPoint(), healthPercent));
    if (excess > 0 && target.getEntityType() != EntityType::building) target.onBuffDamage(excess, 0);
    cast.giveBuff(target, BuffNodeLXZTL.with(fraction(healthPercent), seconds), BodyPoint::middle);
}

/// Bronze dragon's blood.
void playSkill106(const Cast& cast, int damagePercent, int seconds, int victims) {
    curseEach(cast, cast.anywhere(victims), BuffNodeLXZTQT.with(damagePercent, seconds));
}

/// Red dragon's blood.
void playSkill107(const Cast& cast, int percent, int seconds, int victims) {
    const float amount = cast.blow(percent).base;
    curseEach(cast, cast.anywhere(victims), BuffNodeLXZTH.with(amount, seconds));
}

/// Searing curse, on those around the caster.
void playSkill110(const Cast& cast, int reach, int victims, int percent, int seconds) {
    const float amount = cast.blow(percent).base;
    curseEach(cast, cast.aroundCaster(reach, victims), BuffNodeDRQT.with(amount, seconds));
}

/// Vulnerability.
void playSkill128(const Cast& cast, int damagePercent, int seconds, int victims) {
    curseEach(cast, cast.anywhere(victims), BuffNodeHDZYJ.with(damagePercent, seconds));
}

/// Weakness.
void playSkill141(const Cast& cast, GameEntity& target, int weakening, int seconds) {
    const float attack = shareOf(weakening, statsOf(target).getEnhancedAttackPoint());
    cast.giveBuff(target, BuffNodeCFS.with(attack, seconds), BodyPoint::feet);
}

/// Exposing mark.
void playSkill145(const Cast& cast, int damagePercent, int seconds, int victims) {
    curseEach(cast, cast.anywhere(victims), BuffNodeLJGHSS.with(damagePercent, seconds));
}

/// Burning mark, each from a draw of the caster's attack of its own.
void playSkill146(const Cast& cast, int percent, int seconds, int victims) {
    for (GameEntity* victim : cast.anywhere(victims))
        cast.giveBuff(*victim, BuffNodeLJGHAY.with(cast.blow(percent).base, seconds), BodyPoint::middle);
}

}  // namespace

SkillTable curseSkills() {
    return {
        {{66}, playSkill66, {"6600/6600ziranzhixu"}},
        {{105}, playSkill105, {"10500/10500longxuezhitong_lv"}},
        {{106}, playSkill106, {"10600/10600longxuezhitong_qingtong"}},
        {{107}, playSkill107, {"10700/10700longxuezhitong_hong"}},
        {{110}, playSkill110},
        {{128}, playSkill128},
        {{141}, playSkill141},
        {{145}, playSkill145, {"10600/10600longxuezhitong_qingtong"}},
        {{146}, playSkill146, {"10700/10700longxuezhitong_hong"}},
    };
}
