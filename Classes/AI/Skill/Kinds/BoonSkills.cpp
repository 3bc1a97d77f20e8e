// Skills that strengthen the caster or its team.

#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

/// Raises the caster's attack speed by a share of its own.
void quickenCaster(const Cast& cast, const BuffKind& kind, int haste, int seconds, BodyPoint point, int depth) {
    cast.giveBuff(cast.caster(), kind.with(attackSpeedShare(cast.caster(), haste), seconds), point, depth);
}

/// Frenzy.
void playSkill32(const Cast& cast, int haste, int seconds) {
    quickenCaster(cast, BuffNodeKLZW, haste, seconds, BodyPoint::middle, Depth::kFront);
}

/// Rage.
void playSkill49(const Cast& cast, int haste, int seconds) {
    quickenCaster(cast, BuffNodeJN, haste, seconds, BodyPoint::middle, Depth::kBehind);
    playSound("jn52");
}

/// Fire focus.
void playSkill58(const Cast& cast, int haste, int seconds) {
    quickenCaster(cast, BuffNodeJZHL, haste, seconds, BodyPoint::feet, Depth::kFront);
    playSound("jn24");
}

/// Rapid fire. Kinds 36 and 78 add a sound each.
void playSkill74(const Cast& cast, int haste, int seconds) {
    quickenCaster(cast, BuffNodeHQSJ, haste, seconds, BodyPoint::feet, Depth::kBehind);
}

void playSkill36(const Cast& cast, int haste, int seconds) {
    playSkill74(cast, haste, seconds);
    playSound("jn24");
}

void playSkill78(const Cast& cast, int haste, int seconds) {
    playSkill74(cast, haste, seconds);
    playSound("jn63");
}

/// Avatar.
void playSkill17(const Cast& cast, int criticalPercent, int haste, int seconds) {
    GameEntity& caster = cast.caster();
    const float critical = percentOf(statsOf(caster).getEnhancedCriticalRate(), criticalPercent);
    cast.giveBuff(caster, BuffNodeTSXF.with(critical, attackSpeedShare(caster, haste), seconds), BodyPoint::middle);
    playSound("jn16");
}

/// Demon lord. The attack it gives is a share of the attack speed too.
void playSkill42(const Cast& cast, int attackPercent, int haste, int seconds) {
    GameEntity& caster = cast.caster();
    const float speed = statsOf(caster).getEnhancedAttackSpeed();
    const BuffDose dose = BuffNodeMWJL.with(shareOf(attackPercent, speed), shareOf(haste, speed), seconds);
    cast.giveBuff(caster, dose, BodyPoint::middle, Depth::kBehind);
    playSound("jn14");
}

/// Stone skin: the skill's own rate is the chance that it softens a hit.
void playSkill52(const Cast& cast, int reduction) {
    cast.giveBuff(cast.caster(), BuffNodeYSPF.with(cast.skillRate(), fraction(reduction)), BodyPoint::middle);
}

/// A boss's enrage, which also doubles its pace.
void playSkill86(const Cast& cast, int /*unused*/, int attackPercent, int haste, int seconds) {
    GameEntity& boss = cast.caster();
    const float attack = attackShare(boss, attackPercent);
    const BuffDose dose = BuffNodeKB.with(attack, attackSpeedShare(boss, haste), statsOf(boss).getMoveSpeed(), seconds);
    cast.giveBuff(boss, dose, BodyPoint::middle, Depth::kFront);
}

constexpr OneShot SkillSpriteSLSY{Art("9200shalushengyan_cast", kBlendAdditive), "9200shalushengyan callback"};

void feast(const Cast& cast, const BuffKind& kind, int attackPercent, int haste, int seconds) {
    GameEntity& caster = cast.caster();
    const BuffDose dose = kind.with(attackShare(caster, attackPercent), attackSpeedShare(caster, haste), seconds);
    cast.giveBuff(caster, dose, BodyPoint::head, Depth::kFront);
    cast.showOn(caster, SkillSpriteSLSY, BodyPoint::head, Depth::kFront);
    playSound("jn73");
}

/// Slaughter feast.
void playSkill92(const Cast& cast, int attackPercent, int haste, int seconds) {
    feast(cast, BuffNodeSLSY, attackPercent, haste, seconds);
}

