/*
 * Tests the fort's rules as plain functions over records parsed from JSON, then its screens
 * through taps on a running scene. The rule tests fill the shared stores with coins, items and
 * master rows and compare the ids, refusal keys or booleans that come back. The screen tests store
 * records, open a building, tap pictures by file name and read what is on show or which requests
 * went out. Order matters: heroes are stored before the building opens, while coins and bag space
 * are set after it, because opening replaces the player's info. Server answers are queued before
 * the tap that asks for them.
 */
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Fort/Exploration/ExplorationDetailLayer.h"
#include "Scene/Fort/Exploration/ExplorationRewardLayer.h"
#include "Scene/Fort/FortRules.h"
#include "Scene/Fort/FortScene.h"
#include "Scene/Fort/Growth/HeroAdvancedLayer.h"
#include "Scene/Shared/HeroShowcase.h"
#include "Scene/Transition/TransitionManager.h"
#include "Util/Util.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Icon/PictureRequest.h"
#include "Widget/Kit/Build.h"
#include "support/RecordIds.h"
#include "support/ScreenFixture.h"

using namespace testing;

namespace {

class FortRulesTest : public BareGameFixture {
protected:
    // Times that are left out go in as 0, so a case names just the time its tab sorts by. The
    // doubled braces are fmt's escape for the literal braces of the JSON.
    static PlayerExploration* trip(int id, int status, int start = 0, int finish = 0) {
        return fromJson<PlayerExploration>(fmt::format(
            R"({{"id": {}, "status": {}, "start_time": {}, "finish_time": {}}})", id, status, start, finish));
    }

    static PlayerHero* hero(int id, std::string_view fields) {
        return fromJson<PlayerHero>(fmt::format(R"({{"id": {}, {}}})", id, fields));
    }

    // Sets the whole purse the rules look at. Item 40 is the item_id of the steps built in these
    // tests and item 500 the contract of monster 100, so both counts are written on every call and
    // nothing is left over from the case before.
    static void own(int coins, int diamonds, int stones, int contracts) {
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(fmt::format(R"({{"coin": {}, "diamond": {}}})", coins, diamonds)), false);
        for (const auto& [id, count] : {std::pair(40, stones), {500, contracts}})
            playerData()->setPlayerItem(
                fromJson<PlayerItem>(fmt::format(R"({{"item_id": {}, "item_count": {}}})", id, count)));
    }
};

TEST_F(FortRulesTest, EachTabListsItsTripsInItsOrder) {
    using enum fort::TripTab;
    // Status picks the tab: 0 is offered, 1 is running, and 2, 3 and 4 are finished. Trip 9 with
    // status 5 belongs to none of them and must not turn up in a list.
    const std::vector trips{trip(1, 0, 1),    trip(2, 1, 10),   trip(3, 1, 10), trip(4, 1, 20), trip(5, 2, 9, 1),
                            trip(6, 4, 0, 3), trip(7, 3, 0, 2), trip(8, 0, 5),  trip(9, 5)};
    EXPECT_THAT(idsOf(fort::tripsOf(offered, trips)), ElementsAre(1, 8));
    // Running trips put the latest start first: trip 4 started at 20, the other two at 10. Trips 2
    // and 3 tie and come out as 3, 2, the reverse of the order they were given in.
    EXPECT_THAT(idsOf(fort::tripsOf(running, trips)), ElementsAre(4, 3, 2));
    // Finished trips are sorted by finish time, latest first: 3 for trip 6, 2 for trip 7, 1 for
    // trip 5. The start time of 9 on trip 5 must not lift it.
    EXPECT_THAT(idsOf(fort::tripsOf(finished, trips)), ElementsAre(6, 7, 5));

    // The number of trips is the one difference between these two calls, so the wording changes
    // between five and six.
    EXPECT_STREQ(fort::recallQuestionKey(std::vector(5, trip(1, 0))), "STRING_EXPLORATION_TIPS_8");
    EXPECT_STREQ(fort::recallQuestionKey(std::vector(6, trip(1, 0))), "STRING_EXPLORATION_TIPS_9");
}

