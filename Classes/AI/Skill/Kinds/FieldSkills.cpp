// Skills that stay on a spot of the map and strike whoever stands there, again and again.

#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

/// Over the marks that other skills leave on a fighter.
constexpr int kOverEverything = 100000;

// The field's own caster check is off because playSkill13's tick makes that check itself, and has
// to, since it must end the snow together with the field.
constexpr Pulsing SkillSpriteBFX{.order = Order::lifeFirst, .casterCheck = CasterCheck::never};
// Only draws and deals no damage. Its short period sets how thick the snow is, about five flakes a
// second, and has nothing to do with how often the field strikes.
constexpr Pulsing kSnowfall{.period = 0.2f,
                            .first = FirstPulse::atOnce,
                            .pulseEdge = Edge::passed,
                            .lifeEdge = Edge::passed,
                            .linger = 3,
                            .casterCheck = CasterCheck::never};
constexpr Art kFlake = Art("1300baofengxue", kBlendGlow).logging("baofengxue callback");
constexpr Art kFlakeOnGround = Art("1300baofengxue_b", kBlendGlow).logging("baofengxue callback");

/// Blizzard, on the spot where the target stood. The snow falls on its rim.
void playSkill13(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat, int seconds) {
    // Read once and copied into both callbacks, so snow and blows stay on this spot wherever the
    // target goes afterwards.
    const Vec2 centre = target.getPosition();
    PulseSprite& snow = cast.pulseAt(centre, kSnowfall, Depth::kTop, lasting(seconds), [=](PulseSprite& sky) {
        // One offset serves both flakes: relative to the snow sprite for the falling one, added to
        // the centre for the one on the ground. Drawing it twice would let the flake land beside
        // its own splash.
        const Vec2 offset = randomDirection() * reach;
        sky.flash(kFlake, offset);
        cast.flashAt(centre + offset, kFlakeOnGround, Depth::kBody);
    });
    // A tick that finds the caster gone ends the snow as well; once the time is up, the flakes still falling finish.
    const auto tick = [=, endSnow = weakCall(&snow, &SkillSprite::end)](PulseSprite& cold) {
        if (!cast.casterPresent()) {
            // The snow is a separate sprite with a life of its own, so the tick reaches it through
            // a weak call instead of holding a reference to it.
            endSnow();
            return cold.end();
        }
        // Made inside the tick, so each tick draws the caster's attack anew, while the victims of
        // one tick share a blow.
        const Blow blow = cast.blow(Power(percent, flat));
        cast.hitAll(cast.within(centre, reach, victims), blow, HitEffect::kIce);
        // Sounds on each tick, even if nobody stood within reach; "jn12" below sounds once, at the
        // cast.
        playSound("sj07");
    };
    cast.pulseAt(centre, SkillSpriteBFX, Depth::kTop, lasting(seconds), tick);
    playSound("jn12");
}

constexpr int kHellfireArtTag = 100;
// Names no caster check, and layHellfire's callback has none of its own either, so Pulsing's
// default decides what becomes of a field whose caster is gone.
constexpr Pulsing SkillSpriteDYLY2{.art = Art("5300diyulieyan", kBlendAdditive).tagged(kHellfireArtTag),
                                   .over = Art("5300diyulieyan_b", kBlendAdditive).tagged(kHellfireArtTag),
                                   .first = FirstPulse::atOnce};
constexpr int kCloseHellfireReach = 250;

void layHellfire(const Cast& cast, const Fighters& chosen, int depth, int reach, int victims, Power power,
                 int seconds) {
    // Each field pulses, draws its blow and counts its victims by itself. A fighter within reach
    // of two fields is therefore open to both: with 3 victims allowed, two overlapping fields may
    // deal up to 6 hits a round. If nobody was chosen, no field is laid but the sound below still
    // plays.
    for (GameEntity* opponent : chosen) {
        cast.pulseAt(opponent->getPosition(), SkillSpriteDYLY2, depth, lasting(seconds), [=](PulseSprite& field) {
            const Blow blow = cast.blow(power);
            cast.hitAll(cast.within(field.getPosition(), reach, victims), blow);
        });
    }
    playSound("jn29");
}

/// Hellfire fields, under opponents anywhere.
void playSkill53(const Cast& cast, int fields, int reach, int victims, int percent, int flat, int seconds) {
    layHellfire(cast, cast.anywhere(fields), Depth::kBehind, reach, victims, Power(percent, flat), seconds);
}

// Two variants of the hellfire fields, cast alike.
constexpr auto& playSkill142 = playSkill53;
// Both names are references to playSkill53, not copies, so a change there changes all three kinds.
// A variant that has to differ needs a function of its own.
constexpr auto& playSkill150 = playSkill53;