/// Madness.
void playSkill151(const Cast& cast, int attackPercent, int haste, int seconds) {
    feast(cast, BuffNodeKL, attackPercent, haste, seconds);
}

/// Awakening: changes the damage that the caster takes for a while, and leaves it stronger for good.
void playSkill119(const Cast& cast, int seconds, int damagePercent, int attackPercent) {
    const int attack = meanAttackShare(cast.caster(), attackPercent);
    cast.giveBuff(cast.caster(), BuffNodeHX1.with(seconds, damagePercent, attack), BodyPoint::feet, Depth::kBehind);
}

void giveSideAura(const Cast& cast, const BuffDose& dose) {
    for (GameEntity* ally : cast.allies()) cast.giveBuff(*ally, dose, BodyPoint::feet, Depth::kBehind);
}

void giveTeamAura(const Cast& cast, const BuffDose& dose) {
    if (cast.byHero()) giveSideAura(cast, dose);
}

/// Holy aura. Unlike the halos it is no hero's alone: a monster that casts it guards its own side.
void playSkill22(const Cast& cast, int protection, int seconds) {
    giveSideAura(cast, BuffNodeSSGH.with(protection, seconds));
}

/// Precision, a halo. The critical rate counts in thousandths.
void playSkill26(const Cast& cast, int criticalPercent) {
    giveTeamAura(cast, BuffNodeJJZL.with(criticalPercent * 10));
}

/// Inspiring song, a halo.
void playSkill29(const Cast& cast, int attackPercent) {
    giveTeamAura(cast, BuffNodeGWZG.with(meanAttackShare(cast.caster(), attackPercent)));
}

/// War drum.
void playSkill83(const Cast& cast, int haste, int seconds) {
    if (!cast.byHero()) return;
    for (GameEntity* hero : cast.allies())
        cast.giveBuff(*hero, BuffNodeZG.with(shareOf(haste, statsOf(*hero).getEnhancedAttackSpeed()), seconds),
                      BodyPoint::head);
}

/// Bloodlust, for one hero; mages and hunters come first.
void playSkill125(const Cast& cast, int haste, int seconds) {
    if (GameEntity* hero = SkillManager::selectRandTargetEntity2(&cast.caster(), true))
        cast.giveBuff(*hero, BuffNodeSX2.with(shareOf(haste, statsOf(*hero).getEnhancedAttackSpeed()), seconds),
                      BodyPoint::head);
}

}  // namespace

SkillTable boonSkills() {
    const Names feastArt = {"9200/9200shalushengyan_cast", "9200/9200shalushengyan"};
    return {
        {{17}, playSkill17, {}, {"jn16", "sj08"}},
        {{22}, playSkill22, {"2200/2200shenshengguanghuan_aura", "2200/2200shenshengguanghuan_effect"}},
        {{26}, playSkill26, {"2600/2600jingjizhili_aura", "2600/2600jingjizhili_effect"}},
        {{29}, playSkill29, {"2900/2900guwuzhige_aura", "2900/2900guwuzhige_effect"}},
        {{32}, playSkill32, {"3200/3200kuangluanzhiwu"}},
        {{36}, playSkill36, {"3600/3600heiqiangsheji"}, {"jn24", "sj09"}},
        {{42}, playSkill42, {"4200/4200mowangjiangling"}, {"jn14"}},
        {{49}, playSkill49, {"4900/4900jinu"}, {"jn52"}},
        {{52}, playSkill52, {"5200/5200yanshipifu"}},
        {{58}, playSkill58, {"5800/5800huolijujiao"}, {"jn24", "sj09"}},
        {{74}, playSkill74, {"3600/3600heiqiangsheji"}, {"jn23", "sj09"}},
        {{78}, playSkill78, {"3600/3600heiqiangsheji"}, {"jn63"}},
        {{83}, playSkill83, {"8300/8300zhangu"}},
        {{86}, playSkill86},
        {{92}, playSkill92, feastArt, {"jn73"}},
        {{119}, playSkill119, {"11900/11900huanxing"}},
        {{125}, playSkill125, {"12500/12500_shixue"}},
        {{151}, playSkill151, feastArt, {"jn73"}},
    };
}
