// Skills that strike at once those who stand around the caster.

#include "AI/Entity/MonsterEntity.h"
#include "AI/Skill/Kinds/SkillKinds.h"
#include "Model/Battle/MonsterInfo.h"

namespace {

// Skills that gather victims with aroundCaster and settle their damage during the cast itself,
// without a bolt in between. The usual path is to prepare a blow, hit each victim, use the damage
// returned to decide on a stun, slow or other effect, and then show the art at the caster. A
// return of zero means that nothing was dealt, and several skills stop there for that victim. Art
// that must match the area is scaled by reach against a reference constant. The table at the end
// ties skill kinds to the play functions and to art and sound names.
constexpr int kEarthquakeReference = 100;
constexpr OneShot SkillSpriteDZ{.art = Art("100dizhen_a", kBlendAdditive),
                                .log = "dizhen callback",
                                .under = Art("100dizhen_b", kBlendSolid),
                                .ending = Ending::lastArt};

/// Earthquake: may stun.
void playSkill1(const Cast& cast, int reach, int victims, int percent, int flat, int seconds, int chance) {
    // Worked out once before the loop, so every victim faces the same blow, and nothing that
    // happens to the caster while the loop runs can alter it.
    const Blow blow = cast.blow(percent, flat);
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        // The chance is rolled only after a hit that did damage, and separately for each victim.
        // Swapping the two operands would leave victims unhurt whenever the chance failed.
        if (cast.hit(*victim, blow) && rollAtMost(chance)) cast.stun(*victim, seconds);
    }
    // The scale comes from reach, so the picture grows with the area struck. A different picture
    // needs a reference constant of its own.
    cast.showAt(cast.caster(), SkillSpriteDZ, Depth::kBehind, {.scale = artScale(reach, kEarthquakeReference)});
    playSound("jn01");
}

constexpr Pulsing SkillSpriteFL{
    .period = 0.15f, .first = FirstPulse::atOnce, .pulseEdge = Edge::passed, .casterCheck = CasterCheck::never};
constexpr OneShot SkillSpriteFL2{Art("500fulan_cast", kBlendAdditive).scaled(1.5f), "500fulan_cast callback"};
constexpr Art kFrostFlame("500fulan", kBlendAdditive);
constexpr int kReachPerFlame = 20;
constexpr float kFlameSeconds = 2;

void scatterFrostFlames(const Cast& cast, int reach) {
    // Whole division: a reach of 150 gives 7 flames, and a reach below 20 gives none.
    const int flames = reach / kReachPerFlame;
    // Covers one pulse for each flame plus two seconds more, in which the last flames can still be
    // seen. Seven flames make 7 * 0.15 + 2 = 3.05 seconds.
    const PulseSpan span{.seconds = flames * SkillSpriteFL.period + kFlameSeconds};
    // The pulses are anchored to the position the caster has now, so the frost stays there if the
    // caster walks on. The callback runs on later pulses and therefore copies reach and flames.
    cast.pulseAt(cast.caster().getPosition(), SkillSpriteFL, Depth::kTop, span, [=](PulseSprite& frost) {
        // Pulses continue through the two closing seconds, and without this test they would go on
        // adding flames beyond the count.
        if (frost.pulseIndex() >= flames) return;
        const Vec2 direction = randomDirection();
        // Each flame lies between 0.3 and 0.9 of the reach away from the centre, which keeps the
        // middle free and the flames inside the area. For a direction of length 1 and a reach of
        // 200 that is 60 to 180.
        frost.addArt(kFrostFlame.at(direction * (Util::rand(0.3f, 0.9f) * reach)));
    });
    playSound("jn05");
}

/// Frost: may slow.
void playSkill5(const Cast& cast, int reach, int victims, int percent, int flat, int slow, int chance, int seconds) {
    const Blow blow = cast.blow(percent, flat);
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        // The hit is carried out inside the condition, so every victim is struck, and only those
        // that took damage roll for the slow.
        if (!cast.hit(*victim, blow) || !rollAtMost(chance)) continue;
        // The amount is taken from the victim's own enhanced move speed, so fast victims lose more
        // than slow ones for the same percentage.
        const float speed = percentOf(statsOf(*victim).getEnhancedMoveSpeed(), slow);
        cast.giveBuff(*victim, BuffNodeJS.with(speed, seconds), BodyPoint::middle);
    }
    scatterFrostFlames(cast, reach);
    cast.showAt(cast.caster(), SkillSpriteFL2, Depth::kBehind);
    playSound("jn05");
}

