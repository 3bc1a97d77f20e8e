// Skills that strike their target at once and nobody else.

#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

constexpr OneShot SkillSpriteCJ{Art("400caijue_up", kBlendAdditive), "caijue callback"};
constexpr OneShot SkillSpriteCJ2{Art("400caijue_d", kBlendAdditive), "caijue2 callback"};

/// Verdict: may break armour.
void playSkill4(const Cast& cast, GameEntity& target, int percent, int flat, int breakPercent, int chance,
                int seconds) {
    // The hit must stand first: it deals the blow as a side effect, and && skips the roll when it
    // reports false. With the roll in front, a failed chance would skip the blow itself.
    if (cast.hit(target, cast.blow(percent, flat)) && rollAtMost(chance)) {
        // Here the loss is worked out as an amount and handed to breakArmourBy, while the heavy
        // hook passes its percentage straight to breakArmour. percentOf takes the value first and
        // the percentage second, the reverse of shareOf; both orders compile, so check which
        // helper is in use before copying a line.
        const float defence = percentOf(statsOf(target).getEnhancedDefencePoint(), breakPercent);
        cast.breakArmourBy(target, defence, seconds);
    }
    // Both halves of the art are shown whatever the hit and the roll gave, so a miss looks the
    // same here as a broken armour.
    cast.showAmongFighters(target, SkillSpriteCJ);
    cast.showAt(target, SkillSpriteCJ2, Depth::kBehind);
    playSound("jn03");
}

// Designated initialisers must follow the order in which OneShot declares its fields, so a new
// entry has to be slotted in at its place, not simply added at the end.
constexpr OneShot SkillSpriteZG{.art = Art("600zhonggou", kBlendAdditive),
                                .log = "zhonggou callback",
                                .shown = Shown::whileBothStand,
                                .byFacing = true,
                                .staysOffDiagonal = true};

/// Heavy hook: may break armour.
void playSkill6(const Cast& cast, GameEntity& target, int percent, int flat, int breakPercent, int chance,
                int seconds) {
    // No depth is passed, so breakArmour falls back on its default; the holy smite and the
    // crusader strike ask for kFront instead.
    if (cast.hit(target, cast.blow(percent, flat)) && rollAtMost(chance))
        cast.breakArmour(target, breakPercent, seconds);
    // The art hangs on the caster, not on the struck target, which is why its kind depends on both
    // of them standing and on the facing.
    cast.showOn(cast.caster(), SkillSpriteZG, BodyPoint::feet, Depth::kFront);
    playSound("jn06");
}

constexpr OneShot SkillSpriteTTNZ{Art("800tutengzhongji", kBlendBright), "tutentnuza callback"};
constexpr OneShot SkillSpriteTTNZ2{Art("800tutengzhongji_up", kBlendGlow), "tutentnuza2 callback"};

/// Totem smash: the caster may gain a share of the target's defence.
void playSkill8(const Cast& cast, GameEntity& target, int percent, int flat, int stealPercent, int seconds,
                int chance) {
    // The seconds come before the chance in this signature, but after it in playSkill4 and
    // playSkill6. All of them are plain ints, so a mix-up compiles without a word; keep the order
    // in step with whatever supplies the values.
    if (cast.hit(target, cast.blow(percent, flat)) && rollAtMost(chance)) {
        // The target's defence is only read. The caster's gain does not lower it, and the amount
        // is fixed now, so later changes to the target's defence do not alter the buff.
        const float stolen = shareOf(stealPercent, statsOf(target).getEnhancedDefencePoint());
        cast.giveBuff(cast.caster(), BuffNodeJJ.with(stolen, seconds), BodyPoint::middle);
    }
    cast.showAt(target, SkillSpriteTTNZ, Depth::kBehind);
    cast.showAt(target, SkillSpriteTTNZ2, Depth::kTop);
    playSound("jn08");
}

// One delay for both halves of the art, so that they start together. The damage and the buffs do
// not wait for it.
constexpr float kCullingDelay = 0.48f;
constexpr OneShot SkillSpriteTTZR{Art("1000taotaizhiren", kBlendAdditive), "taotaizhiren callback"};
constexpr OneShot SkillSpriteTTZR2{.art = Art("1000taotaizhiren_b", kBlendBurn),
                                   .log = "taotaizhiren2 callback",
                                   .shown = Shown::whileHostStands,
                                   .standsUnplayed = true};

