/*
 * Drives the bag screen by taps and drags and checks what its panels show, which requests they
 * send and what the store holds afterwards. A test fills the store first, since the bag builds its
 * cells from it, then opens the bag, runs time for the movements and loads the pictures by whose
 * names the cells are found. A reply is queued before the tap that sends its request, and
 * takeReceived() empties the record of requests, so calling it just before a tap leaves that tap's
 * requests alone to be counted. Cases in a loop remove their bag at the end, and many then let
 * time pass so that a message is gone before the next case looks for it.
 */
#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Records.h"
#include "Scene/Bag/BagWidgets.h"
#include "Scene/Bag/HeroCheckLayer.h"
#include "Scene/Bag/MainBagLayer.h"
#include "Scene/Bag/Panels/BagEquipmentLayer.h"
#include "Scene/Bag/Panels/BagRecipeLayer.h"
#include "Scene/Bag/Panels/ChestPanels.h"
#include "Scene/Bag/Panels/ConversionPanels.h"
#include "Scene/Bag/Panels/HeroPanels.h"
#include "Scene/Bag/Panels/UsePanels.h"
#include "Util/Colors.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

constexpr int kScraps = 20;

/// The hooks through which the tutorial works the bag.
class BagLesson : public ScreenFixture {
protected:
    BagLesson() {
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 3001, "max_bag_capacity": 60})"), false);
        playerData()->isNeedBagUpdate();
        // Hero cards are listed before materials.
        for (int hero = 121; hero <= 133; ++hero) {
            give(hero + 200, 1);
            give(hero + 300, 1);
        }
    }

public:
    // Gives the player an item with both of its records: the item's holds the count, and the bag's
    // makes the cell. Giving the same item again replaces its count, so a later 5 after a 4 means
    // 5 and not 9. The other fixtures here use it too.
    static void give(int itemId, int count) {
        playerData()->setPlayerItem(PlayerItem::create(JsonValue().set("item_id", itemId).set("item_count", count)));
        playerData()->setPlayerBagItem(PlayerBagItem::create(
            JsonValue().set("id", itemId).set("type", 1).set("real_id", itemId).set("stack_size", count)));
    }

protected:
    static MainBagLayer* openForLesson() {
        MainBagLayer* bag = ui::place(scene(), MainBagLayer::create());
        // The lesson's adjustment is asked for before the bag is activated, so it is in force when
        // the grid is first built.
        bag->guide8_2Adjust();
        bag->activate();
        run(0.5f);
        loadPictures();
        return bag;
    }
};

TEST_F(BagLesson, ScrollsTheScrapsIntoTheFifthRowAndAssemblesThem) {
    give(kScraps, 5);
    MainBagLayer* bag = openForLesson();
    const Node* scraps = shown("image/item/dj0020.png");
    ASSERT_TRUE(scraps);
    // With 26 cells before them and six in a row, the scraps are the third cell of the fifth row:
    // two cells of 96 to the right of the first and four down. The grid has to be scrolled to that
    // place by itself.
    const Vec2 mark = ui::visibleCenter() + Vec2(53 + 96 * 2, 165 - 96 * 4);
    EXPECT_TRUE(scraps->containsWorldPoint(mark));

    bag->guide8_3Touched();
    run(0.5f);
    // The button has to lie under a fixed point of the screen.
    EXPECT_TRUE(shown("bag_btn_assemble.png")->containsWorldPoint(ui::visibleCenter() + Vec2(-154, -226)));
    bag->guide8_5Touched();
    // The lesson's last touch also closes the bag.
    EXPECT_FALSE(bag->isActivate());
}

TEST_F(BagLesson, LeavesTheGridEmptyWithoutScrapsUntilTheNextBuild) {
    MainBagLayer* bag = openForLesson();
    // The bag holds 26 other items, yet without scraps the lesson's first build shows no cell at
    // all. An ordinary update afterwards brings them back.
    EXPECT_FALSE(shown("image/item/dj0421.png"));
    EXPECT_FALSE(shown("icon_border.png"));

    bag->updateInfo(BAG_TYPE::items);
    loadPictures();
    EXPECT_TRUE(shown("image/item/dj0421.png"));
}

/// The side panels, over a bag that holds a single item.
class BagPanels : public ScreenFixture {
protected:
    BagPanels() {
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 3001, "max_bag_capacity": 60})"), false);
        playerData()->isNeedBagUpdate();
    }

    static MainBagLayer* openBag() {
        MainBagLayer* bag = ui::place(scene(), MainBagLayer::create());
        bag->activate();
        // Half a second lets the bag finish opening before the pictures are loaded and the cells
        // can be tapped.
        run(0.5f);
        loadPictures();
        return bag;
    }
};

