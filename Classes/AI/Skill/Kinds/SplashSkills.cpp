// Skills that strike their target at once, and some of those who stand near it.

#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

constexpr OneShot SkillSpriteSQ{Art("200shiqiang", kBlendSolid).scaled(1.2f), "shiqiang callback"};
constexpr OneShot SkillSpriteSQ2{Art("200shiqiang_b", kBlendSolid), "shiqiang_b callback"};

/// Stone spears.
void playSkill2(const Cast& cast, GameEntity& target, int percent, int flat, int victims, int reach) {
    // Drawn once, before the splash, so all victims face the same blow.
    const Blow blow = cast.blow(percent, flat);
    cast.splash(target, reach, victims, [&](GameEntity& victim) {
        cast.hit(victim, blow);
        cast.showAt(victim, SkillSpriteSQ, Depth::kBehind);
        cast.showAmongFighters(victim, SkillSpriteSQ2);
    });
    playSound("jn02");
}

// The reach against which both arts are scaled, so the picture follows the skill's reach instead
// of keeping a fixed size.
constexpr int kEarthShakeReference = 700;
constexpr OneShot SkillSpriteDDZH{Art("700dadizhenhan", kBlendAlpha), "dadizhenhan callback"};
constexpr OneShot SkillSpriteDDZH2{Art("700dadizhenhan_b", kBlendAlpha).scaled(1.5f), "dadizhenhan2 callback"};

/// Earth shake.
void playSkill7(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    cast.splash(target, reach, victims, [&](GameEntity& victim) { cast.hit(victim, blow); });
    // One look for both layers, so that they keep fitting together at any reach.
    const Look look{.scale = artScale(reach, kEarthShakeReference)};
    cast.showAt(target, SkillSpriteDDZH, Depth::kTop, look);
    cast.showAt(target, SkillSpriteDDZH2, Depth::kBehind, look);
    playSound("jn07");
}

/// The chance that a hit leaves its victim burning, and how badly.
struct Ignition {
    // Callers fill these by position, and all of them are ints, so a swapped pair still compiles.
    // Only the lava spout gives a depth.
    int percent;
    int chance;
    int seconds;
    int depth = Depth::kBody;
};

/// Strikes the target and those around it, each of whom may be left burning right after its hit. The burn's damage
/// is rolled once, like a blow, from the same draw of the caster's attack, so a burn may well be harmless.
void hitAndIgnite(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat,
                  const Ignition& ignition) {
    // Drawn once and used for both blows. With an attack of 200, a percent of 150, a flat part of
    // 30 and a burn of 20 percent, the blow is 300 plus 30 and the tick is 40, without a flat
    // part.
    const float attack = cast.attack();
    const Blow blow{percentOf(attack, percent), static_cast<float>(flat)};
    const Blow tick{percentOf(attack, ignition.percent)};
    cast.splash(target, reach, victims, [&](GameEntity& victim) {
        // The hit is tested first, so a victim that was missed does not even roll for the burn.
        if (!cast.hit(victim, blow) || !rollAtMost(ignition.chance)) return;
        // Rolled for this victim once; the resulting damage is what the burn goes on using for all
        // its seconds.
        cast.burn(victim, cast.roll(victim, tick).damage, ignition.seconds, ignition.depth);
    });
}

// Keeps scale, log text and showing rule alike for the three layers of the wildfire, so they
// cannot drift apart.
constexpr OneShot burningSplash(Art art) {
    return {art.scaled(1.3f), "1100wildfire callback", Shown::whileHostStands};
}
constexpr OneShot SkillSpriteTBSZN1 = burningSplash(Art("1100wildfire_up", kBlendAdditive));
constexpr OneShot SkillSpriteTBSZN2 = burningSplash(Art("1100wildfire", kBlendSolid));
constexpr OneShot SkillSpriteTBSZN3 = burningSplash(Art("1100wildfire_d", kBlendSolid));

/// Wildfire: may burn. Its art does not shrink with a small target.
void playSkill11(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat, int burnPercent,
                 int chance, int seconds) {
    hitAndIgnite(cast, target, reach, victims, percent, flat, {burnPercent, chance, seconds});
    // Undoes the target's scale only where that enlarges the art: a factor of 1.25 is used as it
    // is, while 0.8 is replaced by 1.
    const Look look{.scale = std::max(1.0f, undoScaleOf(target))};
    cast.showOn(target, SkillSpriteTBSZN1, BodyPoint::feet, Depth::kFront, look);
    cast.showOn(target, SkillSpriteTBSZN2, BodyPoint::feet, Depth::kFront, look);
    cast.showOn(target, SkillSpriteTBSZN3, BodyPoint::feet, Depth::kBehind, look);
    playSound("jn10");
}