/// Culling blade: may raise the attack of a hero's whole team.
void playSkill10(const Cast& cast, GameEntity& target, int percent, int flat, int bonus, int seconds, int chance) {
    // The conditions run from left to right: the blow is always dealt, a caster that is not a hero
    // stops at byHero without using up a roll, and only then is the chance drawn.
    if (cast.hit(target, cast.blow(percent, flat)) && cast.byHero() && rollAtMost(chance)) {
        // The chance was rolled once for the whole team, so either all the allies get the buff or
        // none does. The amount differs, since each gain is worked out from that hero's own
        // attack.
        for (GameEntity* hero : cast.allies()) {
            const float attack = percentOf(statsOf(*hero).getRealAttackPoint(), bonus);
            cast.giveBuff(*hero, BuffNodeTTZR.with(attack, seconds), BodyPoint::middle);
        }
    }
    // Shared by the two calls below; giving them different looks would pull the front and back
    // halves apart in time.
    constexpr Look kCulling{.delay = kCullingDelay, .wait = Wait::passed};
    cast.showOn(target, SkillSpriteTTZR, BodyPoint::feet, Depth::kFront, kCulling);
    cast.showAt(target, SkillSpriteTTZR2, Depth::kBehind, kCulling);
    playSound("jn03");
}

constexpr OneShot SkillSpriteBZ{Art("1400bingzhui", kBlendSolid), "bingzhui callback"};
constexpr OneShot SkillSpriteBZ2{Art("1400bingzhui_d", kBlendSolid), "bingzhui2 callback"};

/// Ice spike.
void playSkill14(const Cast& cast, GameEntity& target, int percent, int flat) {
    // The result is dropped because nothing further depends on whether the spike hits.
    cast.hit(target, cast.blow(percent, flat), HitEffect::kIce);
    // showAt hands back the sprite it made, and the position set here replaces the one it was
    // given. The lower half below keeps its default place.
    cast.showAt(target, SkillSpriteBZ, Depth::kTop).setPosition(justInFrontOf(target));
    cast.showAt(target, SkillSpriteBZ2, Depth::kBehind);
    playSound("jn13");
}

constexpr OneShot SkillSpriteLJ{Art("1800leiji", kBlendAdditive), "leiji callback"};

/// Lightning strike.
void playSkill18(const Cast& cast, GameEntity& target, int percent, int flat) {
    cast.hit(target, cast.blow(percent, flat), HitEffect::kLightning);
    cast.showAt(target, SkillSpriteLJ, Depth::kTop);
    playSound("jn17");
}

constexpr OneShot SkillSpriteSSCJ{Art("2800shenshengchengji", kBlendGlow), "shenshengchengji callback"};

/// Holy smite: may break armour.
void playSkill28(const Cast& cast, GameEntity& target, int percent, int flat, int breakPercent, int chance,
                 int seconds) {
    if (cast.hit(target, cast.blow(percent, flat)) && rollAtMost(chance))
        cast.breakArmour(target, breakPercent, seconds, Depth::kFront);
    cast.showOn(target, SkillSpriteSSCJ, BodyPoint::middle, Depth::kTop);
    playSound("jn21");
}

// Builds the two sword dance kinds, which differ in their log text alone; the parting text is the
// same for both. The kinds are constexpr, so the text has to be a string literal or something else
// with static storage.
constexpr OneShot swordDance(const char* log) {
    return {.art = Art("3400jianwu", kBlendAdditive).scaled(1.2f).at({0, -3}),
            .log = log,
            .shown = Shown::whileHostStands,
            .partingLog = "SkillSpriteJW::~SkillSpriteJW"};
}
constexpr OneShot SkillSpriteJW = swordDance("jianwu callback");
// Shown at the same point and depth as the first, with the same art, scale and offset, so the two
// copies lie exactly on top of each other.
constexpr OneShot SkillSpriteJW2 = swordDance("jianwu2 callback");

/// Sword dance.
void playSkill34(const Cast& cast, GameEntity& target, int percent) {
    // A blow with a percentage only; this strike has no flat part to add.
    cast.hit(target, cast.blow(percent));
    cast.showOn(target, SkillSpriteJW, BodyPoint::feet, Depth::kFront);
    cast.showOn(target, SkillSpriteJW2, BodyPoint::feet, Depth::kFront);
    playSound("jn22");
}

