// Skills whose magic flies to its victim and strikes on arrival.

#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

// Casts of bolts at one target, a random opponent or the fighters around the caster. Constant
// sprite descriptions say how a bolt looks and sounds, and the play functions pair them with
// damage. Damage takes one of two paths: shoot carries a Hit already rolled at the cast, while
// launch carries a callback that acts on whoever is struck. Callbacks that outlive the cast
// capture by value, so they hold their own Cast and numbers. The table at the end ties skill kinds
// to these functions and to art and sound names.
constexpr Homing SkillSpriteSLZH{
    .art = Art("1200suiliezhihuo", kBlendAdditive), .hitEffect = HitEffect::kFire, .sound = "sj06"};

/// Fire bolt.
void playSkill12(const Cast& cast, GameEntity& target, int percent, int flat) {
    // The roll is an argument of shoot, so the outcome is settled before the bolt sets off. Stats
    // that change during the flight no longer alter it.
    cast.shoot(SkillSpriteSLZH, target, cast.roll(target, cast.blow(percent, flat)));
    playSound("jn11");
}

constexpr Homing SkillSpriteXEJS{.art = Art("1600xieejisi", kBlendAdditive).scaled(1.5f), .sound = "sj06"};

/// Dark bolt.
void playSkill16(const Cast& cast, GameEntity& target, int percent, int flat) {
    cast.shoot(SkillSpriteXEJS, target, cast.roll(target, cast.blow(percent, flat)));
    playSound("jn15");
}

constexpr int kVoodooSkillId = 2400;
constexpr Homing SkillSpriteWD{.art = Art("2400wudu", kBlendAdditive), .needsCaster = true, .sound = "sj08"};
constexpr OneShot SkillSpriteWD2{Art("2400wudu_up", kBlendGlow), "2400wudu_a callback"};
constexpr OneShot SkillSpriteWD3{Art("2400wudu_d", kBlendGlow), "2400wudu_d callback"};

/// Voodoo bolt: splashes, and may break armour. Its two percentages are taken as they stand: cut to whole multiples
/// of the attack and the defence, a break of less than 100% would take nothing and 150% of attack would strike as 100%.
void playSkill24(const Cast& cast, GameEntity& target, int reach, int furtherVictims, int percent, int flat,
                 int breakPercent, int chance, int seconds) {
    // Nothing is rolled at launch. The callback copies cast and the numbers, as this function has
    // returned by the time a bolt in flight arrives, and it works with struck instead of holding
    // on to target.
    cast.launch(SkillSpriteWD, target, [=](GameEntity& struck) {
        cast.showAt(struck, SkillSpriteWD2, Depth::kTop);
        cast.showAt(struck, SkillSpriteWD3, Depth::kBehind);
        const Blow blow = cast.blow(Power(percent, flat));
        // The limit is one higher than furtherVictims to leave room for the struck entity itself:
        // 2 further victims give a limit of 3. The inner callback captures by reference, so it
        // must run before splash returns, while blow and struck still exist.
        cast.splash(struck, reach, furtherVictims + 1, [&](GameEntity& victim) {
            // The order matters: hit deals the damage to each victim, and the chance is rolled
            // only if that was not zero. A miss can therefore never break armour.
            if (!cast.hit(victim, blow) || !rollAtMost(chance)) return;
            // Addresses are compared to tell the entity the bolt struck from those caught in the
            // splash, which get the effect at another depth.
            const int depth = &victim == &struck ? Depth::kBody : Depth::kFront;
            cast.stampedAs(kVoodooSkillId).breakArmour(victim, breakPercent, seconds, depth);
        });
    });
    playSound("jn20");
}

constexpr Art kVenom("4600quntiduye", kBlendAdditive);
constexpr Homing SkillSpriteQTDY{.art = kVenom, .plainMiss = true, .sound = "jn31"};

/// Mass venom: poisons those it hits.
void playSkill46(const Cast& cast, int reach, int victims, int percent, int flat, int poison, int seconds) {
    // The blow is worked out once for the whole volley, but each victim gets its own roll below,
    // so one may be missed while another is hit.
    const Blow blow = cast.blow(percent, flat);
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        // The poison travels as a follow-up of the shot and is not given here. Its callback holds
        // copies of poison and seconds, because the loop and the function end before the bolts
        // land.
        cast.shoot(SkillSpriteQTDY, *victim, cast.roll(*victim, blow), [=](GameEntity& struck) {
            cast.giveBuff(struck, BuffNodeZD.with(poison, seconds, kEverySecond), BodyPoint::middle);
        });
    }
    playSound("jn31");
}

