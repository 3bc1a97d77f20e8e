/*
 * Drives the manor's panels the way a player does: a test stores player data, opens a panel, taps
 * buttons by the name of their picture and then looks at the visible nodes and at the requests
 * that went out. A reply has to be queued before the tap or the opening that sends its request,
 * and it takes effect once deliveries are run. Tests that go through several cases remove or
 * reactivate the panel in between, so that each case is drawn from its own data. Amounts are often
 * set to exactly the price and to one less, to pin down both sides of a check.
 */
#include "Manager/GameConstantManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Records.h"
#include "Scene/Manor/Heroes/ManorHeroDetailLayer.h"
#include "Scene/Manor/Heroes/ManorHeroLayer.h"
#include "Scene/Manor/ManorCastleLayer.h"
#include "Scene/Manor/ManorMarketLayer.h"
#include "Scene/Manor/ManorRules.h"
#include "Scene/Manor/Mine/ManorGoldOreLayer.h"
#include "Scene/Manor/Smithy/ManorSmithyLayer.h"
#include "Scene/Recruit/RecruitProfile.h"
#include "Util/Util.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

/// The manor's panels over an empty scene, as the hub shows them.
class ManorScreens : public ScreenFixture {
protected:
    ManorScreens() {
        assets::loadSheet("image/ui/manor-0");
        assets::loadAplSheet("image/ui/manor_apl-0");
        assets::loadSheet("image/ui/main-0");
        // Level 15 is one short of the 16 that the first castle condition asks for. Tests that
        // need another level, purse or VIP level change this stored record in place before they
        // open a panel.
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(R"({"id": 1, "player_level": 15, "vip_level": 0, "diamond": 1000})"), false);
    }

    // The panel joins the scene before it is activated, and half a second then passes for it to
    // come in. The scene keeps it until the test calls removeFromParent, which a loop must do
    // before it opens the next one, or the lookups would find the old panel's nodes as well.
    template <class Panel>
    static Panel* open() {
        auto* panel = make<Panel>();
        scene()->add(panel);
        panel->activate();
        run(0.5f);
        return panel;
    }

    /// Of the nodes that show the picture, the highest and then the leftmost.
    static Node* topLeft(Node* node, const std::string& picture) {
        // Here y grows upwards, so the larger maxY is the higher node; the left edge decides only
        // between equal top edges.
        const auto before = [](const Node* a, const Node* b) {
            const Rect boxA = a->getWorldBoundingBox(), boxB = b->getWorldBoundingBox();
            return boxA.maxY() != boxB.maxY() ? boxA.maxY() > boxB.maxY() : boxA.minX() < boxB.minX();
        };
        Node* best = node->getPictureName() == picture ? node : nullptr;
        for (Node* child : node->getChildren()) {
            Node* found = topLeft(child, picture);
            // The comparison is strict, so of two nodes in the same place the one found first
            // stays. The result is null when neither the node nor its descendants show the
            // picture.
            if (found && (!best || before(found, best))) best = found;
        }
        return best;
    }

    // Meant for pictures that appear several times, such as the market's cells, where it hits the
    // first slot. The picture must be in the scene, because the node found is used without a
    // check.
    static void tapTopLeft(const std::string& picture) {
        TouchDispatcher::shared().tap(topLeft(scene(), picture)->getWorldBoundingBox().center());
        run(0.5f);
    }

    // Reading the requests also empties their log, so each call answers only for what was sent
    // since the last one. It delivers waiting replies too, so their effects can be checked right
    // afterwards.
    bool anythingSent() {
        deliverAll();
        return !takeReceived().empty();
    }

    /// The mine's buttons that show, each with "+" when it answers and "-" when it is greyed.
    static std::string mineButtons() {
        // The order is that of the list below, not that on the screen, and each entry ends in a
        // space, the last one included: "recruit+ employ- ". Expected strings must keep that final
        // space.
        std::string shownButtons;
        for (const char* name : {"recruit", "refresh", "employ", "immediate", "gain"}) {
            const Node* image = shown(fmt::format("manor_btn_{}.png", name));
            if (!image) continue;
            // The picture is a child of its button, so the enabled state is read from the parent.
            const auto* button = dynamic_cast<const MenuItem*>(image->getParent());
            shownButtons += fmt::format("{}{} ", name, button && button->isEnabled() ? '+' : '-');
        }
        return shownButtons;
    }

    // Takes the fields without their outer braces, which the format string adds: "castle_level": 1
    // becomes {"castle_level": 1}. A field left out is simply absent from the record, which
    // several tests rely on.
    static void giveManor(std::string_view fields) {
        playerData()->setPlayerManorBuild(fromJson<PlayerManorBuild>(fmt::format("{{{}}}", fields)));
    }
};

