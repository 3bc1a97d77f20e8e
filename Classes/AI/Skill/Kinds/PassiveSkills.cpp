// Skills that answer a hero's own fighting and may change its course.

#include "AI/Entity/MovingEntity.h"
#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

constexpr int kLastStandKind = 154;
constexpr int kChainLightningKind = 155;

/// Last stand: turns a hit that would more than kill into new health and a moment of immunity.
bool standLast(const Cast& cast, const std::vector<int>& row, int& damage) {
    GameEntity& hero = cast.caster();
    BattleNumericalModel& stats = statsOf(hero);
    const auto values = firstValues<3>(row);
    // A hit equal to the health left is not answered: at 300 health, 300 damage returns false and
    // 301 goes on. Nothing has been changed up to here, so false leaves the hit as it was.
    if (!cast.byHero() || stats.getCurHealthPoint() >= static_cast<float>(damage) || !values) return false;

    const auto [healthPercent, haste, seconds] = *values;
    // A share of full health, not of what was left: 30 percent of 1000 sets 300.
    stats.setCurHealthPoint(percentOf(stats.getEnhancedHealthPoint(), healthPercent));
    cast.giveBuff(hero, BuffNodeJY.with(100, attackSpeedShare(hero, haste), seconds), BodyPoint::feet, Depth::kFront);
    // Writes to the caller's own number, which is how the hit is taken back.
    damage = 0;
    return true;
}

constexpr Art kThunderstorm("leibao15500", kBlendAdditive);
constexpr OneShot SkillSpriteLB{kThunderstorm.scaled(0.5f), "leibao15500 callback"};
constexpr OneShot SkillSpriteLB2{kThunderstorm.playing(1), "leibao15500 2 callback"};
constexpr OneShot SkillSpriteLB3{kThunderstorm.playing(2), "leibao15500 3 callback"};
constexpr float kArcLength = 180;

void showArc(const Cast& cast, const GameEntity& from, GameEntity& to) {
    const Vec2 gap = to.getPosition() - from.getPosition();
    OneShotSprite& arc = cast.showOn(to, SkillSpriteLB3, BodyPoint::middle, Depth::kFront);
    // The engine turns clockwise for positive degrees, while the angle of a vector grows the other
    // way, hence the minus.
    arc.setRotation(-toDegrees(gap.angle()));
    // Shortens the arc for near victims and never stretches it: a gap of 90 gives 0.5, and from
    // 180 on it stays 1.
    arc.setScaleX(std::min(gap.length() / kArcLength, 1.0f));
}

/// Chain lightning, in place of every so many normal attacks.
bool chainLightning(const Cast& cast, const std::vector<int>& row, int attackCount) {
    GameEntity* target = findLivingFighter(cast.targetId());
    const auto values = firstValues<5>(row);
    if (!target || !values) return false;
    const auto [percent, flat, reach, furtherVictims, period] = *values;
    // The test for zero comes first because the remainder below would otherwise divide by it. With
    // a period of 4, the counts 4, 8 and 12 bring lightning.
    if (period <= 0 || attackCount % period != 0) return false;

    const Blow blow = cast.blow(percent, flat);
    // The target takes one of the places, so the further victims are counted on top of it.
    cast.splash(*target, reach, furtherVictims + 1, [&](GameEntity& victim) {
        cast.hit(victim, blow);
        cast.showOn(victim, SkillSpriteLB, BodyPoint::feet, Depth::kBehind);
        if (&victim == target) {
            cast.showOn(victim, SkillSpriteLB2, BodyPoint::middle, Depth::kFront);
        } else {
            // Arcs run from the target to each of the others, not from victim to victim.
            showArc(cast, *target, victim);
        }
    });
    playSound("jn17");
    return true;
}

}  // namespace

// What the value means depends on the kind: for last stand it is the damage, which may be set to
// 0, for chain lightning the count of attacks, which is just read. A null skill becomes kind 0 and
// falls through to false.
bool SkillManager::playPassiveSkill(const SkillInfo* skill, int casterId, int targetId, int& value) {
    switch (skill ? skillKindOf(skill->getId()) : 0) {
    case kLastStandKind: return playSkill154(skill, casterId, value);
    case kChainLightningKind: return playSkill155(skill, casterId, targetId, value);
    default: return false;
    }
}

bool SkillManager::playSkill154(const SkillInfo* skill, int casterId, int& damage) {
    auto* caster = dynamic_cast<MovingEntity*>(findLivingFighter(casterId));
    // The order of the tests matters: skill and caster are used further right and must be known
    // not to be null. Last stand needs no target, hence kNoEntity.
    return skill && caster && standLast(Cast(*caster, skill, kNoEntity), skill->getSkillValue(), damage);
}

bool SkillManager::playSkill155(const SkillInfo* skill, int casterId, int targetId, int& attackCount) {
    auto* caster = dynamic_cast<MovingEntity*>(findLivingFighter(casterId));
    return skill && caster && chainLightning(Cast(*caster, skill, targetId), skill->getSkillValue(), attackCount);
}

// The rows have no routine, because these kinds are played through playPassiveSkill. They are here
// for their art and sound.
SkillTable passiveSkills() {
    return {
        {{kLastStandKind}, {}, {"15400/jueyuan15400"}},
        {{kChainLightningKind}, {}, {"15500/leibao15500"}, {"jn17"}},
    };
}
