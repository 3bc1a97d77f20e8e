/*
 * Pins down the event rules as plain calculations: spins, refresh prices, recipe costs, step
 * order, plan progress and weekday dungeon texts. Each test builds its input in place, either as a
 * struct or as JSON parsed into the game's own model types, and compares the result with fixed
 * values. Only the weekday test depends on fixture state, since its names come from texts it
 * writes first.
 */
#include "Scene/Event/EventRules.h"

#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventRules : public BareGameFixture {
protected:
    // The params go in as a string, so the JSON stays nested text inside the event object.
    template <class Kind>
    static Kind* event(std::string_view params) {
        return Kind::create(JsonValue::object().set("params", params));
    }
};

TEST_F(EventRules, SpinsAreEarnedUpToTheCap) {
    struct Case {
        events::Spins spins;
        int left;
        int stillToEarn;
        std::string refusal;
    };
    // 350 at 100 each earns 3 spins; 1 is used, so 2 are left and 2 more can be earned before the
    // cap of 5. 900 would earn 9 but stops at 5. With all 5 used, the refusal differs between 900
    // and exactly 500. A price of 0 must earn nothing rather than divide.
    const Case cases[] = {{{350, 100, 5, 1}, 2, 2, ""},
                          {{900, 100, 5, 4}, 1, 0, ""},
                          {{900, 100, 5, 5}, 0, 0, "STRING_ACTIVITY_LUCKY_TIPS_1"},
                          {{500, 100, 5, 5}, 0, 0, "STRING_ACTIVITY_LUCKY_TIPS_0"},
                          {{90, 100, 5, 0}, 0, 5, "STRING_ACTIVITY_LUCKY_TIPS_0"},
                          {{90, 0, 5, 0}, 0, 5, "STRING_ACTIVITY_LUCKY_TIPS_0"}};
    for (const auto& [spins, left, stillToEarn, refusal] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} each, {} used", spins.counted, spins.price, spins.used));
        EXPECT_EQ(spins.left(), left);
        EXPECT_EQ(spins.stillToEarn(), stillToEarn);
        // A null refusal means a spin is allowed; it becomes "" because a std::string can't be
        // compared with null.
        EXPECT_EQ(spins.refusal() ? spins.refusal() : "", refusal);
    }
    EXPECT_EQ(cases[0].spins.missingForNext(), 50);
}

TEST_F(EventRules, RefreshesAreFreeFiveTimesAndThenRiseToFifty) {
    // From the sixth refresh on, the cost is (done - 4) * 5, capped at 50: 7 done gives 15, 14
    // gives 50.
    for (const auto& [done, cost] : {std::pair{0, 0}, {4, 0}, {5, 5}, {7, 15}, {13, 45}, {14, 50}, {20, 50}}) {
        EXPECT_EQ(events::refreshCost(done), cost) << done;
    }
}

TEST_F(EventRules, ARecipeCountsTwoCostsUnlessItSaysThreeOrFour) {
    for (const auto& [need, shown] : {std::pair{0, 2}, {3, 3}, {4, 4}, {5, 2}}) {
        // Five items are more than any expected count, so need_count alone decides the result.
        const JsonValue object = JsonValue::parse(R"({"item_set": [{}, {}, {}, {}, {}]})").set("need_count", need);
        EXPECT_EQ(std::ssize(events::costsOf(*ActivityExchangeItem::create(object))), shown) << need;
    }
    // The list can't outgrow the items present, even when four are asked for.
    EXPECT_EQ(events::costsOf(*fromJson<ActivityExchangeItem>(R"({"need_count": 4, "item_set": [{}]})")).size(), 1u);
}

TEST_F(EventRules, StepsGoByTheirSortKey) {
    const auto steps = events::stepsInOrder(*event<ActivityCumulateParams>(
        R"({"cumulateSet": [{"id": 1, "sort": 3}, {"id": 2, "sort": 1}, {"id": 3, "sort": 2}]})"));
    std::vector<int> ids;
    for (const auto& step : steps) ids.push_back(step->getId());
    EXPECT_THAT(ids, ElementsAre(2, 3, 1));
}

TEST_F(EventRules, ThePlanOpensAtItsFirstUnclaimedLevel) {
    const auto* plan = fromJson<PlayerActivityPlan>(
        R"({"plan": "[{\"status\": 2}, {\"status\": 1}, {\"status\": 0}, {\"status\": 1}]"})");
    // Counting stops at the first status 0; the 1 after it would otherwise make 3.
    EXPECT_EQ(events::settledLevels(*plan), 2);
}

TEST_F(EventRules, TheWeekdayDungeonNamesItsDaysAndTheTopGradesRewardsOnce) {
    writeTexts({{"STRING_WEEK_SUNDAY", "Su"}, {"STRING_WEEK_TUESDAY", "Tu"}, {"STRING_WEEK_SATURDAY", "Sa"}});
    EXPECT_EQ(events::weekdayNames({6, 0, 2}), "Su Tu Sa");
    // Days outside 0 to 6 give an empty name but keep their separator.
    EXPECT_EQ(events::weekdayNames({-1, 2, 7}), " Tu ");

    constexpr const char* kPool = R"({"reward": [[{"type": 1, "id": 5, "count": 2}, {"type": 3, "id": 6}],
                                                 [{"type": 1, "id": 5, "count": 9}, {"type": 2, "id": 5}]]})";
    const auto rewardsWithGrade = [&](int grade) {
        return events::possibleRewards(
            *event<ActivityDungeon2Params>(fmt::format(R"({{"dungeonSet": {{"{}": {}}}}})", grade, kPool)));
    };
    // Both lists merge, duplicates match on type and id with the count zeroed, and the type 3
    // entry is dropped.
    EXPECT_THAT(rewardsWithGrade(4), ElementsAre(Goods{1, 5, 0}, Goods{2, 5, 0}));
    // Grade 3 isn't used as a fallback when grade 4 is absent.
    EXPECT_THAT(rewardsWithGrade(3), IsEmpty());
}

}  // namespace