TEST_F(FortRulesTest, OnlyHeroesOfTenStarsAdvanceAndTheFurthestComesLast) {
    // Hero 2 falls out for its 9 stars and hero 3 for being the castellan, in spite of its 12
    // stars. The rest rise by advance, then star, level and occupation: hero 1 has an advance and
    // comes last even though hero 4 has more stars, and hero 7 comes first by its level 4 although
    // its occupation number is the highest.
    const std::vector heroes{hero(1, R"("star": 10, "advance": 1)"),
                             hero(2, R"("star": 9)"),
                             hero(3, R"("star": 12, "is_castellan": 1)"),
                             hero(4, R"("star": 11)"),
                             hero(5, R"("star": 10, "level": 5, "occupation_id": 2)"),
                             hero(6, R"("star": 10, "level": 5, "occupation_id": 1)"),
                             hero(7, R"("star": 10, "level": 4, "occupation_id": 4)"),
                             hero(8, R"("star": 10, "level": 5, "occupation_id": 1)")};
    // Equals are never exchanged with each other: 6 stays before 8.
    EXPECT_THAT(idsOf(fort::advanceCandidates(heroes)), ElementsAre(7, 6, 8, 5, 4, 1));
}

TEST_F(FortRulesTest, AnAdvanceIsRefusedForTheFirstThingThatIsShort) {
    // Ties monster 100 to contract item 500. Monster 101 gets no such row, which is why its case
    // passes with no contracts at all.
    addRow("mst_hero_sold_info", {{"id", 100}, {"item_id", 500}});
    preloadCache();
    // The cases fix the order of the checks: level, then stones and contracts, then money. In the
    // second case everything is short and the level is named; in the third the coins are missing
    // too, but 4 stones of 5 are named first. Currency 2 is paid in coins and 1 in diamonds, so 99
    // of the other kind do not help when the right one stands at 49 of 50.
    const struct {
        int level, monster, currency, coins, diamonds, stones, contracts;
        const char* refusal;
    } cases[] = {
        {30, 100, 2, 50, 0, 5, 2, nullptr},
        {29, 100, 2, 0, 0, 0, 0, "STRING_HERO_ADVANCED_TIPS_2"},
        {30, 100, 2, 0, 0, 4, 2, "STRING_HERO_ADVANCED_TIPS_3"},
        {30, 100, 2, 50, 0, 5, 1, "STRING_HERO_ADVANCED_TIPS_3"},
        {30, 101, 2, 50, 0, 5, 0, nullptr},
        {30, 100, 2, 49, 99, 5, 2, "STRING_HERO_ADVANCED_TIPS_4"},
        {30, 100, 1, 99, 49, 5, 2, "STRING_HERO_ADVANCED_TIPS_5"},
    };
    for (const auto& each : cases) {
        own(each.coins, each.diamonds, each.stones, each.contracts);
        auto* step = fromJson<HeroAdvancedInfo>(
            R"({"level": 30, "item_id": 40, "item_count": 5, "contract_count": 2, "currency_count": 50})");
        step->setCurrencyType(each.currency);
        const PlayerHero* candidate =
            hero(1, fmt::format(R"("level": {}, "monster_id": {})", each.level, each.monster));
        // EXPECT_STREQ counts two null pointers as equal and a null and a text as different, so a
        // null refusal in the table means that the advance must be allowed.
        EXPECT_STREQ(fort::advanceRefusal(*candidate, *step), each.refusal) << "case " << &each - cases;
    }
}

