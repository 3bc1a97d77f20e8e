// Arrows, spears and bullets, which point where they fly.

#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

constexpr OneShot SkillSpriteDMSJ{.art = Art("3500danmushijian", kBlendAdditive),
                                  .log = "danmushijian callback",
                                  .partingLog = "SkillSpriteDMSJ::~SkillSpriteDMSJ"};
constexpr Pulsing SkillSpriteDMSJ2{.period = 0.167f};
constexpr int kBarrageWaves = 5;
// Degrees off the aim: an aim of 90 sends arrows at 90, 80, 100, 70 and 110.
constexpr float kBarrageFan[] = {0, -10, 10, -20, 20};

// These arrows are only for show; the damage comes from the waves in playSkill35. Each starts
// after its own random delay of up to 0.15 seconds, so the fan does not leave as one block.
void showBarrage(const Cast& cast, GameEntity& target) {
    const float aim = headingOf(target.getPosition() - cast.caster().getPosition());
    for (const float spread : kBarrageFan) {
        const float heading = aim + spread;
        OneShotSprite& arrow =
            cast.showAt(cast.caster(), SkillSpriteDMSJ, Depth::kTop, {.delay = Util::rand(0.0f, 0.15f)});
        // showAt has put the arrow at the caster's position; this moves it out from the body's
        // centre along its own heading.
        arrow.setPosition(centreOf(cast.caster()) + directionOf(toRadians(heading)) * kLaunchDistance);
        arrow.setRotation(heading);
    }
}

/// Barrage: five waves on the spot where the target stood.
void playSkill35(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat) {
    showBarrage(cast, target);
    // The centre is fixed at casting, so a target that walks away can escape later waves. The
    // capture copies the cast and numbers, since the waves run after this routine has returned.
    cast.pulseAt(target.getPosition(), SkillSpriteDMSJ2, Depth::kTop, {.pulses = kBarrageWaves},
                 [=](PulseSprite& waves) {
                     // Drawn once for each wave, and before the victims are chosen. Every wave
                     // picks afresh from those inside at that moment.
                     const Blow blow = cast.blow(Power(percent, flat));
                     cast.hitAll(cast.within(waves.getPosition(), reach, victims), blow);
                 });
    playSound("jn23");
}

constexpr Homing SkillSpriteZRZJ{.art = Art("4000zhuorezhijian", kBlendAdditive),
                                 .turning = Turning::boneInDoubles,
                                 .hitEffect = HitEffect::kFire,
                                 .sound = "sj08"};

/// Scorching arrow.
void playSkill40(const Cast& cast, GameEntity& target, int percent, int flat) {
    // Attack and outcome are settled at launch, so the arrow needs nothing from the caster when it
    // lands.
    cast.shoot(SkillSpriteZRZJ, target, cast.roll(target, cast.blow(percent, flat)));
    playSound("jn28");
}

constexpr float kFastShot = 1000;
constexpr Homing SkillSpriteQLJ{
    .art = Art("5700qiangliji", kBlendAdditive), .speed = kFastShot, .turning = Turning::bone};

/// Piercing arrow: splashes.
void playSkill57(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat) {
    cast.launch(SkillSpriteQLJ, target, [=](GameEntity& struck) {
        // The attack is drawn on arrival, which needs the caster. If it has left the game, the
        // arrow lands without damage, art or sound.
        if (!cast.casterPresent()) return;
        const Blow blow = cast.blow(Power(percent, flat));
        // One draw serves the target and its neighbours. Capturing by reference is enough here
        // because splash makes all its calls before it returns.
        cast.splash(struck, reach, victims, [&](GameEntity& victim) { cast.hit(victim, blow); });
        cast.flashAt(centreOf(struck), Art("5700qiangliji_hit", kBlendAdditive), Depth::kTop);
        cast.flashAt(struck.getPosition(), Art("5700qiangliji_hitb", kBlendAdditive), Depth::kBehind);
        playSound("sj12");
    });
    playSound("jn54");
}

constexpr int kFlyingArtTag = 999;
constexpr Homing SkillSpriteDCSJ{.art = Art("5900duochongsheji", kBlendAdditive).tagged(kFlyingArtTag),
                                 .turning = Turning::bone,
                                 .impact = Art("5900duochongsheji_hit", kBlendAdditive),
                                 .impactDepth = Depth::kFront,
                                 .sound = "sj09"};

/// Multiple shot: an arrow for the target and one for each of its neighbours.
void playSkill59(const Cast& cast, GameEntity& target, int reach, int arrows, int percent, int flat) {
    // The strike only launches an arrow, so no damage has been dealt when the neighbours are
    // chosen. `arrows` includes the target's: 4 means at most three neighbours. The draw sits
    // inside the strike, so each arrow has its own.
    cast.splash(target, reach, arrows, [&](GameEntity& victim) {
        cast.shoot(SkillSpriteDCSJ, victim, cast.roll(victim, cast.blow(percent, flat)));
    });
    playSound("jn23");
}