constexpr OneShot SkillSpriteXEWZ{Art("1500xieewuzhi", kBlendAlpha).scaled(2), "xieewuzhi callback"};
constexpr OneShot SkillSpriteXEWZ2{Art("1500xieewuzhi_up", kBlendAlpha).scaled(2), "xieewuzhi_up callback"};

/// Dark splash.
void playSkill15(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    // The blow reaches the neighbours as well, but the art below is shown once, at the target.
    cast.splash(target, reach, victims, [&](GameEntity& victim) { cast.hit(victim, blow); });
    cast.showAt(target, SkillSpriteXEWZ, Depth::kBehind);
    cast.showAt(target, SkillSpriteXEWZ2, Depth::kTop);
    playSound("jn14");
}

constexpr OneShot SkillSpriteDYLY{.art = Art("1900diyulieyan", kBlendAdditive),
                                  .log = "diyulieyan callback",
                                  .under = Art("1900diyulieyan_d", kBlendShade)};

/// Hellfire: may burn.
void playSkill19(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat, int burnPercent,
                 int chance, int seconds) {
    // Gives no depth, so the burn appears at Ignition's default.
    hitAndIgnite(cast, target, reach, victims, percent, flat, {burnPercent, chance, seconds});
    cast.showAt(target, SkillSpriteDYLY, Depth::kBehind);
    playSound("jn11");
}

constexpr OneShot SkillSpriteSD{Art("3800shuidao", kBlendAdditive).atSpeed(0.5f), "shuidao callback"};
constexpr OneShot SkillSpriteSD2{Art("3800shuidao_hit", kBlendAdditive).atSpeed(0.5f), "shuidao2 callback"};

/// Water blade.
void playSkill38(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    // The target is struck apart from the others, not through splash, because it gets a different
    // effect at a different body point.
    cast.hit(target, blow);
    cast.showOn(target, SkillSpriteSD, BodyPoint::feet, Depth::kFront);
    // The target has already used one of the places: with 4 victims, up to 3 others are struck.
    for (GameEntity* other : cast.around(target, reach, victims - 1)) {
        cast.hit(*other, blow);
        cast.showOn(*other, SkillSpriteSD2, BodyPoint::middle, Depth::kFront);
    }
    playSound("jn26");
}

// Holds back just the two landing effects. The hit itself is dealt at once, before the star is
// seen to come down.
constexpr Look kWhenTheStarLands{.delay = 0.2f, .wait = Wait::byEngine};
constexpr OneShot SkillSpriteQXZL{Art("3900qunxingyunluo", kBlendBright).atSpeed(0.5f), "3900qunxingzhuiluo callback"};
constexpr OneShot SkillSpriteQXZL2{Art("3900qunxingyunluo_hit", kBlendAdditive).flattened().atSpeed(0.5f),
                                   "3900qunxingyunluo_hit callback"};
constexpr OneShot SkillSpriteQXZL3{Art("3900qunxingyunluo_hitb", kBlendAdditive).atSpeed(0.5f),
                                   "3900qunxingzhuiluo_hitb callback"};

/// Starfall.
void playSkill39(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    cast.splash(target, reach, victims, [&](GameEntity& victim) {
        cast.hit(victim, blow);
        cast.showOn(victim, SkillSpriteQXZL, BodyPoint::feet, Depth::kFront);
        cast.showAt(victim, SkillSpriteQXZL2, Depth::kBehind, kWhenTheStarLands);
        // The burst lies in front of the target and behind the other victims, so the target stands
        // out.
        const int depth = &victim == &target ? Depth::kFront : Depth::kBehind;
        cast.showOn(victim, SkillSpriteQXZL3, BodyPoint::middle, depth, kWhenTheStarLands);
    });
    playSound("jn27");
}

constexpr OneShot SkillSpriteYY{Art("4100yingya_a", kBlendAlpha).atSpeed(0.5f), "yingya callback"};
constexpr OneShot SkillSpriteYY2{Art("4100yingya_up", kBlendSolid).atSpeed(0.5f), "yingya2 callback"};

/// Shadow crush.
void playSkill41(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    // Strikes everyone first; the two layers afterwards belong to the target's spot alone, one
    // behind the fighters and one on top.
    cast.splash(target, reach, victims, [&](GameEntity& victim) { cast.hit(victim, blow); });
    cast.showAt(target, SkillSpriteYY, Depth::kBehind);
    cast.showAt(target, SkillSpriteYY2, Depth::kTop);
    playSound("jn14");
}