TEST_F(ManorScreens, TheCastleShowsCollectionsLeftInRedOnlyAtTheLimit) {
    // A VIP of level 0 may collect five times a day.
    for (const auto& [made, left, color] :
         {std::tuple(5, "0/5", GAME_FLAG_RED), {6, "-1/5", GAME_FLAG_GREEN}, {4, "1/5", GAME_FLAG_GREEN}}) {
        // What is left is five minus the collections made. Five made gives 0/5 in red, while six
        // gives -1/5 in green, since the red belongs to exactly zero.
        giveManor(fmt::format(R"("castle_level": 1, "tax_times": {})", made));
        auto* castle = open<ManorCastleLayer>();
        ASSERT_TRUE(shown(left)) << left;
        EXPECT_EQ(shown(left)->getColor(), color) << left;
        castle->removeFromParent();
    }
}

TEST_F(ManorScreens, TheCastleBuildsOnlyOnceItsConditionIsMetAndTaxesOnlyWithTheTokens) {
    for (const int level : {15, 16}) {
        playerData()->getPlayerInfo()->setPlayerLevel(level);
        giveManor(R"("castle_level": 1)");
        auto* castle = open<ManorCastleLayer>();
        // The text changes with the condition as well as the colour: one string for 15/16 and
        // another once 16/16 is reached.
        const std::string progress = fmt::format(
            "{} {}/16", tr(level == 16 ? "STRING_MANOR_CASTLE_TIPS_2_5" : "STRING_MANOR_CASTLE_TIPS_2_4"), level);
        EXPECT_EQ(colorOf(progress), ui::enoughColor(level == 16)) << level;
        EXPECT_EQ(static_cast<MenuItem*>(shown("manor_btn_build.png")->getParent())->isEnabled(), level == 16);
        castle->removeFromParent();
    }

    // At VIP level 3 eleven collections a day are allowed, and from the sixth on each costs two tokens.
    playerData()->getPlayerInfo()->setCoin(100);
    playerData()->getPlayerInfo()->setVipLevel(3);
    for (const int tokens : {1, 2}) {
        playerData()->setPlayerItem(
            fromJson<PlayerItem>(fmt::format(R"({{"item_id": {}, "item_count": {}}})", manor::kTaxTokenItem, tokens)));
        giveManor(R"("castle_level": 2, "tax_times": 6)");
        auto* castle = open<ManorCastleLayer>();
        const std::string owned = tr("STRING_MANOR_CASTLE_TIPS_9", 2, tokens);
        EXPECT_EQ(colorOf(owned), ui::enoughColor(tokens == 2)) << tokens;
        // Both rounds queue the same reply, though the round with one token sends no request. It
        // raises the coins from 100 to 600, which is where the 500 looked for below comes from.
        replyNext(R"({"playerInfo": {"id": 1, "player_level": 16, "vip_level": 3, "coin": 600}, "rate": 1})");
        tap("manor_btn_tax.png");
        // This call also delivers the tax reply, so it must come before the check for the coins
        // gained.
        EXPECT_EQ(anythingSent(), tokens == 2) << tokens;
        EXPECT_EQ(shown(tr("STRING_MANOR_TIPS_4")) != nullptr, tokens == 1) << "the offer of tokens";
        if (tokens == 2) {
            run(0.5f);
            EXPECT_TRUE(shown("500")) << "the coins that the tax brought";
        } else {
            // The offer of tokens is closed here, or it would still lie over the castle of the
            // next round.
            tap("btn_cancel.png");
        }
        castle->removeFromParent();
    }
}

