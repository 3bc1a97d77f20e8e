// The routine of every boss, as the steps that it tries at each attack turn. A skill comes first, then its seconds.

#include "AI/Boss/BossRoutines.h"

#include "AI/Skill/SkillRules.h"
#include "Manager/CacheManager.h"
#include "Model/Battle/SkillInfo.h"
#include "Util/Util.h"

#include <numbers>

namespace {

using enum Aim::Choice;
using enum Aim::Otherwise;

/// The highest draw that passes most rolls: 17 chances in 100.
constexpr int kUsualDraw = 16;
// One draw more than the usual, which makes 18 chances in 100.
constexpr int kBetterDraw = 17;
// Sets no bounds, for steps that do not wait for a loss of health.
constexpr HealthBand kAnyHealth;

/// The duration of the whirlwind that HLD repeats; 0 without its row.
float whirlwindSeconds() {
    // The duration is the last of the row's first four values.
    const auto values = firstValues<4>(valuesOfSkill(305));
    return values ? static_cast<float>(values->back()) : 0;
}

// Bosses read this while their routine is being made, so the routine keeps the value that it found
// then. A skill without info counts as having no cool-down.
float coolDownOf(int skillId) {
    const SkillInfo* skill = CacheManager::sharedInstance()->getSkillInfo(skillId);
    return skill ? static_cast<float>(skill->getCoolDownSecond()) : 0;
}

// Where minions appear

Minion besideBoss(int monsterId, Vec2 offset = {}) {
    // The last field sets these minions apart from those at the gates and in the square, which
    // leave it at its default and give fixed positions.
    return {monsterId, offset, true};
}

// Spreads the minions evenly, beginning at (radius, 0). For 8 minions and a radius of 100 they
// stand 45 degrees apart, and the third is at about (0, 100). A count of 0 gives an empty ring, as
// the division is inside the loop.
Minions inRing(int monsterId, int count, float radius) {
    Minions ring;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        ring.push_back(besideBoss(monsterId, Vec2(std::cos(angle), std::sin(angle)) * radius));
    }
    return ring;
}

// Has a name of its own because YLD sends its two minions here without using the other gates.
constexpr Vec2 kWestGate{899, 1196};

// Each id fills two gates, so a call always yields four minions of at most two kinds.
Minions atFourGates(int firstPair, int secondPair) {
    return {{firstPair, kWestGate}, {firstPair, {1966, 2069}}, {secondPair, {3058, 1583}}, {secondPair, {1495, 695}}};
}

Minions inSquare(int id) {
    return {{id, {1340, 1593}}, {id, {1549, 1608}}, {id, {1349, 1464}}, {id, {1561, 1461}}};
}

// clang-format off

// Bosses of dungeons alone

BossRoutine calcBossSkillSLFS(Values) {
    // The ranges of the two skills interleave and overlap as health falls: 70 to 50 for the first
    // step and 62 to 42 for the second have 62 to 50 in common. The roll stands last, behind all
    // the health steps.
    return {enrage(),
            HealthStep(7105, 70, 50),
            HealthStep(1305, 62, 42),
            HealthStep(7105, 45, 25),
            HealthStep(1305, 30, 10),
            Roll(1205, kUsualDraw)};
}

BossRoutine calcBossSkillHLD(Values) {
    // The warning ends at 15 percent, where the band of the repeated cast begins. Every
    // healthWarning in these routines is paired in this way with the RepeatWhile after it, so
    // change the two numbers together. The whirlwind's duration is read once, while the routine is
    // made.
    return {enrage(),
            healthWarning(below(35), 305, 35, 15),
            RepeatWhile(below(15), 305, whirlwindSeconds()).unannounced(),
            Roll(405, kUsualDraw)};
}

BossRoutine calcBossSkillYSLM(Values) {
    // The one routine without an enrage step, which agrees with the enrage start of 0 in its plan.
    return {Roll(6305, kBetterDraw)};
}

