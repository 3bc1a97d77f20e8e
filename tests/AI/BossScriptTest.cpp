/*
 * Drives boss scripts by hand and checks which skills come, at which second and at whom, and what
 * is announced and spoken. `engage` sets up a fresh fight with the draws fixed; then `turn` asks
 * the script for a cast and `pass` moves its clocks. `fight` plays a whole losing battle this way
 * and writes it down as a `Chronicle`, which must equal the text in `kRoutines`. Other tests put
 * health, draw or time right at a limit and look at single turns. Changing a timer or threshold in
 * a script therefore shows as moved seconds in these texts.
 */
#include "AI/Boss/BossScript.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "Manager/Stores.h"
#include "SkillFixture.h"

#include <fmt/format.h>

using namespace testing;

namespace {

constexpr int kFirstGuildBoss = 20057;
constexpr int kEnrage = 8600;

// A fight of boss 3500 uses two of these four, chosen by a draw. The chronicle calls them all
// "breath", so that its text is the same whichever pair came.
bool isBreath(int skillId) {
    return skillId == 10811 || skillId == 10911 || skillId == 11011 || skillId == 11111;
}

/// What happened at which seconds, as in "400 in 8: 0 8; 400: 8", in the order of the first times.
class Chronicle {
public:
    void add(const std::string& event, int second) {
        // The entries are searched in a vector because a map would sort them by name and lose the
        // order in which they first came. For boss 2705, "400 in 8" is inserted at second 0; at 8
        // the same entry is found and its list becomes 0 8.
        auto entry = std::ranges::find(m_entries, event, &Entry::first);
        if (entry == m_entries.end()) entry = m_entries.insert(entry, {event, {}});
        entry->second.push_back(second);
    }

    std::string tell() const {
        std::vector<std::string> parts;
        for (const auto& [event, seconds] : m_entries)
            parts.push_back(fmt::format("{}: {}", event, fmt::join(seconds, " ")));
        return fmt::format("{}", fmt::join(parts, "; "));
    }

private:
    using Entry = std::pair<std::string, std::vector<int>>;
    std::vector<Entry> m_entries;
};

/// A boss whose attack turns and clock the test drives by hand. It fights the tank; the archer stands farthest.
class BossScripts : public SkillFixture {
protected:
    // A `skillId` of 0 means that the turn brought no cast, and `kNoEntity` as `targetId` that the
    // script named no target.
    struct Turn {
        int skillId;
        EntityId targetId;
    };

    /// With `heroes` of 0 the tank fights alone, and with 3 a third hero stands beside the archer.
    void engage(int id, int heroes = 2) {
        m_inGuild = id >= kFirstGuildBoss;
        prepare(m_inGuild ? BattleType::guildBoss : BattleType::dungeon, std::vector(72, std::string(100, '.')));
        // In line with the boss at 1500, the tank stands 100 away, the third hero 400 and the
        // archer 500. The order of creation matters too, as the test of the shuffle starts from
        // it.
        m_tank = addHero({1400, 1400});
        m_archer = heroes >= 2 ? addHero({1000, 1400}) : nullptr;
        m_third = heroes >= 3 ? addHero({1100, 1400}) : nullptr;
        m_boss = addBoss(id, {1500, 1400});
        start();
        m_boss->setTargetEntityId(m_tank->getEntityId());
        m_boss->setInBattle(true);
        // Drops what the start of the battle announced or played, so that second 0 holds just what
        // the test's own calls cause.
        m_screen->events.clear();
        m_sounds.clear();
        // The rolls tested below pass at 17 at the highest, so 99 fails them. A test that needs
        // another draw has to fix it after engaging.
        fixDraws(99);
    }

    BossScript& script() const { return m_boss->getBossScript(); }
    // Meant for a boss with 10,000 points: 10 sets 1,000. The value goes straight into the model,
    // so 0 does not make the boss die; tests call `kill` or `die` for that.
    void setHealth(float percent) { stats(m_boss).setCurHealthPoint(percent * 100); }

    Turn turn() {
        EntityId targetId = kNoEntity;
        const SkillInfo* skill = m_inGuild ? script().calcGuildBossSkill(targetId) : script().calcBossSkill(targetId);
        return {skill ? skill->getId() : 0, targetId};
    }

    /// One frame of that length.
    void pass(float seconds) {
        // The voice goes first, so a line that the sound step below calls for is heard in the next
        // pass at the earliest. Another order would shift the seconds in the tests of the voices.
        script().getVoice().update(seconds);
        m_inGuild ? script().updateGuildBossData(seconds) : script().updateBossData(seconds);
        m_inGuild ? script().processGuildBossSound(seconds) : script().processBossSound(seconds);
    }

    /// Takes a turn each second until the skill comes, for half a minute at most.
    std::optional<Turn> waitFor(int skillId) {
        // The turn is taken before the clock moves, so the first chance is at second 0 and the
        // last at 29. On a match the clock still stands at the moment of the cast. Other skills
        // that come on the way are dropped.
        for (int second = 0; second < 30; ++second, pass(1)) {
            if (const Turn taken = turn(); taken.skillId == skillId) return taken;
        }
        return std::nullopt;
    }

    std::size_t monsterCount() const { return m_monsters->getMonsterEntityArray().size(); }