constexpr OneShot SkillSpriteFJFB{Art("900fanjifengbao", kBlendAdditive).flattened(), "fanjifengbao callback"};
constexpr OneShot SkillSpriteFJFB2{Art("900fanjifengbao2", kBlendGlow).flattened(), "fanjifengbao2 callback"};
constexpr OneShot SkillSpriteFJFB3{Art("900fanjifengbao3", kBlendSolid).flattened(), "fanjifengbao3 callback"};

/// Counter storm.
void playSkill9(const Cast& cast, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    cast.hitAll(cast.aroundCaster(reach, victims), blow);
    cast.showOn(cast.caster(), SkillSpriteFJFB, BodyPoint::middle, Depth::kFront);
    cast.showOn(cast.caster(), SkillSpriteFJFB2, BodyPoint::middle, Depth::kFront);
    // Only the sprite of the third layer goes to hideCasterDuring, so the hiding of the caster is
    // tied to that layer and not to the other two. A change to its art or speed therefore also
    // affects the caster.
    cast.hideCasterDuring(cast.showOn(cast.caster(), SkillSpriteFJFB3, BodyPoint::middle, Depth::kFront));
    playSound("jn09");
}

constexpr OneShot SkillSpriteJL{Art("3700jiliu", kBlendAdditive), "jiliu callback"};
constexpr OneShot SkillSpriteJL2{Art("3700jiliu_b", kBlendAdditive).flattened().atSpeed(0.5f), "jiliu2 callback"};

// Shared by playSkill37 and playSkill129, so both look and sound the same whether or not the skill
// can stun.
void showTorrent(const Cast& cast) {
    cast.showOn(cast.caster(), SkillSpriteJL, BodyPoint::middle, Depth::kFront);
    cast.showAt(cast.caster(), SkillSpriteJL2, Depth::kBehind);
    playSound("jn25");
}

/// Torrent: may stun.
void playSkill37(const Cast& cast, int reach, int victims, int percent, int flat, int seconds, int chance) {
    const Blow blow = cast.blow(percent, flat);
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        if (cast.hit(*victim, blow) && rollAtMost(chance)) cast.stun(*victim, seconds);
    }
    showTorrent(cast);
}

/// Torrent without the stun.
void playSkill129(const Cast& cast, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    cast.hitAll(cast.aroundCaster(reach, victims), blow);
    showTorrent(cast);
}

constexpr int kLandslideReference = 5100;
constexpr OneShot SkillSpriteSB{Art("5100shanbeng_a", kBlendAdditive).atSpeed(0.5f)};
constexpr OneShot SkillSpriteSB2{Art("5100shanbeng_d", kBlendSolid).atSpeed(0.5f)};

/// Landslide: stuns whomever it hits.
void playSkill51(const Cast& cast, int reach, int victims, int percent, int flat, int seconds) {
    const Blow blow = cast.blow(percent, flat);
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        // No chance is rolled here: any damage at all brings the stun, and a miss brings none.
        if (cast.hit(*victim, blow)) cast.stun(*victim, seconds);
    }
    // Both layers get the same look, as they would drift apart in size if scaled separately.
    const Look look{.scale = artScale(reach, kLandslideReference)};
    cast.showAmongFighters(cast.caster(), SkillSpriteSB, look);
    cast.showAt(cast.caster(), SkillSpriteSB2, Depth::kBehind, look);
    playSound("jn70");
}

/// Rockfall.
void playSkill62(const Cast& cast, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    cast.hitAll(cast.aroundCaster(reach, victims), blow);
    // Shows the same two layers as playSkill51 but passes no look, so their size does not follow
    // the reach.
    cast.showAt(cast.caster(), SkillSpriteSB, Depth::kTop);
    cast.showAt(cast.caster(), SkillSpriteSB2, Depth::kBehind);
    playSound("jn01");
}