std::string nameOf(int itemId) {
    return masterData()->getItemInfo(itemId)->getName();
}

TEST_F(BagPanels, APanelAskedForAnItemThatIsNotOwnedShowsNoneOrKeepsWhatItShowed) {
    struct Case {
        int owned;
        int unowned;
        BagBaseActivateLayer* (*panel)(MainBagLayer*);
        /// The texts that the owned item's fill left and the other one's must not change.
        std::vector<std::string> kept;
        std::vector<std::string> shownAfter;
    };
    // The lambdas capture nothing, so they convert to the plain function pointers of the struct.
    // Two of the panels show a count of 0 for an item that is not owned, and the other two leave
    // the count of 3 from the item before.
    const Case cases[] = {
        {5,
         70,
         [](MainBagLayer* bag) -> BagBaseActivateLayer* { return bag->getBagConsumableLayer(); },
         {},
         {"0", "Restores 60 energy."}},
        {85,
         86,
         [](MainBagLayer* bag) -> BagBaseActivateLayer* { return bag->getBagPackLayer(); },
         {"3", "Small Exp Potion", "*5"},
         {}},
        {80,
         81,
         [](MainBagLayer* bag) -> BagBaseActivateLayer* { return bag->getBagChestLayer(); },
         {},
         {"0", "Holds something rare.", "Brass Key*2"}},
        {321,
         322,
         [](MainBagLayer* bag) -> BagBaseActivateLayer* { return bag->getBagHeroCardLayer(); },
         {"3", masterData()->getItemInfo(321)->getDescription()},
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.owned);
        BagLesson::give(each.owned, 3);
        MainBagLayer* bag = openBag();
        // The picture's number has four digits, so item 5 is looked for as dj0005.
        tap(fmt::format("image/item/dj{:04}.png", each.owned));
        BagBaseActivateLayer* panel = each.panel(bag);
        ASSERT_TRUE(shownIn(panel, nameOf(each.owned)));
        ASSERT_TRUE(shownIn(panel, "3"));

        // The panel is open for the owned item and is now asked for the other one, of which the
        // store has no record. The name changes in each case, whatever happens to the count.
        panel->updateInfo(each.unowned);
        const std::vector<std::string> texts = textsIn(panel);
        EXPECT_THAT(texts, testing::Contains(nameOf(each.unowned)));
        EXPECT_THAT(texts, testing::Not(testing::Contains(nameOf(each.owned))));
        for (const std::string& text : each.kept) EXPECT_THAT(texts, testing::Contains(text));
        for (const std::string& text : each.shownAfter) EXPECT_THAT(texts, testing::Contains(text));
        // A case that lists no kept texts must have lost the old count as well.
        if (each.kept.empty()) {
            EXPECT_THAT(texts, testing::Not(testing::Contains("3")));
        }

        // The bag and both kinds of record are cleared, so the next case starts with its own item
        // alone.
        bag->removeFromParent();
        playerData()->clearPlayerItem();
        playerData()->clearPlayerBagItem();
    }
}