TEST_F(ManorScreens, ButtonsThatCannotActYetAreDisabledButNotGrey) {
    giveManor(R"("castle_level": 1)");
    auto* castle = open<ManorCastleLayer>();
    EXPECT_TRUE(disabledButNotGrey("manor_btn_build.png")) << "a player of level 15 below the castle's 16";
    castle->removeFromParent();
    // The stored manor record still names no miners, and the mine treats that as having no crew.
    open<ManorGoldOreLayer>();
    EXPECT_TRUE(disabledButNotGrey("manor_btn_employ.png")) << "no crew recruited yet";
}

TEST_F(ManorScreens, TheLastCastleLevelLeavesTheProgressAsItWas) {
    giveManor(R"("castle_level": 1)");
    auto* castle = open<ManorCastleLayer>();
    const std::string progress = fmt::format("{} 15/16", tr("STRING_MANOR_CASTLE_TIPS_2_4"));
    ASSERT_TRUE(shown(progress));
    // The same panel is closed and opened again on purpose: a new one would have no earlier text
    // to keep. At castle level 4 there is no condition to show, so the progress line still reads
    // 15/16 beside the notice of the highest level.
    castle->deactivate();
    run(0.5f);
    giveManor(R"("castle_level": 4)");
    castle->activate();
    run(0.5f);
    EXPECT_TRUE(shown(tr("STRING_LEVEL_MAX_CASTLE")));
    EXPECT_TRUE(shown(progress));
}

TEST_F(ManorScreens, EmployingOnTheWayOutLeavesTheDailyTasksAlone) {
    giveManor(R"("gold_miner": "[1,2,3,1,2]", "need_time": 3600)");
    open<ManorGoldOreLayer>();
    replyNext(fmt::format(
        R"({{"playerManorBuild": {{"gold_miner": "[1,2,3,1,2]", "is_mining": 1, )"
        R"("gold_start_time": {}, "need_time": 3600}}, "playerDailyTask": {{"daily_task_id": 7, "step": 1}}}})",
        Util::getCurrentTime()));
    // Closing the mine while a crew is recruited but not yet at work brings up a question, and its
    // confirm button sends the request to employ.
    tap("tips_close.png");
    tap("btn_commit.png");
    deliverAll();
    EXPECT_TRUE(playerData()->getPlayerManorBuild()->getIsMining());
    // The reply that set the crew to work also carried daily task 7. The manor record is taken
    // from it and the task is not.
    EXPECT_FALSE(playerData()->getPlayerDailyTaskById(7));
}

TEST_F(ManorScreens, ARunFinishedAtOnceStopsTheCountdown) {
    const int now = Util::getCurrentTime();
    giveManor(
        fmt::format(R"("gold_miner": "[1,2,3,1,2]", "is_mining": 1, "gold_start_time": {}, "need_time": 3600)", now));
    open<ManorGoldOreLayer>();
    // A second may pass while the panel opens, so both readings are accepted.
    ASSERT_TRUE(shown("00:59:59") || shown("01:00:00"));
    // The reply has no is_mining, so the run is over, but it keeps the start time and the length.
    // The label must therefore show the full hour and not the time left since the start.
    replyNext(fmt::format(R"({{"playerManorBuild": {{"gold_miner": "[]", "gold_start_time": {}, "need_time": 3600}}}})",
                          now));
    tap("manor_btn_immediate.png");
    deliverAll();
    ASSERT_TRUE(shown("01:00:00"));
    // Longer than one second, so a countdown that was still running would have changed the label
    // by now.
    run(1.1f);
    EXPECT_TRUE(shown("01:00:00"));
}