constexpr int kThunderReference = 6300;
constexpr OneShot SkillSpriteLTYJ{Art("6300leitingyiji_up", kBlendAdditive), "leitingyiji callback"};
constexpr OneShot SkillSpriteLTYJ2{Art("6300leitingyiji", kBlendAdditive).atSpeed(0.5f)};
constexpr OneShot SkillSpriteLTYJ3{Art("6300leitingyiji_d", kBlendAlpha).atSpeed(0.5f)};

// Shared by the thunder claps. It takes the reach only to scale the three layers alike and strikes
// nobody.
void showThunder(const Cast& cast, int reach) {
    const Look look{.scale = artScale(reach, kThunderReference)};
    cast.showAt(cast.caster(), SkillSpriteLTYJ, Depth::kTop, look);
    cast.showAt(cast.caster(), SkillSpriteLTYJ2, Depth::kBehind, look);
    cast.showAt(cast.caster(), SkillSpriteLTYJ3, Depth::kBehind, look);
    playSound("jn57");
}

/// Thunder clap: may stun.
void playSkill63(const Cast& cast, int reach, int victims, int percent, int flat, int seconds, int chance) {
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        // The blow is made inside the loop, once for each victim, where playSkill1 makes one for
        // them all. A change in the caster between two hits can therefore show in the later ones.
        if (cast.hit(*victim, cast.blow(percent, flat)) && rollAtMost(chance)) cast.stun(*victim, seconds);
    }
    showThunder(cast, reach);
}

/// Thunder clap without the stun.
void playSkill95(const Cast& cast, int reach, int victims, int percent, int flat) {
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) cast.hit(*victim, cast.blow(percent, flat));
    showThunder(cast, reach);
}

/// Thunder clap, with which the caster grows.
void playSkill121(const Cast& cast, int growth, int attackPerLayer, int reach, int victims, int percent, int flat,
                  int mostLayers) {
    // The clap comes first, so the growth given below cannot strengthen the cast that brings it
    // and counts from the next one on.
    playSkill95(cast, reach, victims, percent, flat);
    const int attack = meanAttackShare(cast.caster(), attackPerLayer);
    // Given whether or not the clap found or hit anyone. The attack for a layer is worked out from
    // the caster's attack at this cast, and mostLayers goes along as the limit.
    cast.giveBuff(cast.caster(), BuffNodeCZ.with(growth, attack, mostLayers), BodyPoint::feet);
}

constexpr int kEchoReference = 6500;
constexpr OneShot SkillSpriteHYZT{.art = Art("6500huiyinzhongji", kBlendSolid),
                                  .over = Art("6500huiyinzhongji_up", kBlendAdditive)};

/// Echoing smash: may stun.
void playSkill65(const Cast& cast, int reach, int victims, int percent, int flat, int seconds, int chance) {
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        if (cast.hit(*victim, cast.blow(percent, flat)) && rollAtMost(chance)) cast.stun(*victim, seconds);
    }
    cast.showAt(cast.caster(), SkillSpriteHYZT, Depth::kBehind, {.scale = artScale(reach, kEchoReference)});
    playSound("jn58");
}

constexpr OneShot SkillSpriteSSFB{Art("9600shenshengfengbao", kBlendAdditive).flattened().at({0, 12}),
                                  "9600shenshengfengbao callback"};

/// Holy storm: the caster gains a share of the damage as health.
void playSkill96(const Cast& cast, int reach, int victims, int percent, int flat, int lifeSteal) {
    const Blow blow = cast.blow(percent, flat);
    float total = 0;
    // Misses add zero, so the sum holds only damage that was dealt.
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) total += cast.hit(*victim, blow);
    // There is one heal for the whole cast, and none if everything missed. Damage of 120, 0 and 80
    // makes 200, which at 15 percent heals 30. The cast to int drops any fraction, and doing so
    // once on the sum loses less than it would for each victim.
    if (total > 0) cast.heal(cast.caster(), {static_cast<int>(percentOf(total, lifeSteal))});
    cast.showAt(cast.caster(), SkillSpriteSSFB, Depth::kTop);
    playSound("jn75");
}