TEST_F(BagPanels, AHeroPackThatIsUsedUpKeepsItsCountAndCloses) {
    constexpr int kPack = 110;
    BagLesson::give(kPack, 3);
    MainBagLayer* bag = openBag();
    tap("image/item/dj0110.png");
    HeroPackLayer* panel = bag->getHeroPackLayer();
    ASSERT_TRUE(shownIn(panel, "3"));

    // The record stays in the store with a count of 0, which differs from an item without a
    // record.
    playerData()->setPlayerItem(PlayerItem::create(JsonValue().set("item_id", kPack).set("item_count", 0)));
    panel->updateInfo();
    // The old count stays readable while the panel closes, and a 0 is never shown.
    EXPECT_TRUE(shownIn(panel, "3"));
    EXPECT_FALSE(shownIn(panel, "0"));
    run(0.5f);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(BagPanels, TheSelectionFrameMarksTheTappedCellUntilTheBagCloses) {
    BagLesson::give(5, 2);
    BagLesson::give(70, 1);
    MainBagLayer* bag = openBag();
    EXPECT_FALSE(shown("icon_border_select.png")) << "nothing is selected at first";

    tap("image/item/dj0070.png");
    const Node* frame = shown("icon_border_select.png");
    ASSERT_TRUE(frame);
    // The grid's cell, which is drawn before the side panel's icon of the same item.
    const auto onCell = [](const Node* marker) {
        // The picture sits two levels below its cell. The centres are compared with a small
        // tolerance, since both come out of floating-point transforms.
        const Node* cell = allShown("image/item/dj0070.png").front()->getParent()->getParent();
        return marker->getWorldBoundingBox().center().distance(cell->getWorldBoundingBox().center()) < 0.5f;
    };
    EXPECT_TRUE(onCell(frame));

    bag->updateInfo(BAG_TYPE::refresh);
    loadPictures();
    ASSERT_TRUE(shown("icon_border_select.png")) << "a rebuilt grid keeps the selection";
    // The frame is looked up again, because the rebuild may have replaced the node found before.
    EXPECT_TRUE(onCell(shown("icon_border_select.png")));

    bag->closeTouched();
    EXPECT_FALSE(shown("icon_border_select.png"));
}

TEST_F(BagPanels, ARecipeShowsItsTwoMaterialsAndComposesOnlyWithAllOfThem) {
    // The potion recipe takes 5 small exp potions and itself, and 500 coins, for two exp potions.
    constexpr int kRecipe = 92;
    // Exactly the recipe's price, so coins are not what stops the first attempt.
    playerData()->getPlayerInfo()->setCoin(500);
    BagLesson::give(kRecipe, 1);
    BagLesson::give(1, 4);
    MainBagLayer* bag = openBag();
    tap("image/item/dj0092.png");
    loadPictures();
    BagRecipeLayer* panel = bag->getBagRecipeLayer();
    // Four of five potions is a lack and is shown in red. The recipe itself is the second
    // material, so owning one of it already gives a green 1/1.
    EXPECT_EQ(shownIn(panel, "4/5")->getColor(), GAME_FLAG_RED);
    EXPECT_EQ(shownIn(panel, "1/1")->getColor(), GAME_FLAG_GREEN);
    // The slot that lacks material carries a tag, which lets other code tell it from a filled one
    // without reading its text.
    EXPECT_EQ(shownIn(panel, "4/5")->getParent()->getTag(), BagRecipeLayer::kLackingTag);
    EXPECT_TRUE(shownIn(panel, "bag_arrow_right.png"));
    EXPECT_TRUE(shownIn(panel, "bag_arrow_left.png"));
    EXPECT_FALSE(shownIn(panel, "bag_arrow_bottom.png")) << "the unused third and fourth slots";
    EXPECT_FALSE(shownIn(panel, "bag_arrow_top.png"));
    EXPECT_TRUE(shownIn(panel, "image/item/dj0002.png"));
    EXPECT_TRUE(shownIn(panel, "500"));

    takeReceived();
    tap("bag_btn_compose.png");
    EXPECT_TRUE(shown(tr("STRING_ERROR_ITEM_NOT_ENOUGH")));
    // The refusal comes from the client itself: the message shows and nothing is sent.
    EXPECT_TRUE(takeReceived().empty());
    run(3);
    BagLesson::give(1, 5);
    // The open panel does not have to be opened again; an update reads the new count from the
    // store.
    panel->updateInfo();
    EXPECT_EQ(shownIn(panel, "5/5")->getColor(), GAME_FLAG_GREEN);
    replyNext("{}");
    tap("bag_btn_compose.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("recipeId=92"));
}

TEST_F(BagPanels, AssemblyAsksForTheRecipesCountInWhiteOnlyWhenThereAreEnough) {
    constexpr int kScraps = 20;
    // One below the needed five, exactly five and one above. Exactly enough must already count as
    // enough.
    for (const auto& [owned, enough] : {std::pair{4, false}, {5, true}, {6, true}}) {
        SCOPED_TRACE(owned);
        BagLesson::give(kScraps, owned);
        MainBagLayer* bag = openBag();
        tap("image/item/dj0020.png");
        BagMaterialLayer* panel = bag->getBagMaterialLayer();
        const Node* needed = shownIn(panel, "5");
        ASSERT_TRUE(needed) << testing::PrintToString(textsIn(panel));
        // The text is a child of the source's icon, so its parent leads to the icon whose label
        // has the colour under test.
        auto* source = dynamic_cast<ItemIcon*>(needed->getParent());
        ASSERT_TRUE(source);
        EXPECT_EQ(source->getCountLabel()->getColor(), enough ? GAME_WHITE : GAME_FLAG_RED);
        EXPECT_TRUE(shownIn(panel, "bag_btn_assemble.png"));
        EXPECT_FALSE(shownIn(panel, "bag_btn_disassemble.png"));
        EXPECT_TRUE(shownIn(panel, "bag_btn_sold.png")) << "the scraps are marked as extra";
        takeReceived();
        // A reply is queued just when a request is expected; left over, it could answer a request
        // of the next case.
        if (enough) replyNext("{}");
        tap("bag_btn_assemble.png");
        run(0.3f);
        deliverAll();
        const auto sent = takeReceived();
        EXPECT_EQ(sent.size(), enough ? 1u : 0u);
        if (!enough) {
            EXPECT_TRUE(shown(tr("STRING_ERROR_ITEM_NOT_ENOUGH")));
        }
        bag->removeFromParent();
        run(3);
    }
}

TEST_F(BagPanels, AnExpPotionFeedsTheTappedHeroAndSendsWhatWasFedOnce) {
    playerData()->getPlayerInfo()->setPlayerLevel(10);
    // Adds a hero at a given level and experience. The id is the player's own number for the hero
    // and the monster id names its kind; requests use the first, while names are looked up by the
    // second.
    const auto addHero = [](int id, int monsterId, int level, int exp) {
        PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(monsterId));
        hero->setId(id);
        hero->setLevel(level);
        hero->setLevelExp(exp);
        playerData()->setPlayerHero(hero);
        return hero;
    };
    addHero(1, 902, 10, 0)->setIsCastellan(true);
    // Level 2 starts at 60 experience and level 10 ends at 2400, the player's level.
    addHero(2, 121, 2, 60);
    addHero(3, 137, 10, 2400);
    BagLesson::give(1, 3);
    openBag();
    tap("image/item/dj0001.png");
    tap("bag_btn_use.png");
    run(0.5f);
    // The use button opens a list of heroes and sends nothing yet.
    EXPECT_TRUE(takeReceived().empty()) << "a potion is given to a hero of the player's choice";
    const std::vector<Node*> cells = allShown("bag_exp_potion_bg.png");
    ASSERT_EQ(cells.size(), 2u) << "the castellan takes no potions";
    // Finds a hero's cell by the name written in it, so the test does not rest on the order of the
    // list.
    const auto cellOf = [&](int monsterId) {
        for (Node* cell : cells) {
            if (shownIn(cell, masterData()->getMonsterInfo(monsterId)->getName())) return cell;
        }
        return static_cast<Node*>(nullptr);
    };
    ASSERT_TRUE(cellOf(121));
    ASSERT_TRUE(cellOf(137));
    EXPECT_FALSE(shownIn(cellOf(121), tr("STRING_BAG_TIPS_4")));
    // The hero at the player's level is marked with a text that the other one does not have.
    EXPECT_TRUE(shownIn(cellOf(137), tr("STRING_BAG_TIPS_4")));
    EXPECT_TRUE(shownIn(cellOf(121), "2"));

    replyNext(R"({"playerHero": {"id": 2, "level": 3, "level_exp": 260}})");
    TouchDispatcher::shared().tap(cellOf(121)->getWorldBoundingBox().center());
    run(0.1f);
    // The cell counts the potion at once, while the request goes out later. The wait of a second
    // gives the feeding time to end, after which one request carries the count.
    EXPECT_TRUE(shownIn(cellOf(121), "x1"));
    run(1);
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].query, testing::HasSubstr("heroId=2&itemId=1&count=1"));
    // The hero had 60 experience and the reply says 260, so the cell has to move on from level 2
    // to 3.
    EXPECT_TRUE(shownIn(cellOf(121), "3")) << "the level that 260 reaches";

    TouchDispatcher::shared().tap(cellOf(137)->getWorldBoundingBox().center());
    run(1);
    deliverAll();
    EXPECT_TRUE(takeReceived().empty()) << "a hero at the player's level takes no more";
}

