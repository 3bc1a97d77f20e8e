/*
 * Checks the rules of the manor and the smithy through direct calls, with no screen built. Where a
 * rule reads table data, the test adds the rows, fills the cache, stores the player's records and
 * only then asks for the result. Many inputs sit right at a limit, so a shifted comparison shows.
 */
#include "Scene/Manor/ManorRules.h"

#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Manor/Smithy/SmithyRules.h"
#include "support/GameFixture.h"

using namespace testing;

namespace {

using ManorRulesTest = BareGameFixture;

TEST_F(ManorRulesTest, TheCastleAsksForALevelAndThenForEveryCountedStar) {
    EXPECT_FALSE(manor::castleCondition(1, 15)->isMet());
    EXPECT_TRUE(manor::castleCondition(1, 16)->isMet());
    // Castle level 4 has no condition at all, so a caller must test the result before
    // dereferencing it.
    EXPECT_FALSE(manor::castleCondition(4, 99));

    // Castle 2 counts the missions of top mission 3 at grade 3: missions 1 and 3 could bring six
    // stars and mission 1 has three, hence 3 of 6. Mission 2 has stars but is of type 1, and
    // mission 4 is of grade 4, so neither counts.
    addRows("mst_mission_info", {{{"id", 1}, {"top_mission_id", 3}, {"grade", 3}, {"type", 0}},
                                 {{"id", 2}, {"top_mission_id", 3}, {"grade", 3}, {"type", 1}},
                                 {{"id", 3}, {"top_mission_id", 3}, {"grade", 3}, {"type", 0}},
                                 {{"id", 4}, {"top_mission_id", 3}, {"grade", 4}, {"type", 0}},
                                 {{"id", 5}, {"top_mission_id", 5}, {"grade", 3}, {"type", 0}}});
    preloadCache();
    for (const int id : {1, 2, 5})
        playerData()->setPlayerMission(fromJson<PlayerMission>(fmt::format(R"({{"mission_id": {}, "star": 3}})", id)));
    EXPECT_THAT(*manor::castleCondition(2, 99), FieldsAre(_, 3, 6, true));
    EXPECT_THAT(*manor::castleCondition(3, 99), FieldsAre(_, 3, 3, true));
    EXPECT_TRUE(manor::castleCondition(3, 99)->isMet());
    // The stars must come out even, which a record of more than three stars never does.
    playerData()->setPlayerMission(fromJson<PlayerMission>(R"({"mission_id": 5, "star": 4})"));
    EXPECT_FALSE(manor::castleCondition(3, 99)->isMet());
    EXPECT_TRUE(manor::isMarketSlotOpen(2));
    EXPECT_FALSE(manor::isMarketSlotOpen(3));
}

TEST_F(ManorRulesTest, TheMineGoesThroughItsFourStates) {
    using enum manor::MineStatus;
    const auto status = [](const char* mine, int now) {
        return manor::mineStatus(*fromJson<PlayerManorBuild>(mine), now);
    };
    // The run ends at 100 + 5400 = 5500, and that second already counts as finished. Its 5400
    // seconds are an hour and a half, so 500 an hour yields 750.
    constexpr const char* kAtWork = R"({"is_mining": 1, "gold_start_time": 100, "need_time": 5400, "sum_effect": 500})";
    EXPECT_EQ(status(R"({"gold_miner": "[]"})", 0), noCrew);
    EXPECT_EQ(status(R"({"gold_miner": "[1,2,3,4,4,4,4]"})", 0), recruited);
    EXPECT_EQ(status(kAtWork, 5499), mining);
    EXPECT_EQ(status(kAtWork, 5500), finished);
    EXPECT_EQ(manor::runOutput(*fromJson<PlayerManorBuild>(kAtWork)), 750);
    for (const auto& [rolls, price] : {std::pair(0, 100), {1, 250}, {2, 500}, {3, 0}})
        EXPECT_EQ(manor::rerollPrice(rolls), price);
}

TEST_F(ManorRulesTest, ACrewFormsTheFirstTeamThatItCan) {
    const std::vector teams{
        fromJson<MinerTeamInfo>(R"({"component": "[{\"id\":4,\"count\":1},{\"id\":3,\"count\":2}]"})"),
        fromJson<MinerTeamInfo>(R"({"component": "[{\"id\":3,\"count\":2}]"})")};
    // The first team wants one 4 and two 3s, the second only two 3s. This crew meets both and gets
    // the earlier index; without a 4 only the second is left. A crew holding a 0 forms no team,
    // even with 3, 3 and 4 in it.
    EXPECT_EQ(manor::teamOf({3, 3, 3, 4, 1}, teams), 0);
    EXPECT_EQ(manor::teamOf({3, 1, 3, 1, 1}, teams), 1);
    EXPECT_EQ(manor::teamOf({3, 4, 4, 4, 4}, teams), std::nullopt);
    EXPECT_EQ(manor::teamOf({0, 3, 3, 4, 1}, teams), std::nullopt);
}

TEST_F(ManorRulesTest, TheMarketCountsDownToEachOfItsThreeRestocks) {
    constexpr int kHour = 3600;
    for (const auto& [timeOfDay, left] : {std::pair(9 * kHour - 30, 30),
                                          {9 * kHour, 9 * kHour},
                                          {20 * kHour, kHour},
                                          {21 * kHour + 1, 12 * kHour - 1}}) {
        // The restocks fall at 9:00, 18:00 and 21:00. At 9:00 sharp the count already runs to
        // 18:00, and after 21:00 it runs on to 9:00 of the next day.
        setClock(kMidnight + timeOfDay);
        EXPECT_EQ(manor::secondsUntilRestock(), left) << timeOfDay;
    }
}

TEST_F(ManorRulesTest, DecomposingSumsTheRangesAndReturnsOnlyTheLastEnchantment) {
    addRow("mst_smithy_decompose_info",
           {{"id", 2}, {"level_min", 1}, {"level_max", 9}, {"item_id", 7}, {"count_min", 2}, {"count_max", 4}});
    for (const int grade : {2, 3}) {
        addRow("mst_smithy_enchant_info", {{"id", grade},
                                           {"level_min", 1},
                                           {"level_max", 9},
                                           {"item_id_1", 8},
                                           {"item_count_1", 5},
                                           {"item_id_2", 9},
                                           {"item_count_2", 3}});
    }
    preloadCache();
    // Pieces 1 and 2 each give 2 to 4 of item 7, together 4 to 8. Piece 2 has flag 2 and returns
    // only its second material, 3 of item 9, and none of item 8. Piece 3 finds no decompose row
    // for grade 3, so even its enchantment returns nothing; id 99 is no piece.
    for (const auto& [id, grade, flag] : {std::array{1, 2, 0}, {2, 2, 2}, {3, 3, 1}}) {
        const std::string piece =
            fmt::format(R"({{"id": {}, "grade": {}, "require_level": 5, "enchant_flag": {}}})", id, grade, flag);
        playerData()->setPlayerEquipment(fromJson<PlayerEquipment>(piece), false);
    }
    EXPECT_THAT(smithy::decomposeYield({1, 2, 3, 99}), ElementsAre(Pair(7, FieldsAre(4, 8)), Pair(9, FieldsAre(3, 3))));
}

TEST_F(ManorRulesTest, DecomposingNeedsAFreeSlotForEachMaterialAndNoneForNothing) {
    // The free count may be negative, and even then an empty yield is taken.
    const struct {
        int materials, free;
        bool taken;
    } cases[] = {{0, 0, true}, {0, -2, true}, {2, 2, true}, {3, 2, false}, {1, -1, false}};
    for (const auto& [materials, free, taken] : cases)
        EXPECT_EQ(smithy::bagTakes(materials, free), taken) << materials << " into " << free;
}

}  // namespace