constexpr OneShot SkillSpriteHYXX{Art("10100huoyanxinxing", kBlendAdditive), "10100huoyanxinxing callback"};

/// Flame star: quickens its victims, and hits them harder each time.
void playSkill101(const Cast& cast, int reach, int victims, int percent, int flat, int haste, int /*seconds*/,
                  int percentPerLayer) {
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        // The mark is looked up on the victim under this skill's id, so each victim keeps its own
        // count of layers.
        const BuffNode* mark = victim->getRealBuff(cast.skillId(), 0);
        // A victim without the mark, or with a buff of another kind under that id, counts as
        // having no layers. The null test must come first.
        const int layers = mark && mark->isKind(BuffNodeHYXX) ? mark->getBuffLayers() : 0;
        // With a percent of 100 and 20 for each layer, a victim with 3 layers is struck at 160.
        // The layers are read before the new one is given below, so the first strike uses the
        // plain percent.
        cast.hit(*victim, cast.blow(percent + layers * percentPerLayer, flat), HitEffect::kFire);
        // The mark is given even after a miss. Its haste is based on getAttackSpeed and not on the
        // enhanced value that playSkill109 reads.
        cast.giveBuff(*victim, BuffNodeHYXX.with(shareOf(haste, statsOf(*victim).getAttackSpeed())), BodyPoint::feet);
    }
    cast.showOn(cast.caster(), SkillSpriteHYXX, BodyPoint::feet, Depth::kBehind);
}

constexpr OneShot SkillSpriteHXS{Art("10200huoxishu", kBlendAdditive), "10200huoxishu callback"};

/// Where a dragon's mouth is when it faces right.
struct Mouth {
    int guildMonsterId;
    Vec2 facingUp;
    Vec2 facingDown;
};
// Both points are written for a dragon facing right. Another dragon needs only another row, since
// breatheFromMouth searches by the monster id.
constexpr Mouth kMouths[] = {{20063, {90, 140}, {100, -27}}, {20066, {141, 156}, {120, -30}}};

// Moves and turns a breath that is already on show. If the caster is no monster, does not face
// diagonally or has no row in kMouths, the breath keeps the place that showOn gave it.
void breatheFromMouth(const Cast& cast, Node& breath) {
    const MonsterEntity* monster = cast.caster().asMonster();
    const std::optional<Diagonal> facing = diagonalOf(cast.facing());
    if (!monster || !facing) return;
    for (const Mouth& mouth : kMouths) {
        if (mouth.guildMonsterId != monster->getMonsterInfo()->getGuildMonsterId()) continue;
        const Vec2 point = facing->down ? mouth.facingDown : mouth.facingUp;
        const float heading = facing->down ? 120 : 60;
        // Facing left mirrors the point across the vertical axis and the angle around the full
        // circle. Monster 20063 facing down and left turns {100, -27} into {-100, -27}, and 120
        // degrees into 240.
        breath.setPosition(facing->left ? Vec2(-point.x, point.y) : point);
        breath.setRotation(facing->left ? 360 - heading : heading);
    }
}

/// Fire breath: the target wherever it stands, and others around the caster.
void playSkill102(const Cast& cast, GameEntity& target, int reach, int furtherVictims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    cast.hit(target, blow, HitEffect::kFire);
    // The target was struck just above, so it is passed along as the one to leave out. Otherwise
    // it could be hit twice and use up one of the furtherVictims.
    cast.hitAll(cast.aroundCaster(reach, furtherVictims, &target), blow, HitEffect::kFire);
    // The delay of 0.3 seconds holds back only the art, as the damage has already been dealt. The
    // sprite that showOn returns is then moved to the dragon's mouth.
    breatheFromMouth(cast, cast.showOn(cast.caster(), SkillSpriteHXS, BodyPoint::feet, Depth::kBehind,
                                       {.delay = 0.3f, .wait = Wait::passed}));
}