BossRoutine calcBossSkillDJCG(Values) {
    // Skill 2705 has nothing but its number in common with the dungeon monster 2705, whose routine
    // is HLDXS. Below 60 percent both rolls are open, and the stronger condition is listed first.
    return {enrage(),
            Roll(2705, kBetterDraw).onlyWhile(below(60)),
            Roll(2805, kUsualDraw)};
}

BossRoutine calcBossSkillHANW(Values) {
    // The voice keys here are the ones that the boss's row in the lines table leaves out: "zhdt3"
    // goes with the waking of the minions and "zhdt5" with the enrage. The second minion id, 632,
    // lies just below the boss's own 633.
    return {enrage("zhdt5"),
            healthWarning(below(100), 1105, 100, 80),
            RepeatWhile(below(80), 1105, 7).withOwnCoolDown(),
            wakeMinions(below(50), 602, 632, "zhdt3")};
}

BossRoutine calcBossSkillTF(Values) {
    return {enrage("xedt4"),
            healthWarning(below(35), 505, 35, 15),
            RepeatWhile(below(15), 505, 2).unannounced(),
            Roll(605, kUsualDraw)};
}

BossRoutine calcBossSkillHAYZ(Values) {
    // An aim that finds no hero passes the turn on where it says nextStep. The last roll has no
    // step after it and falls back to a normal attack instead.
    return {enrage("yzs6"),
            Roll(2005, kUsualDraw).resting(coolDownOf(2005)).aimed({anyHero, nextStep}),
            healthWarning(below(50), 1505, 50, 30),
            RepeatWhile(below(30), 1505, 5).aimed({anyHero, nextStep}),
            Roll(1605, kUsualDraw).aimed({anyHero, normalAttack})};
}

BossRoutine calcBossSkillHK(Values) {
    const Aim bystander{otherHero, normalAttack};
    // The health steps stand before the repeated cast, so that its short interval of 7 seconds
    // does not take their turns. The last range, 25 to 5, starts before the third has ended at 20.
    return {enrage("slsm6"),
            HealthStep(4711, 80, 60, bystander, "slsm2"),
            HealthStep(4711, 60, 40, bystander, "slsm2"),
            HealthStep(4711, 40, 20, bystander, "slsm2"),
            HealthStep(4711, 25, 5, bystander, "slsm2"),
            healthWarning(kAnyHealth, 4611, 100, 90),
            RepeatWhile(below(90), 4611, 7)};
}

BossRoutine calcBossSkillKLS(Values) {
    return {enrage(),
            healthWarning(below(80), 1400, 80, 60),
            RepeatWhile(below(60), 1400, 5)};
}

BossRoutine calcBossSkillSKM(Values) {
    return {enrage(),
            healthWarning(below(80), 6311, 80, 60),
            RepeatWhile(below(60), 6311, 5)};
}

BossRoutine calcBossSkillHLDXS(Values) {
    return {enrage(), Timed(400, 8), Timed(11500, 15)};
}

// Bosses that fight differently in a dungeon and for a guild

BossRoutine calcBossSkillMGMD(Values) {
    // The repeated cast is open at any health, so unlike the other repeats it has no lower band to
    // wait for and no healthWarning before it.
    return {enrage(),
            HealthStep(4911, 95, 75),
            HealthStep(4911, 70, 50),
            HealthStep(4911, 45, 25),
            HealthStep(4911, 30, 10),
            HealthStep(4911, 22, 2),
            RepeatWhile(kAnyHealth, 4811, 7).withOwnCoolDown(),
            Roll(5011, kUsualDraw)};
}

BossRoutine calcGuildBossSkillMGMD(Values) {
    // Uses the same three skills as the dungeon fight, but paces them by seconds; 4911 alone also
    // waits for health below 50 percent.
    return {enrage(),
            Timed(4911, 12).from(below(50)).strictly(),
            Timed(4811, 7),
            Timed(5011, 10)};
}

BossRoutine calcBossSkillJE(Values) {
    return {enrage(), castOnce(5205), Roll(5111, kUsualDraw)};
}

