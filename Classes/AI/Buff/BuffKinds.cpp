// The kinds of buff that are nothing but their row. The others are in SpecialBuffs.cpp.

#include "AI/Buff/BuffKinds.h"

#include "AI/Entity/GameEntity.h"
#include "Model/Battle/BattleNumericalModel.h"

namespace {

using enum BuffType;
constexpr BuffClass kDebuff = BuffClass::debuff;

// Fields not named keep the defaults of BuffKind: an ordinary buff that is timed and replaces.
// With one change its figures are amount and duration, so `BuffNodeLYZC.with(20, 8)` means 20 for
// 8 seconds. An `ownSubId` marks a kind that comes from no skill row.
constexpr BuffKind haste(Art art = {}, std::optional<int> ownSubId = {}) {
    return {.changes = {attackSpeedUp}, .refreshes = true, .art = art, .ownSubId = ownSubId};
}

// Figures follow the order of the changes: attack, attack speed, then the duration.
constexpr BuffKind fury(Art art) {
    return {.changes = {attackUp, attackSpeedUp}, .refreshes = true, .art = art};
}

// Lives as long as its source, so the amount is its one figure. Those it reaches show `onOthers`,
// the source itself `onHolder`.
constexpr BuffKind halo(BuffType change, Art onOthers, Art onHolder) {
    return {.life = BuffLife::withSource, .changes = {change}, .art = onOthers, .holderArt = onHolder};
}

// `with(50, 10, 2)` heals 50 every 2 seconds for 10 seconds; the third figure counts because
// `takesInterval` is set.
constexpr BuffKind regeneration(Art art) {
    return {.changes = {healPerTick}, .takesInterval = true, .art = art};
}

constexpr BuffKind debuff(BuffType change, Art art = {}) {
    return {.buffClass = kDebuff, .changes = {change}, .art = art};
}

constexpr BuffKind damageOverTime(Art art) {
    return {.buffClass = kDebuff, .changes = {damagePerTick}, .takesInterval = true, .art = art};
}

// A further dose adds a layer, and the amount counts for each: 3 layers of 40 take 120 per tick.
// Without `takesInterval` it ticks every second.
constexpr BuffKind layeredBurn(Art art) {
    return {.buffClass = kDebuff, .superpose = BuffSuperpose::addLayers, .changes = {damagePerTick}, .art = art};
}

// Raises the damage its owner takes and changes nothing else, so the figures are percent and
// duration. With 5 percent, 3 layers make 15.
constexpr BuffKind layeredExposure(Art art = {}) {
    return {
        .buffClass = kDebuff, .superpose = BuffSuperpose::addLayers, .damageTaken = DamageTaken::raised, .art = art};
}

constexpr Art kFeast("9200shalushengyan", kBlendSolid);
constexpr Art kRedBlood("10700longxuezhitong_hong", kBlendBright);
constexpr Art kBronzeBlood("10600longxuezhitong_qingtong", kBlendBright);

}  // namespace

constexpr BuffKind BuffNodeTTZR{.changes = {attackUp}};
constexpr BuffKind BuffNodeJJ{.changes = {defenceUp}};
constexpr BuffKind BuffNodeHQSJ = haste(Art("3600heiqiangsheji", kBlendAdditive).flattened());
constexpr BuffKind BuffNodeJN = haste(Art("4900jinu", kBlendAdditive));
constexpr BuffKind BuffNodeJZHL = haste(Art("5800huolijujiao", kBlendAdditive));
constexpr BuffKind BuffNodeKLZW = haste(Art("3200kuangluanzhiwu", kBlendAdditive));
constexpr BuffKind BuffNodeLYZC = haste();
constexpr BuffKind BuffNodeZG = haste(Art("8300zhangu", kBlendSolid));
// This and the next share one sub id and differ in their art alone.
constexpr BuffKind BuffNodeSX = haste(Art("shixue", kBlendAdditive), BuffSubId::kBloodlust);
constexpr BuffKind BuffNodeSX2 = haste(Art("12500_shixue", kBlendAdditive), BuffSubId::kBloodlust);
constexpr BuffKind BuffNodeMWJL = fury(Art("4200mowangjiangling", kBlendAlpha));
constexpr BuffKind BuffNodeSLSY = fury(kFeast);
constexpr BuffKind BuffNodeKL = fury(kFeast);
constexpr BuffKind BuffNodeTSXF{
    .changes = {criticalUp, attackSpeedUp}, .refreshes = true, .art = Art("tianshenxiafan", kBlendGlow)};
// Three changes and the duration fill the four figures a dose can hold, so an interval would find
// no room here.
constexpr BuffKind BuffNodeKB{.changes = {attackUp, attackSpeedUp, moveSpeedUp}, .refreshes = true};

constexpr BuffKind BuffNodeGWZG =
    halo(attackUp, Art("2900guwuzhige_effect", kBlendGlow), Art("2900guwuzhige_aura", kBlendSolid));