TEST_F(ManorScreens, TheMineOffersTheButtonsAndPricesOfItsState) {
    const int now = Util::getCurrentTime();
    const struct {
        std::string fields;
        int diamonds;
        const char* buttons;
        const char* runsLeft;  // null where the line is hidden
        const char* hint;
        const char* price;  // null where none shows
        // Says whether the diamonds cover the price, and is looked at only where a price shows.
        // 100 covers the first refresh at 100, 249 falls short of the second at 250, and 49 falls
        // short of the 50 for finishing at once.
        bool affordable;
    } cases[] = {
        {R"("gold_miner": "[]", "gold_times": 2)", 1000, "recruit+ employ- ", "1/3", nullptr, nullptr, true},
        {R"("gold_miner": "[]", "gold_times": 3)", 1000, "recruit- employ- ", "0/3", "STRING_MANOR_GOLD_ORE_TIPS_9",
         nullptr, true},
        {R"("gold_miner": "[1,2,3,1,2]", "refresh_times": 0)", 100, "refresh+ employ+ ", nullptr,
         "STRING_MANOR_GOLD_ORE_TIPS_7", "100", true},
        {R"("gold_miner": "[1,2,3,1,2]", "refresh_times": 1)", 249, "refresh+ employ+ ", nullptr,
         "STRING_MANOR_GOLD_ORE_TIPS_7", "250", false},
        {R"("gold_miner": "[1,2,3,1,2]", "refresh_times": 3)", 1000, "refresh- employ+ ", nullptr,
         "STRING_MANOR_GOLD_ORE_TIPS_7", nullptr, true},
        {fmt::format(R"("gold_miner": "[1,2,3,1,2]", "is_mining": 1, "gold_start_time": {}, "need_time": 3600)", now),
         49, "recruit- immediate+ ", "3/3", nullptr, "50", false},
        {fmt::format(R"("gold_miner": "[1,2,3,1,2]", "is_mining": 1, "gold_start_time": {}, "need_time": 3600)",
                     now - 3600),
         1000, "recruit- immediate- gain+ ", "3/3", nullptr, nullptr, true},
    };
    // Runs left are three minus gold_times, so a record without that field shows 3/3. The line is
    // hidden while a recruited crew waits to be employed. After three refreshes the button is
    // disabled and its price is gone.
    for (const auto& each : cases) {
        playerData()->getPlayerInfo()->setDiamond(each.diamonds);
        giveManor(each.fields);
        auto* mine = open<ManorGoldOreLayer>();
        EXPECT_EQ(mineButtons(), each.buttons) << each.fields;
        EXPECT_EQ(shown(tr("STRING_MANOR_GOLD_ORE_TIPS_6")) != nullptr, each.runsLeft != nullptr) << each.fields;
        if (each.runsLeft) {
            // A count that starts with '0' is the used-up 0/3, the only one drawn in the colour
            // for too little.
            EXPECT_EQ(colorOf(each.runsLeft), ui::enoughColor(each.runsLeft[0] != '0')) << each.fields;
        }
        for (const char* hint : {"STRING_MANOR_GOLD_ORE_TIPS_7", "STRING_MANOR_GOLD_ORE_TIPS_9"}) {
            // The null test has to come first, because a string_view must not be built from a null
            // pointer.
            EXPECT_EQ(shown(tr(hint)) != nullptr, each.hint && std::string_view(each.hint) == hint) << each.fields;
        }
        EXPECT_EQ(shown("top_bg_diamond.png") != nullptr, each.price != nullptr) << each.fields;
        if (each.price) {
            EXPECT_EQ(colorOf(each.price), ui::enoughColor(each.affordable)) << each.fields;
        }
        mine->removeFromParent();
    }
}