constexpr Homing SkillSpriteZMDY{.art = Art("4700zhimingduye", kBlendAdditive), .sound = "jn50"};
constexpr OneShot SkillSpriteZMDY2{.art = Art("4700zhimingduye_hit", kBlendAdditive), .shown = Shown::whileHostStands};

/// Deadly venom: takes a share of a random opponent's health, whatever its defence.
void playSkill47(const Cast& cast, int healthPercent) {
    GameEntity* victim = cast.randomOpponent();
    // Without an opponent the cast ends here, with neither bolt nor sound.
    if (!victim) return;
    // The init capture works out the damage at launch, from the health the victim has then. Health
    // lost or regained during the flight does not change what deliver takes on arrival.
    cast.launch(SkillSpriteZMDY, *victim, [cast, damage = shareOfHealth(*victim, healthPercent)](GameEntity& struck) {
        cast.deliver(struck, damage);
        cast.showOn(struck, SkillSpriteZMDY2, BodyPoint::middle, Depth::kFront);
    });
}

constexpr const char* kLava = "5500rongyanhongji";
constexpr Homing SkillSpriteRYHJ{.art = Art(kLava, kBlendSolid), .hitEffect = HitEffect::kFire, .sound = "sj11"};
constexpr Homing SkillSpriteRYHJ2{.art = Art(kLava, kBlendAdditive)};

/// Each victim takes the same damage twice: now, and when its bolt arrives.
void strikeAndShoot(const Cast& cast, const Homing& bolt, const Fighters& victims, int percent, int flat) {
    for (GameEntity* victim : victims) {
        // One Hit serves both strikes, which keeps them equal: a roll worth 50 takes 50 now and
        // carries 50 more with the bolt. A second roll could turn one of the two into a miss or a
        // different amount.
        const Hit roll = cast.roll(*victim, cast.blow(percent, flat));
        cast.deliver(*victim, roll);
        cast.shoot(bolt, *victim, roll);
    }
    playSound("jn29");
}

/// Lava volley.
void playSkill55(const Cast& cast, int reach, int victims, int percent, int flat) {
    strikeAndShoot(cast, SkillSpriteRYHJ, cast.aroundCaster(reach, victims), percent, flat);
}

/// Lava volley with plain bolts.
void playSkill61(const Cast& cast, int reach, int victims, int percent, int flat) {
    strikeAndShoot(cast, SkillSpriteRYHJ2, cast.aroundCaster(reach, victims), percent, flat);
}

/// Lava volley that strikes only on arrival.
void playSkill99(const Cast& cast, int reach, int victims, int percent, int flat) {
    // Unlike strikeAndShoot, this loop has no deliver, so the rolled Hit reaches the victim only
    // through the bolt.
    for (GameEntity* victim : cast.aroundCaster(reach, victims))
        cast.shoot(SkillSpriteRYHJ, *victim, cast.roll(*victim, cast.blow(percent, flat)));
    playSound("jn57");
}

constexpr Art kLavaBall = Art(kLava, kBlendAlpha).scaled(1.4f);
constexpr Homing SkillSpriteYBS{.art = kLavaBall, .hitEffect = HitEffect::kFire, .sound = "sj11"};
constexpr Homing SkillSpriteYBS2{.art = kLavaBall, .start = Start::nearCaster, .hitEffect = HitEffect::kFire};

/// Lava bolt, at a random opponent.
void playSkill56(const Cast& cast, int percent, int flat) {
    GameEntity* victim = cast.randomOpponent();
    if (!victim) return;
    cast.shoot(SkillSpriteYBS, *victim, cast.roll(*victim, cast.blow(percent, flat)));
    playSound("jn07");
}

constexpr int kMulticastSkillId = 7000;
constexpr float kMulticastInterval = 0.15f;

/// How many bolts the caster's multicast makes of one; none if its row has no value.
int rollMulticast(const Cast& cast) {
    // Multicast is a separate skill of the caster, with its own rate, cooldown and value. The
    // result is 1 when it does not take part, 0 when its value is empty, and otherwise 1 plus the
    // first value, so a value of 2 makes 3 bolts.
    SkillInfo* multicast = cast.caster().getSkillInfo(kMulticastSkillId);
    // The tests run from left to right: a caster without the skill is never asked for a cooldown,
    // and the rate is rolled only when the skill is ready. A failed roll leaves the cooldown
    // alone, so the next cast may try again.
    if (!multicast || multicast->getNextCoolDownSecond() > 0 || !rollBelow(multicast->getRate())) return 1;
    if (multicast->getSkillValue().empty()) return 0;
    logInfo("{} 释放技能: {}, {}, 动作id:{}", cast.casterId(), multicast->getId(), multicast->getName(),
            multicast->getActionNum());
    // The cooldown starts only here, once the extra bolts are certain. The returns above leave it
    // untouched.
    multicast->resetCoolDownSecond();
    return 1 + multicast->getSkillValue().front();
}