TEST_F(FortRulesTest, AStarCostsTheDifferenceOfTheEnhancements) {
    // The sums are running totals for enhancement level 7: 300 at star 2 and 420 at star 3. Going
    // from star 2 to star 3 therefore costs 420 - 300 = 120 coins.
    addRows("mst_occupation_cost", {{{"id", 1}, {"level", 7}, {"star", 2}, {"cost_sum", 300}},
                                    {{"id", 2}, {"level", 7}, {"star", 3}, {"cost_sum", 420}}});
    preloadCache();
    const auto* next = fromJson<HeroStarInfo>(R"({"level": 30, "item_id": 40, "item_count": 5})");
    // Builds a fresh hero of star 2 on each call and reads the purse as it stands then, so a later
    // own() changes the answer for the same arguments.
    const auto can = [next](int level, int enhancements) {
        return fort::canStarUp(
            *hero(1, fmt::format(R"("star": 2, "level": {}, "occupation_level": {})", level, enhancements)), *next);
    };
    own(120, 0, 5, 0);
    EXPECT_TRUE(can(30, 7));
    EXPECT_FALSE(can(29, 7));
    // No cost rows exist for enhancement level 8, and a price that cannot be looked up refuses the
    // star.
    EXPECT_FALSE(can(30, 8));
    own(119, 0, 5, 0);
    EXPECT_FALSE(can(30, 7));
    // Enhancement level 0 has no cost rows either, but nothing was spent on it. The star then has
    // no coin price, and the 119 coins that were one too few for level 7 do not matter.
    EXPECT_TRUE(can(30, 0));
}

// Runs the real fort scene against stored records. The helpers are static because the state they
// work on lies in the shared stores and the director, not in the fixture.
class FortScreenTest : public ScreenFixture {
protected:
    /// Enters the fort as a player whose bag has no room, and opens a building.
    static void open(FORT_BUILD building) {
        // The JSON names no bag capacity, which is what leaves the bag without room. Hero 1 is
        // named as castellan here, but it exists only where a test adds it.
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(R"({"player_level": 30, "player_figure": 900, "gender": 2, "castellan_hero_id": 1})"),
            false);
        Scene* fort = TransitionManager::sharedInstance()->createScene(SceneIdentifier::fort);
        Director::shared().replaceScene(fort);
        run(0.1f);
        // The cast is unchecked and relies on the FortLayer being the first child of the scene.
        // The scene has run for a moment before it is touched.
        static_cast<FortLayer*>(fort->getChildren().front().get())->buildTouched(building);
        run(0.1f);
    }

    // Gives the hero id 1, the same id that open() names as the castellan's. The stored object is
    // the one returned, so a test can still change its star, level or advance before the building
    // is opened.
    static PlayerHero* addHero(int monsterId) {
        PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(monsterId));
        hero->setId(1);
        playerData()->setPlayerHero(hero);
        return hero;
    }

    // Searches depth first and tests a node before its children, so the outermost match on the
    // first branch wins. The result is null when nothing in the tree has the type.
    template <class Wanted>
    static Wanted* find(Node* node) {
        if (auto* wanted = dynamic_cast<Wanted*>(node)) return wanted;
        for (Node* child : node->getChildren()) {
            if (Wanted* inChild = find<Wanted>(child)) return inChild;
        }
        return nullptr;
    }

    // A button's picture is a child of its MenuItem, and the state sits on that parent. The
    // picture has to be on show, since neither the lookup nor the cast is checked.
    static bool isEnabled(const std::string& button) {
        return static_cast<MenuItem*>(shown(button)->getParent())->isEnabled();
    }
};

TEST_F(FortScreenTest, AnUnknownTripShowsNothingOfTheOneBeforeAndStillSends) {
    // Both trips are offered, but exploration 999 has no master record. Opening the known trip
    // first fills the dialog with texts that the second must not inherit: its needed power goes
    // from 1000 to 0.
    playerData()->setPlayerExploration(fromJson<PlayerExploration>(R"({"id": 1, "exploration_id": 1})"));
    playerData()->setPlayerExploration(fromJson<PlayerExploration>(R"({"id": 2, "exploration_id": 999})"));
    addHero(160);
    open(FORT_BUILD::exploration);
    tap("Reed Beds");
    ASSERT_TRUE(shown("0/1000"));
    tap("tips_close.png");
    tap("exploration_item_bg.png");
    EXPECT_TRUE(shown("0/0"));
    EXPECT_FALSE(shown(masterData()->getExplorationInfo(1)->getDescription()));
    // The server decides on the trip, as on any other.
    ASSERT_TRUE(isEnabled("exploration_btn_send.png"));
    // Opens the hero list, picks the one hero and goes back to the trip, since a party needs at
    // least one member before it can be sent.
    tap("exploration_content_bg.png");
    tap("hero_lv_bg.png");
    tap("exploration_icon_arrow.png");
    takeReceived();
    tap("exploration_btn_send.png");
    deliverAll();
    const std::vector<Received> requests = takeReceived();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_THAT(requests[0].path, HasSubstr("game/exploration/sendHero"));
    // The request names the player's own trip record, 2, and not the exploration number 999 that
    // the device cannot look up.
    EXPECT_THAT(requests[0].query, HasSubstr("explorationId=2&formation=[1]"));
}

