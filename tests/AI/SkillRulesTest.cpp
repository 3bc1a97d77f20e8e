// The choice of skills, and what the table of kinds cannot show. See SkillFixture.h for the field.

#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Skill/Sprites/ChainSprite.h"
#include "AI/Skill/Sprites/OneShotSprite.h"
#include "AI/State/BossStates.h"
#include "AI/View/MapItem.h"
#include "Manager/Stores.h"
#include "SkillFixture.h"

using namespace testing;

namespace {

// Each test starts on a field already laid out by the constructor. Tests that go through several
// cases call layOut again for each one, so that buffs, wounds and effects of one case do not reach
// the next.
class SkillRules : public SkillFixture {
protected:
    SkillRules() { layOut(); }

    // The cool-down is what makes a restart visible: with 5 seconds set, a selector that restarts
    // it finds the skill resting when asked again at once.
    static engine::Ref<SkillInfo> triggered(int trigger, int rate) {
        SkillInfo* skill = skillOf(14, {}, rate);
        skill->setTriggerType(trigger);
        skill->setCoolDownSecond(5);
        return skill;
    }

    /// The health that a plain blow takes.
    int strike(GameEntity* hero, int damage) {
        // Health is read on both sides of the call, so the result is the net loss after shields
        // and any healing done within onAttack. The blow bypasses casting and names m_target as
        // the striker.
        const float before = healthOf(hero);
        hero->onAttack({.damage = damage}, m_target);
        return static_cast<int>(before - healthOf(hero));
    }

    // Heals and blows on others are left out, and the order is that in which the blows were
    // recorded.
    std::vector<float> blowTimes(const GameEntity* victim) const {
        std::vector<float> times;
        for (const Impact& impact : m_impacts) {
            if (impact.kind == Impact::blow && impact.to == victim->getEntityId()) times.push_back(impact.time);
        }
        return times;
    }

    // The value goes in and out by reference. Kind 154 reads the damage from it and writes back
    // what is left, while kind 155 takes the number of the attack.
    bool playPassive(int kind, const std::vector<int>& values, int& value) {
        return SkillManager::playPassiveSkill(skillOf(kind, values), m_caster->getEntityId(), m_target->getEntityId(),
                                              value);
    }