constexpr int kUnderEverything = -30000;
constexpr Homing SkillSpriteBSJ{.art = Art("6000bingshuangjian", kBlendAdditive).tagged(kFlyingArtTag),
                                .turning = Turning::bone,
                                .impact = Art("6000bingshuangjian_hit", kBlendAdditive),
                                .impactDepth = Depth::kFront,
                                .sound = "sj04"};

/// Frost arrow: may slow.
void playSkill60(const Cast& cast, GameEntity& target, int percent, int flat, int slow, int chance, int seconds) {
    const Hit roll = cast.roll(target, cast.blow(percent, flat));
    // Blow and slow are both decided at launch, in separate statements that fix the order of the
    // random draws. The chance is drawn even if the blow misses, but the slow then never comes, as
    // shoot skips this step on a miss.
    const bool slows = rollBelow(chance);
    cast.shoot(SkillSpriteBSJ, target, roll, [=](GameEntity& struck) {
        // The share is taken from the struck fighter's speed on arrival, not at launch.
        const float speed = shareOf(slow, statsOf(struck).getEnhancedMoveSpeed());
        if (slows) cast.giveBuff(struck, BuffNodeBXJS.with(speed, seconds), BodyPoint::feet, kUnderEverything);
    });
    playSound("jn71");
}

constexpr Homing SkillSpriteFXZM{.art = Art("7500feixuezhimao", kBlendAdditive), .turning = Turning::bone};

/// Flying spear.
void playSkill75(const Cast& cast, GameEntity& target, int percent, int flat) {
    cast.shoot(SkillSpriteFXZM, target, cast.roll(target, cast.blow(percent, flat)));
    playSound("jn60");
}

constexpr Homing SkillSpriteBT{.art = Art("7600baotou", kBlendAlpha), .speed = kFastShot, .turning = Turning::node};
constexpr OneShot SkillSpriteBT2{.art = Art("7600baotou_b", kBlendAdditive), .byFacing = true};
constexpr OneShot SkillSpriteBT3{Art("7600baotou_c", kBlendAdditive)};

/// Head shot.
void playSkill76(const Cast& cast, GameEntity& target, int percent, int flat) {
    // The capture's initialiser runs at launch, so the blow is settled then. launch is used in
    // place of shoot because the wound has to be turned, and is shown before the blow is
    // delivered, even for a miss.
    cast.launch(SkillSpriteBT, target, [cast, roll = cast.roll(target, cast.blow(percent, flat))](GameEntity& struck) {
        OneShotSprite& wound = cast.showOn(struck, SkillSpriteBT3, BodyPoint::middle, Depth::kFront);
        // Only the angle needs the caster. If it is gone, the wound keeps its default rotation and
        // the blow is still handed over.
        if (cast.casterRegistered()) wound.setRotation(headingOf(centreOf(struck) - centreOf(cast.caster())));
        cast.deliver(struck, roll);
    });
    // A facing that has no diagonal shows no art on the caster. Facing down puts the art in front
    // of the body, otherwise behind it.
    if (const std::optional<Diagonal> facing = diagonalOf(cast.facing()))
        cast.showOn(cast.caster(), SkillSpriteBT2, BodyPoint::feet, facing->down ? Depth::kFront : Depth::kBehind);
    playSound("jn61");
}

}  // namespace

// The routines above are local to this file, so a skill can be reached only through its row here.
// A row joins the skill ids, the routine, its art and its sounds. Art paths carry a folder that
// the Art constants leave out, as in "4000/4000zhuorezhijian", so a renamed piece must be changed
// in both places.
SkillTable arrowSkills() {
    return {
        {{35}, playSkill35, {"3500/3500danmushijian"}, {"jn23", "sj09"}},
        {{40}, playSkill40, {"4000/4000zhuorezhijian"}, {"jn28", "sj08"}},
        {{57},
         playSkill57,
         {"5700/5700qiangliji", "5700/5700qiangliji_hit", "5700/5700qiangliji_hitb"},
         {"jn54", "sj12"}},
        {{59}, playSkill59, {"5900/5900duochongsheji", "5900/5900duochongsheji_hit"}, {"jn23", "sj09"}},
        {{60}, playSkill60, {"6000/6000bingshuangjian", "6000/6000bingshuangjian_hit"}, {"jn71", "sj04"}},
        {{75}, playSkill75, {"7500/7500feixuezhimao"}, {"jn60"}},
        {{76}, playSkill76, {"7600/7600baotou", "7600/7600baotou_b", "7600/7600baotou_c"}, {"jn61", "sj13"}},
    };
}