    // Id 0 is what a warning carries for coming summons. `fight` passes a cast's id only when it
    // is not 0, so an empty turn is not written down as summons.
    static std::string nameOf(int skillId) {
        return skillId == 0 ? "summons" : isBreath(skillId) ? "breath" : std::to_string(skillId);
    }

    void noteWarnings(Chronicle& chronicle, int second) {
        // `std::exchange` empties the screen's list, so that a warning is noted once. An event is
        // a line of words: "showCDDbm 400 8" becomes "400 in 8", and "showHPDbm 7105 70 50"
        // becomes "7105 at 70-50%". Absent numbers stay 0, and events of other names are skipped.
        for (const std::string& event : std::exchange(m_screen->events, {})) {
            std::istringstream words(event);
            std::string name;
            int skillId = 0, first = 0, last = 0;
            words >> name >> skillId >> first >> last;
            if (name == "showCDDbm") chronicle.add(fmt::format("{} in {}", nameOf(skillId), first), second);
            if (name == "showHPDbm") chronicle.add(fmt::format("{} at {}-{}%", skillId, first, last), second);
        }
    }

    /// A turn each second, while the boss loses 2% a second down to 1% and no roll passes.
    std::string fight() {
        Chronicle chronicle;
        for (int second = 0; second < 54; ++second, pass(1)) {
            // Second 25 has exactly 50% and second 26 has 48%, so a cast that needs less than 50%
            // shows at 26. From second 50 on the subtraction would give 0 or less, and health is
            // held at 1%.
            setHealth(std::max(1, 100 - 2 * second));
            // Counted before the turn, because summons appear inside it. Warnings, cast and
            // summons are noted in this order within a second, and the expected texts depend on
            // it.
            const std::size_t monsters = monsterCount();
            const auto [skillId, targetId] = turn();
            noteWarnings(chronicle, second);
            if (skillId != 0) chronicle.add(nameOf(skillId) + (targetId != kNoEntity ? " aimed" : ""), second);
            if (monsterCount() > monsters) chronicle.add("summons", second);
        }
        return chronicle.tell();
    }