TEST_F(FortScreenTest, APartyTakesFiveFreeHeroesAndGoesWithTheirPower) {
    // Trip 1 is there to be sent. Trip 2 is under way with hero 8 and ends a minute from now, so
    // it stays running throughout the test.
    playerData()->setPlayerExploration(fromJson<PlayerExploration>(R"({"id": 1, "exploration_id": 1})"));
    playerData()->setPlayerExploration(fromJson<PlayerExploration>(
        fmt::format(R"({{"id": 2, "exploration_id": 1, "status": 1, "formation": "[8]", "finish_time": {}}})",
                    Util::getCurrentTime() + 60)));
    for (int id = 2; id <= 8; ++id) {
        PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(160));
        hero->setId(id);
        playerData()->setPlayerHero(hero);
    }
    open(FORT_BUILD::exploration);
    tap("Reed Beds");
    takeReceived();
    tap("exploration_btn_send.png");
    EXPECT_TRUE(shown(tr("STRING_EXPLORATION_TIPS_6")));
    deliverAll();
    EXPECT_THAT(takeReceived(), testing::IsEmpty()) << "a party of none stays home";

    tap("exploration_content_bg.png");
    std::vector<LittleHeroViewItem*> cards;
    // Collects the cards in tree order, which the later indexes rely on, and skips cards with hero
    // id 0. It is a std::function so that it can call itself by name.
    const std::function<void(Node*)> visit = [&](Node* node) {
        if (auto* card = dynamic_cast<LittleHeroViewItem*>(node); card && card->getPlayerHeroId() != 0)
            cards.push_back(card);
        for (Node* child : node->getChildren()) visit(child);
    };
    visit(shown("exploration_hero_bg.png"));
    // Heroes 2 to 8 are seven, and hero 8 is on trip 2, which leaves six to choose from: one more
    // than a party holds.
    ASSERT_EQ(cards.size(), 6u) << "the castellan and the hero away stay off the list";
    for (LittleHeroViewItem* card : cards) {
        TouchDispatcher::shared().tap(card->getWorldBoundingBox().center());
        run(0.1f);
    }
    EXPECT_TRUE(shown("5/5"));
    EXPECT_FALSE(cards.back()->isSelect()) << "a sixth has no place";
    // A second tap takes a hero out again. The party shrinks from cards 0 to 4 to cards 1 to 4,
    // and that is the formation expected in the request.
    TouchDispatcher::shared().tap(cards.front()->getWorldBoundingBox().center());
    run(0.1f);
    EXPECT_TRUE(shown("4/5"));
    // The heroes are all made from monster 160, so the power of one of them times four is the
    // power of the party.
    const int power = playerData()->getPlayerHeroById(cards[1]->getPlayerHeroId())->getBattleCount();
    EXPECT_TRUE(shown(fmt::format("{}/1000", 4 * power)));

    tap("exploration_icon_arrow.png");
    tap("exploration_btn_send.png");
    deliverAll();
    const std::vector<Received> requests = takeReceived();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_THAT(requests[0].query,
                HasSubstr(fmt::format("formation=[{},{},{},{}]&battlePower={}", cards[1]->getPlayerHeroId(),
                                      cards[2]->getPlayerHeroId(), cards[3]->getPlayerHeroId(),
                                      cards[4]->getPlayerHeroId(), 4 * power)));
}