/// Hellfire fields, on opponents near the caster.
void playSkill72(const Cast& cast, int fields, int reach, int victims, int percent, int flat, int seconds) {
    // Two distances are at work: this constant limits how far from the caster an opponent may be
    // chosen, while the reach passed on below is that of each field's blows.
    const Fighters chosen = cast.aroundCaster(kCloseHellfireReach, fields);
    layHellfire(cast, chosen, Depth::kFront, reach, victims, Power(percent, flat), seconds);
}

/// Pulses at once and then every second, and stays a second longer for its last pulse to be seen.
constexpr Pulsing lingeringField(Art pulseArt = {}) {
    // Designated initializers must keep the order in which Pulsing declares its members, so a new
    // one goes in its proper place and not simply at the end.
    return {.pulseArt = pulseArt,
            .first = FirstPulse::atOnce,
            .pulseEdge = Edge::passed,
            .order = Order::lifeFirst,
            .lifeEdge = Edge::passed,
            .linger = 1};
}
constexpr Pulsing SkillSpriteFX =
    lingeringField(Art("8800fengxian", kBlendAdditive).scaled(1.5f, 0.85f).logging("fengxian callback"));
// Has no pulse art, unlike the consecration: playSkill91's callback draws the blast itself, as it
// needs two layers at different depths.
constexpr Pulsing SkillSpriteASBZ = lingeringField();
constexpr Art kArcaneBlast = Art("9100aobaoshu", kBlendAdditive).logging("anshubaozha callback");

/// Consecration, on the spot where the caster stood.
void playSkill88(const Cast& cast, int reach, int victims, int percent, int flat, int seconds) {
    cast.pulseAt(cast.caster().getPosition(), SkillSpriteFX, Depth::kBehind, lasting(seconds), [=](PulseSprite& field) {
        const Blow blow = cast.blow(Power(percent, flat));
        cast.hitAll(cast.within(field.getPosition(), reach, victims), blow);
        playSound("sj07");
    });
    playSound("jn79");
}

/// Arcane blast, on the spot where the target stood.
void playSkill91(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat, int seconds) {
    cast.pulseAt(target.getPosition(), SkillSpriteASBZ, Depth::kTop, lasting(seconds), [=](PulseSprite& field) {
        // Two movements of the same export, laid at two depths. The constant itself is not altered
        // by playing(1), which yields a changed Art.
        cast.flashAt(field.getPosition(), kArcaneBlast, Depth::kFront);
        cast.flashAt(field.getPosition(), kArcaneBlast.playing(1), Depth::kTop);
        const Blow blow = cast.blow(Power(percent, flat));
        cast.hitAll(cast.within(field.getPosition(), reach, victims), blow);
        playSound("sj07");
    });
    playSound("jn08");
}

// The slow is given through a cast stamped with this id, so the buff is marked as the frost
// trap's.
constexpr int kFrostTrapSkillId = 13500;
constexpr Art kFrostTrap("13500bingshuangxianjing", kBlendAdditive);
constexpr Pulsing SkillSpriteBSXJ{.art = kFrostTrap, .first = FirstPulse::atOnce, .order = Order::lifeFirst};

/// Frost traps, under opponents anywhere: slow the attacks of those they hit.
void playSkill135(const Cast& cast, int traps, int reach, int victims, int percent, int flat, int seconds, int slow,
                  int slowSeconds) {
    // One callback is written for all the traps and copied into each. It finds its place through
    // the trap it is given, so it must not capture a position.
    const auto spring = [=](PulseSprite& trap) {
        const Blow blow = cast.blow(Power(percent, flat));
        for (GameEntity* victim : cast.within(trap.getPosition(), reach, victims)) {
            // A hit that fails leaves neither the mark nor the slow.
            if (!cast.hit(*victim, blow)) continue;
            flashOn(*victim, kFrostTrap.playing(1), BodyPoint::middle, kOverEverything);
            // Worked out from the attack speed that this victim has now and handed to the buff as
            // a plain amount, so victims of different speed lose different amounts.
            const float speed = shareOf(slow, statsOf(*victim).getRealAttackSpeed());
            cast.stampedAs(kFrostTrapSkillId)
                .giveBuff(*victim, BuffNodeBSXJ.with(speed, slowSeconds), BodyPoint::middle);
        }
    };
    for (GameEntity* opponent : cast.anywhere(traps))
        cast.pulseAt(opponent->getPosition(), SkillSpriteBSXJ, Depth::kBehind, lasting(seconds), spring);
    playSound("jn29");
}

constexpr Art kShroud("siwangdiaolin13900", kBlendAdditive);
constexpr float kShroudFadeIn = 0.2f;
// The linger time is also the length of the shroud's fade-out in playSkill139. Changing it here
// keeps the two in step.
constexpr Pulsing SkillSpriteSWDL{.first = FirstPulse::atOnce,
                                  .order = Order::lifeFirst,
                                  .lifeEdge = Edge::passed,
                                  .linger = 0.5f,
                                  .lingerAfresh = true,
                                  .casterCheck = CasterCheck::whileLasting};