    HeroEntity* m_tank = nullptr;
    HeroEntity* m_third = nullptr;
    HeroEntity* m_archer = nullptr;
    MonsterEntity* m_boss = nullptr;
    bool m_inGuild = false;
};

// All `ids` must give the same text. `enrageStart` is the clock past which skill 8600 comes, or 0
// for a boss without enrage. Turns fall on whole seconds, so a start of 30 shows as 8600 at 31,
// while one of 60 or more lies beyond the 54 turns and does not show.
struct Routine {
    std::vector<int> ids;
    int enrageStart;
    std::string chronicle;
};

// clang-format off
const Routine kRoutines[] = {
    {{50}, 30,
     "7105 at 70-50%: 16; 1305 at 62-42%: 20; 7105: 26 38; 7105 at 45-25%: 28; 1305: 30 46; 8600: 31; "
     "1305 at 30-10%: 36"},
    {{253}, 35,
     "305 at 35-15%: 33; 8600: 36; 305: 43 47 51"},
    {{440}, 0,
     ""},
    {{441}, 40,
     "8600: 41"},
    {{633}, 60,
     "1105 at 100-80%: 1; 1105 in 7: 11 18 25 32 39 46 53; 1105: 11 18 25 32 39 46 53"},
    {{850}, 65,
     "505 at 35-15%: 33; 505: 43 45 47 49 51 53"},
    {{1037}, 70,
     "1505 at 50-30%: 26; 1505 in 5: 36 41 46 51; 1505 aimed: 36 41 46 51"},
    {{1267}, 70,
     "4611 at 100-90%: 0; 4611 in 7: 6 13 20 27 34 42 49; 4611: 6 13 20 27 34 42 49; 4711 at 80-60%: 11; "
     "4711 aimed: 21 31 41 48; 4711 at 60-40%: 22; 4711 at 40-20%: 32; 4711 at 25-5%: 38"},
    {{1441}, 80,
     "4811 in 7: 0 7 14 21 28 35 42 49; 4811: 0 7 14 21 28 35 42 49; 4911 at 95-75%: 3; 4911: 13 26 38 46 50; "
     "4911 at 70-50%: 16; 4911 at 45-25%: 28; 4911 at 30-10%: 36; 4911 at 22-2%: 40"},
    {{1631}, 80,
     "5205: 0"},
    {{1828}, 30,
     "5411 at 100-90%: 0; 5311 at 95-75%: 3; 5411 in 5: 6 11 16 21 26 32 37 42 47 52; "
     "5411 aimed: 6 11 16 21 26 32 37 42 47 52; 5311: 13 38; 5311 at 45-25%: 28; 8600: 31; 5511 at 40-20%: 32; "
     "5511 at 30-10%: 36; 5511 at 22-2%: 40; 5511: 41 46 50"},
    {{2013}, 80,
     "5602 at 100-90%: 0; 5602 in 7: 6 13 20 27 34 41 48; 5602 aimed: 6 13 20 27 34 41 48"},
    {{2223}, 100,
     "4511 at 110-90%: 0; 4511: 6 16 26; 4511 at 90-70%: 7; 4511 at 70-50%: 17; 4311 at 65-45%: 18; "
     "4311 in 6: 28 34 40; 4311: 28 34 40; 5511 at 30-10%: 36; 5511: 46 47 48 49 50 51 52 53"},
    {{2408}, 30,
     "1400 at 80-60%: 11; 1400 in 5: 21 26 32 37 42 47 52; 1400: 21 26 32 37 42 47 52; 8600: 31"},
    {{2510}, 30,
     "6311 at 80-60%: 11; 6311 in 5: 21 26 32 37 42 47 52; 6311: 21 26 32 37 42 47 52; 8600: 31"},
    {{2705}, 60,
     "400 in 8: 0 8 16 24 32 40 48; 11500 in 15: 0 15 30 45; 400: 8 16 24 32 40 48; 11500: 15 30 45"},
    {{2812, 2912, 3012, 3112, 20081}, 100,
     "9211 in 40: 0; 9211 in 80: 0; 9505 in 7: 0 7 14 21 28 35 42 49; 9505: 7 14 21 28 35 42 49; 9211: 41"},
    {{3200, 20062}, 100,
     "summons in 21: 0 22 44; 9511 in 6: 0 6 12 18 24 30 36 42 48; 9511: 6 12 18 24 30 36 42 48; "
     "9911 in 9: 13 23 32; summons: 22 44; 9911: 23 32; 10011 in 9: 40 49; 10011: 49"},
    {{3300, 20063}, 100,
     "10211 in 11: 0 11 22 33 44; 10111 in 4: 0 4 8 12 16 20 24 28 32 36 40 45 49 53; "
     "10111: 4 8 12 16 20 24 28 32 36 40 45 49 53; 10211: 11 22 33 44"},
    {{3400, 20064}, 100,
     "10311 in 11: 0 11 22 33 44; 10411 in 6: 0 6 12 18 24 30 36 42 48; 10411: 6 12 18 24 30 36 42 48; "
     "10311: 11 22 33 44"},
    {{3500, 20065}, 100,
     "10511 in 21: 0 21 42; breath in 11: 0 11 22 33 44; 10711 in 7: 0 7 14 23 30 37 45 52; "
     "10611 in 17: 0 17 34 51; 10711: 7 14 23 30 37 45 52; breath: 11 22 33 44; 10611: 17 34 51; 10511: 21 42"},
    {{3600, 20066}, 100,
     "11311 in 13: 0 13 26 39 52; 11211 in 23: 0 23 46; 11411 in 7: 0 7 14 21 28 35 42 49; "
     "11411: 7 14 21 28 35 42 49; 11311: 13 26 39 52; 11211: 23 46"},
    {{3800, 20089}, 120,
     "10411 in 4: 0 4 8 12 16 20 24 28 32 36 40 44 48 52; 9511 in 11: 0 11 22 33 45; "
     "10411: 4 8 12 16 20 24 28 32 36 40 44 48 52; 9511: 11 22 33 45; 5011 in 13: 13 26 39; 5011: 26 39"},
    {{4000, 20090}, 120,
     "11611 in 11: 0 11 22 33 44; 2805 in 7: 0 7 14 21 28 35 42 49; 2805: 7 14 21 28 35 42 49; 11611: 11 22 33 44"},
    {{4200, 20091}, 120,
     "11911 in 20: 0 20 40; 11811 in 7: 0 7 14 21 28 35 42 49; 11811: 7 14 21 28 35 42 49; 11711 in 17: 13 30 47; "
     "11911: 20 40; 11711: 30 47"},
    {{4400, 20092}, 120,
     "1311 in 23: 0 23 46; 9011 in 7: 0 7 14 21 28 35 42 49; "
     "5600 in 3: 0 3 6 9 12 15 18 22 25 29 32 36 39 43 47 50 53; "
     "5600: 3 6 9 12 15 18 22 25 29 32 36 39 43 47 50 53; 9011 aimed: 7 14 21 28 35 42 49; 1311: 23 46; "
     "9111 in 27: 25 52; 9111: 52"},
    {{4600, 20093}, 120,
     "11311 in 13: 0 13 26 39 52; 11211 in 23: 0 23 46; 12002 in 9: 0 9 18 27 36 45; 12002: 9 18 27 36 45; "
     "11311: 13 26 39 52; 11211 aimed: 23 46"},
    {{4800, 20094}, 120,
     "12111 in 20: 0 20 40; 5100 in 13: 0 13 26 39 52; 5100: 13 14 15 16 17 26 27 28 29 30 39 41 42 43 44 52 53; "
     "12111: 20 40"},
    {{5000, 20101}, 120,
     "12805 in 19: 0 19 38; 1305 in 11: 0 11 22 33 44; 1305 aimed: 11 22 33 44; 12805: 19 38; "
     "10905 in 16: 20 36 52; 10905 aimed: 36 52"},
    {{5100, 20102}, 120,
     "13005 in 17: 0 17; 12905 in 7: 0 7 14 21 28 35 45 52; 12905: 7 14 21 28 35 45 52; "
     "13005 aimed: 17 40 41 42 43 44; 13005 in 23: 25 40"},
    {{5200, 20103}, 120,
     "13105 in 23: 0 23 46; 13205 in 7: 0 7 14 21 28 35 42 49; 13205: 7 14 21 28 35 42 49; 13105: 23 46"},
    {{5300, 20104}, 120,
     "summons in 37: 0 38; 13305 in 13: 0 13 26 39 52; 13405 in 17: 0 17 34 51; "
     "13305: 13 14 15 26 27 28 39 40 41 52 53; 13405: 17 34 51; summons: 38"},
    {{5400, 20105}, 120,
     "13505 in 27: 0 27; 9105 in 17: 0 17 34 51; 6905 in 7: 0 7 14 21 28 35 42 49; 6905 aimed: 7 14 21 28 35 42 49; "
     "9105: 17 34 51; 13505: 27"},
    {{20057}, 80,
     "4811 in 7: 0 7 14 21 28 35 42 49; 5011 in 10: 0 10 20 30 40 50; 4811: 7 14 21 28 35 42 49; "
     "5011: 10 20 30 40 50; 4911 in 12: 26 39 52; 4911: 39 52"},
    {{20058}, 80,
     "5111 in 6: 0 6 12 18 24 30 36 42 48; summons: 0; 5205: 1; 5111: 6 12 18 24 30 36 42 48"},
    {{20059}, 40,
     "5411 in 4: 6 10 14 18 22 26 30 34 38 43 47 51; 5411 aimed: 10 14 18 22 26 30 34 38 43 47 51; "
     "5311 in 10: 15 25; 5311: 25; 5511 in 8: 33 42 50; 5511: 33 42 50; 8600: 41"},
    {{20060}, 80,
     "5104 in 7: 0 7 14 21 28 36 43 51; 5104: 7 14 21 28 36 43 51; 5602 in 5: 15 20 25 30 35 40 45 50; "
     "5602: 20 25 30 35 40 45 50"},
    {{20061}, 100,
     "4411 in 4: 0 4 8 12 16 20 24 28 32 36 41 46 52; 4411: 4 8 12 16 20 24 28 32 36 41 46 52; 4511 in 7: 10 17; "
     "4511: 17; 4311 in 5: 20 25 30 35 40 45 50; 4311: 25 30 35 40 45 50; 5511 in 7: 30 37 44 51; 5511: 37 44 51"},
    {{20107}, 120,
     "summons in 21: 0 22 44; 13911 in 13: 0 13 26 39 52; 13911: 13 26 39 52; 13811 in 9: 20 29 38 47; "
     "summons: 22 44; 13811: 29 38 47"},
    {{20108}, 120,
     "summons in 21: 0 22 44; 14011 in 15: 0 15 30 45; 10411 in 7: 0 7 14 21 28 35 42 49; "
     "10411: 7 14 21 28 35 42 49; 14011: 15 30 45; summons: 22 44; 14111 in 11: 25 36 47; 14111 aimed: 36 47"},
    {{20109}, 120,
     "summons in 21: 0 22 44; 14311 in 20: 0 20 40; 14211 in 9: 0 9 18; 14211: 9 18; 14311 aimed: 20 40; "
     "summons: 22 44; 14411 in 9: 25 34 43 52; 14411: 34 43 52"},
    {{20110}, 120,
     "14611 in 7: 0 7 14 21 28 35 42 49; 14511 in 17: 0 17 34 51; 14711 in 11: 0 11 22 33 44; "
     "14611: 7 14 21 28 35 42 49; 14711: 11 22 33 44; 14511: 17 34 51"},
    {{20111}, 100,
     "summons in 31: 0; 14811 in 23: 0 23 46; 14911 in 9: 0 9 18; 14911: 9 18; 14811: 23 46; 15011 in 13: 25 38 51; "
     "15111 in 17: 25 42; summons: 32; 15011: 38 51; 15111: 42"},
    {{51, 20106}, 0, ""},
};
// clang-format on

TEST_F(BossScripts, CastAndWarnAtTheirTimes) {
    // The chronicle of boss 253 rests on this 4: its casts of 305 come at 43, 47 and 51, once its
    // health is below 15%.
    masterData()->getSkillInfo(305)->setSkillValue({0, 0, 0, 4});
    for (const Routine& routine : kRoutines) {
        for (const int id : routine.ids) {
            engage(id);
            EXPECT_EQ(fight(), routine.chronicle) << "boss " << id;
        }
    }
    EXPECT_THAT(missingEffects(), IsEmpty());
}

// Calls the update method directly and not `pass`, whose sound step would mix other lines with
// that of the enrage. A boss missing from `lines` must enrage in silence.
TEST_F(BossScripts, EnrageOnceWhenTheClockIsPastTheStart) {
    const std::map<int, std::string> lines{
        {633, "zhdt5"},    {850, "xedt4"},     {1037, "yzs6"},    {1267, "slsm6"},   {2223, "hyzwkb"},
        {20061, "hyzwkb"}, {4000, "zjsn04"},   {20090, "zjsn04"}, {5200, "myzkb"},   {20103, "myzkb"},
        {4200, "klzgz06"}, {20091, "klzgz06"}, {5400, "kesskb"},  {20105, "kesskb"}, {5000, "hdskb"},
        {20101, "hdskb"},  {5100, "tczkb"},    {20102, "tczkb"},  {5300, "wsqkb"},   {20104, "wsqkb"},
        {20110, "shls7"},  {20111, "yld10"},   {20107, "lgdh5"},  {20108, "kzlj5"},  {20109, "akmd7"}};
    for (const Routine& routine : kRoutines) {
        for (const int id : routine.ids) {
            SCOPED_TRACE(id);
            engage(id);
            const auto advance = m_inGuild ? &BossScript::updateGuildBossData : &BossScript::updateBossData;
            // Boss 20091 shares its chronicle with 4200 but enrages later, which the 54 seconds of
            // `fight` cannot show.
            const int start = id == 20091 ? 150 : routine.enrageStart;
            EXPECT_EQ(script().getBossKBStartTime() + script().getGuildBossKBStartTime(), start);
            (script().*advance)(start);
            // With the clock exactly at the start nothing comes yet. A quarter of a second later
            // one turn gives 8600 and the next does not. With a start of 0 the same steps must
            // bring no enrage.
            EXPECT_NE(turn().skillId, kEnrage);
            (script().*advance)(0.25f);
            EXPECT_EQ(turn().skillId == kEnrage, start > 0);
            EXPECT_NE(turn().skillId, kEnrage);
            script().getVoice().update(1);
            EXPECT_EQ(m_sounds, lines.contains(id) ? std::vector{lines.at(id)} : std::vector<std::string>());
        }
    }
    EXPECT_THAT(missingEffects(), IsEmpty());
}

// The limits are inclusive: for boss 50 a draw of 16 brings 1205 and 17 brings nothing. Boss 441
// has a row on each side of a health limit, rolling for 2805 at 60% and for 2705 at 59%.
TEST_F(BossScripts, RollsPassUpToTheirHighestDraw) {
    const struct {
        int id, health, highestDraw, skillId;
    } cases[] = {{50, 100, 16, 1205},   {253, 100, 16, 405},   {440, 100, 17, 6305},  {441, 60, 16, 2805},
                 {441, 59, 17, 2705},   {850, 100, 16, 605},   {1037, 100, 16, 2005}, {1441, 100, 16, 5011},
                 {1631, 100, 16, 5111}, {2013, 100, 16, 5104}, {2223, 100, 16, 4411}};
    for (const auto& [id, health, highestDraw, skillId] : cases) {
        engage(id);
        setHealth(health);
        // Uses up what comes at second 0 without a roll, such as 5205 of boss 1631, which could
        // otherwise take the place of the expected cast.
        turn();
        fixDraws(highestDraw + 1);
        EXPECT_EQ(turn().skillId, 0) << id;
        fixDraws(highestDraw);
        EXPECT_EQ(turn().skillId, skillId) << id;
    }
}

// After 5.5 seconds 2005 is still resting, and the passing draw of 0 goes to 1605. At 5.5 + 0.5 =
// 6 the rest is over, so the limit itself counts as rested.
TEST_F(BossScripts, TheDrainOfHAYZRestsForItsSkillsCoolDown) {
    masterData()->getSkillInfo(2005)->setCoolDownSecond(6);
    engage(1037);
    fixDraws(0);
    EXPECT_THAT(turn(), FieldsAre(2005, Ne(kNoEntity)));
    pass(5.5f);
    EXPECT_THAT(turn(), FieldsAre(1605, Ne(kNoEntity)));
    pass(0.5f);
    EXPECT_EQ(turn().skillId, 2005);
}

// Health is held right at a limit while `waitFor` takes up to 30 turns. At 20% boss 3200 has
// already changed from 9911 to 10011, so that value belongs to the lower stage. The 4311 of boss
// 2223 comes at neither 45% nor 12%, which leaves out both ends of its range.
TEST_F(BossScripts, ThresholdsIncludeOrExcludeTheirOwnValue) {
    const struct {
        int id, health, skillId;
        bool comes;
    } cases[] = {{4200, 75, 11711, true},  {5000, 60, 10905, true},  {3200, 75, 9911, true},
                 {3200, 20, 9911, false},  {3200, 20, 10011, true},  {3800, 75, 5011, true},
                 {3800, 20, 5011, false},  {20059, 35, 5511, true},  {20059, 35, 5311, false},
                 {20109, 50, 14211, true}, {20109, 50, 14411, true}, {20111, 49, 14911, false},
                 {2223, 12, 4311, false},  {2223, 45, 4311, false},  {850, 15, 505, false}};
    for (const auto& [id, health, skillId, comes] : cases) {
        engage(id);
        setHealth(health);
        EXPECT_EQ(waitFor(skillId).has_value(), comes) << id << " " << skillId;
    }
}

// The archer is both the only hero besides the target and the farthest, so either way of aiming
// must give it, whichever of the two draws is fixed. `castsAtALoneTank` tells the steps apart:
// some are left out when the tank fights alone, and others still come.
TEST_F(BossScripts, AimAtBystandersOrTheFarthest) {
    const struct {
        int id, health, skillId;
        bool castsAtALoneTank;
    } cases[] = {{1267, 50, 4711, false}, {1828, 80, 5411, false},  {20059, 80, 5411, false}, {5400, 100, 6905, true},
                 {5000, 100, 1305, true}, {5100, 100, 13005, true}, {5000, 50, 10905, true},  {4400, 100, 9011, true}};
    for (const auto& [id, health, skillId, castsAtALoneTank] : cases) {
        for (const int draw : {98, 99}) {
            engage(id);
            fixDraws(draw);
            setHealth(health);
            EXPECT_THAT(waitFor(skillId), Optional(FieldsAre(skillId, m_archer->getEntityId()))) << id;
        }
        engage(id, 0);
        setHealth(health);
        EXPECT_EQ(waitFor(skillId).has_value(), castsAtALoneTank) << id;
    }
}

// The archer is farther from the boss than the third hero, so a cast at the third hero shows a
// choice by shuffle and not by distance.
TEST_F(BossScripts, AnotherHeroIsTheFirstOfAShuffleOfAllButTheLastAfterTheTargetHasTakenItsPlace) {
    for (const int id : {5400, 5000, 5100}) {
        SCOPED_TRACE(id);
        // The tank, the archer and a third hero: with the tank moved to the end, the shuffle of the first two that
        // draws only zeros leaves the third hero first.
        engage(id, 3);
        const int skillId = id == 5400 ? 6905 : id == 5000 ? 1305 : 13005;
        fixDraws(0);
        EXPECT_THAT(waitFor(skillId), Optional(FieldsAre(skillId, m_third->getEntityId())));
    }
}

// The timer of 23 seconds brings the second burst at 18. Both modes run during the first five
// passes, which count 5 times 2 = 10, and the next 13 count once: 10 + 13 = 23. At the plain rate
// the burst would start at 23.
TEST_F(BossScripts, MLGLsTimerRunsTwiceAsFastWhileBothItsModesRun) {
    engage(5100);
    EXPECT_EQ(turn().skillId, 0) << "the singles start";
    pass(24);
    // The bursts start with one at once, and the singles end only at the first turn that the burst leaves free.
    setHealth(40);
    std::vector<int> seconds;
    for (int second = 0; second < 30; ++second, pass(1)) {
        if (turn().skillId == 13005) seconds.push_back(second);
    }
    EXPECT_THAT(seconds, ElementsAre(0, 1, 2, 3, 4, 18, 19, 20, 21, 22));
}

// The step is announced at 0 and due at 20. With both heroes dead it casts nothing, yet that same
// turn must announce 14311 again. The events are cleared just before, so that the first
// announcement cannot pass for the new one.
TEST_F(BossScripts, AKMDsAimedStepCountsDownAgainEvenWithNobodyToCastAt) {
    engage(20109);
    turn();
    pass(20);
    kill(m_tank, m_boss);
    kill(m_archer, m_boss);
    m_screen->events.clear();
    EXPECT_NE(turn().skillId, 14311);
    EXPECT_THAT(m_screen->eventsOf("showCDDbm"), Contains(StartsWith("14311 ")));
}

TEST_F(BossScripts, TwoDifferentBreathsTakeTurnsAndTheBarNamesTheNext) {
    std::set<int> seen;
    for (int fight = 0; fight < 12; ++fight) {
        engage(3500);
        // `engage` has left the draws fixed. The generator has to be put back and seeded before
        // `resetSkillValues` draws the breaths anew, or the number of the fight would not decide
        // the pair.
        Random::setSource({});
        Random::seed(fight);
        script().resetSkillValues();
        std::vector<int> cast, announced;
        // Breaths are cast at 11, 22 and 33 but announced at 0 and again with each cast, so 36
        // seconds hold three casts and four warnings.
        for (int second = 0; second < 36; ++second, pass(1)) cast.push_back(turn().skillId);
        for (const std::string& warning : m_screen->eventsOf("showCDDbm")) announced.push_back(std::stoi(warning));
        for (auto* ids : {&cast, &announced}) std::erase_if(*ids, std::not_fn(isBreath));

        ASSERT_THAT(cast, ElementsAre(_, Ne(cast[0]), cast[0]));
        EXPECT_THAT(announced, ElementsAre(cast[0], cast[1], cast[0], cast[1]));
        seen.insert(cast.begin(), cast.end());
    }
    EXPECT_THAT(seen, SizeIs(4));
}

TEST_F(BossScripts, SummonsJoinTheBattleAndAreClearedFromIt) {
    // In these patterns {0} becomes `first` and {1} becomes `second`, which is 0 where a case
    // leaves it out. The eight places of boss 20058 lie on a circle of 100 around the boss at 1500
    // 1400; a diagonal one is 70.7 off each way, hence 1571 1471.
    const std::string gates = "{0} 899 1196, {0} 1966 2069, {1} 3058 1583, {1} 1495 695";
    const std::string square = "{0} 1340 1593, {0} 1549 1608, {0} 1349 1464, {0} 1561 1461";
    const struct {
        int id;
        std::string places;
        int first, second;
    } cases[] = {{3200, gates, 20087, 20088},
                 {20107, gates, 20112, 20113},
                 {20108, gates, 20112, 20113},
                 {20109, gates, 20112, 20113},
                 {5300, square, 20119},
                 {20104, square, 20106},
                 {20062, "{0} 1500 1400, {0} 1500 1400, {1} 1500 1400, {1} 1500 1400", 20067, 20068},
                 {20111, "{0} 899 1196, {0} 899 1196", 20120},
                 {20058,
                  "{0} 1600 1400, {0} 1571 1471, {0} 1500 1500, {0} 1429 1471, {0} 1400 1400, {0} 1429 1329, "
                  "{0} 1500 1300, {0} 1571 1329",
                  20039}};
    for (const auto& [id, places, first, second] : cases) {
        SCOPED_TRACE(id);
        engage(id);
        // Forty turns are enough for the latest arrival, that of boss 5300 at second 38. The loop
        // ends with the first group, before another could join it.
        for (int wait = 0; wait < 40 && monsterCount() == 1; ++wait, pass(1)) turn();
        std::vector<std::string> arrived;
        for (MonsterEntity* minion : m_monsters->getMonsterEntityArray()) {
            if (minion == m_boss) continue;
            const Vec2 at = minion->getPosition();
            arrived.push_back(fmt::format("{} {:.0f} {:.0f}", minion->getMonsterInfo()->getId(), at.x, at.y));
            // Minions carry the mark of summons in a dungeon but not in a guild's fight. Either
            // way they go for the boss's own target.
            EXPECT_EQ(minion->getIsSummoned(), !m_inGuild);
            EXPECT_EQ(minion->getTargetEntityId(), m_tank->getEntityId());
            kill(minion, m_tank);
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(arrived, ", ")), fmt::format(fmt::runtime(places), first, second));
        run(3);
        EXPECT_EQ(monsterCount(), 1u);
    }
}