TEST_F(FortScreenTest, AnOfferedTripShowsItsRewardsWithTheirOwnPicturesAndCounts) {
    playerData()->setPlayerExploration(fromJson<PlayerExploration>(R"({"id": 1, "exploration_id": 4})"));
    open(FORT_BUILD::exploration);
    loadPictures();
    const ExplorationInfo* trip = masterData()->getExplorationInfo(4);
    // Guards the premise of the test: were the second reward of exploration 4 not equipment, the
    // lookup by equipment id below would mean nothing.
    ASSERT_EQ(trip->getItemType2(), static_cast<int>(GoodsKind::equipment));
    const Node* item = shown(pictures::item(masterData()->getItemInfo(trip->getItemId1())->getIconNum()));
    const Node* piece =
        shown(pictures::plainEquipment(masterData()->getEquipmentInfo(trip->getItemId2())->getIconNum()));
    ASSERT_TRUE(item && piece) << "an item by its item picture, a piece of equipment by its plain one";
    EXPECT_LT(item->getWorldBoundingBox().center().x, piece->getWorldBoundingBox().center().x);
    EXPECT_TRUE(shown(fmt::format("x{}", trip->getItemCount1())) && shown(fmt::format("x{}", trip->getItemCount2())));
}

TEST_F(FortScreenTest, ARunningTripDrawsItsFlavourFirstAndItsBarBelowTheTop) {
    open(FORT_BUILD::exploration);
    // The first draw, 3, must go to the flavour text, and the second, the largest possible, to the
    // progress bar, which then lands between 99 and 100. The source is set after the building
    // opens, so that opening uses up neither; further draws give 0.
    std::deque<int> draws{3, Random::kMax};
    Random::setSource([&draws] {
        const int next = draws.empty() ? 0 : draws.front();
        if (!draws.empty()) draws.pop_front();
        return next;
    });
    // 7260 seconds are 2 * 3600 + 60, which the screen has to show as two hours and one minute.
    replyNext(fmt::format(
        R"({{"playerExplorationArray": [{{"id": 1, "exploration_id": 1, "status": 1, "finish_time": {}}}]}})",
        Util::getCurrentTime() + 7260));
    tap("exploration_btn_exploring_select.png");
    deliverAll();
    // The source captures the local queue by reference, so it has to be taken out before the test
    // ends.
    Random::setSource({});
    EXPECT_TRUE(shown(tr("STRING_EXPLORATION_RAND_TEXT_3")));
    EXPECT_TRUE(shown(tr("STRING_EXPLORATION_TIPS_7", 2, 1))) << "two hours and a minute left";
    auto* bar = dynamic_cast<ProgressTimer*>(shown("exploration_progress_bar.png"));
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->getPercentage(), 99);
    EXPECT_LT(bar->getPercentage(), 100);
}

TEST_F(FortScreenTest, ATripThatComesBackLeavesTheListOfRunningOnes) {
    open(FORT_BUILD::exploration);
    replyNext(fmt::format(
        R"({{"playerExplorationArray": [{{"id": 1, "exploration_id": 1, "status": 1, "finish_time": {}}}]}})",
        Util::getCurrentTime() + 30));
    tap("exploration_btn_exploring_select.png");
    deliverAll();
    ASSERT_TRUE(shown("exploration_btn_call.png"));
    // Queued ahead of time because no tap asks for it: the trip is due in 30 seconds, and within
    // the 61 that pass the screen sends its own request. Status 2 then moves the trip out of the
    // running tab.
    replyNext(R"({"playerExplorationArray": [{"id": 1, "exploration_id": 1, "status": 2}]})");
    run(61);
    deliverAll();
    run(0.1f);
    EXPECT_FALSE(shown("exploration_btn_call.png")) << "the trip that was due asked, and is back";
}

TEST_F(FortScreenTest, ARewardIsNotClaimedIntoAFullBag) {
    playerData()->setPlayerExploration(fromJson<PlayerExploration>(R"({"id": 1, "exploration_id": 1, "status": 2})"));
    open(FORT_BUILD::exploration);
    tap("exploration_btn_explored_select.png");
    tap("exploration_btn_reward.png");
    // The reward dialog opens even with a full bag; the refusal comes at its button.
    tap("btn_get.png");
    EXPECT_TRUE(shown("Your bag is full."));
}

TEST_F(FortScreenTest, AFailedTripHasNoRewardToClaim) {
    playerData()->setPlayerExploration(fromJson<PlayerExploration>(R"({"id": 1, "exploration_id": 1, "status": 3})"));
    open(FORT_BUILD::exploration);
    tap("exploration_btn_explored_select.png");
    EXPECT_TRUE(shown("exploration_icon_fail.png"));
    EXPECT_FALSE(isEnabled("exploration_btn_reward.png"));
}

