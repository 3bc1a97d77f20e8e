/*
 * Checks how activity definitions and the player's progress in them are read from replies and
 * database rows, and how a game start spreads them over the shared store and cache. Most tests
 * build a record through create() or fromJson() and read it back; two pass a whole reply to
 * storeActivityState() and look at what the store holds afterwards. Several first set an adjust
 * time 30 seconds behind kNow, which moves server times forward by 30 seconds on the local clock.
 */
#include "Model/Activity/ActivityRecords.h"

#include "Manager/ActivityState.h"
#include "Manager/CacheManager.h"
#include "Manager/DataManager.h"
#include "Model/Records.h"
#include "Util/DbRow.h"
#include "support/GameFixture.h"
#include "support/RecordIds.h"

using testing::ElementsAre;
using testing::Key;

namespace {

// The params go in as a string that itself holds JSON, so a definition is parsed twice: once as a
// record and once for its parts.
JsonValue definition(const char* params) {
    return JsonValue::object().set("id", 7).set("start_time", 1000).set("end_time", 2000).set("params", params);
}

class ActivityRecordsTest : public BareGameFixture {
protected:
    DataManager& m_store = *DataManager::sharedInstance();
};

}  // namespace

TEST_F(ActivityRecordsTest, DefinitionsAreShiftedAndTheirPartsTakeIntegersOnly) {
    // Set before the definition is created. The gap of 30 seconds turns the times 1000 and 2000
    // into 1030 and 2030.
    m_store.setAdjustTime(kNow - 30);
    const auto* event = ActivityCumulateParams::create(definition(R"({"cumulateSet": [
        {"id": 2, "count": 1}, {"id": 1, "sort": 2.5, "type": true, "target": 3, "reward": 5},
        {"id": 2, "count": 9, "reward": [{"type": 1, "id": 5, "count": "3"}, {"type": 2, "id": 6, "count": 4}]}]})"));

    EXPECT_EQ(std::pair(event->getStartTime(), event->getEndTime()), std::pair(1030, 2030));
    // Entries are keyed by id in ascending order, whatever their order in the list. The id 2
    // occurs twice and the later entry wins: its two rewards are the ones read below.
    ASSERT_THAT(event->getCumulateSetMap(), ElementsAre(Key(1), Key(2)));
    const ActivityCumulateSetCell* odd = event->getCumulateSetMap().at(1);
    // The fraction 2.5 and the value true are not converted but read as 0, while the integer 3 is
    // kept. Likewise the 5 given as reward is no list and leaves the list empty.
    EXPECT_EQ(std::tuple(odd->getSort(), odd->getType(), odd->getTarget()), std::tuple(0, 0, 3));
    EXPECT_TRUE(odd->getRewardVector().empty());
    const RewardList& rewards = event->getCumulateSetMap().at(2)->getRewardVector();
    ASSERT_THAT(idsOf(rewards), ElementsAre(5, 6));
    // A count written as the string "3" reads as 0, yet its reward stays in the list.
    EXPECT_EQ(std::pair(rewards[0]->getCount(), rewards[1]->getCount()), std::pair(0, 4));
}

TEST_F(ActivityRecordsTest, ParametersThatDoNotParseLeaveAnEmptyDefinition) {
    // The closing brackets are missing. The title before the break is readable, but nothing is
    // taken from a text that fails to parse as a whole.
    const JsonValue broken = definition(R"({"title": "Hi", "count": 5, "plan": [{"level": 1})");
    EXPECT_EQ(ActivityAnnouncementParams::create(broken)->getTitle(), "");
    EXPECT_EQ(ActivityLuckyTableParams::create(broken)->getLuckyTableItem(), nullptr);
    EXPECT_EQ(ActivityYuekaParams::create(broken)->getShopItemInfo(), nullptr);
    EXPECT_TRUE(ActivityPlanParams::create(broken)->getPlan().empty());
}