BossRoutine calcGuildBossSkillJE(Values) {
    // The timed skill gives way to two opening acts: the ring of eight minions around the boss,
    // and then the single cast of 5205.
    return {enrage(),
            Timed(5111, 6).yieldingTo({summonOnce(inRing(20039, 8, 100)), castOnce(5205)})};
}

BossRoutine calcBossSkillJDNJ(Values) {
    return {enrage(),
            HealthStep(5311, 95, 75),
            HealthStep(5311, 45, 25),
            HealthStep(5511, 40, 20),
            HealthStep(5511, 30, 10),
            HealthStep(5511, 22, 2),
            healthWarning(kAnyHealth, 5411, 100, 90),
            RepeatWhile(below(90), 5411, 5).aimed({otherHero, normalAttack})};
}

BossRoutine calcGuildBossSkillJDNJ(Values) {
    // The bands of 5511 and 5311 meet at 35 percent without sharing a value: at 36 only 5311 is
    // open, at 35 only 5511. Move all three bounds of 35 together.
    return {enrage(),
            Timed(5511, 8).from(atMost(35)).castingAtOnce(),
            Timed(5311, 10).from(above(35).andAtMost(70)).until(atMost(35)),
            Timed(5411, 4).from(below(90)).aimed({otherHero, normalAttack})};
}

BossRoutine calcBossSkillGLGM(Values) {
    return {enrage(),
            healthWarning(kAnyHealth, 5602, 100, 90),
            RepeatWhile(below(90), 5602, 7).aimed({anyHero, nextStep}),
            Roll(5104, kUsualDraw)};
}

BossRoutine calcGuildBossSkillGLGM(Values) {
    return {enrage(), Timed(5602, 5).from(atMost(70)), Timed(5104, 7)};
}

BossRoutine calcBossSkillHYZW(Values) {
    // The first range starts at 110, so a boss at full health is already inside it. The two
    // repeats leave a gap: at 11 percent 4311 has stopped, since it needs more than 12, and 5511
    // has not begun, since it needs less than 10.
    return {enrage("hyzwkb"),
            HealthStep(4511, 110, 90),
            HealthStep(4511, 90, 70),
            HealthStep(4511, 70, 50),
            healthWarning(below(65), 4311, 65, 45),
            RepeatWhile(above(12).andBelow(45), 4311, 6),
            healthWarning(below(30), 5511, 30, 10),
            RepeatWhile(below(10), 5511, 0).unannounced(),
            Roll(4411, kUsualDraw)};
}

BossRoutine calcGuildBossSkillHYZW(Values) {
    // At 30 percent both 5511 and 4311 are open, so 5511 is listed first although its band is the
    // narrower one. 4511 stops at 60, where 4311 begins.
    return {enrage("hyzwkb"),
            Timed(4511, 7).from(above(60).andAtMost(80)).until(atMost(60)),
            Timed(5511, 7).from(atMost(40)),
            Timed(4311, 5).from(atMost(60)),
            Timed(4411, 4)};
}

// Bosses that differ only in their minions

BossRoutine routineOfLZGE(Minions minions) {
    // Takes the minions by value and moves them into the step, so each new routine owns its list.
    // The switch from 9911 to 10011 comes at 20 percent.
    return {enrage(),
            Summons(std::move(minions), 21),
            Timed(9911, 9).from(above(20).andAtMost(75)).until(atMost(20)),
            Timed(10011, 9).from(atMost(20)),
            Timed(9511, 6)};
}

BossRoutine calcBossSkillLZGE(Values) {
    return routineOfLZGE(atFourGates(20087, 20088));
}

BossRoutine calcGuildBossSkillLZGE(Values) {
    // Without offsets all four appear at the boss's own place, while the dungeon fight uses the
    // fixed gates.
    return routineOfLZGE({besideBoss(20067), besideBoss(20067), besideBoss(20068), besideBoss(20068)});
}

// The dungeon and the guild fight differ in the minion's id alone, so a change to the timing here
// reaches both.
BossRoutine routineOfWSQ(int minionId) {
    return {enrage("wsqkb"),
            Summons(inSquare(minionId), 37),
            Timed(13305, 13).inBurstsOf(3),
            Timed(13405, 17)};
}