TEST_F(FortScreenTest, AReturnedTripShowsItsOutcomeAndOffersOnlyAnUnclaimedReward) {
    const struct {
        int status;
        const char* icon;
        // No value means that there is no reward button at all, while true and false tell whether
        // the button that is there can be pressed.
        std::optional<bool> claimable;
    } cases[] = {{PlayerExploration::succeeded, "exploration_icon_success.png", true},
                 {PlayerExploration::failed, "exploration_icon_fail.png", false},
                 {PlayerExploration::rewarded, "exploration_icon_received.png", std::nullopt}};
    for (const auto& [status, icon, claimable] : cases) {
        playerData()->setPlayerExploration(fromJson<PlayerExploration>(
            fmt::format(R"({{"id": 1, "exploration_id": 1, "status": {}, "formation": "[1]"}})", status)));
        addHero(160);
        open(FORT_BUILD::exploration);
        tap("exploration_btn_explored_select.png");
        EXPECT_TRUE(shown(icon)) << status;
        // The three counts are added up so that a leftover or doubled outcome icon fails the test
        // as well as a missing one.
        EXPECT_EQ(allShown("exploration_icon_success.png").size() + allShown("exploration_icon_fail.png").size() +
                      allShown("exploration_icon_received.png").size(),
                  1u);
        EXPECT_EQ(shown("exploration_btn_reward.png") != nullptr, claimable.has_value()) << status;
        // Stops at the first half when no button is expected, because isEnabled needs its picture
        // on show.
        EXPECT_TRUE(!claimable || isEnabled("exploration_btn_reward.png") == *claimable) << status;
        EXPECT_EQ(allShown("hero_border_2.png").size(), 1u) << "one portrait for the one hero sent";
    }
}

TEST_F(FortScreenTest, MedalsAreNotSpentOnAFullBag) {
    playerData()->setPlayerTeamCompaign(fromJson<PlayerTeamCompaign>(R"({"medal": 10})"), false);
    open(FORT_BUILD::munitionStore);
    tap("munition_store_btn_exchange.png");
    EXPECT_TRUE(shown("Your bag is full."));
}

TEST_F(FortScreenTest, AnExchangeCostsThePriceTimesTheQuantityAndNeedsThatManyMedals) {
    const MunitionStoreInfo* first = masterData()->getMunitionStoreArray().front();
    const int price = first->getMedal();
    // Medals for exactly two pieces put the limit between quantities 2 and 3, whatever the first
    // goods cost.
    playerData()->setPlayerTeamCompaign(fromJson<PlayerTeamCompaign>(fmt::format(R"({{"medal": {}}})", 2 * price)),
                                        false);
    open(FORT_BUILD::munitionStore);
    // Has to follow open(), which stores a new player info without room in the bag.
    playerData()->getPlayerInfo()->setMaxBagCapacity(10);
    tap("btn_minus_1.png");
    EXPECT_TRUE(shown("1")) << "never fewer than one";
    // The total stands on the order form, in the one medal strip that is not on a cell.
    const auto total = []() -> const Node* {
        Node* board = shown("image/ui/munition_store_bg.jpg");
        for (const Node* strip : allShown("count_bg.png", board)) {
            if (strip->getParent() == board) return strip->getChildren().back().get();
        }
        return nullptr;
    };
    tap("btn_plus_1.png");
    ASSERT_TRUE(total());
    EXPECT_EQ(total()->getShownText(), std::to_string(2 * price));
    EXPECT_EQ(total()->getColor(), GAME_WHITE) << "exactly the medals owned";
    tap("btn_plus_1.png");
    EXPECT_EQ(total()->getShownText(), std::to_string(3 * price));
    EXPECT_EQ(total()->getColor(), GAME_RED);
    takeReceived();
    // Three pieces cost one price more than the player owns. The refusal is made on the device, so
    // the request log must stay empty.
    tap("munition_store_btn_exchange.png");
    EXPECT_TRUE(shown(tr("STRING_MUNITION_STORE_TIPS_2")));
    deliverAll();
    EXPECT_THAT(takeReceived(), testing::IsEmpty());

    tap("btn_minus_1.png");
    replyNext("{}");
    tap("munition_store_btn_exchange.png");
    deliverAll();
    const std::vector<Received> requests = takeReceived();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_THAT(requests[0].query, testing::StartsWith(fmt::format("storeId={}&count=2", first->getId())));
}

