// The skills that the player casts by hand. The two attacks need the castellan alive; the three blessings do not.

#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Skill/Kinds/SkillKinds.h"
#include "Manager/CacheManager.h"
#include "Manager/ServiceDisplay.h"
#include "Manager/StringManager.h"
#include "Model/Hero/PlayerHero.h"

namespace {

using Values = std::vector<int>;

// Measured from two different places: castellanSkill10 counts it from the castellan,
// castellanSkill11 from the castellan's target.
constexpr int kCastellanReach = 180;

// Returns a vector of its own, so the loops below run over the heroes that were alive when it was
// called.
std::vector<HeroEntity*> livingHeroes(BaseBattleEntity& battle) {
    return battle.getHeroTeamEntity()->getLivingHeroes();
}

/// Tells the player if there is none.
HeroEntity* findCastellan(BaseBattleEntity& battle) {
    // The first match wins. Only living heroes are searched, so a dead castellan and a team that
    // has none look the same here and lead to the same tip.
    for (HeroEntity* hero : livingHeroes(battle)) {
        if (hero->getPlayerHero()->getIsCastellan()) return hero;
    }
    ServiceDisplay::current().showTip(tr("STRING_CASTELLAN_DEAD"));
    return nullptr;
}

// The first strike falls at once and the rest follow 0.3 seconds apart, so a row that asks for
// five strikes spreads them over about 1.2 seconds.
constexpr Pulsing SkillSpriteWDZ{
    .period = 0.3f, .first = FirstPulse::atOnce, .pulseEdge = Edge::passed, .endsFrameAfterLastPulse = true};
// Each row is one slash in two layers, and showSlash shows both. The same names, with their folder
// in front, stand in the list in castellanSkills(), so a change here needs one there.
constexpr const char* kSlashes[][2] = {{"c100wudizhan_a", "c100wudizhan_a_up"},
                                       {"c100wudizhan_b", "c100wudizhan_b_up"},
                                       {"c100wudizhan_c", "c100wudizhan_c_up"},
                                       {"c100wudizhan_d", "c100wudizhan_d_up"},
                                       {"c100wudizhan_e", "c100wudizhan_e_up"}};

// Goes through the rows in turn and starts over after the last: strike 7 of five rows gives 7 % 5
// = 2, the "c" pair. The strike must not be negative, since the remainder would then be a negative
// index.
void showSlash(GameEntity& victim, int strike) {
    for (const char* name : kSlashes[strike % std::ssize(kSlashes)]) {
        const Art art = Art(name, kBlendBright).scaled(undoScaleOf(victim)).logging("C100 wudizhan_up callback");
        flashOn(victim, art, BodyPoint::feet, Depth::kBody);
    }
}

/// Whirling strikes, at random opponents near the castellan for as long as there is one.
bool castellanSkill10(BaseBattleEntity& battle, const Values& row) {
    HeroEntity* castellan = findCastellan(battle);
    const auto values = firstValues<2>(row);
    // The castellan is looked up before the values are tested, so the tip about the missing
    // castellan appears even when the row is too short.
    if (!castellan || !values) return false;
    const auto [strikes, percent] = *values;
    const Cast cast(*castellan);
    const auto isNear = [&](const GameEntity* opponent) { return inReach(*castellan, *opponent, kCastellanReach); };
    // Refuses the cast before any sprite or sound has started, so a false result leaves nothing to
    // undo.
    if (std::ranges::none_of(cast.opponents(), isNear)) return false;

    // Runs on later pulses, after this function has returned, so it holds the cast and the power
    // by value. A reference to a local such as percent would dangle by then; isNear may use
    // references because it is finished with here.
    const auto strike = [cast, power = Power(percent)](PulseSprite& whirl) {
        // Drawn anew on each pulse, so one opponent can be struck several times and one who has
        // just come near can be chosen. If nobody is near, the whirl ends and the remaining
        // strikes are lost: with six strikes and an empty field at the third pulse, only two land.
        GameEntity* victim = cast.randomOpponent(kCastellanReach);
        if (!victim) return whirl.end();
        showSlash(*victim, whirl.pulseIndex());
        cast.hit(*victim, cast.blow(power), HitEffect::kPlain);
        playSound("sj09");
    };
    cast.pulseOn(*castellan, SkillSpriteWDZ, Depth::kBody, {.pulses = strikes}, strike);
    playSound("jn77");
    return true;
}

constexpr const char* kSweepLog = "C110 nvlingzhujinengforvfx callback";
// The same art is shown twice at the target: this additive layer plays movement 1 on top, while
// the solid one below goes behind.
constexpr OneShot SkillSpriteSDFB1{Art("nvlingzhujinengforvfx", kBlendAdditive).playing(1), kSweepLog};
constexpr OneShot SkillSpriteSDFB2{Art("nvlingzhujinengforvfx", kBlendSolid), kSweepLog};

/// Lord's sweep: the first opponents of their team that stand near the castellan's target.
bool castellanSkill11(BaseBattleEntity& battle, const Values& row) {
    HeroEntity* castellan = findCastellan(battle);
    const auto values = firstValues<2>(row);
    // A missing castellan also gives a null target, so the single test below covers both. Having
    // no living target ends the cast without a tip.
    GameEntity* target = castellan ? castellan->getLivingTarget() : nullptr;
    if (!target || !values) return false;
    const auto [victims, percent] = *values;
    const Cast cast(*castellan);

    // Worked out once before the loop, so every victim is dealt the same blow, whereas
    // castellanSkill10 asks for a new one at each strike.
    const Blow blow{attackShare(*castellan, percent)};
    int struck = 0;
    for (GameEntity* opponent : cast.opponents()) {
        // The order of the two tests matters: struck only grows for opponents in reach. With
        // victims at 3, the first three near ones see 0, 1 and 2 and are hit; the fourth sees 3
        // and is spared. The target gets no preference and is hit only if its turn in the list
        // comes early enough.
        if (inReach(*target, *opponent, kCastellanReach) && struck++ < victims) cast.hit(*opponent, blow);
    }
    cast.showAt(*target, SkillSpriteSDFB1, Depth::kTop);
    cast.showAt(*target, SkillSpriteSDFB2, Depth::kBehind);
    playSound("jn78");
    return true;
}

constexpr OneShot SkillSpriteSDS{Art("shengdunshu_cast", kBlendAdditive), "C100 shengdunshu_cast callback"};

/// Holy shield for all.
bool castellanSkill20(BaseBattleEntity& battle, const Values& row) {
    const auto values = firstValues<2>(row);
    if (!values) return false;
    const auto [protection, seconds] = *values;
    for (HeroEntity* hero : livingHeroes(battle)) {
        // Each hero acts as the caster of their own shield, which is why this blessing needs no
        // castellan.
        const Cast cast(*hero);
        cast.showOn(*hero, SkillSpriteSDS, BodyPoint::middle, Depth::kFront);
        cast.giveBuff(*hero, BuffNodeSD.with(protection, seconds), BodyPoint::middle, Depth::kFront);
    }
    return true;
}

constexpr OneShot SkillSpriteSX{Art("shixue_cast", kBlendAdditive).scaled(1.5f), "C300 shixue_cast callback"};

/// Bloodlust for all.
bool castellanSkill30(BaseBattleEntity& battle, const Values& row) {
    const auto values = firstValues<2>(row);
    if (!values) return false;
    const auto [haste, seconds] = *values;
    for (HeroEntity* hero : livingHeroes(battle)) {
        const Cast cast(*hero);
        cast.showOn(*hero, SkillSpriteSX, BodyPoint::head, Depth::kFront);
        // The row's haste is turned into an amount for each hero separately, so heroes can gain
        // different amounts from one cast. The shield above passes its protection on unchanged.
        cast.giveBuff(*hero, BuffNodeSX.with(attackSpeedShare(*hero, haste), seconds), BodyPoint::head, Depth::kFront);
    }
    return true;
}

constexpr OneShot SkillSpriteSMZF{Art("jiaxue", kBlendAdditive).scaled(1.5f), "C400 jiaxue callback"};
constexpr OneShot SkillSpriteSMZF2{Art("jiaxue_d", kBlendAdditive).scaled(1.5f), "C400 jiaxue2 callback"};

/// Healing for all, by a share of each one's health.
bool castellanSkill40(BaseBattleEntity& battle, const Values& row) {
    // One value is enough here, but row.front() below is undefined on an empty vector, so this
    // test has to come first.
    if (row.empty()) return false;
    for (HeroEntity* hero : livingHeroes(battle)) {
        // The cast to int drops the fraction: 15 percent of 1234 is 185.1, which heals 185.
        hero->onHeal(static_cast<int>(percentOf(statsOf(*hero).getEnhancedHealthPoint(), row.front())), nullptr, false);
        const Cast cast(*hero);
        cast.showOn(*hero, SkillSpriteSMZF, BodyPoint::feet, Depth::kFront);
        cast.showOn(*hero, SkillSpriteSMZF2, BodyPoint::feet, Depth::kBehind);
    }
    return true;
}

}  // namespace

