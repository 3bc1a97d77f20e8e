// Skills that move with the caster and strike those around it, again and again.

#include "AI/Buff/BuffUtil.h"
#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

/// Turns the caster into a whirl that strikes once a second. The tag lets the controller end it with the battle.
PulseSprite& whirl(const Cast& cast, const Pulsing& kind, int tag, int reach, int victims, Power power, int seconds) {
    // The pulses run after this function has returned, so the lambda must capture by copy.
    // Capturing by reference would leave cast, reach, victims and power dangling.
    PulseSprite& sprite = cast.pulseOn(cast.caster(), kind, Depth::kBody, lasting(seconds), [=](PulseSprite&) {
        // One blow is made per pulse and shared by all its victims. Both the blow and the list of
        // victims are fresh each time, so an opponent who steps into reach later is struck from
        // then on.
        const Blow blow = cast.blow(power);
        cast.hitAll(cast.aroundCaster(reach, victims), blow, HitEffect::kPlain);
    });
    sprite.setTag(tag);
    // The caster is hidden while the sprite lasts, so the callers add the art that takes its place
    // to the returned sprite.
    cast.hideCasterDuring(sprite);
    return sprite;
}

constexpr Pulsing SkillSpriteSP{.forsakesLostCaster = true};
constexpr int kJudgeModel = 2;
constexpr int kSecondJudgeModel = 33;

/// Judgement. Only two models have art for it.
void playSkill3(const Cast& cast, int reach, int percent, int flat, int seconds, int victims) {
    PulseSprite& sprite = whirl(cast, SkillSpriteSP, SKILL_SPRITE_3_TAG, reach, victims, Power(percent, flat), seconds);
    // Model 2 gets its flattened layer moved to the caster's middle, model 33 gets its own pair
    // without that offset, and other models get no layer.
    if (cast.modelId() == kJudgeModel) {
        sprite.addArt(Art("300shenpan", kBlendAdditive).flattened().at(cast.caster().getMidPoint()));
        sprite.addArt(Art("300shenpan_r", kBlendSolid));
    } else if (cast.modelId() == kSecondJudgeModel) {
        sprite.addArt(Art("300shenpan2", kBlendSolid).flattened());
        sprite.addArt(Art("300shenpan2_r", kBlendSolid));
    }
    playSound("jn04");
}

constexpr Pulsing SkillSpriteJRFB{.forsakesLostCaster = true};
constexpr int kBlademasterModel = 17;
constexpr int kWhirlingCastellanModel = 902;

/// Blade storm.
void playSkill33(const Cast& cast, int reach, int percent, int flat, int seconds, int victims) {
    PulseSprite& sprite =
        whirl(cast, SkillSpriteJRFB, SKILL_SPRITE_33_TAG, reach, victims, Power(percent, flat), seconds);
    // The blade layer depends on the model, and at most one of these two tests can hold. The upper
    // layer further down is added for every model.
    if (cast.modelId() == kBlademasterModel) sprite.addArt(Art("3300jianrenfengbao", kBlendSolid));
    if (cast.modelId() == kWhirlingCastellanModel) sprite.addArt(Art("xuanfengzhan", kBlendSolid));
    sprite.addArt(Art("3300jianrenfengbao_up", kBlendAdditive).flattened());
    playSound("jn04");
}

constexpr Pulsing SkillSpriteXFZ{};
constexpr int kWhirlwindModel = 105;

/// Whirlwind, which slows its caster.
void playSkill131(const Cast& cast, int reach, int percent, int flat, int seconds, int victims, int slow) {
    PulseSprite& sprite =
        whirl(cast, SkillSpriteXFZ, SKILL_SPRITE_131_TAG, reach, victims, Power(percent, flat), seconds);
    if (cast.modelId() == kWhirlwindModel) sprite.addArt(Art("13100_xuanfengzhan"));
    // Truncated to a whole number, so 37.8 becomes 37, and worked out once. The same value is
    // given back at the end; reading the speed again then would start from the slowed figure and
    // return a different amount.
    const float speedLoss = std::trunc(percentOf(statsOf(cast.caster()).getRealMoveSpeed(), slow));
    // The slow is started directly, without a buff that carries its own time, so the whenOver
    // handler below is what undoes it.
    BuffUtil::handleStartBuff(BuffType::moveSpeedDown, speedLoss, &statsOf(cast.caster()));
    // Once, however the whirl ends: a pulse that finds the caster fallen in the frame in which the time runs out
    // would otherwise give the speed back twice.
    sprite.whenOver([=] {
        // The whirl can end after its caster has left the field; the stats may be touched only
        // while the caster is still registered.
        if (cast.casterRegistered())
            BuffUtil::handleEndBuff(BuffType::moveSpeedDown, speedLoss, &statsOf(cast.caster()));
    });
}

// This kind is limited by a number of pulses, not by seconds, and the first one comes at once.
constexpr Pulsing SkillSpriteEMZR{.first = FirstPulse::atOnce,
                                  .pulseEdge = Edge::passed,
                                  .endsFrameAfterLastPulse = true,
                                  .casterCheck = CasterCheck::everyFrame};