    // The row must exist before the preload and the play look it up by id. Kind 10 gets id 109 and
    // kind 20 gets 209, so the kind is the id divided by ten.
    bool playCastellan(int kind, const std::string& values) {
        const int id = kind * 10 + 9;
        addRow("mst_castellan_skill_info", {{"id", id}, {"skill_value", values}});
        SkillManager::preloadCastellanSkillEffect(id);
        return SkillManager::playCastellanSkill(id, &battleAs<BaseBattleEntity>());
    }
};

// Choosing

TEST_F(SkillRules, EachSelectorServesItsTriggersAndOnlyTwoRestartTheCoolDown) {
    const struct {
        SkillInfo* (*select)(SkillManager::Skills);
        std::set<int> triggers;
        // True if choosing a skill also starts its rest, so that a second choice made straight
        // away comes back empty.
        bool restarts;
    } selectors[] = {{SkillManager::selectSkill, {0}, true},
                     {SkillManager::selectSkill2, {2, 3}, true},
                     {SkillManager::selectSkill3, {8}, false},
                     {SkillManager::selectSkill4, {9}, false}};
    for (const auto& [select, triggers, restarts] : selectors) {
        for (int trigger = 0; trigger <= 9; ++trigger) {
            // The skill with rate 0 stands first, so a selector that ignored the rate would return
            // it instead of skills[1].
            const std::vector skills{triggered(trigger, 0), triggered(trigger, 100)};
            const bool served = triggers.contains(trigger);
            EXPECT_EQ(select(skills), served ? skills[1].get() : nullptr) << trigger;
            // This second choice relies on the one above having been made. For trigger 0
            // selectSkill first gives skills[1] and then null, while for trigger 8 selectSkill3
            // gives a skill both times.
            EXPECT_EQ(select(skills) != nullptr, served && !restarts) << trigger;
        }
    }
}

TEST_F(SkillRules, ADrawEqualToTheChanceFailsForChoiceAndFrostArrowButPassesForOtherSideEffects) {
    // The draws lie just below, on and just above the chance of 30 used in every line here. Only
    // the draw of 30 tells a strict comparison from one that lets equality pass.
    for (const int draw : {29, 30, 31}) {
        layOut();
        fixDraws(draw);
        EXPECT_EQ(SkillManager::selectSkill(std::vector{triggered(0, 30)}) != nullptr, draw < 30);
        // The side effect is the only part of the outcome with a duration, so the ending "3s"
        // shows whether it took hold. At a draw of 30 this kind shows the blow alone, while kinds
        // 4 and 1 below show both.
        EXPECT_EQ(watch([&] { cast(60, {200, 10, 50, 30, 3}); }).ends_with("3s"), draw < 30);
        EXPECT_EQ(watch([&] { cast(4, {200, 10, 50, 30, 3}); }).ends_with("3s"), draw <= 30);
        EXPECT_EQ(watch([&] { cast(1, {100, 1, 200, 10, 3, 30}); }).ends_with("3s"), draw <= 30);
    }
}

TEST_F(SkillRules, HealingGoesToTheFirstOfTheWeakestLiving) {
    stats(m_mate).setCurHealthPoint(5000);
    // The null entry must be stepped over, since a list of candidates may have gaps.
    EXPECT_EQ(SkillManager::selectHealTarget({m_caster, nullptr, m_mate, m_weak}), m_mate);
    kill(m_mate, m_target);
    EXPECT_EQ(SkillManager::selectHealTarget({m_caster, m_mate, m_weak}), m_weak);
    // With nobody living in the list the answer is null, not the fallen mate.
    EXPECT_EQ(SkillManager::selectHealTarget({m_mate}), nullptr);
}

TEST_F(SkillRules, MonstersCannotCastTheSkillsOfAHeroTeam) {
    // The monster m_target is the caster here. An empty report alone could hide a blow that
    // changed nothing, so the recorded impacts are checked as well.
    for (const int kind : {21, 23, 25, 26, 27, 29, 30, 81, 82, 83, 84, 89, 94, 122, 123, 125, 156}) {
        const auto castByMonster = [&] {
            SkillManager::playSkill(skillOf(kind, {3, 3, 3, 3, 3}), m_target->getEntityId(), m_weak->getEntityId());
        };
        EXPECT_EQ(watch(castByMonster), "") << kind;
        EXPECT_THAT(m_impacts, IsEmpty()) << kind;
    }
}

TEST_F(SkillRules, AMonstersHolyAuraGuardsItsOwnSide) {
    const auto castByMonster = [&] {
        SkillManager::playSkill(skillOf(22, {50, 3}), m_target->getEntityId(), m_weak->getEntityId());
    };
    EXPECT_EQ(watch(castByMonster, true), "any 9x taken-50/3s");
}

TEST_F(SkillRules, ChaosChargeAndArcaneBeamsSpareTheTargetWhileThereAreOthers) {
    // The cast is repeated so that a choice that varies from cast to cast would have many chances
    // to hit the target. Damage of 1 keeps the others alive through all rounds.
    for (int round = 0; round < 20; ++round) cast(132, {1, 0});
    cast(134, {1, 1, 8});
    runEffects(3);
    EXPECT_THAT(amountsOn(m_target), IsEmpty());

    // With the other monsters dead, the target is the only one left to choose, and both skills
    // must then strike it: 132 for 200 + 10, and 134 for its 200 alone.
    for (MonsterEntity* monster : m_monsters->getMonsterEntityArray()) {
        if (monster != m_target) kill(monster, m_caster);
    }
    EXPECT_EQ(watch([&] { cast(132, {200, 10}); }), "target -210");
    EXPECT_EQ(watch([&] { cast(134, {200, 1, 8}); }), "target -200");
}

TEST_F(SkillRules, ArcaneBeamsPutTheTargetLastInTheMonsterTeamsOwnList) {
    std::vector<MonsterEntity*> order = m_monsters->getMonsterEntityArray();
    const auto target = std::ranges::find(order, m_target);
    // If the target already stood last, the swap would change nothing and the test would prove
    // nothing. The assertion also keeps the swap below meaningful.
    ASSERT_NE(target, order.end() - 1);
    // The expected order is a swap, not a rotation: a, target, b, c becomes a, c, b, target. The
    // list compared at the end is the team's own, so the cast changes what later readers of it
    // see.
    std::iter_swap(target, order.end() - 1);
    cast(134, {200, 1, 1});
    EXPECT_EQ(m_monsters->getMonsterEntityArray(), order);
}

// Timing

TEST_F(SkillRules, DelayedBlowsLandOnTheirFrames) {
    // A missile has 550 pixels to fly: at 500 a second it arrives in its 36th frame, at 1000 in its 18th.
    const struct {
        int kind;
        std::vector<int> values;
        // The frames expected run at about 32 to the second. The delay of kind 130 is given in
        // milliseconds but counts in whole seconds: 999 gives 0 and bursts in frame 1, and 1999
        // gives 1 and bursts in frame 32, not 64.
        std::vector<int> frames;
    } cases[] = {
        {12, {200, 10}, {36}},
        {76, {200, 10}, {18}},
        {90, {200, 10, 3}, {36, 47, 58}},
        {73, {200, 10, 3}, {65}},
        {130, {1, 1, 200, 10, 999}, {1}},
        {130, {1, 1, 200, 10, 1999}, {32}},
        {13, {1, 1, 200, 10, 3}, {32, 64}},
        {20, {200, 10, 50, 3}, {32, 64, 96}},
        {35, {1, 1, 200, 10}, {6, 11, 17, 22, 27}},
        {91, {1, 1, 200, 10, 3}, {1, 33, 65}},
        {91, {1, 1, 200, 10, 0}, {}},
        {112, {1, 1, 200, 10, 50, 2}, {17, 48, 80}},
    };
    for (const auto& [kind, values, frames] : cases) {
        layOut();
        cast(kind, values);
        // Five seconds outlast the latest blow expected, in frame 96, so a blow too many would
        // show up as well as a missing one.
        runEffects(5);
        std::vector<int> landed;
        for (const float time : blowTimes(m_target)) landed.push_back(static_cast<int>(time / m_frame));
        EXPECT_EQ(landed, frames) << "kind " << kind;
    }
}

TEST_F(SkillRules, BlowsCarryTheHitEffectOfTheirKind) {
    const std::map<int, std::vector<int>> kindsByEffect{{-1, {2, 7, 16, 31, 60, 61, 75, 113, 114}},
                                                        {0, {3, 33, 131, 152}},
                                                        {16, {12, 40, 56, 69, 99, 101, 102, 103, 104, 109, 153}},
                                                        {17, {13, 14, 138}},
                                                        {18, {18, 117}}};
    for (const auto& [effect, kinds] : kindsByEffect) {
        for (const int kind : kinds) {
            layOut();
            // One list of values has to serve all kinds, so it is long enough for the longest and
            // gives a reach of 100 to those that read one first.
            cast(kind, {100, 2, 2, 2, 2, 2, 2});
            runEffects(3);
            // This must stop the test, because back() on an empty vector is undefined. Only the
            // last blow is checked for its effect.
            ASSERT_THAT(m_impacts, Not(IsEmpty())) << kind;
            EXPECT_EQ(m_impacts.back().hit.effect, effect) << kind;
            EXPECT_TRUE(m_impacts.back().hit.skillStyle) << kind;
        }
    }
}

TEST_F(SkillRules, WhatIsUnderWayWhenTheCasterDies) {
    // What the cast does at once happens before watch begins, so the report holds only what comes
    // after the caster's death. The empty action is enough, since watch itself lets the effects
    // run.
    const auto outcomeOf = [&](int kind, const std::vector<int>& values) {
        layOut();
        cast(kind, values);
        kill(m_caster, m_target);
        return watch([] {});
    };
    EXPECT_EQ(outcomeOf(12, {200, 10}), "");
    // The burn outlives its caster: 7 a second for 3 seconds makes 21. The missile of kind 12
    // above is lost with its caster.
    EXPECT_EQ(outcomeOf(46, {10, 1, 200, 10, 7, 3}), "close -21");
    EXPECT_EQ(outcomeOf(111, {10, 1, 200, 10, 50, 3}), "close defence-100/3s");
    EXPECT_EQ(outcomeOf(21, {4, 200, 100, 50, 10}), "weak +390");

    // The report is not used here. The call runs the charge to its end, after which the dead
    // caster's pace must read 300.
    outcomeOf(131, {100, 200, 10, 1, 3, 50});
    EXPECT_EQ(stats(m_caster).getRealMoveSpeed(), 300);
}

// Endings

struct Ending {
    /// Counted from 1, the frame of the cast's first step.
    int lastBlowFrame = 0;
    /// The first frame after which no effect of the cast is left.
    int goneFrame = 0;
};

TEST_F(SkillRules, AnAuraAndTheCastellansWhirlEndInTheFrameAfterTheirLastBlow) {
    // Steps one frame at a time and notes a blow when the number of impacts has grown. If an
    // effect outlasts the 399 frames, goneFrame stays 0 and the comparison with the last blow
    // fails.
    const auto endingOf = [&](const std::function<void()>& begin) {
        begin();
        Ending ending;
        for (int frame = 1; frame < 400 && !ending.goneFrame; ++frame) {
            const std::size_t before = m_impacts.size();
            runEffects(m_frame);
            if (m_impacts.size() > before) ending.lastBlowFrame = frame;
            if (effectCount() == 0) ending.goneFrame = frame;
        }
        return ending;
    };
    // Flagged in the frame after the last blow, the node leaves with the next frame's sweep.
    Ending aura = endingOf([&] { cast(31, {100, 3, 200, 10, 3}); });
    EXPECT_EQ(aura.goneFrame, aura.lastBlowFrame + 2);

    // No new layout is needed, because the aura has left by now and effectCount sees the whirl
    // alone. The flag must be set first, as the whirl is refused without a castellan.
    m_caster->getPlayerHero()->setIsCastellan(true);
    Ending whirl = endingOf([&] { EXPECT_TRUE(playCastellan(10, "[3,200]")); });
    EXPECT_EQ(whirl.goneFrame, whirl.lastBlowFrame + 2);
}

TEST_F(SkillRules, ADeathShroudFadesForHalfASecondAfterItsTime) {
    cast(139, {1, 4, 200, 3});
    // Past 3 s in the 97th frame; the fade's own timer passes 0.5 s 17 frames later, and the sweep after that takes it.
    runEffects(114 * m_frame);
    // The fade ends in frame 97 + 17 = 114, but the node is still counted until the sweep of frame
    // 115.
    EXPECT_EQ(effectCount(), 1u);
    runEffects(m_frame);
    EXPECT_EQ(effectCount(), 0u);
}

TEST_F(SkillRules, ABlizzardWhoseCasterDiesBetweenItsLastTickAndItsEndStillSnowsOut) {
    cast(13, {100, 4, 200, 10, 3});
    // The ticks of a 3 second blizzard come after 1 and 2 seconds, so 2.5 seconds lies between the
    // last tick and the end.
    runEffects(2.5f);
    kill(m_caster, m_target);
    runEffects(3);
    EXPECT_EQ(effectCount(), 1u) << "the flakes still falling";
    // The total is now 6 seconds and a frame, so the snow hangs about 3 seconds past the
    // blizzard's own end before its node goes.
    runEffects(0.5f + m_frame);
    EXPECT_EQ(effectCount(), 0u);
}

TEST_F(SkillRules, ABubbleWhoseCasterHasFallenNeverBurstsAndStays) {
    cast(130, {100, 4, 200, 10, 1500});
    kill(m_caster, m_target);
    // The delay of 1500 would be long over after 10 seconds, so an effect still present is one
    // that no longer ends by itself.
    runEffects(10);
    EXPECT_EQ(effectCount(), 1u);
    EXPECT_THAT(m_impacts, SizeIs(1)) << "only the blow that felled the caster";
}

TEST_F(SkillRules, SomeArtByFacingStaysUnseenForACasterFacingAlongAnAxis) {
    for (const auto& [kind, values, stays] : {std::tuple{6, std::vector{200, 10, 50, 99, 3}, true},
                                              {127, {200, 10, 50, 3}, true},
                                              {143, {200, 10}, true},
                                              {104, {100, 2, 200, 10}, false}}) {
        SCOPED_TRACE(kind);
        layOut();
        // The direction must be set after layOut, which puts a new caster on the field, and before
        // the cast, which picks the art by facing.
        m_caster->getGameItem()->setDirection(MoveDirection::up);
        cast(kind, values);
        runEffects(10);
        EXPECT_EQ(effectCount(), stays ? 1u : 0u);
    }
}

TEST_F(SkillRules, ARainOfFireOfNoStrikesStaysUntilTheBattleIsLeft) {
    cast(144, {1, 4, 200, 10, 0, 2});
    // The fifth value, the number of strikes, is 0. With no strike to count down, neither node
    // reaches its end, however long the effects run.
    runEffects(10);
    EXPECT_EQ(effectCount(), 2u);
    EXPECT_THAT(m_impacts, IsEmpty());
}

TEST_F(SkillRules, ASkillTakesItsShareOfASpeedAsTheValueOverAHundredTimesTheSpeed) {
    // The order of the arithmetic shows in the last digits: 30 / 100 as a float is slightly above
    // 0.3, and times 800 gives 240.00002, whereas 800 * 30 / 100 would give exactly 240.
    struct Share {
        int kind;
        std::vector<int> values;
        std::string outcome;
    };
    // At 30% of an attack speed of 800 or a pace of 200, and 9% of a base attack speed of 600, this rounds otherwise
    // than the speed times the value over 100. The speeds in use start from 0, so that the shares show whole.
    const Share shares[] = {
        {44, {200, 10, 30, 99, 3}, "target -210; caster speed+240.00002/3s"},
        {42, {0, 30, 3}, "caster speed+240.00002/3s"},
        {83, {30, 3}, "caster speed+240.00002/3s; weak speed+240.00002/3s; mate speed+240.00002/3s"},
        {125, {30, 3}, "weak speed+240.00002/3s"},
        {109, {100, 2, 200, 10, 30, 3}, "close 2x -210 speed-240.00002/3s"},
        {138, {100, 2, 200, 30, 3}, "close 2x -200 speed-240.00002/3s"},
        {101, {100, 2, 200, 10, 9, 3, 25}, "close 2x -210 speed+54.000004/ever"},
        {60, {200, 10, 30, 100, 3}, "target -210 pace-60.000004/3s"},
    };
    for (const Share& share : shares) {
        SCOPED_TRACE(share.kind);
        layOut();
        std::vector<GameEntity*> everyone{m_caster, m_weak, m_mate};
        for (MonsterEntity* monster : m_monsters->getMonsterEntityArray()) everyone.push_back(monster);
        for (GameEntity* fighter : everyone) {
            // Around 1040 a float can no longer hold a difference of 0.00002, so adding the share
            // to a speed of 800 would lose it. The shares stay the same with these at 0, so they
            // are not taken from the current speed.
            stats(fighter).setRealAttackSpeed(0);
            stats(fighter).setRealMoveSpeed(0);
        }
        EXPECT_EQ(watch([&] { cast(share.kind, share.values); }), share.outcome);
    }
}

TEST_F(SkillRules, DelayedArtStartsOnItsOwnEdgeAndAStarfallsByTheEnginesClock) {
    const auto armatures = [&] {
        const std::vector<Weak<Node>> nodes = allNodes(*m_screen);
        return std::ranges::count_if(nodes, [](const Weak<Node>& node) { return dynamic_cast<Armature*>(node.get()); });
    };
    // Three steps of 0.1 make exactly 0.3, which the fire breath's art must pass.
    cast(102, {100, 2, 200, 10});
    // Counted after the cast, so that art shown at once is not mistaken for the delayed art.
    const auto before = armatures();
    for (int step = 0; step < 3; ++step) SkillSpriteManager::sharedInstance()->doUpdateAction(0.1f);
    EXPECT_EQ(armatures(), before);
    // The fourth step brings the time to 0.4. Reaching 0.3 exactly was not enough, so the delay
    // must be exceeded.
    SkillSpriteManager::sharedInstance()->doUpdateAction(0.1f);
    EXPECT_EQ(armatures(), before + 1);

    // Once the battle is decided the effects are no longer stepped, but the stars still land.
    layOut();
    cast(39, {100, 2, 200, 10});
    const auto atTheCast = armatures();
    // Only the engine is stepped here, not the effects through runEffects, so any armature that
    // appears owes nothing to the skill sprites' own clock.
    for (int frame = 0; frame < 8; ++frame) Director::shared().step(m_frame);
    EXPECT_EQ(armatures(), atTheCast + 4) << "two for the target and two for its neighbour";
}

TEST_F(SkillRules, TheCullingsGroundArtStandsFromTheCastButItsBladeComesAfterTheDelay) {
    // Counts by picture name, since ground art and blade are both armatures and differ here only
    // in that.
    const auto shown = [&](const std::string& name) {
        const std::vector<Weak<Node>> nodes = allNodes(*m_screen);
        return std::ranges::count_if(nodes, [&](const Weak<Node>& node) {
            const auto* armature = dynamic_cast<Armature*>(node.get());
            return armature && armature->getPictureName() == name;
        });
    };
    cast(10, {100, 0, 0, 0, 0});
    EXPECT_EQ(shown("1000taotaizhiren_b"), 1);
    EXPECT_EQ(shown("1000taotaizhiren"), 0);
    runEffects(0.5f);
    EXPECT_EQ(shown("1000taotaizhiren"), 1);

    // Its target gone within the delay, the ground art ends without playing.
    layOut();
    cast(10, {100, 0, 0, 0, 0});
    // The target has to fall while the delay is still running; after it the blade would already be
    // out.
    kill(m_target, m_caster);
    runEffects(0.5f);
    EXPECT_EQ(shown("1000taotaizhiren_b"), 1) << "ended in the step that passed the delay";
    runEffects(m_frame);
    EXPECT_EQ(shown("1000taotaizhiren_b"), 0);
}

TEST_F(SkillRules, AStrikeThatFellsItsTargetShowsNoFlameOnIt) {
    for (const int kind : {136, 137}) {
        SCOPED_TRACE(kind);
        layOut();
        // With 1 health left the first blow fells the target, and the assertion below makes sure
        // that it did before the art is looked for.
        stats(m_target).setCurHealthPoint(1);
        cast(kind, {200, 10, 50, 3});
        ASSERT_FALSE(findLivingFighter(m_target->getEntityId()));
        const std::vector<Weak<Node>> nodes = allNodes(*m_target->getGameItem());
        EXPECT_FALSE(std::ranges::any_of(nodes, [](const Weak<Node>& node) {
            const auto* sprite = dynamic_cast<const OneShotSprite*>(node.get());
            // A sprite without a main armature shows nothing, so its presence on the fallen target
            // is allowed.
            return sprite && sprite->getMainArmature();
        }));
    }
}

// Skills that work together or add up

TEST_F(SkillRules, MulticastRepeatsAPyroblastAndThenRests) {
    // The row must be in place before layOut gives the skill to the team. Its rate of 100 takes
    // chance out of the test.
    addRow("mst_skill_info",
           {{"id", 7099}, {"trigger_type", 5}, {"rate", 100}, {"cool_down_second", 60}, {"skill_value", "[2]"}});
    layOut(1, {7099});
    // The value 2 adds two repeats to the cast itself, so 3 * 210 = 630. The second cast falls
    // within the 60 seconds of rest and strikes once.
    EXPECT_EQ(watch([&] { cast(69, {200, 10}); }), "target -630");
    EXPECT_EQ(watch([&] { cast(69, {200, 10}); }), "target -210");
}

TEST_F(SkillRules, APyroblastsBoltsSetOutAfterTheirCasterHasFallen) {
    addRow("mst_skill_info",
           {{"id", 7099}, {"trigger_type", 5}, {"rate", 100}, {"cool_down_second", 60}, {"skill_value", "[2]"}});
    layOut(1, {7099});
    cast(69, {200, 10});
    runEffects(m_frame);
    kill(m_caster, m_target);
    // Taken after the caster's death, so whatever the bolts still did would show as a difference.
    const float health = healthOf(m_target);
    runEffects(0.5f);
    EXPECT_EQ(effectCount(), 3u);
    runEffects(3);
    EXPECT_EQ(effectCount(), 0u);
    EXPECT_EQ(healthOf(m_target), health) << "the blows of a fallen caster strike nothing";
}

TEST_F(SkillRules, AReceptiveHeroRaisesAGreatHealAndItsRegeneration) {
    addRow("mst_skill_info", {{"id", 8099}, {"trigger_type", 5}, {"skill_value", "[50]"}});
    layOut(1, {8099});
    stats(m_caster).setCurHealthPoint(1000);
    // The 465 is the direct heal of 200 + 10 raised by half to 315, plus the 150 of regeneration
    // that the other two receive as well.
    EXPECT_EQ(watch([&] { cast(25, {200, 10, 25, 2}); }), "caster +465; weak +150; mate +150");
}

TEST_F(SkillRules, AChainHasABaseHealOnlyForItsFirstThreeJumps) {
    const Chain kind{};
    const ChainSprite::Heals heals{.jumps = 5, .bases = {100, 50, 25}};
    const auto* chain = make<ChainSprite>(kind, Cast(*m_caster), *m_weak, heals);
    // The bounds are those of the bases, not of the jumps: jump 3 is one of the five allowed but
    // has no base, and so gives 0, as does -1.
    for (const auto& [jump, base] : {std::pair{-1, 0.0f}, {0, 100.0f}, {1, 50.0f}, {2, 25.0f}, {3, 0.0f}})
        EXPECT_EQ(chain->getBaseHeal(jump), base) << jump;
}

TEST_F(SkillRules, FlameStarHitsHarderForEachLayer) {
    for (int round = 0; round < 3; ++round) cast(101, {10, 1, 200, 10, 50, 3, 25});
    // The blow is reckoned before its own layer is added: 210 with none, 235 with one and 260 with
    // two, at 25 a layer.
    EXPECT_THAT(amountsOn(m_close.front()), ElementsAre(210, 235, 260));
    // Each layer adds half of the base attack speed of 600, so three of them account for 900 of
    // this.
    EXPECT_EQ(stats(m_close.front()).getRealAttackSpeed(), 1900);
}

TEST_F(SkillRules, SomeBuffsCarryAFixedSkillId) {
    cast(24, {1, 0, 100, 0, 50, 99, 9});
    cast(111, {10, 1, 100, 0, 50, 9});
    cast(135, {9, 1, 1, 100, 0, 1, 50, 9});
    // Two seconds let the delayed parts land, and the buffs last 9, so they are still there to be
    // found.
    runEffects(2);
    // The id is the kind times a hundred, 24 giving 2400, whatever the id of the skill that was
    // cast.
    EXPECT_TRUE(m_target->getRealBuff(2400, 0));
    EXPECT_TRUE(m_close.front()->getRealBuff(11100, 0));
    EXPECT_TRUE(m_target->getRealBuff(13500, 0));
}

TEST_F(SkillRules, StoneSkinSoftensByTheSkillsRate) {
    cast(52, {25}, 30);
    // Rolls are fractions, so 0.29 lies under the rate of 30 and 0.31 over it. Softening is
    // decided anew for each blow, not once at the cast.
    fixRolls(0.29);
    EXPECT_EQ(strike(m_caster, 100), 75);
    // A blow of 1 still costs 1; softening does not reduce it to nothing.
    EXPECT_EQ(strike(m_caster, 1), 1);
    fixRolls(0.31);
    EXPECT_EQ(strike(m_caster, 100), 100);
}

TEST_F(SkillRules, TheFirstHitBreaksAnEarthShieldIntoHealing) {
    cast(123, {50, 10, 3, 200, 20});
    EXPECT_EQ(strike(m_weak, 500), 280);
    // The shield is spent by the first hit, so the same blow now costs its full 500.
    EXPECT_EQ(strike(m_weak, 500), 500);
    EXPECT_EQ(watch([] {}), "caster +180; mate +180");
}

TEST_F(SkillRules, MagneticShieldsShareTheirChargesAndReturnAfterARest) {
    cast(156, {2, 75, 5, 3});
    // The shields go up in the first step after the cast, not in the cast itself.
    runEffects(m_frame);
    EXPECT_EQ(strike(m_caster, 100), 100);
    // The caster's own blow above used no charge. These two use one each and exhaust the shared
    // pair, and the caster is healed 400 for each.
    EXPECT_EQ(strike(m_weak, 100), 25);
    EXPECT_EQ(strike(m_mate, 100), 25);
    EXPECT_THAT(amountsOn(m_caster, Impact::heal), ElementsAre(400, 400));
    runEffects(3);
    // The rest of 3 seconds has just run out, but the shields are not back yet and the blow lands
    // whole. They need a frame or two more.
    EXPECT_EQ(strike(m_weak, 100), 100);
    runEffects(2 * m_frame);
    EXPECT_EQ(strike(m_weak, 100), 25);
}

// Passive skills

TEST_F(SkillRules, LastStandCatchesOnlyMoreThanLethalDamage) {
    int damage = 9000;
    // Damage of 9000 only equals the caster's health and is let through; one point more triggers
    // the stand.
    EXPECT_FALSE(playPassive(154, {25, 50, 3}, damage));
    damage = 9001;
    EXPECT_EQ(watch([&] {
                  EXPECT_TRUE(playPassive(154, {25, 50, 3}, damage));
              }),
              "caster -7000 speed+400/3s taken-100/3s");
    // The stand has already lowered the health itself, so nothing may be left for the blow to
    // take.
    EXPECT_EQ(damage, 0);
}

TEST_F(SkillRules, ChainLightningComesEverySoManyAttacks) {
    for (int attack = 1; attack <= 6; ++attack) {
        EXPECT_EQ(watch([&] {
                      playPassive(155, {200, 10, 100, 2, 3}, attack);
                  }),
                  attack % 3 == 0 ? "target -210; near 2x -210" : "");
        // With 0 in place of the interval no attack qualifies, and the call returns false for each
        // of them.
        EXPECT_FALSE(playPassive(155, {200, 10, 100, 2, 0}, attack));
    }
    EXPECT_THAT(missingEffects(), IsEmpty());
}

// Leaps

TEST_F(SkillRules, AHeroLeapsInItsOwnModeAndFightsOn) {
    for (const BattleType type : {BattleType::dungeon, BattleType::arena}) {
        prepare(type);
        m_caster = addHero({200, 200});
        // The cast gives both branches one pointer type, which the conditional needs. The
        // opponent's pace of 0 keeps it from walking up, so that the hero has a distance to leap.
        GameEntity* foe = type == BattleType::arena
                              ? static_cast<GameEntity*>(addOpponent({1400, 200}, {.moveSpeed = 0}))
                              : addBoss(1, {1400, 200});
        start();
        run(m_frame);
        SkillManager::playSkill(skillOf(50, {}), m_caster->getEntityId(), kNoEntity);
        EXPECT_TRUE(m_caster->isInState(m_caster->getState(HeroRole::leap)));
        run(3);
        // A plain blow of 100 can only follow if the hero has come out of the leap state and taken
        // up the fight again.
        EXPECT_THAT(amountsOn(foe), Contains(100));
    }
    EXPECT_THAT(missingEffects(), IsEmpty());
}

TEST_F(SkillRules, OnlyTwoBossesLeap) {
    MonsterState* first = MGMDMonsterLeapState::sharedInstance();
    MonsterState* second = ATMMonsterLeapState::sharedInstance();
    // Battle type and id decide together: 1441 leaps in a dungeon but not in a mission.
    const std::tuple<BattleType, int, MonsterState*> cases[] = {
        {BattleType::dungeon, 1441, first},    {BattleType::dungeon, 3800, second},
        {BattleType::guildBoss, 20057, first}, {BattleType::guildBoss, 20089, second},
        {BattleType::dungeon, 50, nullptr},    {BattleType::mission, 1441, nullptr}};
    for (const auto& [type, id, leap] : cases) {
        prepare(type);
        addHero({200, 200});
        MonsterEntity* boss = addBoss(id, {900, 200});
        start();
        SkillManager::playSkill(skillOf(50, {}), boss->getEntityId(), kNoEntity);
        // Both states are checked for every boss, so one that used the other's leap would be
        // caught too.
        for (MonsterState* state : {first, second}) EXPECT_EQ(boss->isInState(state), state == leap) << id;
    }
}

// The castellan

TEST_F(SkillRules, TheCastellansAttacksNeedItAliveAndAFoe) {
    EXPECT_FALSE(playCastellan(10, "[6,200]")) << "no castellan";
    m_caster->getPlayerHero()->setIsCastellan(true);
    EXPECT_FALSE(playCastellan(11, "[2,200]")) << "no target";

    // Kind 11 strikes around the castellan's current target, so it is refused until one is set.
    m_caster->setTargetEntityId(m_target->getEntityId());
    EXPECT_EQ(watch([&] { EXPECT_TRUE(playCastellan(11, "[2,200]")); }), "target -160; near -160");

    // The blows of kind 11 are dropped here, so that the sizes below count the whirl alone.
    m_impacts.clear();
    EXPECT_TRUE(playCastellan(10, "[6,200]"));
    runEffects(1.45f);
    // Five of the six strikes have come after 1.45 seconds, so they are spread over time and not
    // dealt at once.
    EXPECT_THAT(m_impacts, SizeIs(5));
    runEffects(3);
    EXPECT_THAT(m_impacts, AllOf(SizeIs(6), Each(testing::Field(&Impact::hit, testing::Field(&Hit::damage, 200)))));

    m_caster->getGameItem()->setPosition({100, 100});
    EXPECT_FALSE(playCastellan(10, "[6,200]")) << "nobody near";
    EXPECT_THAT(missingEffects(), IsEmpty());
}

TEST_F(SkillRules, TheCastellansBlessingsReachTheLiving) {
    // No hero is marked as castellan here, and the caster is dead: blessings need neither, but
    // they pass over the fallen.
    kill(m_caster, m_target);
    EXPECT_EQ(watch([&] { EXPECT_TRUE(playCastellan(20, "[50,3]")); }), "weak taken-50/3s; mate taken-50/3s");
    EXPECT_EQ(watch([&] { EXPECT_TRUE(playCastellan(30, "[50,3]")); }), "weak speed+400/3s; mate speed+400/3s");
    EXPECT_EQ(watch([&] { EXPECT_TRUE(playCastellan(40, "[25]")); }), "weak +2000; mate +2000");
    EXPECT_FALSE(playCastellan(50, "[25]"));
    EXPECT_THAT(missingEffects(), IsEmpty());
}

// Art

TEST_F(SkillRules, ArtGrowsWithTheReachUnlessItsReferenceIsMissing) {
    // The reference reach is read from the skill whose id is the kind times a hundred. A reach of
    // 100 over 50 gives scale 2; for kind 65 the reference is 0, and the art keeps scale 1 rather
    // than being divided by it.
    masterData()->getSkillInfo(100)->setSkillValue({50});
    masterData()->getSkillInfo(6500)->setSkillValue({0});
    for (const auto& [kind, scale] : {std::pair{1, 2.0f}, {65, 1.0f}}) {
        layOut();
        cast(kind, {100, 0, 0, 0, 0, 0});
        // The effect is the map item's first child and holds the art as its own first child, so
        // place and scale are read from different nodes.
        const Node* effect = m_map->getMapItem()->getChildren().front();
        EXPECT_EQ(effect->getPosition(), m_caster->getPosition());
        EXPECT_EQ(effect->getChildren().front()->getScale(), scale);
    }
}

TEST_F(SkillRules, ReleasingASkillUnloadsItsArt) {
    SkillManager::preloadBossSkillEffect(2705);
    EXPECT_TRUE(ArmatureCache::find("300shenpan_r"));
    // The release goes by another id than the preload and takes out only its own art; the other
    // armature must still be found afterwards.
    SkillManager::removeSkillEffect(305);
    EXPECT_FALSE(ArmatureCache::find("300shenpan_r"));
    EXPECT_TRUE(ArmatureCache::find("400caijue_d"));
}

}  // namespace