// The kind only selects the function. The full id is passed on because the values are looked up by
// it. An id of any other kind plays nothing and returns false.
bool SkillManager::playCastellanSkill(int castellanSkillId, BaseBattleEntity* battle) {
    switch (castellanKindOf(castellanSkillId)) {
    case 10: return playCastellanSkill10(castellanSkillId, battle);
    case 11: return playCastellanSkill11(castellanSkillId, battle);
    case 20: return playCastellanSkill20(castellanSkillId, battle);
    case 30: return playCastellanSkill30(castellanSkillId, battle);
    case 40: return playCastellanSkill40(castellanSkillId, battle);
    default: return false;
    }
}

namespace {

// An id without an entry gives an empty row, which the kinds answer with false. The battle is
// dereferenced unchecked, so it must not be null. The row is a temporary that lives until kind
// returns, so a callback that runs later must copy what it needs from it.
bool castAsCastellan(bool (*kind)(BaseBattleEntity&, const Values&), int castellanSkillId, BaseBattleEntity* battle) {
    const CastellanSkillInfo* skill = CacheManager::sharedInstance()->getCastellanSkillInfo(castellanSkillId);
    return kind(*battle, skill ? skill->getSkillValue() : Values());
}

}  // namespace

bool SkillManager::playCastellanSkill10(int castellanSkillId, BaseBattleEntity* battle) {
    return castAsCastellan(castellanSkill10, castellanSkillId, battle);
}