BossRoutine calcBossSkillWSQ(Values) {
    return routineOfWSQ(20119);
}

BossRoutine calcGuildBossSkillWSQ(Values) {
    return routineOfWSQ(20106);
}

// Bosses that fight alike in both

BossRoutine calcBossSkillGLK(Values) {
    // The two clock steps, at 40 and 80, both come before the enrage, which starts at 100 in every
    // plan that uses this routine.
    return {enrage(), ClockStep(9211, 40), ClockStep(9211, 80), Timed(9505, 7)};
}

BossRoutine calcBossSkillWLSTZ(Values) {
    // The rarer skill is listed first, so that the one with the interval of 4 does not take the
    // turn when both are due.
    return {enrage(), Timed(10211, 11), Timed(10111, 4)};
}

BossRoutine calcBossSkillLSLE(Values) {
    return {enrage(), Timed(10311, 11), Timed(10411, 6)};
}

// The only routine that looks at how it is being made. A set-up draws an order of the four
// breaths, and the first two of it alternate for the whole fight.
BossRoutine calcBossSkillKLMGS(Values values) {
    constexpr std::array kBreaths{10811, 10911, 11011, 11111};
    // The pair is drawn by the set-up alone; without it both are none.
    const std::vector<int> drawn = values == Values::setUp ? Util::confound(kBreaths.size()) : std::vector<int>();
    // The drawn numbers are positions in kBreaths: a draw that begins with 2 and 0 gives 11011 and
    // then 10811. The bounds check turns an empty draw into 0 for both.
    const auto breath = [&](std::size_t index) { return index < drawn.size() ? kBreaths[drawn[index]] : 0; };
    return {enrage(),
            Timed(10511, 21),
            Timed(breath(0), 11).alternatingWith(breath(1)),
            Timed(10711, 7),
            Timed(10611, 17)};
}

BossRoutine calcBossSkillNFLA(Values) {
    return {enrage(), Timed(11311, 13), Timed(11211, 23), Timed(11411, 7)};
}

BossRoutine calcBossSkillATM(Values) {
    return {enrage(),
            Timed(5011, 13).from(above(20).andAtMost(75)).until(atMost(20)),
            Timed(10411, 4),
            Timed(9511, 11)};
}

BossRoutine calcBossSkillZJSN(Values) {
    return {enrage("zjsn04"), Timed(11611, 11), Timed(2805, 7)};
}

BossRoutine calcBossSkillGZ(Values) {
    return {enrage("klzgz06"), Timed(11911, 20), Timed(11711, 17).from(atMost(75)), Timed(11811, 7)};
}

BossRoutine calcBossSkillALZY(Values) {
    return {enrage(),
            Timed(9111, 27).from(atMost(50)),
            Timed(1311, 23),
            Timed(9011, 7).aimed({farthestHero}),
            Timed(5600, 3)};
}

// Has the first two timers of NFLA with the same seconds, but here 11211 is aimed.
BossRoutine calcBossSkillMKZE(Values) {
    return {enrage(), Timed(11311, 13), Timed(11211, 23).aimed({anyHero}), Timed(12002, 9)};
}

BossRoutine calcBossSkillGLE(Values) {
    return {enrage(), Timed(12111, 20), Timed(5100, 13).inBurstsOf(5)};
}

BossRoutine calcBossSkillHDS(Values) {
    return {enrage("hdskb"),
            Timed(10905, 16).from(atMost(60)).aimed({farthestHero}),
            Timed(12805, 19),
            Timed(1305, 11).aimed({preferablyOtherHero})};
}

BossRoutine calcBossSkillMLGL(Values) {
    return {enrage("tczkb"), SinglesThenBursts(13005, 17, 23, 5), Timed(12905, 7)};
}

BossRoutine calcBossSkillLOSLS(Values) {
    return {enrage("myzkb"), Timed(13105, 23), Timed(13205, 7)};
}

BossRoutine calcBossSkillKESS(Values) {
    return {enrage("kesskb"), Timed(13505, 27), Timed(9105, 17), Timed(6905, 7).aimed({preferablyOtherHero})};
}