// The scale and the speed match those of the back half below. Change them in both, or the two
// halves no longer fit each other in size or run in step.
constexpr OneShot SkillSpriteLYZC{Art("4400lieyanzhichui", kBlendAlpha).scaled(1.2f).atSpeed(0.5f),
                                  "lieyanzhichui callback"};
constexpr OneShot SkillSpriteLYZC2{Art("4400lieyanzhichui_b", kBlendAdditive).scaled(1.2f).atSpeed(0.5f),
                                   "lieyanzhichui_b callback"};

/// Flame hammer: may quicken the caster.
void playSkill44(const Cast& cast, GameEntity& target, int percent, int flat, int haste, int chance, int seconds) {
    // The haste is a share of the caster's own attack speed, read after the blow has been dealt.
    // The target plays no part in it beyond having been hit.
    if (cast.hit(target, cast.blow(percent, flat)) && rollAtMost(chance))
        cast.giveBuff(cast.caster(),
                      BuffNodeLYZC.with(shareOf(haste, statsOf(cast.caster()).getEnhancedAttackSpeed()), seconds),
                      BodyPoint::feet);
    cast.showOn(target, SkillSpriteLYZC, BodyPoint::feet, Depth::kFront);
    cast.showOn(target, SkillSpriteLYZC2, BodyPoint::feet, Depth::kBehind);
    playSound("jn30");
}

constexpr OneShot SkillSpriteZJ{Art("6400zhongji", kBlendGlow)};

/// Heavy strike: may break armour.
void playSkill64(const Cast& cast, GameEntity& target, int percent, int flat, int breakPercent, int chance,
                 int seconds) {
    // playSkill140 is a reference to this very function, so a change to the effect here changes
    // that skill too.
    if (cast.hit(target, cast.blow(percent, flat)) && rollAtMost(chance))
        cast.breakArmour(target, breakPercent, seconds);
    cast.showOn(target, SkillSpriteZJ, BodyPoint::feet, Depth::kFront);
    playSound("jn11");
}

/// The heavy strike again.
constexpr auto& playSkill140 = playSkill64;

constexpr OneShot SkillSpriteZMYJ{Art("7900zhimingyiji", kBlendAdditive)};

/// Fatal blow.
void playSkill68(const Cast& cast, GameEntity& target, int percent) {
    cast.hit(target, cast.blow(percent));
    // A random angle on each cast keeps repeated blows from looking alike. The art sits on the
    // middle of the body and turns there; playSkill79 shares this through its reference.
    cast.showOn(target, SkillSpriteZMYJ, BodyPoint::middle, Depth::kFront).setRotation(Util::rand(0.0f, 360.0f));
}

/// The fatal blow again.
constexpr auto& playSkill79 = playSkill68;

constexpr OneShot SkillSpriteHYTX{Art("9300huanyingtuxi", kBlendSolid), "9300huanyingtuxi callback"};
constexpr OneShot SkillSpriteHYTX2{Art("9300huanyingtuxi_up", kBlendAdditive), "9300huanyingtuxi_up callback"};

/// Phantom raid.
void playSkill93(const Cast& cast, GameEntity& target, int percent, int flat) {
    cast.hit(target, cast.blow(percent, flat));
    // Both layers share one point and one depth, so the order of these two calls is the only thing
    // here that sets them apart.
    cast.showOn(target, SkillSpriteHYTX, BodyPoint::middle, Depth::kFront);
    cast.showOn(target, SkillSpriteHYTX2, BodyPoint::middle, Depth::kFront);
}

constexpr OneShot SkillSpriteSZJDJ{Art("9700shizijundaji", kBlendAdditive), "9700shizijundaji callback"};

/// Crusader strike: may break armour.
void playSkill97(const Cast& cast, GameEntity& target, int percent, int flat, int breakPercent, int chance,
                 int seconds) {
    if (cast.hit(target, cast.blow(percent, flat)) && rollAtMost(chance))
        cast.breakArmour(target, breakPercent, seconds, Depth::kFront);
    cast.showOn(target, SkillSpriteSZJDJ, BodyPoint::feet, Depth::kFront);
    playSound("jn03");
}

constexpr OneShot SkillSpriteASGZU{Art("11800aoshuguanzhu", kBlendGlow), "11800aoshuguanzhu callback"};
constexpr OneShot SkillSpriteASGZD{Art("11800aoshuguanzhu_d", kBlendGlow), "11800aoshuguanzhu_d callback"};