constexpr OneShot SkillSpriteLYZZ{Art("4300lieyanzhizhu", kBlendAlpha), "lieyanzhizhu callback"};
constexpr OneShot SkillSpriteLYZZ2{Art("4300lieyanzhizhu_b", kBlendAlpha), "lieyanzhizhu_b callback"};

/// Flame pillar, under a random opponent.
void playSkill43(const Cast& cast, int reach, int furtherVictims, int percent, int flat) {
    // Chooses its own target, which is why the routine takes none and must cope with there being
    // no opponent.
    GameEntity* target = cast.randomOpponent();
    if (!target) return;
    const Blow blow = cast.blow(percent, flat);
    // The further victims do not include the target, so one place is added for it.
    cast.splash(*target, reach, furtherVictims + 1, [&](GameEntity& victim) { cast.hit(victim, blow); });
    cast.showOn(*target, SkillSpriteLYZZ, BodyPoint::feet, Depth::kFront);
    cast.showAt(*target, SkillSpriteLYZZ2, Depth::kBehind);
    playSound("jn29");
}

constexpr OneShot SkillSpriteRYPT{.art = Art("4800rongyanpentu", kBlendAdditive), .shown = Shown::whileHostStands};

/// Lava spout: may burn.
void playSkill48(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat, int burnPercent,
                 int chance, int seconds) {
    // The burn is drawn in front of its victim here, unlike the other two skills that ignite.
    hitAndIgnite(cast, target, reach, victims, percent, flat, {burnPercent, chance, seconds, Depth::kFront});
    OneShotSprite& spout = cast.showAt(cast.caster(), SkillSpriteRYPT, Depth::kTop);
    // The spout belongs to the caster, not to the target, and is moved from where showAt put it to
    // the middle of the caster's body.
    spout.setPosition(centreOf(cast.caster()));
    // A zero vector has no heading, so without a facing the spout keeps the rotation it has.
    if (const Vec2 ahead = Util::getPointOfDirection(cast.facing()); ahead != Vec2())
        spout.setRotation(headingOf(ahead));
    playSound("jn25");
}

constexpr OneShot SkillSpriteFLGJ{Art("6700fenliegongji", kBlendAdditive)};
constexpr OneShot SkillSpriteFLGJ2{Art("6700fenliegongji_b", kBlendVeil).flattened()};

/// Splitting attack.
void playSkill67(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat) {
    // The blow is made again for each victim here and in the loop, so each has its own draw of the
    // attack. The water blade shares one blow instead.
    cast.hit(target, cast.blow(percent, flat));
    cast.showOn(target, SkillSpriteFLGJ, BodyPoint::feet, Depth::kFront);
    cast.showOn(target, SkillSpriteFLGJ2, BodyPoint::feet, Depth::kBehind);
    for (GameEntity* other : cast.around(target, reach, victims - 1)) {
        cast.hit(*other, cast.blow(percent, flat));
        // The neighbours get the same front art at four fifths of its size, and not the layer
        // behind.
        cast.showOn(*other, SkillSpriteFLGJ, BodyPoint::feet, Depth::kFront, {.scale = 0.8f});
    }
    playSound("jn26");
}

constexpr OneShot SkillSpriteDYH{Art("7100diyuhuo", kBlendAlpha)};
constexpr OneShot SkillSpriteDYH2{Art("7100diyuhuo_a", kBlendGlow)};

/// Inferno.
void playSkill71(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat) {
    // The blow is made inside the callback, so the attack is drawn anew for each victim.
    cast.splash(target, reach, victims, [&](GameEntity& victim) { cast.hit(victim, cast.blow(percent, flat)); });
    cast.showAt(target, SkillSpriteDYH, Depth::kBehind);
    cast.showOn(target, SkillSpriteDYH2, BodyPoint::feet, Depth::kFront);
    playSound("jn29");
}

// Needs no caster check, as its pulses deal no damage. The linger gives the last shells time to
// finish after the rain itself has stopped.
constexpr Pulsing SkillSpriteLSD{.period = 0.04f,
                                 .first = FirstPulse::atOnce,
                                 .pulseEdge = Edge::passed,
                                 .lifeEdge = Edge::passed,
                                 .linger = 3,
                                 .casterCheck = CasterCheck::never};
// At a pulse every 0.04 seconds, this makes about ten shells.
constexpr float kScatterSeconds = 0.4f;
constexpr Art kScatterShell = Art("7700liusandan", kBlendAdditive).logging("7700liusandan callback");
constexpr Art kScatterCrater = Art("7700liusandan_b", kBlendAlpha).logging("7700liusandan callback");