TEST_F(BossScripts, HANWWakesItsOwnGuardsOnce) {
    engage(633);
    std::vector<MonsterEntity*> guards;
    // Guards are told by their dungeon monster id: 602 and 632 wake, while 601 and 634 do not.
    // Turns run no frame of the battle, so the tank as target can come only from the script.
    for (const int id : {601, 602, 632, 634}) {
        MonsterInfo* record = monsterRecord({});
        record->setDungeonMonsterId(id);
        guards.push_back(addMonster({200, 200}, record));
    }
    setHealth(40);
    EXPECT_EQ(turn().skillId, 1105);
    EXPECT_EQ(turn().skillId, 0);
    const auto chasing = Property(&MonsterEntity::getTargetEntityId, m_tank->getEntityId());
    EXPECT_THAT(guards, ElementsAre(Not(chasing), chasing, chasing, Not(chasing)));
    turn();
    // Two long updates leave room for a second line, so one sound shows that the later turns woke
    // nobody again.
    for (int line = 0; line < 2; ++line) script().getVoice().update(9);
    EXPECT_THAT(m_sounds, ElementsAre("zhdt3"));
}

// At exactly 10% nothing happens. The first time below it, 900 points become 8,000; the second
// time they stay at 900. A dead boss is below 10% as well, so a fresh one is killed to show that 0
// stays 0.
TEST_F(BossScripts, YSLMRalliesOnceButNotFromDeath) {
    engage(440);
    setHealth(10);
    pass(1);
    EXPECT_EQ(healthOf(m_boss), 1000);
    for (const float expected : {8000, 900}) {
        setHealth(9);
        pass(1);
        EXPECT_EQ(healthOf(m_boss), expected);
    }
    EXPECT_THAT(m_sounds, ElementsAre("djt2"));

    engage(440);
    kill(m_boss, m_tank);
    pass(1);
    EXPECT_EQ(healthOf(m_boss), 0);
}