TEST_F(ManorScreens, TheMineTellsARunsTimeAndYieldAndSpendsOnlyWhatThePlayerHas) {
    // Five miners of kind 4 are the best crew, so a refresh is refused with a message before any
    // request or price comes into play. The run lasts 1800 seconds, half an hour, and 120 an hour
    // makes 60.
    giveManor(R"("gold_miner": "[4,4,4,4,4]", "need_time": 1800, "sum_effect": 120)");
    auto* mine = open<ManorGoldOreLayer>();
    EXPECT_TRUE(shown("00:30:00") && shown("60")) << "half an hour of 120 an hour";
    tap("manor_btn_refresh.png");
    EXPECT_TRUE(shown(tr("STRING_MINER_TIPS_1"))) << "the best crew needs no other";
    EXPECT_FALSE(anythingSent());

    // Changes the record while the panel is inactive, because the panel draws its state from it on
    // activation. The panel itself stays the same object throughout the test.
    const auto reopen = [mine](std::string_view fields) {
        mine->deactivate();
        run(0.5f);
        giveManor(fields);
        mine->activate();
        run(0.5f);
    };
    reopen(R"("gold_miner": "[1,2,3,1,2]")");
    for (const int diamonds : {100, 99}) {
        playerData()->getPlayerInfo()->setDiamond(diamonds);
        // The empty reply brings no new manor record, so the second round meets the same crew at
        // the same price of 100, now with 99 diamonds.
        replyNext("{}");
        tap("manor_btn_refresh.png");
        EXPECT_EQ(anythingSent(), diamonds == 100) << diamonds;
        run(3);
        EXPECT_EQ(shown("btn_buy.png") != nullptr, diamonds == 99) << "the offer of diamonds";
    }
    // The offer of diamonds from the last round has to go before the panel is opened again with a
    // crew at work.
    tap("btn_cancel.png");
    reopen(fmt::format(R"("gold_miner": "[1,2,3,1,2]", "is_mining": 1, "gold_start_time": {}, "need_time": 60)",
                       Util::getCurrentTime()));
    for (const int diamonds : {50, 49}) {
        playerData()->getPlayerInfo()->setDiamond(diamonds);
        replyNext("{}");
        tap("manor_btn_immediate.png");
        EXPECT_EQ(anythingSent(), diamonds == 50) << diamonds;
        EXPECT_EQ(shown("btn_buy.png") != nullptr, diamonds == 49) << "the offer of diamonds";
    }
}