/// Pyroblast, which multicast may repeat.
void playSkill69(const Cast& cast, GameEntity& target, int percent, int flat) {
    // Called once and kept, since each call may roll the rate and restart the cooldown of
    // multicast.
    const int bolts = rollMulticast(cast);
    for (int bolt = 0; bolt < bolts; ++bolt) {
        // Every bolt has its own roll, so one cast can mix hits and misses. All are rolled now,
        // including those of bolts that are still held back.
        const Hit roll = cast.roll(target, cast.blow(percent, flat));
        // The hold grows with the index: three bolts leave after 0, 0.15 and 0.3 seconds.
        cast.shoot(SkillSpriteYBS2, target, roll).holdFor(kMulticastInterval * bolt);
    }
    if (bolts > 0) playSound("jn07");
}

constexpr float kMissileInterval = 0.35f;
constexpr Art kMissile("9000aoshufeidan", kBlendAdditive);
constexpr Homing SkillSpriteASFD{.art = kMissile.tagged(999),
                                 .turning = Turning::node,
                                 .needsCaster = true,
                                 .launchFlash = kMissile.playing(1).scaled(0.5f).logging("aoshufeidan callback"),
                                 .arrivalMovement = 1,
                                 .sound = "sj04"};

/// Arcane missiles, which buffs do not strengthen.
void playSkill90(const Cast& cast, GameEntity& target, int percent, int flat, int missiles) {
    // Each missile runs this on arrival and so works out its own blow from the caster's state at
    // that moment. The captures are copies, because the callback is used after this function has
    // returned.
    const auto strike = [=](GameEntity& struck) { cast.hit(struck, cast.enhancedBlow(Power(percent, flat))); };
    // Three missiles are held for 0, 0.35 and 0.7 seconds. A count of zero or less launches none.
    for (int missile = 0; missile < missiles; ++missile)
        cast.launch(SkillSpriteASFD, target, strike).holdFor(kMissileInterval * missile);
}

constexpr const char* kPurgatory = "9800lianyuchongji";
constexpr Homing SkillSpriteLYCJ{
    .needsCaster = true, .trail = Art(kPurgatory, kBlendAdditive).playing(2), .sound = "sj05"};

/// Purgatory impact, which buffs do not strengthen: splashes, and may burn for a share of the damage.
void playSkill98(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat, int burnPercent,
                 int chance, int seconds) {
    cast.launch(SkillSpriteLYCJ, target, [=](GameEntity& struck) {
        // Both layers are placed by position and not attached to the struck entity, so they mark
        // the spot where it stood on impact.
        cast.leaveAt(struck.getPosition(), Art(kPurgatory, kBlendSolid), Depth::kFront);
        cast.leaveAt(struck.getPosition(), Art(kPurgatory, kBlendAdditive).playing(1), Depth::kTop);
        const Blow blow = cast.enhancedBlow(Power(percent, flat));
        // Here victims is passed on as it stands, without the extra place that playSkill24 adds
        // for the struck entity.
        cast.splash(struck, reach, victims, [&](GameEntity& victim) {
            const int damage = cast.hit(victim, blow);
            // The burn is a share of the damage this victim really took, not of the blow. Zero
            // damage skips both the roll and the burn.
            if (damage && rollAtMost(chance)) cast.burn(victim, damage * fraction(burnPercent), seconds, Depth::kFront);
        });
    });
    playSound("jn76");
}

constexpr int kVenomVolleySkillId = 11100;
constexpr Homing SkillSpriteFSSY{
    .art = kVenom, .start = Start::casterFeet, .depth = Depth::kBody, .plainMiss = true, .sound = "jn31"};

/// Venom volley: breaks the armour of those it hits.
void playSkill111(const Cast& cast, int reach, int victims, int percent, int flat, int breakPercent, int seconds) {
    const Blow blow = cast.blow(percent, flat);
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        // The share of the victim's defence is taken as the volley flies off.
        const float defence = shareOf(breakPercent, statsOf(*victim).getEnhancedDefencePoint());
        // Each shot carries the amount worked out for its own victim, so armour lost or gained
        // during the flight does not change it. On arrival breakArmourBy takes that fixed amount,
        // where playSkill24 hands breakArmour a percentage.
        cast.shoot(SkillSpriteFSSY, *victim, cast.roll(*victim, blow), [=](GameEntity& struck) {
            cast.stampedAs(kVenomVolleySkillId).breakArmourBy(struck, defence, seconds);
        });
    }
}