TEST_F(BossScripts, AMonsterNotMarkedAsBossRunsItsRoutineWithItsValuesAtNothing) {
    const struct {
        int id;
        float health;
        int skillId;
    } monsters[] = {
        {2408, 50, 1400},    // a repeating cast below 60%, with no cool-down
        {2705, 100, 400},    // the first of two timed steps
        {5300, 100, 13405},  // no summons and a burst of none, so the step after them
        {633, 70, 0},        // a repeating cast whose cool-down is the routine's own, and a timer that never ran
        {1441, 100, 0},      // the same
    };
    for (const auto& [id, health, skillId] : monsters) {
        SCOPED_TRACE(id);
        engage(id);
        // As the constructor leaves a monster whose set-up never ran. It has no boss phase, so its timers stand.
        script().resetBossSkillFlag();
        setHealth(health);
        // No time passes between these turns, so the same cast three times shows that no cool-down
        // holds it back.
        for (int again = 0; again < 3; ++again) EXPECT_EQ(turn().skillId, skillId) << again;
    }
}

TEST_F(BossScripts, AStationaryBossStartsAfresh) {
    engage(1267);
    const std::string first = fight();
    // `fight` sets the health anew by itself. Timers and warnings already given must be reset by
    // these three calls, as anything left over would change the second text.
    script().resetSkillValues();
    m_boss->setInBattle(false);
    m_boss->setInBattle(true);
    EXPECT_EQ(fight(), first);
}