constexpr BuffKind BuffNodeJJZL =
    halo(criticalUp, Art("2600jingjizhili_effect", kBlendAdditive), Art("2600jingjizhili_aura", kBlendSolid));
// Neither a duration nor the owner's leaving the game ends it, so its layers add up without a time
// limit.
constexpr BuffKind BuffNodeHX2{.superpose = BuffSuperpose::addLayers, .life = BuffLife::endless, .changes = {attackUp}};

constexpr BuffKind BuffNodeSD{.damageTaken = DamageTaken::lowered,
                              .art = Art("shengdunshu", kBlendAdditive).atSpeed(0.5f),
                              .ownSubId = BuffSubId::kHolyShield};
constexpr BuffKind BuffNodeSSGH{.damageTaken = DamageTaken::lowered,
                                .art = Art("2200shenshengguanghuan_aura", kBlendSolid)};
constexpr BuffKind BuffNodeHYBL{.damageTaken = DamageTaken::lowered};
// The amount of `damageTaken` comes first, then attack speed, then the duration.
constexpr BuffKind BuffNodeJY{.damageTaken = DamageTaken::lowered,
                              .changes = {attackSpeedUp},
                              .refreshes = true,
                              .art = Art("jueyuan15400", kBlendAdditive)};
constexpr BuffKind BuffNodeHF = regeneration(Art("zhiliaobuff", kBlendGlow).atSpeed(0.5f));
constexpr BuffKind BuffNodeNJ = regeneration(Art("9400ningjing", kBlendGlow).playing(1));

constexpr BuffKind BuffNodePJ = debuff(defenceDown, Art("pojia", kBlendAdditive).atSpeed(0.5f));
constexpr BuffKind BuffNodeCFS = debuff(attackDown);
constexpr BuffKind BuffNodeCH = debuff(attackDown);
constexpr BuffKind BuffNodeYZ = debuff(attackDown, Art("12700_yazhi").playing(3));
constexpr BuffKind BuffNodeBSXJ = debuff(attackSpeedDown);
constexpr BuffKind BuffNodeBSZS{.buffClass = kDebuff,
                                .changes = {attackSpeedDown},
                                .art = Art("10900bingshuangzhuoshao", kBlendSolid).scaled(1.5f),
                                .secondArt = Art("10900bingshuangzhuoshao", kBlendAdditive).scaled(1.5f)};
constexpr BuffKind BuffNodeBSZS2 = debuff(attackSpeedDown);
// `refreshes` makes the animations follow the slower attack; the three rows above change the speed
// without it.
constexpr BuffKind BuffNodeSDXX{.buffClass = kDebuff, .changes = {attackSpeedDown}, .refreshes = true};
// Counts as a debuff although it raises attack speed: the class comes from the row, not from the
// change. It has no duration and ends when its owner leaves the game.
constexpr BuffKind BuffNodeHYXX{.buffClass = kDebuff,
                                .superpose = BuffSuperpose::addLayers,
                                .life = BuffLife::withOwner,
                                .changes = {attackSpeedUp},
                                .refreshes = true};

constexpr BuffKind BuffNodeZS = damageOverTime(Art("zhuoshao", kBlendAdditive));
constexpr BuffKind BuffNodeZD = damageOverTime(Art("dudbuff", kBlendAdditive));
// Ticks every second, unlike the two above, which take their interval as the third figure.
constexpr BuffKind BuffNodeDRQT = debuff(damagePerTick, Art("zhuoshao", kBlendBright));
constexpr BuffKind BuffNodeLXZTH = layeredBurn(kRedBlood);
constexpr BuffKind BuffNodeLJGHAY = layeredBurn(kRedBlood);
constexpr BuffKind BuffNodeLXZTQT = layeredExposure(kBronzeBlood);
constexpr BuffKind BuffNodeLJGHSS = layeredExposure(kBronzeBlood);
constexpr BuffKind BuffNodeHDZYJ = layeredExposure();

// giveStun and giveSpeedUp go through here and make no check of their own, so an owner out of the
// game is turned away in this one place.
void giveBuff(GameEntity& owner, BuffNode* buff, BodyPoint point, int depth) {
    if (owner.isOutOfGame()) return;
    attachTo(owner, buff, point, depth);
    owner.addBuff(buff);
}

void giveStun(GameEntity& owner, float seconds, int sourceId, int skillId) {
    giveBuff(owner, BuffNodeXY.with(seconds).createWithData({owner.getEntityId(), sourceId, skillId}), BodyPoint::head);
}

/// Not to a hero whose death is playing (`giveBuff` passes over it): its buffs no longer run or end, so the speed-up
/// would come back with it when it is revived, in a fight too.
void giveSpeedUp(GameEntity& hero) {
    // The speed is read now and fixed in the dose; a later change of it does not alter the figure.
    const BuffDose dose = BuffNodeDJS.with(hero.getBattleNumericalModel()->getEnhancedMoveSpeed());
    giveBuff(hero, dose.createWithData({hero.getEntityId()}), BodyPoint::feet, Depth::kBehind);
}