TEST_F(ActivityRecordsTest, IrregularListsSkipWhatDoesNotBelong) {
    // The string "1" is left out of the weekdays and the rest comes back sorted. The dungeon keys
    // are strings but are ordered as numbers, so 4 comes before 10.
    const auto* weekdays = ActivityDungeon2Params::create(definition(R"({"effectWeek": [6, "1", 0],
        "dungeonSet": {"4": {"energy": 10, "reward": [[{"id": 1}, {"id": 2}], 7, [{"id": 3}]]}, "10": {}}})"));
    EXPECT_THAT(weekdays->getEffectWeek(), ElementsAre(0, 6));
    ASSERT_THAT(weekdays->getDungeonSetMap(), ElementsAre(Key(4), Key(10)));
    const auto& pool = weekdays->getDungeonSetMap().at(4)->getRewardPoolSet();
    // The stray 7 between the two lists is dropped without leaving an empty pool in its place.
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_THAT(idsOf(pool[0]), ElementsAre(1, 2));

    // Here the params are a list at the top level. Its entry 3 is skipped, as is the null among
    // the rewards.
    const auto* week = SevenDayParams::create(
        definition(R"([3, {"id": 2, "vip": 4, "reward": [null, {"id": 8}], "vipReward": [{"count": 5}]}])"));
    ASSERT_THAT(week->getSevenDayMap(), ElementsAre(Key(2)));
    const SevenDayModel* day = week->getSevenDayMap().at(2);
    EXPECT_THAT(day->getRewardSet(), ElementsAre(testing::Field(&RewardItem::id, 8)));
    EXPECT_THAT(day->getVipRewardSet(), ElementsAre(testing::Field(&RewardItem::count, 5)));

    // The player's plan arrives as JSON inside a string too, hence the escaped quotes.
    const auto* plan = fromJson<PlayerActivityPlan>(R"({"plan": "[{\"level\": 20, \"reward\": 500, \"status\": 1}]"})");
    ASSERT_EQ(plan->getPlan().size(), 1u);
    EXPECT_EQ(std::pair(plan->getPlan()[0]->getReward(), plan->getPlan()[0]->getStatus()), std::pair(500, 1));
}

TEST_F(ActivityRecordsTest, AGameStartReplacesOrRemovesEveryKind) {
    m_store.setAdjustTime(kNow - 30);
    JsonValue data = JsonValue::parse(R"({"playerActivityRecharge": {"id": 1}, "playerLuckyTable": {"id": 2},
        "playerActivityRebateArray": [{"id": 3}], "activityRebateCount": 4, "playerActivityInitial": {"id": 5},
        "playerActivityExchangeArray": [null, {"id": 6, "exchange_type": 2}], "playerActivityYueka": {"end_time": 70}})");
    data.set("activityYueka", definition(R"({"effect": 100, "shopItemInfo": {"id": 123}})"));
    data.set("activityExchange", definition(R"({"dataset": [{"id": 9, "item_set": [{"id": 18}]}]})"));
    data.set("activityRankCompaign", definition(R"({"rankSet": [{"topRank": 4, "bottomRank": 10}]})"));
    storeActivityState(data);

    EXPECT_EQ(idOf(CacheManager::sharedInstance()->getShopItemInfo(123)), 123);
    EXPECT_EQ(m_store.getPlayerActivityYueka()->getEndTime(), 100);
    EXPECT_THAT(idsOf(m_store.getActivityExchangeParams()->getActivityExchangeItem(9)->getItemSet()), ElementsAre(18));
    // The null entry is skipped, and the record is keyed by its exchange type 2, not by its id 6.
    EXPECT_THAT(m_store.getPlayerActivityExchangeDict().keys(), ElementsAre(2));
    EXPECT_EQ(m_store.getActivityRankCompaignParams()->getRankVector().at(0)->getBottomRank(), 10);
    EXPECT_THAT(idsOf(m_store.getPlayerActivityRebateArray()), ElementsAre(3));
    EXPECT_EQ(m_store.getPlayerActivityInitial(), nullptr) << "read only beside its definition";

    // A start without any activities must clear what the last one brought: definitions, the shop
    // item put in the cache, the rebates and their count. The recharge record is the exception and
    // survives, as the last line checks.
    storeActivityState(JsonValue::object());
    EXPECT_FALSE(m_store.getActivityYueka() || m_store.getActivityExchangeParams() ||
                 m_store.getPlayerActivityLuckyTable());
    EXPECT_EQ(CacheManager::sharedInstance()->getShopItemInfo(123), nullptr);
    EXPECT_TRUE(m_store.getPlayerActivityRebateDict().empty());
    EXPECT_EQ(m_store.getPlayerActivityRebateCount(), 0);
    EXPECT_EQ(idOf(m_store.getPlayerActivityRecharge()), 1);
}