TEST_F(BossScripts, TheTutorialBossCallsEachStepOnlyAfterThePlayersLast) {
    struct Guide : RecordingScreen {
        int getGuideFlag() const override { return flag; }
        void guideBattleStep(int step) override { flag = step; }
        int flag = 4;
    };
    engage(2705);
    Guide* guide = m_screen->add(make<Guide>());
    m_battle->setBattleLayer(guide);
    // Getting `from` back means that the script called no step. The clock runs on through the
    // calls: step 5 comes at 16.5 + 0.5 = 17 seconds, and step 7 at 17 + 10.5 + 0.5 = 28.
    const auto flagAfter = [&](float seconds, int from) {
        guide->flag = from;
        pass(seconds);
        return guide->flag;
    };
    EXPECT_EQ(flagAfter(16.5f, 4), 4);
    EXPECT_EQ(flagAfter(0.5f, 4), 5);
    EXPECT_EQ(flagAfter(10.5f, 6), 6);
    EXPECT_EQ(flagAfter(0.5f, 6), 7);
    // The last step needs less than 25%, so 25 itself changes nothing. At 24% a player still at 7
    // stays there, and one at 8 goes on to 9.
    setHealth(25);
    EXPECT_EQ(flagAfter(1, 8), 8);
    setHealth(24);
    EXPECT_EQ(flagAfter(1, 7), 7);
    EXPECT_EQ(flagAfter(1, 8), 9);
}

