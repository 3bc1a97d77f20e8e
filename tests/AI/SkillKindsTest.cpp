// Every kind of skill in one table. See SkillFixture.h for the field and the fighters' figures.

#include "AI/Entity/EntityManager.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Skill/Sprites/HomingSprite.h"
#include "AI/Skill/Sprites/OneShotSprite.h"
#include "Manager/CacheManager.h"
#include "SkillFixture.h"

#include <fmt/format.h>

using namespace testing;

namespace {

// The highest number in the table, and the number of different kinds that it must hold. A new kind
// needs a row as well as a new figure here.
constexpr int kLastKind = 157;

// One row serves all kinds that do the same with the same values. A kind may stand in several
// rows, and is then tried once for each.
struct Case {
    /// Each with the sound of its cast, if it has one.
    std::vector<std::pair<int, std::string>> kinds;
    // No more values than the kind needs: another test drops the last one and expects that nothing
    // is cast.
    std::vector<int> values;
    // As watch() writes it. The tests also read it for hints: "any" at its start puts all monsters
    // in one group, "ever" lets effects remain, and " -" marks a loss of health.
    std::string outcome;
};

// The order caster, weak, mate is that in which layOut adds the heroes, and so the order in which
// watch() tells of them. With "+210" this gives "caster +210; weak +210; mate +210".
std::string forAllHeroes(const std::string& story) {
    return fmt::format("caster {0}; weak {0}; mate {0}", story);
}

// A blow of 200% and 10 takes 210, or 170 where the kind goes by the attack without buffs.
// clang-format off
const Case kCases[] = {
    // One target
    {{{12, "jn11"}, {14, "jn13"}, {16, "jn15"}, {18, "jn17"}, {40, "jn28"}, {69, "jn07"}, {75, "jn60"}, {76, "jn61"},
      {93, ""}, {118, "jn03"}, {137, "jn53"}, {143, ""}, {148, ""}}, {200, 10}, "target -210"},
    {{{34, "jn22"}, {68, ""}, {79, ""}}, {200}, "target -200"},
    {{{4, "jn03"}, {6, "jn06"}, {120, "jn06"}, {28, "jn21"}, {64, "jn11"}, {140, "jn11"}, {97, "jn03"}},
     {200, 10, 50, 99, 3}, "target -210 defence-100/3s"},
    {{{8, "jn08"}}, {200, 10, 50, 3, 99}, "target -210; caster defence+100/3s"},
    {{{10, "jn03"}}, {200, 10, 50, 3, 99}, "target -210; " + forAllHeroes("attack+50/3s")},
    {{{44, "jn30"}}, {200, 10, 50, 99, 3}, "target -210; caster speed+400/3s"},
    {{{60, "jn71"}}, {200, 10, 50, 100, 3}, "target -210 pace-100/3s"},
    {{{73, "jn53"}}, {200, 10, 3}, "target -210 stun/3s"},
    {{{90, ""}}, {200, 10, 3}, "target -510"},
    {{{127, ""}}, {200, 10, 50, 3}, "target -210 attack-30/3s"},
    {{{136, "jn29"}}, {200, 10, 50, 3}, "target -360"},
    {{{20, ""}}, {200, 10, 50, 3}, "target -630; caster +315"},
    {{{23, ""}}, {200, 10, 50, 3}, "target -630; " + forAllHeroes("+315")},

    // A share is taken as the value over 100 times the amount, except by kind 4, which takes the amount times the value
    // over 100. At 30% of a defence of 200 the two round apart.
    {{{4, "jn03"}}, {200, 10, 30, 99, 3}, "target -210 defence-60/3s"},
    {{{6, "jn06"}, {120, "jn06"}, {28, "jn21"}, {64, "jn11"}, {140, "jn11"}, {97, "jn03"}},
     {200, 10, 30, 99, 3}, "target -210 defence-60.000004/3s"},
    {{{8, "jn08"}}, {200, 10, 30, 3, 99}, "target -210; caster defence+60.000004/3s"},
    {{{66, ""}}, {30, 3}, "target defence-60.000004/3s"},
    {{{111, ""}, {126, ""}}, {100, 2, 200, 10, 30, 3}, "close 2x -210 defence-60.000004/3s"},
    // So do 32% of an attack of 60, once taken from the attack. See SkillRulesTest.cpp for the shares of speed.
    {{{127, ""}}, {200, 10, 32, 3}, "target -210 attack-19.199997/3s"},
    {{{141, ""}}, {32, 3}, "target attack-19.199997/3s"},
    {{{157, "jn14"}}, {100, 2, 200, 10, 32, 3}, "target -210 attack-19.199997/3s; near -210 attack-19.199997/3s"},

    // Around the target, which counts as a victim except in kind 24
    {{{2, "jn02"}}, {200, 10, 2, 100}, "target -210; near -210"},
    {{{7, "jn07"}, {15, "jn14"}, {38, "jn26"}, {39, "jn27"}, {41, "jn14"}, {57, "jn54"}, {59, "jn23"}, {67, "jn26"},
      {71, "jn29"}, {77, ""}}, {100, 2, 200, 10}, "target -210; near -210"},
    {{{7, "jn07"}}, {100, 9, 200, 10}, "target -210; near 3x -210"},
    {{{7, "jn07"}}, {100, 0, 200, 10}, "target -210"},
    {{{11, "jn10"}, {19, "jn11"}, {48, "jn25"}}, {100, 2, 200, 10, 50, 99, 3}, "target -360; near -360"},
    {{{24, "jn20"}}, {100, 2, 150, 10, 50, 99, 3}, "target -160 defence-100/3s; near 2x -160 defence-100/3s"},
    {{{87, "jn69"}}, {200, 10, 2, 100}, "target -170; near -170"},
    {{{98, "jn76"}, {116, "jn76"}}, {100, 2, 200, 10, 50, 99, 3}, "target -425; near -425"},
    {{{124, ""}}, {200, 10, 0, 0, 0, 0, 2, 100}, "target -210; near -210"},
    {{{124, ""}}, {200, 10, 0, 10000, 0, 0, 1, 100}, "target -420"},
    {{{124, ""}}, {200, 10, 0, 10000, 10000, 0, 1, 100}, "target -630"},
    {{{124, ""}}, {200, 10, 0, 10000, 10000, 10000, 1, 100}, "target -840"},
    {{{157, "jn14"}}, {100, 2, 200, 10, 50, 3}, "target -210 attack-30/3s; near -210 attack-30/3s"},

    // Around the caster
    {{{9, "jn09"}, {62, "jn01"}, {95, "jn57"}, {99, "jn57"}, {103, ""}, {104, ""}, {147, ""}, {113, ""}, {133, ""},
      {149, ""}, {114, ""}, {117, ""}, {129, "jn25"}}, {100, 2, 200, 10}, "close 2x -210"},
    {{{9, "jn09"}}, {100, 9, 200, 10}, "close 3x -210"},
    {{{9, "jn09"}}, {100, 0, 200, 10}, ""},
    {{{1, "jn01"}, {37, "jn25"}, {63, "jn57"}, {65, "jn58"}}, {100, 2, 200, 10, 3, 99}, "close 2x -210 stun/3s"},
    {{{51, "jn70"}}, {100, 2, 200, 10, 3}, "close 2x -210 stun/3s"},
    {{{5, "jn05 jn05"}}, {100, 2, 200, 10, 50, 99, 3}, "close 2x -210 pace-100/3s"},
    {{{46, "jn31"}}, {100, 2, 200, 10, 7, 3}, "close 2x -231"},
    {{{55, "jn29"}, {61, "jn29"}}, {100, 2, 200, 10}, "close 2x -420"},
    {{{96, "jn75"}}, {100, 2, 200, 10, 25}, "close 2x -210; caster +105"},
    {{{101, ""}}, {100, 2, 200, 10, 50, 3, 25}, "close 2x -210 speed+300/ever"},
    {{{102, ""}}, {100, 2, 200, 10}, "target -210; close 2x -210"},
    {{{108, ""}}, {100, 2, 10}, "close 2x -1000"},
    {{{109, ""}}, {100, 2, 200, 10, 50, 3}, "close 2x -210 speed-400/3s"},
    {{{110, ""}}, {100, 2, 50, 3}, "close 2x -150"},
    {{{111, ""}, {126, ""}}, {100, 2, 200, 10, 50, 3}, "close 2x -210 defence-100/3s"},
    {{{121, "jn57"}}, {10, 50, 100, 2, 200, 10, 3}, "close 2x -210; caster attack+40/ever"},
    {{{138, ""}}, {100, 2, 200, 50, 3}, "close 2x -200 speed-400/3s"},

    // Pulses. Those on a spot count only the victim's radius, and so miss whoever stands at 100.
    {{{3, "jn04"}, {115, "jn04"}, {33, "jn04"}}, {100, 200, 10, 4, 3}, "close 3x -840"},
    {{{131, ""}}, {100, 200, 10, 4, 3, 50}, "close 3x -840; caster pace-150/4s"},
    {{{31, ""}}, {100, 3, 200, 10, 4}, "close 3x -840"},
    {{{152, "jn77"}}, {10, 200, 0, 5}, "close -1000"},
    {{{153, "jn29"}}, {100, 3, 200, 10, 50, 4}, "close 3x -840; caster taken-50/4s"},
    {{{13, "jn12"}}, {100, 4, 200, 10, 3}, "target -420; near 2x -420"},
    {{{35, "jn23"}}, {100, 4, 200, 10}, "target -1050; near 2x -1050"},
    {{{88, "jn79"}}, {100, 4, 200, 10, 3}, "close 2x -630"},
    {{{91, "jn08"}}, {100, 4, 200, 10, 3}, "target -630; near 2x -630"},
    {{{112, ""}}, {100, 4, 200, 10, 50, 3}, "target -360; near 2x -360; near -210"},
    {{{130, ""}}, {100, 4, 200, 10, 1500}, "target -210; near 2x -210"},
    {{{72, "jn29"}}, {9, 1, 4, 200, 10, 3}, "close 3x -840; far -840"},

    // Opponents anywhere
    {{{43, "jn29"}}, {5000, 2, 200, 10}, "any 3x -210"},
    {{{45, "jn29"}}, {2, 1, 3, 200, 10, 1}, "any 2x -210"},
    {{{47, ""}}, {10}, "any -1000"},
    {{{53, "jn29"}, {142, "jn29"}, {150, "jn29"}}, {2, 1, 4, 200, 10, 3}, "any 2x -840"},
    {{{54, "jn53"}}, {200, 10, 3}, "any -210 stun/3s"},
    {{{56, "jn07"}, {100, "jn53"}, {132, ""}}, {200, 10}, "any -210"},
    {{{134, ""}}, {200, 3, 2}, "any 2x -600"},
    {{{135, "jn29"}}, {2, 1, 4, 200, 10, 3, 50, 5}, "any 2x -630 speed-500/7s"},
    {{{139, ""}}, {1, 4, 200, 3}, "any -800"},
    {{{144, ""}}, {1, 4, 200, 10, 3, 2}, "any 2x -630"},

    // Curses
    {{{66, ""}}, {50, 3}, "target defence-100/3s"},
    {{{105, ""}}, {75, 3}, "target -2500"},
    {{{141, ""}}, {50, 3}, "target attack-30/3s"},
    {{{106, ""}, {128, ""}, {145, ""}}, {50, 3, 2}, "any 2x taken+50/3s"},
    {{{107, ""}, {146, ""}}, {50, 3, 2}, "any 2x -150"},

    // Healing
    {{{21, ""}}, {4, 200, 100, 50, 10}, "weak +390"},
    {{{30, ""}, {89, ""}, {122, "jn19"}}, {3, 200, 100, 50}, "weak +350"},
    {{{122, "jn19"}}, {0, 200, 100, 50}, "weak +200"},
    {{{25, "jn19"}}, {200, 10, 25, 3}, "caster +150; weak +360; mate +150"},
    {{{25, "jn19"}}, {200, 10, 0, 3}, "caster +3; weak +213; mate +3"},
    {{{27, "jn19"}, {81, "jn19"}}, {200, 10}, forAllHeroes("+210")},
    {{{82, "jn19"}, {84, "jn64"}}, {200, 10}, "weak +210"},
    {{{94, "jn74"}}, {50, 10, 3}, forAllHeroes("+180")},
    {{{123, "jn29"}}, {50, 10, 3, 200, 20}, forAllHeroes("+180")},

    // Boons
    {{{17, "jn16"}}, {50, 25, 3}, "caster speed+200/3s critical+30/3s"},
    {{{32, ""}, {36, "jn24"}, {49, "jn52"}, {58, "jn24"}, {74, ""}, {78, "jn63"}}, {50, 3}, "caster speed+400/3s"},
    {{{42, "jn14"}}, {25, 50, 3}, "caster attack+200/3s speed+400/3s"},
    {{{86, ""}}, {0, 50, 25, 3}, "caster attack+40/3s speed+200/3s pace+100/3s"},
    {{{92, "jn73"}, {151, "jn73"}}, {50, 25, 3}, "caster attack+40/3s speed+200/3s"},
    {{{119, ""}}, {3, 150, 50}, "caster attack+40/ever"},
    {{{22, ""}}, {50, 3}, forAllHeroes("taken-50/3s")},
    {{{26, ""}}, {5}, forAllHeroes("critical+50/ever")},
    {{{29, ""}}, {50}, forAllHeroes("attack+40/ever")},
    {{{83, ""}}, {50, 3}, forAllHeroes("speed+400/3s")},
    {{{125, ""}}, {50, 3}, "weak speed+400/3s"},

    // These show only in a fight; see SkillRulesTest.cpp.
    {{{50, ""}, {70, ""}, {80, ""}, {85, ""}, {154, ""}, {155, ""}}, {200, 10, 100, 2, 1}, ""},
    {{{52, ""}}, {50}, ""},
    {{{156, ""}}, {2, 50, 10, 3}, ""},
};
// clang-format on

bool isAmong(int kind, std::initializer_list<int> kinds) {
    // A count serves here because the list is short and has no order.
    return std::ranges::count(kinds, kind) > 0;
}

class SkillKinds : public SkillFixture {
protected:
    // Runs a check once for each kind in each row, on a freshly laid out battle. The kind and the
    // row are passed on, so a check can cast the skill itself or change the fighters first.
    void forEachKind(const std::function<void(int kind, const Case&, const std::string& sound)>& check) {
        for (const Case& row : kCases) {
            for (const auto& [kind, sound] : row.kinds) {
                SCOPED_TRACE(fmt::format("kind {}", kind));
                // The kind is also the seed, so a kind meets the same rolls whichever kinds were
                // tried before it.
                layOut(kind);
                check(kind, row, sound);
                // No kind may lean on art that another has loaded.
                SkillManager::removeSkillEffect(kind * 100);
            }
        }
    }
};

TEST_F(SkillKinds, DoWhatTheirValuesSayAndLeaveNothingBehind) {
    // A set, because kinds such as 4 and 7 stand in more than one row and must count once.
    std::set<int> covered;
    forEachKind([&](int kind, const Case& row, const std::string& sound) {
        covered.insert(kind);
        // Counted before the cast, so that whatever remains on the screen afterwards can be told
        // from the battle's own nodes.
        const int nodes = countNodes(*m_screen);
        // watch() runs this as its beginning, so the sounds are compared right after the cast and
        // before any effect has moved. What an effect plays later is not looked at.
        const auto castAndListen = [&] {
            cast(kind, row.values);
            // Only names that start with "jn" are compared. Repeats and their order are kept,
            // which is why kind 5 expects "jn05 jn05".
            std::erase_if(m_sounds, [](const std::string& name) { return !name.starts_with("jn"); });
            EXPECT_EQ(fmt::format("{}", fmt::join(m_sounds, " ")), sound);
        };
        EXPECT_EQ(watch(castAndListen, row.outcome.starts_with("any")), row.outcome);

        // Whatever the effect did with the caster's body meanwhile, it has to be visible again
        // when the watch is over.
        EXPECT_TRUE(m_caster->getGameItem()->getBodySprite()->isVisible());
        // Where a change still lasts at the end of the watch, the effect behind it may rightly
        // still be there, so nothing is counted for these rows. Kinds 52 and 156 are left out by
        // number, as their outcome is empty and does not give them away.
        if (row.outcome.find("ever") != std::string::npos || isAmong(kind, {52, 156})) return;
        EXPECT_EQ(effectCount(), 0u);
        // The ground of a lava burst stays on its target's view, and the impact of purgatory on the map.
        const int left = kind == 137 ? 1 : isAmong(kind, {98, 116}) ? 2 : 0;
        EXPECT_EQ(countNodes(*m_screen), nodes + left);
    });
    // With numbers from 1 to 157, this many different ones means that none is left out.
    EXPECT_THAT(covered, SizeIs(kLastKind));
    EXPECT_THAT(missingEffects(), IsEmpty());
}

// Calls two of the routines directly, with the values of their rows in the table. The outcome must
// be the one that the table gives for playSkill. Routine 1 strikes around the caster and takes no
// target.
TEST_F(SkillKinds, CastByTheRoutineOfTheirNumberAsByTheDispatcher) {
    layOut(34);
    EXPECT_EQ(
        watch([&] { SkillManager::playSkill34(skillOf(34, {200}), m_caster->getEntityId(), m_target->getEntityId()); }),
        "target -200");
    layOut(1);
    EXPECT_EQ(watch([&] {
                  SkillManager::playSkill1(skillOf(1, {100, 2, 200, 10, 3, 99}), m_caster->getEntityId());
              }),
              "close 2x -210 stun/3s");
}

TEST_F(SkillKinds, TheMultipleFireOnTheCasterGoesWhenItsMovementHasPlayed) {
    layOut(124);
    // Searches the nodes anew at each call. A pointer kept from an earlier search could not tell
    // whether the flame is merely gone from the caster or was never there.
    const auto onCaster = [this] {
        return std::ranges::any_of(allNodes(*m_caster->getGameItem()), [](const Weak<Node>& node) {
            return node && node->getPictureName() == "12400_duochonghuoyan";
        });
    };
    // A twin of the flame, started with it, tells when its movement has played.
    SkillManager::preloadSkillEffect(12401);
    bool played = false;
    // The twin starts before the cast with no frame in between, so the two run in step. It hangs
    // on the screen and not on the caster, so the search below does not find it.
    Armature* twin = m_screen->add(Art("12400_duochonghuoyan", kBlendAdditive).play());
    twin->setOnFinished([&played] { played = true; });
    cast(124, {200, 10, 0, 0, 0, 0, 1, 100});
    // The flame must be there before every frame until the twin is done. The loop then ends
    // without a further frame, so the flame has to go in the very frame in which its movement
    // ends. Ten seconds is only a stop for a twin that never finishes.
    for (float time = 0; time < 10 && !played; time += m_frame) {
        EXPECT_TRUE(onCaster()) << "at " << time;
        runEffects(m_frame);
    }
    // Without this, a twin that never finished would be reported as a flame that stays too long.
    ASSERT_TRUE(played);
    EXPECT_FALSE(onCaster());
}

TEST_F(SkillKinds, TheDemonBladesSpinFlattenedOverTheirRing) {
    layOut(31);
    cast(31, {100, 3, 200, 10, 4});
    runEffects(m_frame);
    // Gives the first node that shows the picture, or null, which the assertion below turns into a
    // failure before anything is read from it.
    const auto art = [this](const std::string& name) -> const Node* {
        for (const Weak<Node>& node : allNodes(*m_screen))
            if (node && node->getPictureName() == name) return node.get();
        return nullptr;
    };
    const Node* blades = art("3100emozhiren");
    const Node* ring = art("3100emozhiren_b");
    ASSERT_TRUE(blades && ring);
    // Only the blades are flattened, and only in height. The ring keeps its full size, so the
    // factor must not be applied to both.
    EXPECT_FLOAT_EQ(blades->getScaleX(), 1);
    EXPECT_FLOAT_EQ(blades->getScaleY(), 0.68f);
    EXPECT_FLOAT_EQ(ring->getScaleX(), 1);
    EXPECT_FLOAT_EQ(ring->getScaleY(), 1);
}

/// Each row's nodes of that class write the line; the cast makes no others of it.
TEST_F(SkillKinds, NodesWithAPartingLineWriteItWhenDestroyedAndNotBefore) {
    const auto oneShot = [](Node* node) { return dynamic_cast<OneShotSprite*>(node) != nullptr; };
    const auto homing = [](Node* node) { return dynamic_cast<HomingSprite*>(node) != nullptr; };
    // Each row names a class to look for and the line that its nodes log. The log tells only how
    // often the line came, so the nodes themselves are followed to know how often it should have
    // come.
    const struct {
        int kind;
        std::vector<int> values;
        std::function<bool(Node*)> carries;
        std::string line;
    } rows[] = {
        {34, {200}, oneShot, "SkillSpriteJW::~SkillSpriteJW"},
        {35, {100, 4, 200, 10}, oneShot, "SkillSpriteDMSJ::~SkillSpriteDMSJ"},
        {20, {200, 10, 50, 3}, homing, "SkillSpriteSMXQImp::~SkillSpriteSMXQImp"},
        {23, {200, 10, 50, 3}, homing, "SkillSpriteLHCQImp::~SkillSpriteLHCQImp"},
    };
    for (const auto& row : rows) {
        const auto& [kind, values, carries, line] = row;
        // Each row is played twice: once until the effect has ended by itself, and once with the
        // battle left as soon as a carrier is on the screen.
        for (const bool leftEarly : {false, true}) {
            SCOPED_TRACE(fmt::format("kind {}{}", kind, leftEarly ? ", left early" : ""));
            layOut(kind);
            int written = 0;
            // Only a text equal to the whole line counts, so other messages do not disturb the
            // number.
            engine::setLogSink([&](engine::LogLevel, std::string_view text) { written += text == row.line; });
            std::vector<Weak<Node>> carriers;
            // Adds the carriers not yet known, as some may appear only while the effect runs. A
            // destroyed one reads as null, so a new node that happens to get the same address is
            // still taken as new.
            const auto gather = [&] {
                for (const Weak<Node>& node : allNodes(*m_screen)) {
                    if (row.carries(node.get()) &&
                        std::ranges::find(carriers, node.get(), &Weak<Node>::get) == carriers.end())
                        carriers.push_back(node);
                }
            };
            // The weak pointers of destroyed nodes have turned null, so counting nulls counts the
            // carriers that are gone.
            const auto destroyed = [&] {
                return static_cast<int>(std::ranges::count(carriers, nullptr, &Weak<Node>::get));
            };

            cast(kind, values);
            // Gathers before the first frame too, since a node that comes and goes within that
            // frame would write a line that nobody expects.
            gather();
            // When leaving early, the loop stops at the first carrier found, which may be before
            // any frame has run. Otherwise it plays six seconds.
            for (float time = 0; time < 6 && !(leftEarly && !carriers.empty()); time += m_frame) {
                runEffects(m_frame);
                gather();
                // Compared after every frame, so a line that comes too early or too late fails
                // even if the totals agree at the end.
                EXPECT_EQ(written, destroyed()) << "at " << time;
            }
            if (leftEarly) {
                // As a battle screen that is left forgets the effects, which then go with its scene.
                SkillSpriteManager::sharedInstance()->clear();
                leave();
                // References that still wait in the pool would keep nodes alive, so it is emptied
                // before the destroyed ones are counted.
                ReleasePool::drain();
            }
            // The sink counts in a variable of this round, so it must go before the round ends.
            engine::setLogSink(nullptr);
            // With no carriers the two counts below would agree at zero and prove nothing.
            EXPECT_THAT(carriers, Not(IsEmpty()));
            EXPECT_EQ(destroyed(), static_cast<int>(carriers.size()));
            EXPECT_EQ(written, static_cast<int>(carriers.size()));
        }
    }
}

TEST_F(SkillKinds, CastNothingWithAValueTooFew) {
    forEachKind([&](int kind, const Case& row, const std::string&) {
        const int nodes = countNodes(*m_screen);
        // The row without its last value. Kind 47 has only one and so is cast with none.
        cast(kind, {row.values.begin(), row.values.end() - 1});
        // No effect has been run yet, so these checks see what the cast did at once. The unchanged
        // number of nodes shows that it did not start an effect that would strike later.
        EXPECT_THAT(m_impacts, IsEmpty());
        EXPECT_THAT(m_sounds, IsEmpty());
        EXPECT_EQ(countNodes(*m_screen), nodes);
    });
}

TEST_F(SkillKinds, AMissHasNoSideEffects) {
    forEachKind([&](int kind, const Case& row, const std::string&) {
        // A loss of health is written with a space before the minus, as in "target -210".
        // Attributes have none, as in "defence-100", so a row that only curses does not count as a
        // strike.
        const bool strikes = row.outcome.find(" -") != std::string::npos;
        // These kinds are left out, because a hit rate of 0 does not keep all of their effects
        // away. A new kind that acts without a hit belongs in this list.
        const bool needsNoHit = isAmong(kind, {47, 101, 105, 107, 108, 110, 121, 126, 127, 131, 146, 153, 157});
        stats(m_caster).setRealHitRate(0);
        if (strikes && !needsNoHit) {
            // The story must be empty altogether: neither the blow nor the stun, healing or boon
            // that comes with it may show.
            EXPECT_EQ(watch([&] { cast(kind, row.values); }), "");
        }
    });
}

TEST_F(SkillKinds, LeaveTheKilledDead) {
    forEachKind([&](int kind, const Case& row, const std::string&) {
        // With 1 health left, a blow that takes anything kills. The heroes keep theirs, so the
        // caster lives on.
        for (MonsterEntity* monster : m_monsters->getMonsterEntityArray()) stats(monster).setCurHealthPoint(1);
        cast(kind, row.values);
        runEffects(4);
        for (const Impact& impact : m_impacts) {
            // Of the impacts, only blows that took health are looked at. Whoever received one must
            // still be dead after four seconds, whatever the rest of the effect did to him.
            if (impact.kind == Impact::blow && impact.hit.damage > 0) {
                EXPECT_FALSE(findLivingFighter(impact.to));
            }
        }
    });
}

/// The sample row of every kind, cast by a hero or a monster whose side or whose opponents die soon after.
class SkillsInTurmoil : public SkillFixture, public WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(SkillsInTurmoil, OutliveTheirFightersAndGoWithTheBattle) {
    // The first flag picks the side that casts, the second which of the two fighters dies.
    const auto [byHero, casterDies] = GetParam();
    for (int kind = 1; kind <= kLastKind; ++kind) {
        SCOPED_TRACE(fmt::format("kind {}", kind));
        // The row numbered 12 of each kind, 3412 for kind 34, comes from the sample data and not
        // from the table above. This tries the data's own values as well.
        const SkillInfo* skill = CacheManager::sharedInstance()->getSkillInfo(kind * 100 + 12);
        ASSERT_TRUE(skill);
        SkillManager::preloadSkillEffect(skill->getId());
        layOut(kind);
        // The casts give both branches one type, since a hero and a monster pointer have none in
        // common that the compiler would choose. Neither fighter is m_mate or the last close
        // monster, who are needed for the second cast.
        GameEntity* caster = byHero ? static_cast<GameEntity*>(m_caster) : m_close.front();
        GameEntity* target = byHero ? static_cast<GameEntity*>(m_target) : m_weak;

        const int nodes = countNodes(*m_screen);
        SkillManager::playSkill(skill, caster->getEntityId(), target->getEntityId());
        // The kinds in this list put nothing on the screen when cast, so the check for new nodes
        // would fail for them.
        const bool castsNothing = isAmong(kind, {50, 70, 80, 85, 154, 155});
        if (byHero && !castsNothing) {
            // A row that is too short casts nothing and would pass all that follows without having
            // tried anything.
            EXPECT_GT(countNodes(*m_screen), nodes) << "the row has too few values";
        }

        // One frame lets the effect set out, so that the death finds it under way.
        run(m_frame);
        // The first argument is the one who dies, as the check for the missing fighter below
        // shows.
        casterDies ? kill(caster, target) : kill(target, caster);
        run(3);
        EXPECT_FALSE(findFighter((casterDies ? caster : target)->getEntityId()));
        // Nine more seconds without the battle itself, so that effects whose fighters are gone can
        // come to their end.
        runEffects(9);
        // A bubble whose caster is gone when its time comes never bursts, and stays.
        if (kind != 156 && !(kind == 130 && casterDies)) {
            EXPECT_EQ(effectCount(), 0u);
        }

        // A second cast, by fighters who had no part in the first, gets just one frame. The battle
        // is thus left while an effect is still running.
        SkillManager::playSkill(skill, m_mate->getEntityId(), m_close.back()->getEntityId());
        runEffects(m_frame);
        // Collected before leaving, as the nodes can no longer be reached through the screen
        // afterwards. Each weak pointer must then be null; one that is not means that something
        // still holds on to a node of the old battle.
        const std::vector<Weak<Node>> views = allNodes(*m_screen);
        leave();
        ReleasePool::drain();
        EXPECT_THAT(views, Each(IsFalse()));
    }
    // Looked at once for all kinds, so a failure here names the art that is lacking but not the
    // kind that asked for it.
    EXPECT_THAT(missingEffects(), IsEmpty());
}

// Four runs: hero or monster as caster, with either the caster or the target dying. Each goes
// through all the kinds.
INSTANTIATE_TEST_SUITE_P(All, SkillsInTurmoil, Combine(Bool(), Bool()));

}  // namespace