constexpr OneShot SkillSpriteCJB{Art("10300chongjibo", kBlendAdditive), "10300chongjibo callback"};

/// Shockwave.
void playSkill103(const Cast& cast, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    cast.hitAll(cast.aroundCaster(reach, victims), blow, HitEffect::kFire);
    cast.showOn(cast.caster(), SkillSpriteCJB, BodyPoint::feet, Depth::kBehind);
}

constexpr OneShot SkillSpriteSPZ{.art = Art("10400shunpizhan_youshang", kBlendAdditive),
                                 .log = "10400shunpizhan callback",
                                 .byFacing = true,
                                 .downward = Art("10400shunpizhan", kBlendAdditive)};

/// Cleave.
void playSkill104(const Cast& cast, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    cast.hitAll(cast.aroundCaster(reach, victims), blow, HitEffect::kFire);
    cast.showOn(cast.caster(), SkillSpriteSPZ, BodyPoint::feet, Depth::kBehind);
}

/// The cleave again.
constexpr auto& playSkill147 = playSkill104;

constexpr OneShot SkillSpriteSJLS{Art("10800shijianliushi", kBlendAdditive), "10800shijianliushi callback"};

/// Time drain: takes a share of its victims' health, whatever their defence.
void playSkill108(const Cast& cast, int reach, int victims, int healthPercent) {
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        // The damage goes straight to deliver with no blow and no roll, so hit chances play no
        // part. Each victim's share is taken from its own health.
        cast.deliver(*victim, shareOfHealth(*victim, healthPercent));
        cast.showOn(*victim, SkillSpriteSJLS, BodyPoint::middle, Depth::kTop);
    }
}

/// Frostburn: slows the attacks of those it hits.
void playSkill109(const Cast& cast, int reach, int victims, int percent, int flat, int slow, int seconds) {
    const Blow blow = cast.blow(percent, flat);
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        if (!cast.hit(*victim, blow, HitEffect::kFire)) continue;
        // Based on the victim's own enhanced attack speed at this moment, so the amount in the
        // buff differs from victim to victim and stays fixed once given.
        const float speed = shareOf(slow, statsOf(*victim).getEnhancedAttackSpeed());
        cast.giveBuff(*victim, BuffNodeBSZS2.with(speed, seconds), BodyPoint::middle);
    }
}

constexpr OneShot SkillSpriteLZSP{Art("11400longzhuashunpi_hit", kBlendAdditive), "11400longzhuashunpi_hit callback"};
constexpr OneShot SkillSpriteLZSP2{Art("11400longzhuashunpi_hitb", kBlendAdditive),
                                   "11400longzhuashunpi_hitb callback"};

/// Dragon claw.
void playSkill114(const Cast& cast, int reach, int victims, int percent, int flat) {
    const Blow blow = cast.blow(percent, flat);
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        cast.hit(*victim, blow);
        // The result of the hit is not looked at, so both claw marks appear on victims that were
        // missed too.
        cast.showOn(*victim, SkillSpriteLZSP, BodyPoint::middle, Depth::kTop);
        cast.showOn(*victim, SkillSpriteLZSP2, BodyPoint::middle, Depth::kBehind);
    }
}

constexpr int kTrampleReference = 12600;
constexpr OneShot SkillSpriteMTJT{.art = Art("12600matijianta", kBlendBright), .shown = Shown::whileHostStands};
constexpr OneShot SkillSpriteMTJT2{.art = Art("12600matijianta", kBlendGlow).playing(1),
                                   .shown = Shown::whileHostStands};

/// Trample: hit or miss, every victim loses a share of the target's defence, not of its own.
void playSkill126(const Cast& cast, GameEntity& target, int reach, int victims, int percent, int flat, int breakPercent,
                  int seconds) {
    const Blow blow = cast.blow(percent, flat);
    // Read once before the loop, so blows and buffs that land during it cannot change the amount.
    // If the share of the target's defence comes to 10, every victim's buff carries 10, whatever
    // its own defence is.
    const float defence = shareOf(breakPercent, statsOf(target).getEnhancedDefencePoint());
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        cast.hit(*victim, blow);
        cast.giveBuff(*victim, BuffNodePJ.with(defence, seconds), BodyPoint::middle);
    }
    const Look look{.scale = artScale(reach, kTrampleReference)};
    cast.showAt(cast.caster(), SkillSpriteMTJT, Depth::kBehind, look);
    cast.showAt(cast.caster(), SkillSpriteMTJT2, Depth::kTop, look);
}