// These names are constant pointers to the dungeon functions, so editing such a function changes
// both fights. Only the enrage start can differ, through the plans: GZ has 120 in the dungeon and
// 150 for a guild. To part two fights, replace the alias with a function of its own.
constexpr auto calcGuildBossSkillGLK = calcBossSkillGLK;
constexpr auto calcGuildBossSkillWLSTZ = calcBossSkillWLSTZ;
constexpr auto calcGuildBossSkillLSLE = calcBossSkillLSLE;
constexpr auto calcGuildBossSkillKLMGS = calcBossSkillKLMGS;
constexpr auto calcGuildBossSkillNFLA = calcBossSkillNFLA;
constexpr auto calcGuildBossSkillATM = calcBossSkillATM;
constexpr auto calcGuildBossSkillZJSN = calcBossSkillZJSN;
constexpr auto calcGuildBossSkillGZ = calcBossSkillGZ;
constexpr auto calcGuildBossSkillALZY = calcBossSkillALZY;
constexpr auto calcGuildBossSkillMKZE = calcBossSkillMKZE;
constexpr auto calcGuildBossSkillGLE = calcBossSkillGLE;
constexpr auto calcGuildBossSkillHDS = calcBossSkillHDS;
constexpr auto calcGuildBossSkillMLGL = calcBossSkillMLGL;
constexpr auto calcGuildBossSkillLOSLS = calcBossSkillLOSLS;
constexpr auto calcGuildBossSkillKESS = calcBossSkillKESS;

// Bosses of guilds alone

BossRoutine calcGuildBossSkillLJDH(Values) {
    return {enrage("lgdh5"),
            Summons(atFourGates(20112, 20113), 21),
            Timed(13911, 13),
            Timed(13811, 9).from(atMost(60))};
}

BossRoutine calcGuildBossSkillKZLJ(Values) {
    // The enrage line "kzlj5" continues the four clock lines of this boss in the lines table.
    return {enrage("kzlj5"),
            Summons(atFourGates(20112, 20113), 21),
            Timed(14011, 15),
            Timed(10411, 7),
            Timed(14111, 11).from(atMost(50)).aimed({livingHero, normalAttack}).announcedAlways()};
}

BossRoutine calcGuildBossSkillAKMD(Values) {
    // Exactly 50 percent lies in the bands of both 14211 and 14411, and the order of the list then
    // puts 14211 first. YLD divides its fight at 50 in the same way.
    return {enrage("akmd7"),
            Summons(atFourGates(20112, 20113), 21),
            Timed(14311, 20).aimed({livingHero, normalAttack}).announcedAlways(),
            Timed(14211, 9).from(atLeast(50)).until(below(50)),
            Timed(14411, 9).from(atMost(50))};
}

BossRoutine calcGuildBossSkillSHLS(Values) {
    return {enrage("shls7"), Timed(14611, 7), Timed(14511, 17), Timed(14711, 11)};
}

BossRoutine calcGuildBossSkillYLD(Values) {
    // Both minions come through the same gate, and only once; the other summoning bosses keep the
    // default for how often.
    return {enrage("yld10"),
            Summons({{20120, kWestGate}, {20120, kWestGate}}, 31, Summons::Times::once),
            Timed(14811, 23),
            Timed(14911, 9).from(atLeast(50)).until(below(50)),
            Timed(15011, 13).from(atMost(50)),
            Timed(15111, 17).from(atMost(50))};
}

// clang-format on

