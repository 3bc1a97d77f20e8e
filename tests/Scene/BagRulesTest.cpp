/*
 * Checks the bag's grid, slot prices, experience and item values against worked numbers. The grid
 * and price tests need only plain values; the later ones run on a game fixture, because they read
 * table rows or create item records. An item's value is JSON text that the rules parse, and text
 * that cannot be read gives no result instead of a failure.
 */
#include "Scene/Bag/BagRules.h"
#include "Model/Item/ItemRecords.h"
#include "support/GameFixture.h"

namespace {

using Status = BAG_ITEM_STATUS;

/// How many cells are open, buyable and locked.
std::array<int, 3> census(const bag::Grid& grid) {
    std::map<Status, int> counts;
    for (int cell = 0; cell < grid.cellCount(); ++cell) ++counts[grid.statusOf(cell)];
    return {counts[Status::open], counts[Status::buyable], counts[Status::locked]};
}

TEST(BagGrid, SplitsItsCellsByCapacityAndVipLevel) {
    const bag::Grid all{.entries = 12, .allEntries = 12, .capacity = 20, .vipCapacity = 40};
    EXPECT_EQ(census(all), (std::array{20, 20, 68}));
    EXPECT_EQ(all.capacityAt(20), 21);
    EXPECT_EQ(all.capacityAt(39), 40);

    // In a filtered view the 12 - 7 = 5 entries out of sight still take up capacity, so 20 - 5 =
    // 15 cells are open. Cell 15 then leads to capacity 15 + 5 + 1 = 21, as cell 20 does in the
    // full view.
    const bag::Grid items{.entries = 7, .allEntries = 12, .capacity = 20, .vipCapacity = 40};
    EXPECT_EQ(items.cellCount(), 104);
    EXPECT_EQ(census(items), (std::array{15, 20, 69}));
    EXPECT_EQ(items.capacityAt(15), 21);
}

TEST(BagGrid, NeverLocksOwnedCells) {
    // The VIP capacity of 40 lies below the 60 slots owned, so the buyable count stops at 0 and
    // does not become -20.
    EXPECT_EQ(census({.entries = 50, .allEntries = 50, .capacity = 60, .vipCapacity = 40}), (std::array{60, 0, 48}));
}

TEST(BagGrid, ScrollsByWholeRowsToACellBelowTheFirstTwenty) {
    // A row has four cells: cell 25 gives (25 - 20) / 4 = 1 full row, plus 1, so 2.
    for (const auto& [cell, rows] : {std::pair{0, 0}, {19, 0}, {20, 1}, {23, 1}, {25, 2}})
        EXPECT_EQ(bag::rowsToReveal(cell), rows) << cell;
}

TEST(BagPrice, SumsTheSlotsBetweenTwoCapacities) {
    // From 0 to 200, slots 21 to 50 cost 30 * 2000 = 60000 of the first amount. Slots 51 to 60
    // cost 1 each of the second, 61 to 80 cost 3 and 81 to 108 cost 5: 10 + 60 + 140 = 210.
    // Nothing is charged beyond 108 or for a target below the capacity.
    const std::tuple<int, int, bag::Price> cases[] = {
        {0, 20, {0, 0}},     {20, 23, {6000, 0}},    {45, 55, {10000, 5}}, {50, 62, {0, 16}}, {55, 65, {0, 20}},
        {80, 108, {0, 140}}, {0, 200, {60000, 210}}, {60, 60, {0, 0}},     {70, 30, {0, 0}},
    };
    for (const auto& [capacity, target, price] : cases)
        EXPECT_EQ(bag::unlockPrice(capacity, target), price) << capacity << " to " << target;
}

class BagRules : public BareGameFixture {
protected:
    static ItemInfo* itemWith(const std::string& value) {
        ItemInfo* item = ItemInfo::create();
        item->setTypeValue(value);
        return item;
    }
};

TEST_F(BagRules, ExperienceIsARunningTotalThatStopsAtThePlayersLevel) {
    addRows("mst_exp_info", {{{"id", 1}, {"hero", 100}}, {{"id", 2}, {"hero", 300}}, {{"id", 3}, {"hero", 700}}});
    preloadCache();
    EXPECT_FLOAT_EQ(bag::expPercent(1, 25), 25);
    // Level 3 runs from 300 to 700, so a total of 400 is 100 / 400 = 25 percent of it.
    EXPECT_FLOAT_EQ(bag::expPercent(3, 400), 25);
    EXPECT_FLOAT_EQ(bag::expPercent(2, 900), 100);
    EXPECT_TRUE(bag::canGainExp(2, 300, 3));
    EXPECT_TRUE(bag::canGainExp(2, 299, 2));
    EXPECT_FALSE(bag::canGainExp(2, 300, 2));
}

TEST_F(BagRules, ReadsKeysAndContentsFromAnItemsValue) {
    EXPECT_EQ(bag::chestKey(*itemWith(R"({"require":[{"id":60,"count":2}]})")), (Goods{.id = 60, .count = 2}));
    for (const char* keyless : {"{}", R"({"require":[{"id":0,"count":2}]})", R"({"require":[]})", "no JSON"})
        EXPECT_FALSE(bag::chestKey(*itemWith(keyless))) << keyless;

    EXPECT_EQ(bag::contentsOf(*itemWith(R"([{"id":1,"count":5},{"id":9,"count":1}])")),
              (std::vector<Goods>{{.id = 1, .count = 5}, {.id = 9, .count = 1}}));
    EXPECT_FALSE(bag::contentsOf(*itemWith("no JSON")));
}

TEST_F(BagRules, AMaterialThatConvertsIsSoldOnlyWhenExtra) {
    ItemInfo* material = itemWith("0");
    EXPECT_TRUE(bag::isMaterialSellable(*material));
    material->setAssembleInfo(Goods{.id = 21, .count = 5});
    EXPECT_FALSE(bag::isMaterialSellable(*material));
    // The key "extra" is enough; its value of 0 does not forbid the sale.
    material->setTypeValue(R"({"extra":0})");
    EXPECT_TRUE(bag::isMaterialSellable(*material));
}

}  // namespace
