// The order in which skills draw their chances, which decides who is struck and how hard. See SkillFixture.h for
// the field.

#include "AI/Controller/BaseBattleEntity.h"
#include "Model/Hero/PlayerHero.h"
#include "SkillFixture.h"

using namespace testing;

namespace {

class SkillDraws : public SkillFixture {
protected:
    SkillDraws() { layOut(); }

    /// How many draws of chance the cast made before its first blow.
    int drawsBeforeTheFirstBlow(const std::function<void()>& begin) {
        int draws = 0;
        std::optional<int> beforeBlow;
        std::uint32_t state = 1;
        Random::setSource([&] {
            if (!beforeBlow && !m_impacts.empty()) beforeBlow = draws;
            ++draws;
            state = state * 1664525 + 1013904223;
            return static_cast<int>(state >> 1);
        });
        begin();
        runEffects(2);
        Random::setSource({});
        EXPECT_FALSE(m_impacts.empty());
        return beforeBlow.value_or(draws);
    }

    static int drawsOf(const std::function<void()>& begin) {
        int draws = 0;
        Random::setSource([&] { return ++draws; });
        begin();
        Random::setSource({});
        return draws;
    }
};

struct Splash {
    int kind;
    std::vector<int> values;
    /// Those that the target's own blow needs beyond the caster's attack and the roll of the hit.
    int ownDraws = 0;
};

TEST_F(SkillDraws, ASplashStrikesItsTargetBeforeItChoosesTheOthers) {
    const int plainBlow = drawsBeforeTheFirstBlow([&] { cast(14, {200, 10}); });
    const Splash splashes[] = {
        {2, {200, 10, 2, 100}},
        {7, {100, 2, 200, 10}},
        {15, {100, 2, 200, 10}},
        {38, {100, 2, 200, 10}},
        {39, {100, 2, 200, 10}},
        {41, {100, 2, 200, 10}},
        {43, {5000, 2, 200, 10}, 1},
        {57, {100, 2, 200, 10}},
        {67, {100, 2, 200, 10}},
        {71, {100, 2, 200, 10}},
        {77, {100, 2, 200, 10}},
        {87, {200, 10, 2, 100}},
        {11, {100, 2, 200, 10, 50, 99, 3}},
        {19, {100, 2, 200, 10, 50, 99, 3}},
        {48, {100, 2, 200, 10, 50, 99, 3}},
        {24, {100, 2, 150, 10, 50, 99, 3}},
        {98, {100, 2, 200, 10, 50, 99, 3}},
        {112, {100, 4, 200, 10, 50, 3}},
        {124, {200, 10, 0, 0, 0, 0, 2, 100}, 1},
        {157, {100, 2, 200, 10, 50, 3}},
    };
    for (const Splash& splash : splashes) {
        SCOPED_TRACE(splash.kind);
        layOut();
        EXPECT_EQ(drawsBeforeTheFirstBlow([&] { cast(splash.kind, splash.values); }), plainBlow + splash.ownDraws);
        // Kind 43 strikes a random opponent first.
        if (splash.kind != 43) {
            EXPECT_EQ(m_impacts.front().to, m_target->getEntityId());
        }
    }

    layOut();
    int attack = 3;
    EXPECT_EQ(drawsBeforeTheFirstBlow([&] {
                  SkillManager::playPassiveSkill(skillOf(155, {200, 10, 100, 2, 3}), m_caster->getEntityId(),
                                                 m_target->getEntityId(), attack);
              }),
              plainBlow);
}

TEST_F(SkillDraws, SomeChoicesCostNoDrawOfTheirOwn) {
    const int plainBlow = drawsBeforeTheFirstBlow([&] { cast(14, {200, 10}); });

    // The target takes the place of the last of the nine opponents, and only the other eight are shuffled.
    layOut();
    EXPECT_EQ(drawsBeforeTheFirstBlow([&] { cast(134, {200, 3, 2}); }), 8 + plainBlow);

    // A pyroblast's bolt draws its start point as it sets out, not also when it is cast.
    layOut();
    EXPECT_EQ(drawsBeforeTheFirstBlow([&] { cast(69, {200, 10}); }), plainBlow + 2);

    // These two draw their opponent before they look at the values, and so also for a row that is too short.
    layOut();
    EXPECT_EQ(drawsOf([&] { cast(100, {200}); }), 1);
    EXPECT_EQ(drawsOf([&] { cast(139, {1, 4, 200}); }), 1);
    EXPECT_EQ(drawsOf([&] { cast(54, {200, 10}); }), 0);

    // Whether anyone is near is only looked at; the first strike draws its victim.
    layOut();
    m_caster->getPlayerHero()->setIsCastellan(true);
    addRow("mst_castellan_skill_info", {{"id", 109}, {"skill_value", "[3,200]"}});
    SkillManager::preloadCastellanSkillEffect(109);
    EXPECT_EQ(drawsBeforeTheFirstBlow(
                  [&] { EXPECT_TRUE(SkillManager::playCastellanSkill(109, &battleAs<BaseBattleEntity>())); }),
              1 + plainBlow);
}

struct Strike {
    std::vector<int> kinds;
    std::vector<int> values;
    std::string outcome;
};

TEST_F(SkillDraws, ACastDrawsTheCastersAttackFirstAndOnlyOnce) {
    // clang-format off
    const Strike strikes[] = {
        {{9, 62, 103, 104, 129, 147}, {100, 2, 200, 10}, "close 2x -210"},
        // The burn ticks come from the blow's attack.
        {{11, 19, 48}, {100, 2, 200, 10, 50, 99, 3}, "target -360; near -360"},
    };
    // clang-format on
    for (const Strike& strike : strikes) {
        for (const int kind : strike.kinds) {
            SCOPED_TRACE(kind);
            layOut();
            // The first draw gives the least attack, and every later one the most.
            stats(m_caster).setRealAttackPointMax(300);
            scriptRolls({0}, 1);
            EXPECT_EQ(watch([&] { cast(kind, strike.values); }), strike.outcome);
        }
    }
}

TEST_F(SkillDraws, MultipleFireRollsTheTargetsFiresBeforeItDrawsTheCastersAttackForEveryFire) {
    // The first roll makes two fires; the attack comes after it, at its most, and serves both.
    stats(m_caster).setRealAttackPointMax(300);
    scriptRolls({0}, 1);
    EXPECT_EQ(watch([&] { cast(124, {200, 10, 0, 10000, 0, 0, 1, 100}); }), "target -1220");
}

TEST_F(SkillDraws, EachBurningMarkDrawsTheCastersAttackAfterTheVictimsAreChosen) {
    // Nine draws shuffle the nine opponents; the first mark is drawn at the least attack, the second at the most.
    stats(m_caster).setRealAttackPointMax(300);
    std::vector<double> rolls(9, 0.5);
    rolls.push_back(0);
    scriptRolls(rolls, 1);
    EXPECT_EQ(watch([&] { cast(146, {50, 3, 2}); }, true), "any -150; any -450");
}

}  // namespace