/// Death shroud, under a random opponent, who is drawn before the values are read.
void playSkill139(const Cast& cast, const std::vector<int>& row) {
    GameEntity* opponent = cast.randomOpponent();
    const auto values = firstValues<4>(row);
    // This routine gets the raw row instead of separate numbers, so it has to check for itself
    // that four values could be read. Without them, or without an opponent, nothing is shown.
    if (!opponent || !values) return;
    // The callback below copies these names; capturing structured bindings in a lambda needs
    // C++20.
    const auto [reach, victims, percent, seconds] = *values;
    const Vec2 centre = opponent->getPosition();
    PulseSprite& field = cast.pulseAt(centre, SkillSpriteSWDL, Depth::kBehind, lasting(seconds), [=](PulseSprite&) {
        const Blow blow = cast.blow(Power(percent));
        for (GameEntity* victim : cast.within(centre, reach, victims)) {
            if (cast.hit(*victim, blow)) flashOn(*victim, kShroud.playing(1), BodyPoint::middle, kOverEverything);
        }
    });
    // Added by hand and not named as the kind's art, because its opacity has to be driven from
    // here: up in 0.2 seconds, down in 0.5.
    Armature* shroud = field.addArt(kShroud);
    // Must come before the fade-in, or the shroud would flash up at full strength first.
    shroud->setOpacity(0);
    shroud->runAction(fadeIn(kShroudFadeIn));
    // Holds a plain pointer, so the shroud has to stay on the field until the field is over.
    field.whenOver([shroud] { shroud->runAction(fadeOut(SkillSpriteSWDL.linger)); });
}

constexpr int kFireRains = 2;
constexpr float kFireRainSpread = 50;
// Waits for its art, which is why each strike reports the end of its fire back to the rain through
// armatureCallback1.
constexpr Pulsing SkillSpriteHLZY{
    .first = FirstPulse::atOnce, .pulseEdge = Edge::passed, .waitsForArt = true, .casterCheck = CasterCheck::never};

/// Rain of fire, on two opponents anywhere; each rain starts within a second.
void playSkill144(const Cast& cast, GameEntity& /*target*/, int reach, int victims, int percent, int flat, int strikes,
                  int interval) {
    const auto strike = [=](PulseSprite& rain) {
        const Vec2 offset = Vec2{Util::rand(), Util::rand()} * kFireRainSpread;
        Armature* fire = Art("7100diyuhuo", kBlendAlpha).play();
        // The fire hangs on the rain and reports to it. The glow lies on the map instead, so its
        // end goes through a static callback that needs no rain.
        fire->setOnFinished([&rain, fire] { rain.armatureCallback1(fire); });
        rain.add(fire, offset);
        Armature* glow = Art("7100diyuhuo_a", kBlendGlow).play();
        glow->setOnFinished([glow] { PulseSprite::armatureCallback2(glow); });
        // The fire's offset is relative to the rain; adding the rain's position turns it into the
        // same spot on the map.
        cast.flashAt(rain.getPosition() + offset, glow, Depth::kTop);
        // A caster that has left the game still draws its strike, which then deals nothing.
        if (!cast.casterRegistered()) return;
        // The blow is centred on the rain, not on the scattered fire, so the offset changes only
        // the look.
        const Blow blow = cast.blow(Power(percent, flat));
        cast.hitAll(cast.within(rain.getPosition(), reach, victims), blow);
    };
    for (GameEntity* opponent : cast.anywhere(kFireRains)) {
        // Bounded by a number of strikes and not by seconds. The delay is drawn inside the loop,
        // so the two rains do not fall in step.
        const PulseSpan span{.pulses = strikes, .delay = Util::rand(), .period = interval};
        cast.pulseAt(opponent->getPosition(), SkillSpriteHLZY, Depth::kBehind, span, strike);
    }
}

}  // namespace

// Each row holds the kind, its routine, its art files and its sounds. The part of an art name
// after the slash is the name that the Art constants above use, so renaming an export means
// changing both.
SkillTable fieldSkills() {
    const Names hellfire = {"5300/5300diyulieyan", "5300/5300diyulieyan_b"};
    return {
        {{13}, playSkill13, {"1300/1300baofengxue", "1300/1300baofengxue_b"}, {"jn12", "sj07"}},
        {{53}, playSkill53, hellfire, {"jn29"}},
        {{142}, playSkill142, hellfire, {"jn29"}},
        {{150}, playSkill150, hellfire, {"jn29"}},
        {{72}, playSkill72, hellfire, {"jn29"}},
        {{88}, playSkill88, {"8800/8800fengxian"}, {"jn79", "sj07"}},
        {{91}, playSkill91, {"9100/9100aobaoshu"}, {"jn08", "sj07"}},
        {{135}, playSkill135, {"13500/13500bingshuangxianjing"}},
        {{139}, playSkill139, {"13900/siwangdiaolin13900"}},
        {{144}, playSkill144, {"7100/7100diyuhuo", "7100/7100diyuhuo_a"}, {"jn59"}},
    };
}