TEST_F(FortScreenTest, UnknownGoodsShowNoPriceAndTheirPickLeavesTheDetailsAsTheyWere) {
    // Item 999 has no master record, while the price of 7 is valid. The goods can therefore be
    // picked and counted, but their cell shows no price.
    addRow("mst_munition_store", {{"id", 99}, {"item_type", 1}, {"item_id", 999}, {"item_count", 1}, {"medal", 7}});
    playerData()->setPlayerTeamCompaign(fromJson<PlayerTeamCompaign>(R"({"medal": 1000})"), false);
    open(FORT_BUILD::munitionStore);
    const std::string first =
        masterData()->getItemInfo(masterData()->getMunitionStoreArray().front()->getItemId())->getDescription();
    tap("btn_plus_1.png");
    ASSERT_TRUE(shown(first) && shown("2"));

    // The unknown goods lie last, below the view: the list is scrolled down to them.
    drag({300, 150}, {300, 600}, 0.5f);
    run(1);
    EXPECT_FALSE(shown("7")) << "the unknown goods show no price";
    tap("image/ui/shop_cell.png");
    EXPECT_TRUE(shown(first) && shown("2")) << "the details and the quantity stay";
    tap("btn_plus_1.png");
    // Three pieces at 7 medals make 21, which proves that the pick took effect although the
    // details still describe the first goods.
    EXPECT_TRUE(shown("3") && shown("21")) << "the buttons act on the new pick";

    tap("munition_store_lbl_tips.png");
    EXPECT_FALSE(shown("image/ui/shop_cell_selected.png")) << "a tap beside the cells takes the frames away";
}

TEST_F(FortScreenTest, DialogsCloseOnlyOnceTheirPopInHasEnded) {
    // Touches the button without letting time pass. The ASSERT leaves just this lambda, so the
    // loop below goes on to its next check.
    const auto tapCloseNow = [] {
        const Node* close = shown("tips_close.png");
        ASSERT_TRUE(close);
        TouchDispatcher::shared().tap(close->getWorldBoundingBox().center());
    };
    // Each opens a dialog and gives the picture that shows it is open.
    const std::vector<std::tuple<const char*, FORT_BUILD, std::function<void()>, const char*>> dialogs{
        {"trip reward", FORT_BUILD::exploration,
         [] { ui::place(scene(), make<ExplorationRewardLayer>([] {})).z(100)->activate(); },
         "exploration_lbl_reawrd.png"},
        {"trip send", FORT_BUILD::exploration,
         [] { ui::place(scene(), make<ExplorationDetailLayer>([] {})).z(100)->activate(); },
         "exploration_btn_send.png"},
        {"advance rules", FORT_BUILD::heroAdvance,
         [] { TouchDispatcher::shared().tap(shown("hero_star_icon_tips.png")->getWorldBoundingBox().center()); },
         "hero_advanced_lbl_star_tips.png"},
        {"star rules", FORT_BUILD::heroStar,
         [] { TouchDispatcher::shared().tap(shown("hero_star_icon_tips.png")->getWorldBoundingBox().center()); },
         "hero_star_lbl_star_tips.png"},
    };
    for (const auto& [name, building, openDialog, mark] : dialogs) {
        SCOPED_TRACE(name);
        open(building);
        openDialog();
        // The first tap comes 0.1 seconds into the pop-in and must be ignored. The second comes at
        // 0.3 seconds, and by 0.5 the dialog has to be gone.
        run(0.1f);
        tapCloseNow();
        run(0.2f);
        EXPECT_TRUE(shown(mark)) << "closed during the pop-in";
        tapCloseNow();
        run(0.2f);
        EXPECT_FALSE(shown(mark));
    }
}