TEST_F(BagPanels, ACardOfAHeroWhoIsThereAlreadyAsksFirstAndTellsWhatItGivesInstead) {
    constexpr int kCard = 321;  // of hero 121
    const MonsterInfo* hero = masterData()->getMonsterInfo(121);
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        if (owned) {
            // The hero is added on the second round alone; the first one sees the card open
            // without a question.
            PlayerHero* present = PlayerHero::create(hero);
            present->setId(9);
            present->setMonsterId(121);
            playerData()->setPlayerHero(present);
        }
        BagLesson::give(kCard, 2);
        MainBagLayer* bag = openBag();
        tap("image/item/dj0321.png");
        takeReceived();
        replyNext("{}");
        tap("bag_btn_open.png");
        deliverAll();
        // For a hero who is there already the first tap asks and sends nothing. Without him the
        // same tap sends the request directly.
        EXPECT_EQ(takeReceived().size(), owned ? 0u : 1u);
        EXPECT_EQ(shown(tr("STRING_BAG_TIPS_11_2", hero->getStar(), hero->getName())) != nullptr, owned);
        if (owned) {
            // What the player gets instead depends on the hero's stars, both the coins and the
            // other amount, so both are looked up by them.
            EXPECT_TRUE(shown(std::to_string(masterData()->getGainCoin(hero->getStar()))));
            EXPECT_TRUE(shown(std::to_string(playerData()->getRecruitDisbandFeedback(hero->getStar()))));
            replyNext("{}");
            tap("btn_commit.png");
            deliverAll();
            // The confirmed question sends the request for the card itself.
            EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("itemId=321"));
        }
        bag->removeFromParent();
        run(3);
    }
}

