/*
 * Keeps the table of what bosses say by themselves and finds a boss's row in it by its dungeon or
 * its guild id. Small helpers turn seconds, health percents and the enrage into voice rules, which
 * makeLines gathers into rows. The table is built at the first look-up and then stays in place,
 * because BossScript remembers a spoken rule by its address. The order of rules within a row
 * counts too, since BossScript walks them from first to last.
 */
#include "AI/Boss/BossLines.h"

namespace {

using Moment = VoiceRule::Moment;

// The rule is due once the boss clock has gone past the second, not when it just equals it.
VoiceRule after(float second, const char* key) {
    return {.moment = Moment::clock, .key = key, .second = second};
}

VoiceRule greeting(const char* key) {
    return after(0.1f, key);
}

VoiceRule between(int lowPercent, int highPercent, const char* key) {
    return {.moment = Moment::health, .key = key, .health = above(lowPercent).andBelow(highPercent)};
}

// Carries no second of its own: BossScript looks up the enrage start of the boss's plan, so one
// rule serves bosses that enrage at different times.
VoiceRule whenEnraged(const char* key) {
    return {.moment = Moment::enrage, .key = key};
}

// The key is a file name here, and BossScript hands it to the audio manager instead of the boss's
// voice.
VoiceRule musicAfter(float second, const char* track) {
    VoiceRule rule = after(second, track);
    rule.music = true;
    return rule;
}

std::vector<BossLines> makeLines() {
    // Both rows below get their own copy of these rules. Their "wqk4" comes after second 35 for
    // monster 253 and after second 60 for 2705, as their plans say.
    const std::vector hld{greeting("wqk1"), between(15, 50, "wqk2"), between(1, 15, "wqk3"), whenEnraged("wqk4")};
    // clang-format off
    return {
        {50, 0, {greeting("tsg1"), musicAfter(11, "battletsg.mp3")}},
        {253, 0, hld, "wqkdeath"},
        {2705, 0, hld, "wqkdeath"},
        {441, 0, {greeting("djt4"), between(1, 80, "djt1")}, "djtdeath1"},
        {633, 0, {greeting("zhdt1"), between(20, 80, "zhdt2"), between(1, 20, "zhdt4")}, "zhdtdeath"},
        {850, 0, {greeting("xedt1"), between(15, 50, "xedt2"), between(1, 15, "xedt3")}, "xedt5"},
        {1037, 0, {greeting("yzs2"), between(50, 75, "yzs3"), between(30, 50, "yzs4"), between(1, 30, "yzs5")}, "yzs7"},
        {1267, 0, {between(50, 90, "slsm3"), between(12, 50, "slsm4"), between(1, 12, "slsm5")}, "slsm7"},
        {2223, 0, {greeting("hyzw1"), between(45, 70, "hyzw2"), between(10, 45, "hyzw3"), between(1, 10, "hyzw4")},
         "hyzwdeath"},

        // The deaths of these guards are answered by their masters.
        {1015, 0, {}, "yzs1"},
        {1219, 0, {}, "slsm1"},
        {2200, 0, {}, "hyzw0"},

        {3800, 20089, {greeting("lsatm01"), after(20, "lsatm02")}, "lsatmdeath"},
        {4000, 20090, {greeting("zjsn01"), after(30, "zjsn02"), after(60, "zjsn03")}, "zjsndeath"},
        {4200, 20091, {greeting("klzgz01"), after(20, "klzgz02"), after(40, "klzgz03"), after(60, "klzgz04"),
                       after(80, "klzgz05")}, "klzgzdeath"},
        {4400, 20092, {greeting("alzy1"), after(30, "alzy2"), after(60, "alzy3"), after(90, "alzy4")}, "alzydeath"},
        {4600, 20093, {greeting("mezkwz01"), after(20, "mezkwz02"), after(40, "mezkwz03"), after(60, "mezkwz04"),
                       after(80, "mezkwz05")}, "mezkwzdeath"},
        {4800, 20094, {greeting("tlzgle1"), after(30, "tlzgle2"), after(60, "tlzgle3"), after(90, "tlzgle4")},
         "tlzgledeath"},
        {5000, 20101, {greeting("hdsks")}, "hdsdeath"},
        {5100, 20102, {greeting("tczks"), after(20, "tcz01"), after(60, "tcz02"), after(80, "tcz03")}, "tczdeath"},
        {5200, 20103, {greeting("myzks"), after(20, "myz01")}, "myzdeath"},
        {5300, 20104, {greeting("wsqks"), after(30, "wsq01"), after(60, "wsq02")}, "alzy death"},
        {5400, 20105, {greeting("kessks"), after(40, "mezkwz03"), after(80, "kess02")}, "kessdeath"},

        {0, 20061, {greeting("hyzw1"), after(30, "hyzw2"), after(50, "hyzw3"), after(80, "hyzw4")}},
        {0, 20062, {greeting("hyzc1")}},
        {0, 20063, {greeting("hyzc2"), after(50, "hyzc3")}},
        {0, 20066, {after(20, "hyzc4"), after(60, "hyzc5")}},
        {0, 20107, {greeting("lgdh1"), after(30, "lgdh2"), after(50, "lgdh3"), after(70, "lgdh4")}, "lgdhdeath"},
        {0, 20108, {greeting("kzlj1"), after(30, "kzlj2"), after(50, "kzlj3"), after(70, "kzlj4")}, "kzljdeath"},
        {0, 20109, {greeting("akmd1"), after(20, "akmd2"), after(30, "akmd3"), after(40, "akmd4"), after(60, "akmd5"),
                    after(80, "akmd6")}, "akmddeath"},
        {0, 20110, {greeting("shls1"), after(20, "shls2"), after(30, "shls3"), after(40, "shls4"), after(60, "shls5"),
                    after(80, "shls6")}, "shlsdeath"},
        {0, 20111, {greeting("yld1"), after(20, "yld2"), after(30, "yld3"), after(40, "yld4"), after(60, "yld5"),
                    after(70, "yld6"), after(80, "yld7"), after(90, "yld8"), after(100, "yld9")}, "ylddeath"},
    };
    // clang-format on
}

// The column is the id field to search by, so 3800 in the dungeon column and 20089 in the guild
// column lead to the same row.
const BossLines* findLines(int BossLines::*column, int monsterId) {
    static const std::vector<BossLines> table = makeLines();
    const auto row = std::ranges::find(table, monsterId, column);
    // An id of 0 must find nothing: many rows hold 0 for a fight that they lack, and a plain
    // search would return the first of them.
    return monsterId == 0 || row == table.end() ? nullptr : &*row;
}

}  // namespace

const BossLines* findDungeonBossLines(int dungeonMonsterId) {
    return findLines(&BossLines::dungeonMonsterId, dungeonMonsterId);
}

const BossLines* findGuildBossLines(int guildMonsterId) {
    return findLines(&BossLines::guildMonsterId, guildMonsterId);
}