TEST_F(ManorScreens, TheSmithyEnchantsAChosenPieceOnlyWithItsMaterialsAndOnlyOnce) {
    assets::loadSheet("image/ui/smithy-0");
    assets::loadAplSheet("image/ui/smithy_apl-0");
    PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(160));
    hero->setId(1);
    // The hero wears piece 501 by this id, which must match the id of the equipment record stored
    // below.
    hero->setHeadId(501);
    playerData()->setPlayerHero(hero);
    // A head piece of the second grade: four of item 42 and 4000 coins, or two of item 43 and 40 diamonds.
    playerData()->setPlayerEquipment(
        fromJson<PlayerEquipment>(
            R"({"id": 501, "hero_id": 1, "equipment_id": 203, "type": 3, "grade": 2, "require_level": 5, "icon_num": 10203})"),
        false);
    // Item 42 is one short of the four needed and item 43 is exactly enough. With coins in plenty
    // and 39 diamonds, the normal enchantment can fail only for its material and the senior one
    // only for a single diamond.
    for (const auto& [item, count] : {std::pair(42, 3), {43, 2}})
        playerData()->setPlayerItem(
            fromJson<PlayerItem>(fmt::format(R"({{"item_id": {}, "item_count": {}}})", item, count)));
    playerData()->getPlayerInfo()->setCoin(1'000'000);
    playerData()->getPlayerInfo()->setDiamond(39);
    open<ManorSmithyLayer>();
    tap("smithy_btn_enchant_normal.png");
    EXPECT_TRUE(shown(tr("STRING_MANOR_SMITHY_TIPS_7"))) << "no piece is chosen";
    run(3);
    tap("smithy_btn_select_hero.png");
    run(0.3f);
    const auto tapNode = [](Node* node) {
        TouchDispatcher::shared().tap(node->getWorldBoundingBox().center());
        run(0.3f);
    };
    Node* heroCard = nullptr;
    // A std::function, since a lambda held in an auto variable could not call itself by name. The
    // walk covers the whole scene, and the visibility test passes over hidden cards of the same
    // hero.
    const std::function<void(Node*)> findCard = [&](Node* node) {
        if (auto* card = dynamic_cast<LittleHeroViewItem*>(node);
            card && card->getPlayerHeroId() == 1 && card->isVisible())
            heroCard = card;
        for (Node* child : node->getChildren()) findCard(child);
    };
    findCard(scene());
    ASSERT_TRUE(heroCard);
    tapNode(heroCard);
    Node* headSlot = nullptr;
    const std::function<void(Node*)> findSlot = [&](Node* node) {
        if (auto* icon = dynamic_cast<EquipmentIcon*>(node); icon && icon->getPlayerEquipmentId() == 501)
            headSlot = icon;
        for (Node* child : node->getChildren()) findSlot(child);
    };
    // The search comes after the tap on the hero's card, because the slots are to show that hero's
    // equipment.
    findSlot(scene());
    ASSERT_TRUE(headSlot);
    EXPECT_FALSE(shown("icon_border_select.png"));
    tapNode(headSlot);
    EXPECT_TRUE(shown("icon_border_select.png"));
    EXPECT_TRUE(shown("4000") && shown("40"));
    EXPECT_EQ(colorOf("4"), ui::enoughColor(false)) << "three of the four";
    EXPECT_EQ(colorOf("2"), ui::enoughColor(true));

    tap("smithy_btn_enchant_normal.png");
    EXPECT_TRUE(shown(tr("STRING_ERROR_ITEM_NOT_ENOUGH")));
    tap("smithy_btn_enchant_senior.png");
    EXPECT_TRUE(shown("btn_buy.png")) << "one diamond short";
    tap("btn_cancel.png");
    // Now exactly 40. The tap gets past the check of the price but opens a preview first, so still
    // no request may go out.
    playerData()->getPlayerInfo()->setDiamond(40);
    tap("smithy_btn_enchant_senior.png");
    EXPECT_FALSE(shown("btn_buy.png"));
    EXPECT_TRUE(shown("smithy_label_smithy.png")) << "the preview";
    EXPECT_FALSE(anythingSent()) << "the preview asks first";
    tap("tips_close.png");

    // Flag 2 is the senior enchantment. It is set on the stored piece directly, and with materials
    // and diamonds still at hand only the flag can explain the refusal.
    playerData()->getPlayerEquipmentById(501)->setEnchantFlag(2);
    tap("smithy_btn_enchant_senior.png");
    EXPECT_TRUE(shown(tr("STRING_MANOR_SMITHY_TIPS_6_2"))) << "the piece has its enchantment";
}

TEST_F(ManorScreens, TheMarketRestocksForItsPriceAndOnlyWhileRestocksAreLeft) {
    const int limit = gameConstant(KEY_MARKET_RESET_TIMES);
    // With the limit used up, not even the dialog opens. With one restock left the dialog opens
    // either way, but the request goes out only when the diamonds reach the price.
    for (const auto& [used, diamonds, sent] : {std::tuple(limit, 1000, false),
                                               {limit - 1, manor::kMarketResetPrice - 1, false},
                                               {limit - 1, manor::kMarketResetPrice, true}}) {
        playerData()->getPlayerInfo()->setDiamond(diamonds);
        replyNext(fmt::format(R"({{"playerMarket": {{"shop_item_id_1": 1, "reset_times": {}}}}})", used));
        auto* market = open<ManorMarketLayer>();
        // Opening the market sends a request of its own. It is answered and dropped from the log
        // here, so that the check below sees only what the restock sends.
        deliverAll();
        takeReceived();
        tap("manor_market_btn_refresh.png");
        EXPECT_EQ(shown("btn_commit_2.png") != nullptr, used < limit) << used;
        if (shown("btn_commit_2.png")) {
            EXPECT_TRUE(shown(std::to_string(manor::kMarketResetPrice)));
            replyNext("{}");
            tap("btn_commit_2.png");
        }
        EXPECT_EQ(anythingSent(), sent) << used << " " << diamonds;
        market->removeFromParent();
        run(3);
    }
}