constexpr Art kDemonBladeRing("3100emozhiren_b", kBlendAdditive);
constexpr Art kDemonBlades = Art("3100emozhiren", kBlendGlow).scaled(1, 0.68f);

/// Demon blades.
void playSkill31(const Cast& cast, int reach, int victims, int percent, int flat, int pulses) {
    PulseSprite& aura =
        cast.pulseOn(cast.caster(), SkillSpriteEMZR, Depth::kBody, {.pulses = pulses}, [=](PulseSprite&) {
            const Blow blow = cast.blow(Power(percent, flat));
            cast.hitAll(cast.aroundCaster(reach, victims), blow);
            flashOn(cast.caster(), kDemonBladeRing, BodyPoint::feet, Depth::kFront);
            flashOn(cast.caster(), kDemonBlades, BodyPoint::middle, Depth::kFront);
            playSound("jn04");
        });
    // One more ring, shown on the aura itself at the cast, apart from the rings that each pulse
    // flashes on the caster.
    aura.flash(kDemonBladeRing, {});
}

// With five blows the first falls at once and the others about 0.2 seconds apart, so the last
// comes after some 0.8 seconds.
constexpr Pulsing SkillSpriteWYQ{
    .period = 0.2f, .first = FirstPulse::atOnce, .pulseEdge = Edge::passed, .casterCheck = CasterCheck::everyFrame};
constexpr int kFistDepths[] = {Depth::kBehind, Depth::kFront, Depth::kFront, Depth::kBehind, Depth::kBehind};

/// Shadowless fist: quick blows at random opponents in reach, for as long as there is one.
void playSkill152(const Cast& cast, int reach, int percent, int /*unused*/, int blows) {
    // A count of zero or less still gives one pulse.
    cast.pulseOn(cast.caster(), SkillSpriteWYQ, Depth::kFront, {.pulses = std::max(blows, 1)}, [=](PulseSprite& fists) {
        // Drawn anew for each blow, so the same opponent may be struck several times in a row.
        GameEntity* victim = cast.randomOpponent(reach);
        // With nobody in reach the whole skill ends here, and the remaining blows are lost.
        if (!victim) return fists.end();
        const int index = fists.pulseIndex();
        // The pulse index picks both the depth and the movement of the art. Index 3 gives kBehind;
        // index 5 is past the five entries and falls back to kBody.
        const int depth = index < std::ssize(kFistDepths) ? kFistDepths[index] : Depth::kBody;
        flashOn(*victim, Art("wuyingquan15200", kBlendAdditive).playing(index), BodyPoint::feet, depth);
        cast.hit(*victim, cast.blow(Power(percent)), HitEffect::kPlain);
    });
    playSound("jn77");
}

// Both layers must share these settings, or one would end before the other; only the movement
// differs.
constexpr Pulsing fireBarrier(int movement) {
    return {.art = Art("huoyanbilei15300", kBlendAdditive).playing(movement),
            .first = FirstPulse::atOnce,
            .pulseEdge = Edge::passed,
            .order = Order::lifeFirst,
            .casterCheck = CasterCheck::everyFrame};
}
constexpr Pulsing SkillSpriteHYBL = fireBarrier(0);
constexpr Pulsing SkillSpriteHYBL2 = fireBarrier(1);

/// Fire barrier, which also protects its caster.
void playSkill153(const Cast& cast, int reach, int victims, int percent, int flat, int protection, int seconds) {
    cast.giveBuff(cast.caster(), BuffNodeHYBL.with(protection, seconds), BodyPoint::feet);
    cast.pulseOn(cast.caster(), SkillSpriteHYBL, Depth::kFront, lasting(seconds), [=](PulseSprite&) {
        const Blow blow = cast.blow(Power(percent, flat));
        cast.hitAll(cast.aroundCaster(reach, victims), blow, HitEffect::kFire);
    });
    // The back layer has an empty pulse on purpose: the front layer already strikes, and a second
    // handler would double the damage.
    cast.pulseOn(cast.caster(), SkillSpriteHYBL2, Depth::kBehind, lasting(seconds), [](PulseSprite&) {});
    playSound("jn29");
}

}  // namespace

SkillTable whirlSkills() {
    // The art lists cover every model's variant, whoever casts, so a new model branch above needs
    // its art added here as well.
    return {
        {{3, 115},
         playSkill3,
         {"300/300shenpan", "300/300shenpan_r", "300/300shenpan2", "300/300shenpan2_r"},
         {"jn04", "sj02"}},
        {{31}, playSkill31, {"3100/3100emozhiren", "3100/3100emozhiren_b"}, {"jn04", "sj02"}},
        {{33},
         playSkill33,
         {"3300/3300jianrenfengbao_up", "3300/3300jianrenfengbao", "3300/xuanfengzhan"},
         {"jn03", "sj02"}},
        {{131}, playSkill131, {"13100/13100_xuanfengzhan"}},
        {{152}, playSkill152, {"15200/wuyingquan15200"}, {"jn77"}},
        {{153}, playSkill153, {"15300/huoyanbilei15300"}, {"jn29"}},
    };
}