bool SkillManager::playCastellanSkill11(int castellanSkillId, BaseBattleEntity* battle) {
    return castAsCastellan(castellanSkill11, castellanSkillId, battle);
}

bool SkillManager::playCastellanSkill20(int castellanSkillId, BaseBattleEntity* battle) {
    return castAsCastellan(castellanSkill20, castellanSkillId, battle);
}

bool SkillManager::playCastellanSkill30(int castellanSkillId, BaseBattleEntity* battle) {
    return castAsCastellan(castellanSkill30, castellanSkillId, battle);
}

bool SkillManager::playCastellanSkill40(int castellanSkillId, BaseBattleEntity* battle) {
    return castAsCastellan(castellanSkill40, castellanSkillId, battle);
}

// The second field, where the other skill tables name a play function, stays empty: these skills
// are started through SkillManager::playCastellanSkill.
SkillTable castellanSkills() {
    const Names slashes = {"c100/c100wudizhan_a",    "c100/c100wudizhan_a_up", "c100/c100wudizhan_b",
                           "c100/c100wudizhan_b_up", "c100/c100wudizhan_c",    "c100/c100wudizhan_c_up",
                           "c100/c100wudizhan_d",    "c100/c100wudizhan_d_up", "c100/c100wudizhan_e",
                           "c100/c100wudizhan_e_up"};
    return {
        {{10}, {}, slashes, {"jn77", "sj09"}},
        {{11}, {}, {"c110/nvlingzhujinengforvfx"}, {"jn78"}},
        {{20}, {}, {"c200/shengdunshu_cast", "c200/shengdunshu"}},
        {{30}, {}, {"c300/shixue", "c300/shixue_cast"}},
        {{40}, {}, {"c400/jiaxue_d", "c400/jiaxue"}},
    };
}