TEST_F(ManorScreens, TheMarketDrawsItsGoodsOnlyFromTheAnswer) {
    // A market record with a known good is already stored before the panel opens. When the server
    // then refuses, its message shows and this older stock must not be drawn in its place.
    playerData()->setPlayerMarket(fromJson<PlayerMarket>(R"({"shop_item_id_1": 1})"));
    const std::string name = masterData()->getItemInfo(masterData()->getMarketList(1)->getItemId())->getName();
    answerNext({.body = sealed(R"({"code": 2, "msg": "Closed"})")});
    open<ManorMarketLayer>();
    deliverAll();
    EXPECT_TRUE(shown("Closed"));
    EXPECT_FALSE(shown(name));
}

TEST_F(ManorScreens, MarketGoodsShowTheCurrencyTheyCostAndArePaidInIt) {
    addRows("mst_market_list",
            {{{"id", 97}, {"item_id", 1}, {"count", 1}, {"type", MarketList::costsDiamonds}, {"cost", 300}},
             {{"id", 98}, {"item_id", 1}, {"count", 1}, {"type", MarketList::costsCoins}, {"cost", 400}}});
    // Room in the bag rules out a full bag as the reason for the refused purchase, which leaves
    // the 299 diamonds against a price of 300. The 400 coins would not help, as the first slot is
    // paid in diamonds.
    playerData()->getPlayerInfo()->setMaxBagCapacity(10);
    playerData()->getPlayerInfo()->setDiamond(299);
    playerData()->getPlayerInfo()->setCoin(400);
    replyNext(R"({"playerMarket": {"shop_item_id_1": 97, "shop_item_id_2": 98}})");
    open<ManorMarketLayer>();
    deliverAll();
    takeReceived();
    // The currency icon is the first child of the node that also holds the price label, so a
    // change in the order of these children breaks the lookup.
    const auto iconBeside = [](const std::string& price) {
        return shown(price)->getParent()->getChildren().front()->getPictureName();
    };
    ASSERT_TRUE(shown("300") && shown("400"));
    EXPECT_EQ(iconBeside("300"), "icon_diamond.png");
    EXPECT_EQ(iconBeside("400"), "icon_coin.png");

    tapTopLeft("image/ui/shop_cell.png");
    tap("btn_commit.png");
    EXPECT_FALSE(anythingSent()) << "one diamond short";
}

TEST_F(ManorScreens, AMarketSlotOfUnknownGoodsOpensADialogThatCannotBuy) {
    playerData()->getPlayerInfo()->setCoin(1'000'000);
    replyNext(R"({"playerMarket": {"shop_item_id_1": 999, "shop_item_id_2": 999}})");
    open<ManorMarketLayer>();
    EXPECT_TRUE(anythingSent());
    // Counted before the dialog opens, since the market may already show the same ornament; the
    // dialog must add exactly one.
    const std::size_t ornaments = allShown("icon_decoration_2.png").size();
    tapTopLeft("image/ui/shop_cell.png");
    ASSERT_TRUE(shown("btn_commit.png"));
    EXPECT_EQ(allShown("icon_decoration_2.png").size(), ornaments + 1) << "the market's dialog hangs its ornament";
    // The coins are plentiful, so it is the unknown id 999 that keeps the purchase from being
    // sent.
    tap("btn_commit.png");
    EXPECT_FALSE(anythingSent());
}