constexpr OneShot SkillSpriteSDXX{Art("bingshuangxingxing13800", kBlendAdditive)};
constexpr OneShot SkillSpriteSDXX2{Art("bingshuangxingxing13800", kBlendAdditive).playing(1)};

/// Frost nova: slows the attacks of those it hits.
void playSkill138(const Cast& cast, int reach, int victims, int percent, int slow, int seconds) {
    // This blow is built from the percentage alone, as the skill has no flat part.
    const Blow blow = cast.blow(percent);
    for (GameEntity* victim : cast.aroundCaster(reach, victims)) {
        if (!cast.hit(*victim, blow, HitEffect::kIce)) continue;
        cast.giveBuff(*victim, BuffNodeSDXX.with(shareOf(slow, statsOf(*victim).getEnhancedAttackSpeed()), seconds),
                      BodyPoint::feet, Depth::kFront);
    }
    // The two layers enclose the caster, one above and one behind. They appear even if nobody was
    // hit, and their size does not follow the reach.
    cast.showAt(cast.caster(), SkillSpriteSDXX, Depth::kTop);
    cast.showAt(cast.caster(), SkillSpriteSDXX2, Depth::kBehind);
}

}  // namespace

// Rows that share their art also share a Names list: thunder serves kinds 63, 95 and 121, so a
// picture added to it reaches all three.
SkillTable burstSkills() {
    const Names thunder = {"6300/6300leitingyiji", "6300/6300leitingyiji_d", "6300/6300leitingyiji_up"};
    const Names torrent = {"3700/3700jiliu", "3700/3700jiliu_b"};
    const Names landslide = {"5100/5100shanbeng_a", "5100/5100shanbeng_d"};
    return {
        {{1}, playSkill1, {"100/100dizhen_a", "100/100dizhen_b"}, {"jn01"}},
        {{5}, playSkill5, {"500/500fulan", "500/500fulan_cast"}, {"jn05"}},
        {{9}, playSkill9, {"900/900fanjifengbao", "900/900fanjifengbao2", "900/900fanjifengbao3"}, {"jn09", "sj02"}},
        {{37}, playSkill37, torrent, {"jn25"}},
        {{51}, playSkill51, landslide, {"jn70"}},
        {{62}, playSkill62, landslide, {"jn01"}},
        {{63}, playSkill63, thunder, {"jn57"}},
        {{65}, playSkill65, {"6500/6500huiyinzhongji", "6500/6500huiyinzhongji_up"}, {"jn58"}},
        {{95}, playSkill95, thunder, {"jn57"}},
        {{96}, playSkill96, {"9600/9600shenshengfengbao"}, {"jn75"}},
        {{101}, playSkill101, {"10100/10100huoyanxinxing"}},
        {{102}, playSkill102, {"10200/10200huoxishu"}},
        {{103}, playSkill103, {"10300/10300chongjibo"}},
        {{104}, playSkill104, {"10400/10400shunpizhan_youshang", "10400/10400shunpizhan"}},
        {{147}, playSkill147, {"10400/10400shunpizhan_youshang", "10400/10400shunpizhan"}},
        {{108}, playSkill108, {"10800/10800shijianliushi"}},
        {{109}, playSkill109, {"10900/10900bingshuangzhuoshao"}},
        {{114}, playSkill114, {"11400/11400longzhuashunpi_hitb", "11400/11400longzhuashunpi_hit"}},
        {{121}, playSkill121, thunder, {"jn57"}},
        {{126}, playSkill126, {"12600/12600matijianta"}},
        {{129}, playSkill129, torrent, {"jn25"}},
        {{138}, playSkill138, {"13800/bingshuangxingxing13800"}},
    };
}