// One blow is shared by the volley and rolled afresh for each victim. An empty list shoots
// nothing.
void shootEach(const Cast& cast, const Homing& bolt, const Fighters& victims, Blow blow) {
    for (GameEntity* victim : victims) cast.shoot(bolt, *victim, cast.roll(*victim, blow));
}

constexpr Homing SkillSpriteQTAYJ{.art = Art("11300quntianyingjian", kBlendAdditive),
                                  .plainMiss = true,
                                  .impact = Art("11300quntianyingjian_hit", kBlendAdditive),
                                  .sound = "jn31"};

/// Shadow volley.
void playSkill113(const Cast& cast, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    shootEach(cast, SkillSpriteQTAYJ, cast.aroundCaster(reach, victims), blow);
}

// Two more arrow volleys, shot alike.
constexpr auto& playSkill133 = playSkill113;
// These are references to the same function, not copies, so a change to playSkill113 also changes
// kinds 133 and 149.
constexpr auto& playSkill149 = playSkill113;

constexpr Homing SkillSpriteDZLQ{
    .art = Art("11700quntileiqiu", kBlendAdditive), .hitEffect = HitEffect::kLightning, .plainMiss = true};

/// Thunder orbs.
void playSkill117(const Cast& cast, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    shootEach(cast, SkillSpriteDZLQ, cast.aroundCaster(reach, victims), blow);
}

// Counts all draws including the first, so at most 18 redraws follow it.
constexpr int kChaosDraws = 19;
constexpr Homing SkillSpriteHLCJ{.art = Art("13200hunluanchongji"),
                                 .plainMiss = true,
                                 .impact = Art("13200hunluanchongji", kBlendAdditive).playing(1)};

/// Chaos charge, at a random opponent other than the target if one can be found.
void playSkill132(const Cast& cast, int percent, int flat) {
    const Fighters candidates = cast.opponents();
    if (candidates.empty()) return;
    GameEntity* victim = randomOf(candidates);
    // A lone candidate is accepted at once even if it is the target, as drawing again could find
    // nobody else. With more candidates the target is drawn again, but the limit keeps the loop
    // finite, so the target can still be the victim after 19 unlucky draws.
    for (int draw = 1; draw < kChaosDraws && candidates.size() > 1 && victim->getEntityId() == cast.targetId(); ++draw)
        victim = randomOf(candidates);
    cast.shoot(SkillSpriteHLCJ, *victim, cast.roll(*victim, cast.blow(percent, flat)));
}

}  // namespace

// A play function is reached through its row here, so a new one needs a row as well. A row may
// list several kinds: 98 and 116 both run playSkill98.
SkillTable boltSkills() {
    const Names lava = {"5500/5500rongyanhongji"};
    const Names lavaVolley = {"5500/5500rongyanhongji", "1200/1200suiliezhihuo_hit"};
    return {
        {{12}, playSkill12, {"1200/1200suiliezhihuo", "1200/1200suiliezhihuo_hit"}, {"jn11", "sj06"}},
        {{16}, playSkill16, {"1600/1600xieejisi"}, {"jn15", "sj06"}},
        {{24}, playSkill24, {"2400/2400wudu", "2400/2400wudu_up", "2400/2400wudu_d"}, {"jn20", "sj08"}},
        {{46}, playSkill46, {"4600/4600quntiduye"}, {"jn31"}},
        {{47}, playSkill47, {"4700/4700zhimingduye", "4700/4700zhimingduye_hit"}, {"jn50"}},
        {{55}, playSkill55, lavaVolley, {"jn29"}},
        {{56}, playSkill56, lava, {"jn07", "sj11"}},
        {{61}, playSkill61, lava, {"jn29"}},
        {{69}, playSkill69, lava, {"jn07", "sj11", "jn29"}},
        {{90}, playSkill90, {"9000/9000aoshufeidan"}, {"jn72", "sj04"}},
        {{98, 116}, playSkill98, {"9800/9800lianyuchongji"}, {"jn76"}},
        {{99}, playSkill99, lavaVolley, {"jn29"}},
        {{111}, playSkill111, {"4600/4600quntiduye"}, {"jn31"}},
        {{113}, playSkill113, {"11300/11300quntianyingjian_hit", "11300/11300quntianyingjian"}},
        {{133}, playSkill133, {"11300/11300quntianyingjian_hit", "11300/11300quntianyingjian"}},
        {{149}, playSkill149, {"11300/11300quntianyingjian_hit", "11300/11300quntianyingjian"}},
        {{117}, playSkill117, {"11700/11700quntileiqiu"}},
        {{132}, playSkill132, {"13200/13200hunluanchongji"}},
    };
}