/// Arcane infusion.
void playSkill118(const Cast& cast, GameEntity& target, int percent, int flat) {
    cast.hit(target, cast.blow(percent, flat));
    cast.showOn(target, SkillSpriteASGZU, BodyPoint::feet, Depth::kFront);
    cast.showOn(target, SkillSpriteASGZD, BodyPoint::feet, Depth::kBehind);
    playSound("jn03");
}

// The two kinds use different movements of one piece of art: the default one for the caster, and
// movement 2 for the target. Both depend on caster and target standing, although they hang on
// different hosts.
constexpr OneShot SkillSpriteYZ{
    .art = Art("12700_yazhi"), .shown = Shown::whileBothStand, .byFacing = true, .staysOffDiagonal = true};
constexpr OneShot SkillSpriteYZ2{.art = Art("12700_yazhi").playing(2), .shown = Shown::whileBothStand};

/// Suppression: lowers the target's attack, hit or miss.
void playSkill127(const Cast& cast, GameEntity& target, int percent, int flat, int weakening, int seconds) {
    cast.hit(target, cast.blow(percent, flat));
    // Read after the blow and kept as a fixed amount: the weakening does not follow later changes
    // in the target's attack.
    const float attack = shareOf(weakening, statsOf(target).getEnhancedAttackPoint());
    cast.giveBuff(target, BuffNodeYZ.with(attack, seconds), BodyPoint::head);
    cast.showOn(cast.caster(), SkillSpriteYZ, BodyPoint::feet, Depth::kTop);
    cast.showOn(target, SkillSpriteYZ2, BodyPoint::feet, Depth::kBody);
}

constexpr OneShot SkillSpriteLYZJ{.art = Art("13600lieyanzhenji"), .shown = Shown::whileHostStands};

/// Flame strike: the burn has a hit roll of its own.
void playSkill136(const Cast& cast, GameEntity& target, int percent, int flat, int burnPercent, int seconds) {
    cast.hit(target, cast.blow(percent, flat));
    // roll only works out a result and deals nothing, unlike hit. A damage of zero, as from a
    // miss, counts as false and starts no burn. Because this roll is separate from the blow above,
    // a target that was missed can still burn, and one that was hit can escape it.
    if (const int burn = cast.roll(target, cast.blow(burnPercent)).damage)
        cast.burn(target, burn, seconds, Depth::kFront);
    cast.showOn(target, SkillSpriteLYZJ, BodyPoint::middle, Depth::kFront);
    playSound("jn29");
}

// The burst is made of three movements of one piece of art: the default one and movement 1 in this
// kind, and movement 2 as the ground, which playSkill137 plays by itself because it lies at
// another depth.
constexpr OneShot SkillSpriteRYBL{.art = Art("13700rongyanbaolie", kBlendAlpha),
                                  .shown = Shown::whileHostStands,
                                  .over = Art("13700rongyanbaolie", kBlendAdditive).playing(1),
                                  .ending = Ending::firstArt};
constexpr Art kLavaBurstGround = Art("13700rongyanbaolie", kBlendAlpha).playing(2);

/// Lava burst.
void playSkill137(const Cast& cast, GameEntity& target, int percent, int flat) {
    cast.hit(target, cast.blow(percent, flat));
    OneShotSprite& burst = cast.showOn(target, SkillSpriteRYBL, BodyPoint::feet, Depth::kFront);
    // A burst that is already waiting to be cleared has nothing left for the ground to end, so the
    // ground is left out. The sound belongs to the cast and is played on both paths.
    if (burst.isWaitingForClear()) return playSound("jn53");
    // The ground's art belongs to the target's view and stays there; it only ends the burst.
    Armature* ground = kLavaBurstGround.play();
    // The ground holds this callback but does not own the burst, and either may go first. Keep
    // weakCall here; a plain lambda holding the reference could call into a burst that no longer
    // exists.
    ground->setOnFinished(weakCall(&burst, &SkillSprite::end));
    attachTo(target, ground, BodyPoint::feet, Depth::kBehind);
    playSound("jn53");
}

constexpr OneShot SkillSpriteSWYZ{.art = Art("siwangyizhi14300", kBlendAdditive),
                                  .shown = Shown::whileBothStand,
                                  .byFacing = true,
                                  .staysOffDiagonal = true};
// The ray is kept apart from the kind above because it needs a rotation of its own, worked out on
// each cast.
constexpr Art kDeathRay = Art("siwangyizhi14300", kBlendAdditive).playing(2);
constexpr OneShot SkillSpriteSWYZ_HIT1{Art("siwangyizhi14300").playing(3)};
constexpr OneShot SkillSpriteSWYZ_HIT2{Art("siwangyizhi14300", kBlendAdditive).playing(4)};