TEST_F(BagPanels, APieceInTheBagIsSoldAloneForItsCost) {
    const EquipmentInfo* chest = masterData()->getEquipmentInfo(505);
    ASSERT_TRUE(chest);
    auto* piece = PlayerEquipment::create();
    piece->setId(7);
    piece->setEquipmentId(chest->getId());
    piece->setType(chest->getType());
    piece->setIconNum(chest->getIconNum());
    playerData()->setPlayerEquipment(piece, false);
    // A piece of equipment enters the bag under type 2, and its real id is that of the player's
    // piece, 7, not that of its kind, 505.
    playerData()->setPlayerBagItem(
        PlayerBagItem::create(JsonValue().set("id", 7).set("type", 2).set("real_id", 7).set("stack_size", 1)));
    MainBagLayer* bag = openBag();
    // The panel is opened directly with the piece's own id, without a tap on the grid.
    bag->getBagEquipmentLayer()->activate(7);
    run(0.5f);
    EXPECT_TRUE(shownIn(bag->getBagEquipmentLayer(), std::to_string(chest->getCost())));
    tap("bag_btn_sold.png");
    run(0.3f);
    EXPECT_TRUE(shown("1/1")) << "a piece is sold alone";
    takeReceived();
    replyNext("{}");
    tap("bag_btn_sold_commit.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("playerEquipmentId=7"));
    // The reply is empty, so the client itself has to take the sold piece out of the store.
    EXPECT_FALSE(playerData()->getPlayerEquipmentById(7));
}

TEST_F(BagPanels, APackOpensOnlyWithRoomForAllThatItHolds) {
    constexpr int kPack = 85;  // of three kinds of item
    // The pack fills one slot and its contents need three more. A capacity of 3 is therefore
    // refused and 4 is enough: the slot that the pack itself would free is not counted.
    for (const auto& [capacity, opens] : {std::pair{3, false}, {4, true}}) {
        SCOPED_TRACE(capacity);
        playerData()->getPlayerInfo()->setMaxBagCapacity(capacity);
        BagLesson::give(kPack, 1);
        MainBagLayer* bag = openBag();
        tap("image/item/dj0085.png");
        takeReceived();
        replyNext("{}");
        tap("bag_btn_open.png");
        // For the refused case this delivers nothing, and the message has to be there instead.
        deliverAll();
        EXPECT_EQ(takeReceived().size(), opens ? 1u : 0u);
        EXPECT_EQ(shown(tr("STRING_ERROR_BAG_NOT_ENOUGH")) != nullptr, !opens);
        bag->removeFromParent();
        run(3);
    }
}

TEST_F(BagPanels, ADungeonChestCountsTheOpeningsLeftTodayAndOpensOnlyWhileThereAreSome) {
    constexpr int kChest = 88;
    // VIP level 0 opens two a day, and level 1 three.
    for (const auto& [vipLevel, opened, left, hint] : {std::tuple{0, 1, "1/2", tr("STRING_BAG_TIPS_10_1", 3)},
                                                       {0, 2, "0/2", tr("STRING_BAG_TIPS_10_1", 3)},
                                                       {1, 0, "3/3", tr("STRING_BAG_TIPS_10_2")}}) {
        SCOPED_TRACE(left);
        playerData()->getPlayerInfo()->setVipLevel(vipLevel);
        // The update time is the present, so the openings count as today's. The doubled braces
        // become single ones in the formatted JSON.
        playerData()->setPlayerDungeonChest(
            fromJson<PlayerDungeonChest>(fmt::format(R"({{"open_times": {}, "update_time": {}}})", opened, kNow)));
        BagLesson::give(kChest, 1);
        MainBagLayer* bag = openBag();
        tap("image/item/dj0088.png");
        // The text gives what is left of the day's limit: 2 - 1 = 1 at level 0, and 3 - 0 = 3 at
        // level 1.
        const Node* openings = shown(left);
        ASSERT_TRUE(openings);
        // Red marks a day with no openings left. The same leading zero decides below whether a
        // request or a message is expected.
        EXPECT_EQ(openings->getColor(), std::string(left).starts_with("0") ? GAME_FLAG_RED : GAME_FLAG_GREEN);
        EXPECT_TRUE(shown(hint));
        EXPECT_TRUE(shown(tr("STRING_BAG_TIPS_8", vipLevel)));
        takeReceived();
        replyNext("{}");
        tap("bag_btn_open.png");
        deliverAll();
        const bool opens = !std::string(left).starts_with("0");
        EXPECT_EQ(takeReceived().size(), opens ? 1u : 0u);
        EXPECT_EQ(shown(tr("STRING_BAG_TIPS_9")) != nullptr, !opens);
        bag->removeFromParent();
        run(3);
    }
}

TEST_F(BagPanels, ASaleCountsBetweenOneAndAllThatIsOwnedAndSellsTheChosenCount) {
    constexpr int kTea = 5;  // of grade 2, which sells for 80 coins
    BagLesson::give(kTea, 3);
    openBag();
    tap("image/item/dj0005.png");
    tap("bag_btn_sold.png");
    run(0.3f);
    ASSERT_TRUE(shown("1/3"));
    EXPECT_EQ(allShown("80").size(), 3u) << "the panel's price, the unit price and the total";
    // At one the minus button changes nothing, so a sale of none cannot be chosen.
    tap("btn_minus_1.png");
    EXPECT_TRUE(shown("1/3"));
    tap("btn_plus_1.png");
    EXPECT_TRUE(shown("2/3"));
    // The total follows the count: 2 times 80 here and 3 times 80, or 240, at the maximum.
    EXPECT_TRUE(shown("160"));
    tap("btn_max.png");
    EXPECT_TRUE(shown("3/3"));
    // At the number owned the plus button changes nothing either.
    tap("btn_plus_1.png");
    EXPECT_TRUE(shown("3/3"));
    EXPECT_TRUE(shown("240"));
    tap("btn_minus_1.png");
    EXPECT_TRUE(shown("2/3"));

    takeReceived();
    replyNext(R"({"playerItem": {"item_id": 5, "item_count": 1}})");
    tap("bag_btn_sold_commit.png");
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    // Two of the three are sold, which is the count left after going up to the maximum and one
    // back.
    EXPECT_THAT(sent[0].query, testing::HasSubstr("itemId=5&count=2"));
    run(0.5f);
    // The reply leaves one tea, so both the count and the limit of the open dialog fall to 1.
    EXPECT_TRUE(shown("1/1")) << "the dialog stays for what is left";
}

TEST_F(BagPanels, ABuyableCellOffersItsSlotsForTheirPriceAndBuysThemWithExactlyEnough) {
    // Slots 21 to 50 cost 2000 coins each.
    constexpr int kCapacity = 20;
    constexpr int kTarget = 24;
    playerData()->getPlayerInfo()->setMaxBagCapacity(kCapacity);
    // Cell 24 with a capacity of 20 means four slots at 2000 each, 8000 together. The player
    // starts one coin short of that.
    playerData()->getPlayerInfo()->setCoin(7999);
    BagLesson::give(5, 1);
    openBag();
    const Vec2 inGrid = ui::visibleCenter() + Vec2(201, 0);
    // The grid is dragged upwards so that the cell can be tapped, and the second afterwards lets
    // it come to rest.
    drag(inGrid, inGrid + Vec2(0, 300), 0.5f);
    run(1);
    const auto cellFor = [] {
        for (Node* cell : allShown("bag_block.png")) {
            // The cell is known by its index, since the blocked cells look alike. It is searched
            // anew for each tap, so no pointer outlives a change of the grid.
            if (static_cast<BagItemIcon*>(cell)->getIdx() == kTarget) return cell;
        }
        return static_cast<Node*>(nullptr);
    };
    ASSERT_TRUE(cellFor());
    const auto offer = [&] {
        TouchDispatcher::shared().tap(cellFor()->getWorldBoundingBox().center());
        run(0.5f);
    };
    offer();
    EXPECT_TRUE(shown("4")) << "the slots up to the cell";
    EXPECT_EQ(colorOf("8000"), GAME_FLAG_RED);
    takeReceived();
    tap("btn_commit.png");
    EXPECT_TRUE(shown(tr("STRING_ERROR_COIN_NOT_ENOUGH")));
    // One coin too few shows the message and sends nothing.
    EXPECT_TRUE(takeReceived().empty());

    playerData()->getPlayerInfo()->setCoin(8000);
    run(3);
    offer();
    // The reply is the player's record with the new capacity, and the store has to take it over
    // from there.
    replyNext(fmt::format(R"({{"id": 3001, "max_bag_capacity": {}}})", kTarget));
    tap("btn_commit.png");
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    // The request names the capacity to be reached, 24, and not the number of slots bought, 4.
    EXPECT_THAT(sent[0].query, testing::HasSubstr(fmt::format("bagCapacityId={}", kTarget)));
    EXPECT_EQ(playerData()->getPlayerInfo()->getMaxBagCapacity(), kTarget);
}

TEST_F(BagPanels, UsingTheLastOfAnItemClosesItsPanelAsItWasAndLeavesTheChestOpeningsAlone) {
    constexpr int kTea = 5;
    BagLesson::give(kTea, 1);
    ui::place(scene(), MainBagLayer::create())->activate();
    run(0.5f);
    loadPictures();
    tap("image/item/dj0005.png");
    // The label itself is kept, so that its text can be read while the panel is closing.
    Node* owned = shown("1");
    ASSERT_TRUE(owned);
    // The reply also carries a count of chest openings, which using an ordinary item must not put
    // into the store. The chest record below is therefore expected to be missing.
    replyNext(R"({"playerItemArray": [{"item_id": 5, "item_count": 0}], "playerDungeonChest": {"open_times": 3}})");
    tap("bag_btn_use.png");
    deliverAll();

    EXPECT_EQ(ownedCount(kTea), 0);
    EXPECT_FALSE(playerData()->getPlayerDungeonChest());
    // The panel leaves with the count that it had; a 0 would be visible during its way out.
    EXPECT_EQ(owned->getShownText(), "1");
    run(0.5f);
    EXPECT_FALSE(shown("bag_btn_use.png"));
}

TEST_F(BagPanels, AFateBoxsIconsShowNoTooltip) {
    BagLesson::give(105, 1);
    ui::place(scene(), MainBagLayer::create())->activate();
    run(0.5f);
    loadPictures();
    tap("image/item/dj0105.png");
    loadPictures();
    // This icon stands for something inside the box. A tooltip would show its name, which is what
    // the last line looks for.
    tap("image/item/dj0106.png");
    EXPECT_FALSE(shown("Great Fate Box"));
}

TEST_F(BagPanels, APanelOpenedForAnItemThatIsGoneSlidesInBeforeItVanishes) {
    constexpr int kPack = 110;
    BagLesson::give(kPack, 1);
    MainBagLayer* bag = ui::place(scene(), MainBagLayer::create());
    bag->activate();
    run(0.5f);
    loadPictures();
    // Searches the tree depth first for a visible icon of the pack and gives the first one found.
    // A named function object is needed because the lambda has to call itself.
    std::function<const ItemIcon*(Node*)> packIcon = [&](Node* node) -> const ItemIcon* {
        const auto* icon = dynamic_cast<const ItemIcon*>(node);
        if (icon && icon->getItemId() == kPack && icon->isVisible()) return icon;
        for (Node* child : node->getChildren()) {
            if (const ItemIcon* inChild = packIcon(child)) return inChild;
        }
        return nullptr;
    };
    ASSERT_TRUE(packIcon(scene()));
    // The place is kept rather than the icon, so the same cell can be tapped again after the panel
    // has closed.
    const Vec2 inGrid = packIcon(scene())->getWorldBoundingBox().center();
    TouchDispatcher::shared().tap(inGrid);
    run(0.5f);
    // The first opening was an ordinary one; the panel is closed again so that the second starts
    // from outside.
    bag->deactivateActivateLayer();
    run(0.5f);

    // The grid still shows the pack that has just been used up elsewhere.
    playerData()->setPlayerItem(PlayerItem::create(JsonValue().set("item_id", kPack).set("item_count", 0)));
    TouchDispatcher::shared().tap(inGrid);
    run(0.15f);
    const Node* open = shown("bag_btn_open.png");
    ASSERT_TRUE(open);
    // After 0.15 seconds the button is already within the screen's left edge, so the panel does
    // come in although its item is gone. A further 0.3 seconds later it has vanished.
    EXPECT_GT(open->getWorldBoundingBox().minX(), ui::visibleRect().minX());
    run(0.3f);
    EXPECT_FALSE(shown("bag_btn_open.png"));
}

TEST_F(BagPanels, AHoldOnACardShownAtTheCapFeedsOnePotionWhileTheHeroCanStillGain) {
    constexpr int kGreatPotion = 3;
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 3001, "player_level": 5, "max_bag_capacity": 60})"),
                                false);
    PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(121));
    hero->setId(2);
    hero->setLevel(5);
    playerData()->setPlayerHero(hero);
    BagLesson::give(kGreatPotion, 5);
    MainBagLayer* bag = ui::place(scene(), MainBagLayer::create());
    bag->activate();
    run(0.5f);
    bag->activateExpPotionLayer(kGreatPotion);
    run(0.5f);
    loadPictures();
    const std::string name = masterData()->getMonsterInfo(121)->getName();

    // One potion takes the card to the player's level; the store still has the hero below it.
    replyNext("{}");
    tap(name);
    run(1);
    deliverAll();
    // The hold is given as separate begin and end events at the card's name, with a second and a
    // half between them, instead of a tap.
    const Vec2 card = shown(name)->getWorldBoundingBox().center();
    TouchDispatcher& touches = TouchDispatcher::shared();
    touches.begin({{0, card}});
    run(1.5f);
    touches.end({{0, card}});
    run(1);
    deliverAll();

    std::vector<std::string> sent;
    for (const auto& request : takeReceived()) {
        // Other requests are passed over. Query and body are joined, so the count is found
        // whichever of them carries it.
        if (request.path.ends_with("game/item/useExpPotionByCount")) sent.push_back(request.query + request.body);
    }
    // One request comes from the tap and one from the hold. However long the hold lasts, it must
    // feed a single potion here.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent, testing::Each(testing::HasSubstr("count=1")));
}