TEST_F(ManorScreens, MarketGoodsWhoseItemIsUnknownShowTheirPriceAndSell) {
    // The market list knows entry 99, but the item it points to does not exist. Price and purchase
    // depend on the entry alone, so both must still work.
    addRow("mst_market_list", {{"id", 99}, {"item_id", 999}, {"count", 1}, {"type", 2}, {"cost", 4321}});
    playerData()->getPlayerInfo()->setCoin(1'000'000);
    playerData()->getPlayerInfo()->setMaxBagCapacity(10);
    replyNext(R"({"playerMarket": {"shop_item_id_1": 99}})");
    open<ManorMarketLayer>();
    deliverAll();
    ASSERT_TRUE(shown("4321"));
    takeReceived();
    tapTopLeft("image/ui/shop_cell.png");
    tap("btn_commit.png");
    deliverAll();
    const std::vector<Received> requests = takeReceived();
    ASSERT_EQ(requests.size(), 1U);
    // The slot index counts from 1, and itemId carries the id of the market entry, 99, not that of
    // the item behind it, 999.
    EXPECT_NE(requests[0].query.find("idx=1&itemId=99"), std::string::npos) << requests[0].query;
}

TEST_F(ManorScreens, ALockedMarketSlotOpensNoDialog) {
    // Only the third slot is filled, the first one that is still locked here, so goods in a slot
    // do not unlock it.
    replyNext(R"({"playerMarket": {"shop_item_id_3": 1}})");
    open<ManorMarketLayer>();
    deliverAll();
    ASSERT_TRUE(shown("manor_market_lock.png"));
    tapTopLeft("manor_market_lock.png");
    EXPECT_FALSE(shown("btn_commit.png"));
}

TEST_F(ManorScreens, AnActivationReplyThatCannotBeReadLeavesTheDialogOpen) {
    playerData()->getPlayerInfo()->setCoin(1'000'000'000);
    // The player gets each hero of the master data, with ids counted up from 1, so that no missing
    // hero can hold back the first bonus.
    for (int id = 1; const HeroInfo* hero : masterData()->getHeroArray()) {
        playerData()->setPlayerHero(
            fromJson<PlayerHero>(fmt::format(R"({{"id": {}, "monster_id": {}}})", id++, hero->getId())));
    }
    scene()->add(make<ManorHeroLayer>());
    run(0.5f);
    // The first bonus, at the top of its list; the others lie below the screen.
    tapTopLeft("manor_hero_btn_active.png");
    ASSERT_TRUE(shown(tr("STRING_MANOR_HERO_TIPS_6")));
    // The body is plain text and not a sealed reply, so it cannot be decoded. The dialog's text
    // must still be there afterwards, as only a good reply closes it.
    answerNext({.body = "not a reply"});
    tap("btn_commit.png");
    deliverAll();
    run(0.5f);
    EXPECT_TRUE(shown(tr("STRING_MANOR_HERO_TIPS_6")));
}

TEST_F(ManorScreens, AHerosDetailStandsUnderTheTopBarWithItsSkillTipOnItsPanel) {
    auto* screen = scene()->add(make<ManorHeroLayer>());
    run(0.5f);
    const HeroInfo* first = masterData()->getHeroArray().front();
    screen->activateManorHeroDetailLayer(first->getId());
    run(0.5f);
    loadPictures();

    const Node* detail = nullptr;
    // The detail has to be a direct child of the hero screen, because its z-order of 10 counts
    // only among the children of the same parent.
    for (Node* child : screen->getChildren()) {
        if (dynamic_cast<ManorHeroDetailLayer*>(child)) detail = child;
    }
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->getZOrder(), 10);

    const auto skills = masterData()->getMonsterInfo(first->getId())->getSkillArray();
    ASSERT_FALSE(skills.empty());
    tap(skills.front()->getName());
    // The tip is found by its cool-down text, and the loop then climbs from that label to the
    // enclosing RecruitSkillTips. It ends in null if there is none, which the assertion after it
    // catches.
    const Node* tip = shown(tr("STRING_COUNTDOWN_COLON_1", skills.front()->getCoolDownSecond()));
    ASSERT_TRUE(tip);
    while (tip && !dynamic_cast<const RecruitSkillTips*>(tip)) tip = tip->getParent();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getParent(), shown("image/ui/common_bg_2.png"));
}

}  // namespace