/// Finger of death.
void playSkill143(const Cast& cast, GameEntity& target, int percent, int flat) {
    cast.hit(target, cast.blow(percent, flat));
    OneShotSprite& finger = cast.showOn(cast.caster(), SkillSpriteSWYZ, BodyPoint::feet, Depth::kFront);
    // The ray is added only to a sprite that is still in use; the marks on the target below are
    // shown in either case.
    if (!finger.isWaitingForClear()) {
        const Vec2 fromTarget = cast.caster().getPosition() - target.getPosition();
        // Turns the ray from the caster towards the target. With the caster 100 to the left,
        // fromTarget is (-100, 0), its angle is 180 degrees and the rotation 0; with the caster
        // 100 to the right, the angle is 0 and the rotation 180. The subtraction is needed because
        // angle() grows anticlockwise and setRotation clockwise.
        finger.addArt(kDeathRay)->setRotation(180 - toDegrees(fromTarget.angle()));
    }
    cast.showOn(target, SkillSpriteSWYZ_HIT1, BodyPoint::middle, Depth::kFront);
    cast.showOn(target, SkillSpriteSWYZ_HIT2, BodyPoint::middle, Depth::kBehind);
}

constexpr OneShot SkillSpriteJQ{Art("10500longxuezhitong_lv", kBlendBright)};

/// Siphoning strike.
void playSkill148(const Cast& cast, GameEntity& target, int percent, int flat) {
    cast.hit(target, cast.blow(percent, flat));
    // Only the caster shows art for this strike; it borrows a piece numbered for another skill, so
    // the table row names the 10500 folder.
    cast.showOn(cast.caster(), SkillSpriteJQ, BodyPoint::middle, Depth::kFront);
}

}  // namespace

SkillTable strikeSkills() {
    // A row holds the skill numbers, the function that plays them, the art and, where given, the
    // sounds. Rows name art by folder and file, while the functions above use the file name alone,
    // so renaming a piece means changing both. One row may serve several numbers, as {6, 120}
    // does; 64 and 140 have a row each but run the same function.
    return {
        {{4}, playSkill4, {"400/400caijue_up", "400/400caijue_d"}, {"jn03", "sj02"}},
        {{6, 120}, playSkill6, {"600/600zhonggou"}, {"jn06", "sj04"}},
        {{8}, playSkill8, {"800/800tutengzhongji", "800/800tutengzhongji_up"}},
        {{10}, playSkill10, {"1000/1000taotaizhiren", "1000/1000taotaizhiren_b"}, {"jn03", "sj02"}},
        {{14}, playSkill14, {"1400/1400bingzhui", "1400/1400bingzhui_d"}, {"jn13", "sj07"}},
        {{18}, playSkill18, {"1800/1800leiji"}, {"jn17", "sj08"}},
        {{28}, playSkill28, {"2800/2800shenshengchengji"}, {"jn21"}},
        {{34}, playSkill34, {"3400/3400jianwu"}, {"jn22", "sj02"}},
        {{44}, playSkill44, {"4400/4400lieyanzhichui", "4400/4400lieyanzhichui_b"}, {"jn30"}},
        {{64}, playSkill64, {"6400/6400zhongji"}, {"jn11"}},
        {{140}, playSkill140, {"6400/6400zhongji"}, {"jn11"}},
        {{68}, playSkill68, {"7900/7900zhimingyiji"}},
        {{79}, playSkill79, {"7900/7900zhimingyiji"}},
        {{93}, playSkill93, {"9300/9300huanyingtuxi_up", "9300/9300huanyingtuxi"}, {"jn73"}},
        {{97}, playSkill97, {"9700/9700shizijundaji"}, {"jn03"}},
        {{118}, playSkill118, {"11800/11800aoshuguanzhu_d", "11800/11800aoshuguanzhu"}},
        {{127}, playSkill127, {"12700/12700_yazhi"}},
        {{136}, playSkill136, {"13600/13600lieyanzhenji"}, {"jn29"}},
        {{137}, playSkill137, {"13700/13700rongyanbaolie"}, {"jn53"}},
        {{143}, playSkill143, {"14300/siwangyizhi14300"}},
        {{148}, playSkill148, {"10500/10500longxuezhitong_lv"}},
    };
}
