/*
 * Checks the rules of the expedition and of the three-team campaign as plain functions: values go
 * in and the result is compared, with no screen, server reply or player data. The tests share no
 * state, so their order does not matter.
 */
#include "Scene/Expedition/ExpeditionRules.h"
#include "Scene/TeamCampaign/TeamRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpeditionRules, AllowsASecondResetAboveVip7) {
    // The allowance is 1 up to level 7 and 2 from level 8. The result is not held at zero: 1 - 3
    // gives -2, so a caller has to test for more than zero.
    EXPECT_EQ(expeditionRules::resetsLeft(7, 1), 0);
    EXPECT_EQ(expeditionRules::resetsLeft(8, 1), 1);
    EXPECT_EQ(expeditionRules::resetsLeft(0, 3), -2);
}

TEST(ExpeditionRules, KeepsTheNextNodeAndItsTipInView) {
    // The nodes sit on both sides of each change, 6 to 7 and 18 to 19. Node 6 gives no offset at
    // all, which differs from an offset of 0.
    const std::pair<int, std::optional<float>> offsets[] = {{6, std::nullopt}, {7, -580}, {18, -580}, {19, -200}};
    for (const auto& [node, offset] : offsets) EXPECT_EQ(expeditionRules::scrollOffset(node, 1000), offset) << node;
    // Up to node 21 the tip is moved by (30, -100) from the node, and at 22 by (-245, -30), to its
    // left.
    EXPECT_EQ(expeditionRules::coinTipPosition(21, {500, 200}), Vec2(530, 100));
    EXPECT_EQ(expeditionRules::coinTipPosition(22, {500, 200}), Vec2(255, 170));
}

TEST(ExpeditionRules, PutsAChestsItemsAfterItsCoinsAndMedals) {
    // Columns lie 150 apart and rows 70. Index 0 starts at 220, medals push it to 370, and index 2
    // wraps to 70 in the row at 130.
    EXPECT_EQ(expeditionRules::rewardPosition(0, false), Vec2(220, 200));
    EXPECT_EQ(expeditionRules::rewardPosition(0, true), Vec2(370, 200));
    EXPECT_EQ(expeditionRules::rewardPosition(2, false), Vec2(70, 130));
    EXPECT_EQ(expeditionRules::rewardPosition(3, false), Vec2(220, 130));
}

TEST(TeamRules, ChecksEveryTeamOnlyBeforeSaving) {
    using Step = teamRules::NextStep;
    const std::vector<int> full = {1, 2, 3, 4, 5}, few = {6}, none;
    // The number is the selected team, counted from 0, and 2 is the last. Before that an empty
    // team elsewhere is let pass: {none, full, none} at 1 goes on. At 2 the first empty team is
    // named, so {few, none, full} gives fillEmpty with 1.
    const std::tuple<teamRules::Teams, int, Step> cases[] = {
        {{none, few, few}, 0, {Step::fillEmpty, 0}},   {{few, none, none}, 0, {Step::confirmShort, 0}},
        {{none, full, none}, 1, {Step::goOn, 1}},      {{none, none, none}, 2, {Step::fillEmpty, 2}},
        {{none, none, full}, 2, {Step::fillEmpty, 0}}, {{few, none, full}, 2, {Step::fillEmpty, 1}},
        {{few, few, few}, 2, {Step::confirmShort, 2}}, {{few, few, full}, 2, {Step::goOn, 2}},
    };
    for (const auto& [teams, selected, step] : cases)
        EXPECT_EQ(teamRules::nextStep(teams, selected), step) << testing::PrintToString(teams) << selected;
}

}  // namespace
