// Skills that cling to a victim and strike it once a second.

#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

// Has no art of its own and serves as a timer on the victim; playSkill20 adds the hit art to it
// pulse by pulse.
constexpr Pulsing SkillSpriteSMXQ{};
constexpr Homing SkillSpriteSMXQImp{.art = Art("2000shengmingxiqu_fly", kBlendAdditive),
                                    .partingLog = "SkillSpriteSMXQImp::~SkillSpriteSMXQImp"};
constexpr OneShot SkillSpriteSMXQHit{Art("2000shengmingxiqu_selfhit", kBlendAdditive),
                                     "2000shengmingxiqu_selfhit callback"};

/// The orb flies inside the caster's view, so it keeps its course when the caster moves.
void sendLifeOrb(const Cast& cast, GameEntity& victim, Healing life) {
    GameEntity& caster = cast.caster();
    // The healing is given when the orb arrives, not when it leaves. Its amount is fixed at launch
    // and copied into the callback, so it no longer depends on the victim.
    auto* orb = make<HomingSprite>(SkillSpriteSMXQImp, cast, caster, [=](GameEntity& receiver) {
        cast.heal(receiver, life);
        cast.showOn(receiver, SkillSpriteSMXQHit, BodyPoint::middle, Depth::kFront);
    });
    cast.startOn(caster, orb, BodyPoint::feet, Depth::kFront);
    // The start is the victim's middle moved into the caster's coordinates by the distance between
    // their centres. With centres at (300, 100) and (100, 100) and a middle at (0, 40), the orb
    // starts at (200, 40).
    orb->flyBetween(victim.getMidPoint() + centreOf(victim) - centreOf(caster), victim.getMidPoint());
}

/// Life drain: a share of the damage flies back to the caster.
void playSkill20(const Cast& cast, GameEntity& target, int percent, int flat, int healPercent, int seconds) {
    cast.pulseOn(target, SkillSpriteSMXQ, Depth::kFront, lasting(seconds), [=](PulseSprite& drain) {
        // Looked up by id on each pulse instead of keeping the target reference, because the
        // victim may have died since the last one. In that case the drain ends early.
        GameEntity* victim = findLivingFighter(cast.targetId());
        if (!victim) return drain.end();
        // Rolled apart from its delivery because the damage figure is needed afterwards for the
        // healing. Each pulse makes a new roll.
        const Hit roll = cast.roll(*victim, cast.blow(Power(percent, flat)));
        cast.deliver(*victim, roll);
        if (roll.damage) {
            // The fraction is dropped: 255 damage at 30 percent is 76.5 and sends 76. A critical
            // hit marks its healing as critical too.
            sendLifeOrb(cast, *victim, {static_cast<int>(roll.damage * fraction(healPercent)), roll.critical});
            drain.add(Art("2000shengmingxiqu_hit", kBlendAdditive).play(), victim->getMidPoint());
        }
        // Played on every pulse, even one that did no damage. The soul drain sounds once for each
        // orb instead, and so stays silent on such a pulse.
        playSound("jn18");
    });
}

constexpr Pulsing SkillSpriteLHCQ{};
constexpr Homing SkillSpriteLHCQImp{.art = Art("2300linghunxiqu_fly", kBlendAdditive),
                                    .turning = Turning::node,
                                    .partingLog = "SkillSpriteLHCQImp::~SkillSpriteLHCQImp"};
constexpr OneShot SkillSpriteLHCQHit{Art("2300linghunxiqu_selfhit", kBlendAdditive),
                                     "2300linghunxiqu_selfhit callback"};

void sendSoulOrb(const Cast& cast, GameEntity& victim, GameEntity& hero, Healing life) {
    HomingSprite& orb = cast.launch(SkillSpriteLHCQImp, hero, [=](GameEntity& receiver) {
        cast.heal(receiver, life);
        cast.showOn(receiver, SkillSpriteLHCQHit, BodyPoint::middle, Depth::kFront);
    });
    orb.setPosition(launchPoint(victim, hero));
    playSound("jn18");
}

/// Soul drain: the same share of the damage flies to every hero of the caster's team.
void playSkill23(const Cast& cast, GameEntity& target, int percent, int flat, int healPercent, int seconds) {
    cast.pulseOn(target, SkillSpriteLHCQ, Depth::kBody, lasting(seconds), [=](PulseSprite& drain) {
        GameEntity* victim = findLivingFighter(cast.targetId());
        // Tested again on each pulse and before the roll, so a drain that stops here deals no
        // further damage.
        if (!victim || !cast.byHero()) return drain.end();
        const Hit roll = cast.roll(*victim, cast.blow(Power(percent, flat)));
        cast.deliver(*victim, roll);
        // Skips the orbs of this pulse only. The drain goes on and the next pulse rolls again.
        if (!roll.damage) return;
        // The share is not divided among the heroes: 200 damage at 10 percent sends 20 to each, so
        // four heroes get 80 in total.
        const Healing life{static_cast<int>(roll.damage * fraction(healPercent)), roll.critical};
        for (GameEntity* hero : cast.allies()) sendSoulOrb(cast, *victim, *hero, life);
    });
}

// Used with both signs, to put one layer of the beam far in front and the other far behind.
constexpr int kBeamDepth = 100000;
constexpr Pulsing SkillSpriteJDCN{
    .first = FirstPulse::atOnce, .pulseEdge = Edge::passed, .order = Order::lifeFirst, .lifeEdge = Edge::passed};

/// Arcane beams, on opponents anywhere; the target gets one only when there are not enough others.
void playSkill134(const Cast& cast, int percent, int seconds, int beams) {
    for (GameEntity* chosen : cast.anywhereTargetLast(beams)) {
        // The id of this beam's own victim is kept, since cast.targetId() names the skill's
        // target, which may be someone else. Each beam has its own pulses, so one whose victim
        // dies ends without stopping the others.
        const int victimId = chosen->getEntityId();
        cast.pulseOn(*chosen, SkillSpriteJDCN, Depth::kFront, lasting(seconds), [=](PulseSprite& beam) {
            GameEntity* victim = findLivingFighter(victimId);
            if (!victim) return beam.end();
            cast.hit(*victim, cast.blow(Power(percent)));
            flashOn(*victim, Art("11800aoshuguanzhu", kBlendGlow), BodyPoint::feet, kBeamDepth);
            flashOn(*victim, Art("11800aoshuguanzhu_d", kBlendGlow), BodyPoint::feet, -kBeamDepth);
        });
    }
}

}  // namespace

// The names after the folder match the art used above, so the two must be changed together. Skill
// 134 lists no sound because its beams play none.
SkillTable drainSkills() {
    return {
        {{20},
         playSkill20,
         {"2000/2000shengmingxiqu_fly", "2000/2000shengmingxiqu_selfhit", "2000/2000shengmingxiqu_hit"},
         {"jn18"}},
        {{23}, playSkill23, {"2300/2300linghunxiqu_fly", "2300/2300linghunxiqu_selfhit"}, {"jn18"}},
        {{134}, playSkill134, {"11800/11800aoshuguanzhu_d", "11800/11800aoshuguanzhu"}},
    };
}