/// Scatter shot. The shells that rain down afterwards are only for show.
void playSkill77(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat) {
    // The whole damage of the skill is dealt here, at once, before the first shell is seen.
    cast.splash(target, reach, victims, [&](GameEntity& victim) { cast.hit(victim, cast.blow(percent, flat)); });
    cast.pulseAt(target.getPosition(), SkillSpriteLSD, Depth::kTop, {.seconds = kScatterSeconds},
                 [=](PulseSprite& rain) {
                     const Vec2 direction = randomDirection();
                     // Keeps the shells off the centre: with a reach of 200 they land 60 to 200
                     // away from it.
                     const Vec2 offset = direction * reach * Util::rand(0.3f, 1.0f);
                     rain.flash(kScatterShell, offset);
                     // The crater lies on the map and not in the rain's sprite, so it needs the
                     // rain's position added to the offset.
                     cast.flashAt(rain.getPosition() + offset, kScatterCrater, Depth::kBehind);
                     // Sounds for every second shell, as one sound per pulse would come every 0.04
                     // seconds.
                     if (rain.pulseIndex() % 2 == 1) playSound("jn62");
                 });
}

constexpr OneShot SkillSpriteYueG{Art("8700yueguang1", kBlendAdditive).scaled(2), "8700yueguang1 callback",
                                  Shown::whileHostStands};
constexpr OneShot SkillSpriteYueG2{.art = Art("8700yueguang2", kBlendAdditive).scaled(2),
                                   .shown = Shown::whileHostStands};

/// Moonlight, which buffs do not strengthen.
void playSkill87(const Cast& cast, GameEntity& target, int percent, int flat, int victims, int reach) {
    // Built by hand from the caster's attack share; cast.blow, which the neighbouring skills use,
    // would bring the buffs in.
    const Blow blow{attackShare(cast.caster(), percent), static_cast<float>(flat)};
    cast.splash(target, reach, victims, [&](GameEntity& victim) {
        cast.hit(victim, blow);
        cast.showOn(victim, SkillSpriteYueG, BodyPoint::feet, Depth::kFront);
        // The same art goes in front of the victim and behind it, so that the light seems to
        // surround the body.
        cast.showOn(victim, SkillSpriteYueG2, BodyPoint::feet, Depth::kFront);
        cast.showOn(victim, SkillSpriteYueG2, BodyPoint::feet, Depth::kBehind);
    });
    playSound("jn69");
}

constexpr int kMostFires = 4;
constexpr float kMultipleFireSeconds = 3;
constexpr Art kMultipleFire = Art("12400_duochonghuoyan", kBlendAdditive);
// Has neither art nor length of its own: showFires adds the armatures and sets the time after
// which it ends.
constexpr OneShot SkillSpriteDCHY{.shown = Shown::whileHostStands, .ending = Ending::deed};

/// The chances are in ten-thousandths.
int rollFires(int chanceOfTwo, int chanceOfThree, int chanceOfFour) {
    // The chances are laid end to end, the highest number of fires first. With 500 for four, 1000
    // for three and 2000 for two, the limits are 500, 1500 and 3500: a draw of 300 gives four
    // fires, 1200 three, 3000 two and 4000 one. One fire is simply what remains, so its own chance
    // is not needed.
    const int draw = Util::rand(0, 10000);
    if (draw < chanceOfFour) return 4;
    if (draw < chanceOfFour + chanceOfThree) return 3;
    return draw < chanceOfFour + chanceOfThree + chanceOfTwo ? 2 : 1;
}

/// Movements 1 to 4 of the export show the number of fires, and 5 to 8 their flames.
void showFires(const Cast& cast, GameEntity& victim, int fires) {
    // The hits may still be shown on the victim when the caster is gone; just the caster's flame
    // is left out.
    if (cast.casterPresent()) {
        Armature* fire = kMultipleFire.play();
        // The caster's flame goes at its first movement event of any type: the first completion or loop completion.
        fire->setListener(
            [](Armature* armature, MovementEvent, const std::string&) { OneShotSprite::armatureCallback2(armature); });
        attachTo(cast.caster(), fire, BodyPoint::feet, Depth::kTop);
    }
    OneShotSprite& sprite = cast.showOn(victim, SkillSpriteDCHY, BodyPoint::feet, Depth::kFront);
    // A sprite that is already waiting to be cleared must not be given new art or a new end.
    if (sprite.isWaitingForClear()) return;
    // Built from the name alone, so the number does not take over the additive blend of the
    // flames. For 3 fires, this is movement 3 and the flames below are movement 3 + 4 = 7.
    sprite.addChild(Art(kMultipleFire.name).playing(fires).play(), 10);
    sprite.addArt(kMultipleFire.playing(fires + kMostFires));
    // There is nothing to do when the time is up; the call is there for the end that it brings.
    sprite.after(kMultipleFireSeconds, Edge::passed, {});
}