// The sale's progress is not wiped by a reply that leaves it out, as long as the sale's definition
// is still there.
TEST_F(ActivityRecordsTest, ASaleKeepsItsProgressWhenAStartBringsOnlyItsDefinition) {
    JsonValue data = JsonValue::parse(R"({"playerActivitySale": {"id": 7}})");
    data.set("activitySale", definition("{}"));
    storeActivityState(data);
    ASSERT_EQ(idOf(m_store.getPlayerActivitySale()), 7);

    data = JsonValue::object();
    data.set("activitySale", definition("{}"));
    storeActivityState(data);
    EXPECT_EQ(idOf(m_store.getPlayerActivitySale()), 7);
}

TEST_F(ActivityRecordsTest, TheMonthCardPaysOnceADayWhileItLasts) {
    m_store.setAdjustTime(kNow - 30);
    PlayerActivityYueka* card = PlayerActivityYueka::create();
    card->setStartTime(kNow);
    card->setEndTime(kNow + 10);
    // With the 30 second shift, the day begins at kMidnight + 30. An update at that very second
    // gives false from isReceive(); one second later gives true, provided the card is valid.
    card->setUpdateTime(kMidnight + 30);
    EXPECT_FALSE(card->isReceive());

    card->setUpdateTime(kMidnight + 31);
    // The start belongs to the card's time and the end does not: offset 0 is valid, 9 still is, 10
    // no longer. Outside that time isReceive() is false as well, although the update time has not
    // changed.
    const std::pair<int, bool> validity[] = {{-1, false}, {0, true}, {9, true}, {10, false}};
    for (const auto& [offset, valid] : validity) {
        setClock(kNow + offset);
        EXPECT_EQ(std::pair(card->isEffect(), card->isReceive()), std::pair(valid, valid)) << offset;
    }
}

TEST_F(ActivityRecordsTest, RecordsThatOnlyRepliesBringTakeNothingFromARow) {
    // The row holds real values under the right keys, so a zero below means that the row was
    // ignored and not that a column was absent.
    const DbRow row{{"id", 5}, {"cumulate_id", 2}, {"status", 1}, {"effect", 100}, {"dungeon_id", 3}};
    EXPECT_EQ(
        std::pair(PlayerActivityCumulate::create(row)->getId(), PlayerActivityCumulate::create(row)->getCumulateId()),
        std::pair(0, 0));
    EXPECT_EQ(PlayerActivityRecharge::create(row)->getStatus(), 0);
    EXPECT_EQ(std::pair(PlayerActivityPlan::create(row)->getId(), PlayerActivityPlan::create(row)->getStatus()),
              std::pair(0, 0));
    EXPECT_EQ(PlayerActivityYueka::create(row)->getEffect(), 0);
    EXPECT_EQ(PlayerActivityDungeon::create(row)->getDungeonId(), 0);
    const ActivityParams* event =
        ActivityParams::create(DbRow{{"id", 5}, {"start_time", 1000}, {"end_time", 2000}, {"params", "[]"}});
    EXPECT_EQ(std::tuple(event->getId(), event->getStartTime(), event->getEndTime()), std::tuple(0, 0, 0));
    EXPECT_TRUE(event->getParams().isNull());
    // The ladder's record reads the same keys from a row as from a reply.
    EXPECT_EQ(PlayerActivityRechargeReward::create(row)->getStatus(), 1);
}

// Ids 17 and 18 give the coins and diamonds of the player record. An item record with id 18 and
// count 1 is stored on purpose, and 80 must still come back. Id 19 is an ordinary item, and id 20,
// which has no record, counts as 0.
TEST_F(ActivityRecordsTest, TwoItemIdsStandForCurrencies) {
    m_store.setPlayerInfo(fromJson<PlayerInfo>(R"({"coin": 70, "diamond": 80})"), false);
    m_store.setPlayerItem(fromJson<PlayerItem>(R"({"item_id": 18, "item_count": 1})"));
    m_store.setPlayerItem(fromJson<PlayerItem>(R"({"item_id": 19, "item_count": 2})"));
    const std::pair<int, int> owned[] = {{17, 70}, {18, 80}, {19, 2}, {20, 0}};
    for (const auto& [id, count] : owned) EXPECT_EQ(getRewardOwnedCount(id), count);
}