using HeroChooser = BagLesson;

TEST_F(HeroChooser, TheFirstCardIsChosenAtOnceAndTheChosenOneIsOpened) {
    constexpr int kPack = 110;  // cards 336, 337, 329, 330, 325 and 328
    openForLesson()->getHeroCheckLayer(kPack)->activate();
    run(0.5f);
    loadPictures();
    const auto nameOf = [](int card) { return masterData()->getItemInfo(card)->getName(); };
    // The pack's first card is chosen without a tap: its name is in the detail and the frame is
    // shown.
    EXPECT_TRUE(shown(nameOf(336)));
    EXPECT_TRUE(shown("icon_border_select.png"));
    tap("image/item/dj0329.png");
    EXPECT_TRUE(shown(nameOf(329)));
    // The detail shows one card at a time, so the first name has to go when another card is
    // chosen.
    EXPECT_FALSE(shown(nameOf(336)));
    const Node* frame = shown("icon_border_select.png");
    // The list's card, which is drawn before the detail's picture of it.
    const Node* card = allShown("image/item/dj0329.png").front()->getParent();
    // The frame moves with the choice and has to lie on the tapped card, to within one unit.
    EXPECT_LT(frame->getWorldBoundingBox().center().distance(card->getWorldBoundingBox().center()), 1.0f);

    takeReceived();
    replyNext("{}");
    tap("btn_commit.png");
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    // The request names the pack that is opened and the card that was chosen, not the hero behind
    // the card.
    EXPECT_THAT(sent[0].query, testing::HasSubstr("fromId=110&addId=329"));
}

TEST_F(HeroChooser, ReachesAPacksFifthRow) {
    constexpr int kPack = 110;
    JsonValue entries = JsonValue::array();
    for (int card = 321; card <= 337; ++card) entries.append(JsonValue().set("id", card).set("count", 1));
    // The pack's contents are replaced before the chooser is made. Seventeen cards at four in a
    // row fill four rows and leave the last one, 337, alone in the fifth.
    masterData()->getItemInfo(kPack)->setTypeValue(entries.toString());
    openForLesson()->getHeroCheckLayer(kPack)->activate();
    run(0.5f);

    const Vec2 inList = ui::visibleCenter() - Vec2(150, 150);
    // The list is dragged up to bring the last row into reach, and two seconds let it settle
    // before the card's picture is loaded and tapped.
    drag(inList, inList + Vec2(0, 200), 0.5f);
    run(2);
    loadPictures();
    tap("image/item/dj0337.png");
    EXPECT_TRUE(shown("Dame Isolde Card"));
}

}  // namespace