// Voices

TEST_F(BossScripts, SpeakAtTheirMomentsAndAtTheirDeath) {
    // The boss loses 1% a second and dies at 105 seconds.
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{50}, "tsg1 0, battletsg 11"},
        {{253}, "wqk1 0, wqk4 35, wqk2 50, wqk3 85, wqkdeath"},
        {{2705}, "wqk1 0, wqk2 50, wqk4 60, wqk3 85, wqkdeath"},
        {{441}, "djt4 0, djt1 20, djtdeath1"},
        {{633}, "zhdt1 0, zhdt2 20, zhdt4 80, zhdtdeath"},
        {{850}, "xedt1 0, xedt2 50, xedt3 85, xedt5"},
        {{1037}, "yzs2 0, yzs3 25, yzs4 50, yzs5 70, yzs7"},
        {{1267}, "slsm3 10, slsm4 50, slsm5 88, slsm7"},
        {{2223}, "hyzw1 0, hyzw2 30, hyzw3 55, hyzw4 90, hyzwdeath"},
        {{1015}, "yzs1"},
        {{1219}, "slsm1"},
        {{2200}, "hyzw0"},
        {{3800, 20089}, "lsatm01 0, lsatm02 20, lsatmdeath"},
        {{4000, 20090}, "zjsn01 0, zjsn02 30, zjsn03 60, zjsndeath"},
        {{4200, 20091}, "klzgz01 0, klzgz02 20, klzgz03 40, klzgz04 60, klzgz05 80, klzgzdeath"},
        {{4400, 20092}, "alzy1 0, alzy2 30, alzy3 60, alzy4 90, alzydeath"},
        {{4600, 20093}, "mezkwz01 0, mezkwz02 20, mezkwz03 40, mezkwz04 60, mezkwz05 80, mezkwzdeath"},
        {{4800, 20094}, "tlzgle1 0, tlzgle2 30, tlzgle3 60, tlzgle4 90, tlzgledeath"},
        {{5000, 20101}, "hdsks 0, hdsdeath"},
        {{5100, 20102}, "tczks 0, tcz01 20, tcz02 60, tcz03 80, tczdeath"},
        {{5200, 20103}, "myzks 0, myz01 20, myzdeath"},
        {{5300, 20104}, "wsqks 0, wsq01 30, wsq02 60, alzy death"},
        {{5400, 20105}, "kessks 0, mezkwz03 40, kess02 80, kessdeath"},
        {{20061}, "hyzw1 0, hyzw2 30, hyzw3 50, hyzw4 80"},
        {{20062}, "hyzc1 0"},
        {{20063}, "hyzc2 0, hyzc3 50"},
        {{20066}, "hyzc4 20, hyzc5 60"},
        {{20107}, "lgdh1 0, lgdh2 30, lgdh3 50, lgdh4 70, lgdhdeath"},
        {{20108}, "kzlj1 0, kzlj2 30, kzlj3 50, kzlj4 70, kzljdeath"},
        {{20109}, "akmd1 0, akmd2 20, akmd3 30, akmd4 40, akmd5 60, akmd6 80, akmddeath"},
        {{20110}, "shls1 0, shls2 20, shls3 30, shls4 40, shls5 60, shls6 80, shlsdeath"},
        {{20111}, "yld1 0, yld2 20, yld3 30, yld4 40, yld5 60, yld6 70, yld7 80, yld8 90, yld9 100, ylddeath"},
        {{1441, 3200, 20057}, ""}};
    for (const auto& [ids, expected] : cases) {
        for (const int id : ids) {
            engage(id);
            for (float second = 0; second < 105; second += 0.25f) {
                const std::size_t spoken = m_sounds.size();
                // Health reaches 0 at second 100, but the boss remains until `die` is called after
                // the loop, which leaves time for yld9 at 100.
                setHealth(std::max(0.0f, 100 - second));
                pass(0.25f);
                // Adds the whole second in which the line is heard, so 85.25 gives 85. Lines
                // spoken after `die` get no number, as with boss 1015, which speaks only then.
                if (m_sounds.size() > spoken) m_sounds.back() += fmt::format(" {}", static_cast<int>(second));
            }
            m_boss->die();
            EXPECT_EQ(fmt::format("{}", fmt::join(m_sounds, ", ")), expected) << "boss " << id;
        }
    }
    EXPECT_THAT(missingEffects(), IsEmpty());
}

TEST_F(BossScripts, LinesWaitForTheRecordedLengthOfTheLast) {
    writeResource("music/music.plist", "<plist><dict><key>akmd1</key><integer>3</integer></dict></plist>");
    engage(20109);
    // The lines for 0, 20 and 30 seconds are now all due and must queue. akmd1 is heard in the
    // first short pass; three more make 2.7 seconds, less than its 3, and the fourth makes 3.6, so
    // akmd2 comes in pass five. That one has no length in the file, and akmd3 follows in pass six.
    pass(35);
    std::vector<std::size_t> spoken;
    for (int second = 0; second < 6; ++second) {
        pass(0.9f);
        spoken.push_back(m_sounds.size());
    }
    EXPECT_THAT(spoken, ElementsAre(1, 1, 1, 1, 2, 3));
    EXPECT_THAT(m_sounds, ElementsAre("akmd1", "akmd2", "akmd3"));
}

}  // namespace