TEST_F(FortScreenTest, AHeroAtTheLastStepHasNothingToPay) {
    // Advance 5 is the last step, so dashes stand where the price would be and the button is
    // disabled.
    addHero(160)->setAdvance(5);
    open(FORT_BUILD::heroAdvance);
    EXPECT_TRUE(shown(tr("STRING_HERO_ADVANCED_TIPS_1")));
    ASSERT_TRUE(shown("----"));
    EXPECT_EQ(shown("----")->getAnchorPoint(), Anchor::center);
    const auto* cell = find<LittleHeroViewItemCell>(scene());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getTag(), 100);
    EXPECT_FALSE(isEnabled("hero_advanced_btn_advance.png"));
}

TEST_F(FortScreenTest, AnAdvanceChangesOnlyTheAdvanceOfTheListedHero) {
    PlayerHero* hero = addHero(160);
    hero->setLevel(12);
    open(FORT_BUILD::heroAdvance);
    playerData()->getPlayerInfo()->setCoin(10000);
    playerData()->setPlayerItem(fromJson<PlayerItem>(R"({"item_id": 40, "item_count": 5})"));
    // The answer carries a level of 77 besides the new advance. The listed hero must take the
    // advance alone and keep its level of 12.
    replyNext(
        fmt::format(R"({{"playerHero": {{"id": 1, "monster_id": 160, "model_id": {}, "advance": 1, "level": 77}}}})",
                    hero->getModelId()));
    tap("hero_advanced_btn_advance.png");
    deliverAll();
    auto* screen = find<HeroAdvancedLayer>(scene());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getHeroAdvancedSuccessLayer()->getHeroAdvancedLayer(), screen);
    tap("common_mask.png");
    // With the advance now at 1, the text already speaks of step 2.
    EXPECT_TRUE(shown(tr("STRING_HERO_ADVANCED_TIPS_0", 2)));
    EXPECT_TRUE(shown("12"));
    EXPECT_FALSE(shown("77"));
}

TEST_F(FortScreenTest, ASorceressAtTheLastStarSeesHerMagicAndNoNextStar) {
    PlayerHero* castellan = addHero(900);
    castellan->setIsCastellan(true);
    castellan->setStar(6);
    open(FORT_BUILD::heroStar);
    EXPECT_TRUE(shown(tr("STRING_HERO_STAR_TIPS_2")));
    EXPECT_TRUE(shown(tr("STRING_HERO_STAR_TIPS_7")));
    EXPECT_FALSE(isEnabled("hero_star_btn_up_star.png"));
}

TEST_F(FortScreenTest, ACastellanBelowTheNextStarsLevelSeesNoPriceAndThePlayersShortLevelInRed) {
    PlayerHero* castellan = addHero(900);
    castellan->setIsCastellan(true);
    castellan->setStar(3);
    castellan->setLevel(5);
    open(FORT_BUILD::heroStar);
    ASSERT_TRUE(shown("----"));
    EXPECT_EQ(shown("----")->getAnchorPoint(), Anchor::left);
    // open() makes the player level 30, which is below the 40 shown in red.
    EXPECT_EQ(shown("40")->getColor(), Color3(255, 0, 0));
    EXPECT_FALSE(isEnabled("hero_star_btn_up_star.png"));
}

TEST_F(FortScreenTest, AHugeAdvanceOrStarFromTheServerHasNoNextStepInsteadOfOverflowing) {
    // Adding 1 to the largest int would overflow, so such a value has to be recognised as the end
    // before a next step is worked out. The texts expected are those of a hero at the real last
    // step.
    constexpr int kHuge = std::numeric_limits<int>::max();
    addHero(160)->setAdvance(kHuge);
    open(FORT_BUILD::heroAdvance);
    EXPECT_TRUE(shown(tr("STRING_HERO_ADVANCED_TIPS_1")));
    EXPECT_FALSE(isEnabled("hero_advanced_btn_advance.png"));

    PlayerHero* castellan = addHero(900);
    castellan->setIsCastellan(true);
    castellan->setStar(kHuge);
    open(FORT_BUILD::heroStar);
    EXPECT_TRUE(shown(tr("STRING_HERO_STAR_TIPS_7")));
    EXPECT_FALSE(isEnabled("hero_star_btn_up_star.png"));
}

}  // namespace