/// Multiple fire: each victim is hit one to four times, every fire from the same draw of the caster's attack, which
/// comes after the target's fires are rolled.
void playSkill124(const Cast& cast, GameEntity& target, int percent, int flat, int /*chanceOfOne*/, int chanceOfTwo,
                  int chanceOfThree, int chanceOfFour, int victims, int reach) {
    // Filled at the first victim and kept for the rest. Drawing it ahead of the splash would
    // change the order of the random draws.
    std::optional<Blow> blow;
    cast.splash(target, reach, victims, [&](GameEntity& victim) {
        const int fires = rollFires(chanceOfTwo, chanceOfThree, chanceOfFour);
        if (!blow) blow = cast.blow(percent, flat);
        // Each fire is a hit of its own, so some may land and others miss. rollFires gives at
        // least 1, so no victim is passed over.
        for (int fire = 0; fire < fires; ++fire) cast.hit(victim, *blow);
        showFires(cast, victim, fires);
    });
}

constexpr OneShot SkillSpriteCH{Art("cihua15700", kBlendAdditive)};
constexpr OneShot SkillSpriteCH2{Art("cihua15700", kBlendAdditive).playing(1)};

/// Magnetic burst: lowers its victims' attack, hit or miss.
void playSkill157(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat, int weakening,
                  int seconds) {
    const Blow blow = cast.blow(percent, flat);
    cast.splash(target, reach, victims, [&](GameEntity& victim) {
        cast.hit(victim, blow);
        // A share of this victim's own attack, passed to the buff as an amount. The result of the
        // hit above is not asked, so a miss weakens too.
        const float attack = shareOf(weakening, statsOf(victim).getEnhancedAttackPoint());
        cast.giveBuff(victim, BuffNodeCH.with(attack, seconds), BodyPoint::head);
        // Shown once for the whole skill, when the splash comes to the target itself.
        if (&victim == &target) cast.showAt(target, SkillSpriteCH, Depth::kBehind);
        cast.showOn(victim, SkillSpriteCH2, BodyPoint::middle, Depth::kFront);
    });
    playSound("jn14");
}

}  // namespace

// The routines do not agree on the order of their numbers: 2, 87 and 124 end with victims and
// reach, while most others begin with reach and victims. As all of them are ints, the compiler
// does not notice a mix-up.
SkillTable splashSkills() {
    return {
        {{2}, playSkill2, {"200/200shiqiang", "200/200shiqiang_b"}, {"jn02", "sj01"}},
        {{7}, playSkill7, {"700/700dadizhenhan", "700/700dadizhenhan_b"}, {"jn07", "sj05"}},
        {{11}, playSkill11, {"1100/1100wildfire_up", "1100/1100wildfire", "1100/1100wildfire_d"}, {"jn10", "sj06"}},
        {{15}, playSkill15, {"1500/1500xieewuzhi", "1500/1500xieewuzhi_up"}, {"jn14"}},
        {{19}, playSkill19, {"1900/1900diyulieyan", "1900/1900diyulieyan_d"}, {"jn11", "sj06"}},
        {{38}, playSkill38, {"3800/3800shuidao", "3800/3800shuidao_hit"}, {"jn26"}},
        {{39},
         playSkill39,
         {"3900/3900qunxingyunluo", "3900/3900qunxingyunluo_hit", "3900/3900qunxingyunluo_hitb"},
         {"jn27"}},
        {{41}, playSkill41, {"4100/4100yingya_a", "4100/4100yingya_up"}, {"jn14"}},
        {{43}, playSkill43, {"4300/4300lieyanzhizhu", "4300/4300lieyanzhizhu_b"}, {"jn29"}},
        {{48}, playSkill48, {"4800/4800rongyanpentu"}, {"jn25"}},
        {{67}, playSkill67, {"6700/6700fenliegongji_b", "6700/6700fenliegongji"}, {"jn26", "sj09"}},
        {{71}, playSkill71, {"7100/7100diyuhuo", "7100/7100diyuhuo_a"}, {"jn59"}},
        {{77}, playSkill77, {"7700/7700liusandan_b", "7700/7700liusandan"}, {"jn62", "sj14"}},
        {{87}, playSkill87, {"8700/8700yueguang1", "8700/8700yueguang2"}, {"jn69"}},
        {{124}, playSkill124, {"12400/12400_duochonghuoyan"}},
        {{157}, playSkill157, {"15700/cihua15700"}, {"jn14"}},
    };
}