constexpr BossPlan kDungeonPlans[] = {
    {50, 30, calcBossSkillSLFS},     {253, 35, calcBossSkillHLD},    {440, 0, calcBossSkillYSLM},
    {441, 40, calcBossSkillDJCG},    {633, 60, calcBossSkillHANW},   {850, 65, calcBossSkillTF},
    {1037, 70, calcBossSkillHAYZ},   {1267, 70, calcBossSkillHK},    {1441, 80, calcBossSkillMGMD},
    {1631, 80, calcBossSkillJE},     {1828, 30, calcBossSkillJDNJ},  {2013, 80, calcBossSkillGLGM},
    {2223, 100, calcBossSkillHYZW},  {2408, 30, calcBossSkillKLS},   {2510, 30, calcBossSkillSKM},
    {2705, 60, calcBossSkillHLDXS},  {2812, 100, calcBossSkillGLK},  {2912, 100, calcBossSkillGLK},
    {3012, 100, calcBossSkillGLK},   {3112, 100, calcBossSkillGLK},  {3200, 100, calcBossSkillLZGE},
    {3300, 100, calcBossSkillWLSTZ}, {3400, 100, calcBossSkillLSLE}, {3500, 100, calcBossSkillKLMGS},
    {3600, 100, calcBossSkillNFLA},  {3800, 120, calcBossSkillATM},  {4000, 120, calcBossSkillZJSN},
    {4200, 120, calcBossSkillGZ},    {4400, 120, calcBossSkillALZY}, {4600, 120, calcBossSkillMKZE},
    {4800, 120, calcBossSkillGLE},   {5000, 120, calcBossSkillHDS},  {5100, 120, calcBossSkillMLGL},
    {5200, 120, calcBossSkillLOSLS}, {5300, 120, calcBossSkillWSQ},  {5400, 120, calcBossSkillKESS},
};

// Keyed by guild monster ids. The search is linear, so the order of the rows is free, but each id
// should appear once, as the first match wins.
constexpr BossPlan kGuildPlans[] = {
    {20057, 80, calcGuildBossSkillMGMD},   {20058, 80, calcGuildBossSkillJE},     {20059, 40, calcGuildBossSkillJDNJ},
    {20060, 80, calcGuildBossSkillGLGM},   {20061, 100, calcGuildBossSkillHYZW},  {20062, 100, calcGuildBossSkillLZGE},
    {20063, 100, calcGuildBossSkillWLSTZ}, {20064, 100, calcGuildBossSkillLSLE},  {20065, 100, calcGuildBossSkillKLMGS},
    {20066, 100, calcGuildBossSkillNFLA},  {20081, 100, calcGuildBossSkillGLK},   {20089, 120, calcGuildBossSkillATM},
    {20090, 120, calcGuildBossSkillZJSN},  {20091, 150, calcGuildBossSkillGZ},    {20092, 120, calcGuildBossSkillALZY},
    {20093, 120, calcGuildBossSkillMKZE},  {20094, 120, calcGuildBossSkillGLE},   {20101, 120, calcGuildBossSkillHDS},
    {20102, 120, calcGuildBossSkillMLGL},  {20103, 120, calcGuildBossSkillLOSLS}, {20104, 120, calcGuildBossSkillWSQ},
    {20105, 120, calcGuildBossSkillKESS},  {20107, 120, calcGuildBossSkillLJDH},  {20108, 120, calcGuildBossSkillKZLJ},
    {20109, 120, calcGuildBossSkillAKMD},  {20110, 120, calcGuildBossSkillSHLS},  {20111, 100, calcGuildBossSkillYLD},
};

// The plans are constants with static storage, so the pointer stays valid after the span is gone.
// No plan has the id 0, so 0 needs no check of its own.
const BossPlan* findPlan(std::span<const BossPlan> plans, int monsterId) {
    const auto plan = std::ranges::find(plans, monsterId, &BossPlan::monsterId);
    return plan == plans.end() ? nullptr : &*plan;
}

}  // namespace

// Two things are needed here: Values::none keeps the maker from drawing, and clearValues then
// zeroes what the maker has written into the steps.
BossRoutine BossPlan::makeRoutineWithoutValues() const {
    BossRoutine routine = makeRoutine(Values::none);
    routine.clearValues();
    return routine;
}

const BossPlan* findDungeonBossPlan(int dungeonMonsterId) {
    return findPlan(kDungeonPlans, dungeonMonsterId);
}

const BossPlan* findGuildBossPlan(int guildMonsterId) {
    return findPlan(kGuildPlans, guildMonsterId);
}
