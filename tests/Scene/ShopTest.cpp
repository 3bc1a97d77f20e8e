/*
 * Checks the shop from its bare rules up to its screens: counts, refusals, goods cells, the VIP
 * dialog, paging and buying, recharges, item tips and the diamond refresh. The rule tests call
 * shop functions directly, while the screen tests build nodes in a scene, tap them by picture name
 * and look for the texts and pictures shown. Server traffic is scripted: a reply is queued before
 * the action that asks for it, deliverAll hands it over, and takeReceived gives the requests made
 * since it was last called. Goods, purchase records and the player meet in playerData and
 * masterData, which the cells read when they are updated.
 */
#include "Manager/PayManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Records.h"
#include "Scene/Shop/ShopItem.h"
#include "Scene/Shop/ShopRecharge.h"
#include "Scene/Shop/ShopRules.h"
#include "Scene/Shop/ShopScene.h"
#include "Scene/Shop/ShopVipLayer.h"
#include "Util/Colors.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/LoadingFlagLayer.h"
#include "Widget/Tips/ItemTips.h"
#include "support/ScreenFixture.h"

#include <gmock/gmock.h>

namespace {

TEST(ShopCount, StaysWithinItsBounds) {
    // Past a maximum of 0, only ten down brings the count back to 1.
    const std::array<int, 4> cases[] = {{11, -10, 99, 1}, {12, -10, 99, 2}, {95, 10, 99, 99}, {1, -1, 99, 1},
                                        {3, 1, 3, 3},     {1, 10, 0, 0},    {1, 1, 0, 1},     {0, 1, 0, 0},
                                        {0, -1, 0, 0},    {-2, -1, -2, -2}, {0, -10, 0, 1}};
    // A single step that would cross a bound leaves the count alone, so 1 with a maximum of 0
    // stays 1. Ten up is cut to the maximum instead and turns the same 1 into 0.
    for (const auto& [count, step, maximum, expected] : cases) {
        EXPECT_EQ(shop::steppedCount(count, step, maximum), expected) << count << " by " << step;
    }
}

// Goods 74 to 88 map to levels 1 to 15, the id less 73. The ids on either side give no hint, which
// is checked so that the range cannot slip by one.
TEST(ShopHints, TheFifteenPacksSettleTheHintsOfTheirLevels) {
    EXPECT_FALSE(shop::vipHintOf(73));
    EXPECT_EQ(shop::vipHintOf(74), 1);
    EXPECT_EQ(shop::vipHintOf(88), 15);
    EXPECT_FALSE(shop::vipHintOf(89));
}

using ShopRules = BareGameFixture;

TEST_F(ShopRules, DailyAndHeroGoodsShareThePotionLimitAndPacksHaveTheirOwn) {
    addRow("mst_vip_info", {{"id", 2}, {"energy_potion_limit", 3}});
    preloadCache();
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"vip_level": 2, "diamond": 100})"), false);
    auto* goods = fromJson<ShopItemInfo>(R"({"id": 1, "money_type": 1, "money_count": 50, "vip_limit": 2})");
    // With 3 bought, the potion limit of 3 is used up, while the record's own maximum of 5 would
    // still allow the 2 asked for. The two limits therefore give different answers for the same
    // purchase.
    auto* record = fromJson<PlayerShopRecord>(R"({"shop_goods_id": 1, "max_times": 5, "times": 3})");
    record->setUpdateTime(kNow);
    playerData()->setPlayerShopRecord(record);
    for (const int type : {1, 2, 3, 4, 5}) {
        // The type is changed on the record after it was stored, so this relies on playerData
        // holding this very object and not a copy.
        record->setShopGoodsType(type);
        EXPECT_EQ(shop::refusalOf(*goods, 2) == shop::Refusal::limitReached, type == 2 || type == 3) << type;
    }
    // Two pieces cost 2 * 50 = 100, exactly what the player has, so the loop never fails for want
    // of diamonds. Three cost 150 and do.
    EXPECT_EQ(shop::refusalOf(*goods, 3), shop::Refusal::diamonds);
    goods->setVipLimit(3);
    // Three pieces are still too dear here, so this also fixes the order of the checks: the VIP
    // level is refused before the price.
    EXPECT_EQ(shop::refusalOf(*goods, 3), shop::Refusal::vipTooLow);
    EXPECT_FALSE(shop::vipProgress()) << "the next level has no row";
}

using ShopCell = ScreenFixture;

TEST_F(ShopCell, APacksPurchasesLeftArePlainAndItsEndIsRed) {
    assets::loadSheet("image/ui/shop-0");
    assets::loadAplSheet("image/ui/shop_apl-0");
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 1, "vip_level": 1})"), false);
    const ShopItemInfo* pack = masterData()->getShopItemInfo(1010);
    ASSERT_TRUE(pack);
    auto* cell = scene()->add(make<ShopItem>([](int) {}));
    cell->updateInfo(pack);
    EXPECT_EQ(shown(tr("STRING_SHOP_TIPS_3_1", 1))->getColor(), GAME_DEFAULT_CONTENT_COLOR_1);

    auto* record = fromJson<PlayerShopRecord>(R"({"shop_goods_type": 4, "shop_goods_id": 1010, "times": 1})");
    record->setUpdateTime(kNow);
    playerData()->setPlayerShopRecord(record);
    // Called without goods, updateInfo draws the pack the cell already has again, now with the new
    // purchase counted.
    cell->updateInfo();
    EXPECT_EQ(shown(tr("STRING_SHOP_TIPS_3_2"))->getColor(), GAME_FLAG_RED);
    EXPECT_TRUE(disabledButNotGrey("shop_btn_buy.png"));
}

TEST_F(ShopCell, ACellShowsItsLimitsAndPricesAndOffersToBuyOnlyWhileSomeAreLeft) {
    assets::loadSheet("image/ui/shop-0");
    assets::loadAplSheet("image/ui/shop_apl-0");
    // At VIP level 1 the daily goods allow three purchases.
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 1, "vip_level": 1})"), false);
    using Texts = std::vector<std::string>;
    // Each row gives the goods' fields, the purchases already made, the texts that must and must
    // not appear, and whether the button works. In the first, the VIP limit of 3 wins over
    // max_times 5, so 3 - 2 leaves 1. The type 3 row has 9 purchases against a maximum of 1, yet
    // its cell names no limit and stays buyable. A pack above the player's VIP level shows another
    // text in place of its count, but its button still works.
    const struct Case {
        const char* goods;
        int times;
        Texts texts;
        Texts absent;
        bool buyable;
    } cases[] = {
        {R"("type": 2, "money_type": 1, "money_count": 30, "max_times": 5)",
         2,
         {"Only", "1", "more today", "30"},
         {"Was"},
         true},
        {R"("type": 2, "money_type": 1, "money_count": 30, "max_times": 5)", 3, {"Only", "0", "more today"}, {}, false},
        {R"("type": 2, "money_type": 2, "money_count": 30, "cost_price": 45)",
         9,
         {"Was", "45", "Price", "30"},
         {"Only"},
         true},
        {R"("type": 3, "money_type": 1, "money_count": 30, "max_times": 1)", 9, {"30"}, {"Only"}, true},
        {R"("type": 4, "money_type": 1, "money_count": 30, "max_times": 2, "vip_limit": 2)",
         0,
         {tr("STRING_SHOP_TIPS_9")},
         {tr("STRING_SHOP_TIPS_3_1", 2)},
         true},
        {R"("type": 4, "money_type": 1, "money_count": 30, "max_times": 2, "vip_limit": 1)",
         1,
         {tr("STRING_SHOP_TIPS_3_1", 1)},
         {},
         true},
        {R"("type": 1, "money_count": 6, "first_give": 60, "extra_give": 10)",
         0,
         {tr("STRING_SHOP_TIPS_3_1", 1), tr("STRING_SHOP_TIPS_2", 60), "Price:6 USD"},
         {"Was", "Price"},
         true},
        {R"("type": 1, "money_count": 6, "first_give": 60, "extra_give": 10)",
         1,
         {tr("STRING_SHOP_TIPS_2", 10)},
         {tr("STRING_SHOP_TIPS_3_1", 1)},
         true},
        {R"("type": 1, "money_count": 6)", 0, {"Price:6 USD"}, {tr("STRING_SHOP_TIPS_2", 0)}, true},
    };
    int id = 2000;
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.goods) + " bought " + std::to_string(each.times));
        // A fresh id for every row keeps the records stored for earlier rows from counting as
        // purchases of this one.
        const auto* goods = fromJson<ShopItemInfo>(
            fmt::format(R"({{"id": {}, "shop_item_type": 1, "shop_item_id": 5, {}}})", ++id, each.goods));
        // Without purchases no record is stored at all, so these rows also cover goods that
        // playerData knows nothing about.
        if (each.times > 0) {
            auto* record = fromJson<PlayerShopRecord>(fmt::format(
                R"({{"shop_goods_type": {}, "shop_goods_id": {}, "times": {}}})", goods->getType(), id, each.times));
            record->setUpdateTime(kNow);
            playerData()->setPlayerShopRecord(record);
        }
        auto* cell = scene()->add(make<ShopItem>([](int) {}));
        cell->updateInfo(goods);
        const Texts texts = textsIn(cell);
        for (const std::string& text : each.texts) EXPECT_THAT(texts, testing::Contains(text));
        // Texts are compared whole, which is why "Price" can be absent from a cell that shows
        // "Price:6 USD".
        for (const std::string& text : each.absent) EXPECT_THAT(texts, testing::Not(testing::Contains(text)));
        // The line belongs to the old price and must go when there is no cost_price.
        EXPECT_EQ(shownIn(cell, "shop_line.png") != nullptr, goods->getCostPrice() != 0);
        const auto* button = dynamic_cast<const MenuItem*>(shownIn(cell, "shop_btn_buy.png")->getParent());
        ASSERT_TRUE(button);
        EXPECT_EQ(button->isEnabled(), each.buyable);
        cell->removeFromParent();
    }
}

TEST_F(ShopCell, OnlyHotGoodsAreRecommendedAndARechargeOnlyUntilItIsBought) {
    assets::loadSheet("image/ui/shop-0");
    assets::loadAplSheet("image/ui/shop_apl-0");
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 1})"), false);
    auto* cell = scene()->add(make<ShopItem>([](int) {}));
    // One cell serves all the rows, so the recommendation has to vanish again as well as appear.
    // The first row names the tuple type and the others are converted to it.
    for (const auto& [goods, bought, recommended] : {std::tuple{R"("type": 2, "is_hot": 1)", false, true},
                                                     {R"("type": 2, "is_hot": 0)", false, false},
                                                     {R"("type": 1, "is_hot": 1)", false, true},
                                                     {R"("type": 1, "is_hot": 1)", true, false}}) {
        if (bought) {
            auto* record = fromJson<PlayerShopRecord>(R"({"shop_goods_type": 1, "shop_goods_id": 2001, "times": 1})");
            record->setUpdateTime(kNow);
            playerData()->setPlayerShopRecord(record);
        }
        // Only the bought row uses the id that its record names; the others have an id without any
        // purchase.
        const int id = bought ? 2001 : 2002;
        cell->updateInfo(fromJson<ShopItemInfo>(fmt::format(R"({{"id": {}, "shop_item_type": 1, {}}})", id, goods)));
        EXPECT_EQ(shownIn(cell, "shop_recommend_icon.png") != nullptr, recommended) << goods << bought;
    }
    // Null is a valid argument and hides the cell, as for a place on a page that has no goods.
    cell->updateInfo(nullptr);
    EXPECT_FALSE(cell->isVisible());
}

TEST_F(ShopCell, TheVipDialogShowsTheWayToTheNextLevelAndOpensAtThePlayersPage) {
    assets::loadSheet("image/ui/shop-0");
    assets::loadAplSheet("image/ui/shop_apl-0");
    // Level 2 is reached at 240 diamonds and level 3 at 540.
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 1, "vip_level": 2, "vip_exp": 400})"), false);
    std::vector<SHOP_TYPE> tabs;
    auto* dialog = scene()->add(make<ShopVipLayer>([&](SHOP_TYPE tab) { tabs.push_back(tab); }));
    dialog->activate();
    run(0.5f);
    EXPECT_TRUE(shown("VIP 2"));
    // Progress is counted within the level: 400 - 240 = 160 of 540 - 240 = 300, which leaves 540 -
    // 400 = 140 to go.
    EXPECT_TRUE(shown("160/300"));
    EXPECT_TRUE(shown("140"));
    EXPECT_TRUE(shown("VIP 3"));
    EXPECT_TRUE(shown(tr("STRING_VIP_TIPS", 2)));
    // The second level's page: 240 diamonds, 4 potions, 9 collections, 84 slots, one reset, 4 chests, 7 battles,
    // and 8 minutes' rest.
    for (const char* value : {"240", "4", "9", "84", "1", "7", "8"}) EXPECT_TRUE(shown(value)) << value;

    tap("arrow_right.png");
    run(0.5f);
    EXPECT_TRUE(shown(tr("STRING_VIP_TIPS", 3)));

    tap("vip_btn_vip_pack.png");
    // The same dialog is activated again after its button was used, and must work as it did the
    // first time.
    dialog->activate();
    run(0.5f);
    tap("vip_btn_recharge.png");
    EXPECT_THAT(tabs, testing::ElementsAre(SHOP_TYPE::vipPacks, SHOP_TYPE::recharge));

    // The level changes on the stored player while the dialog lives on, so activate has to read it
    // anew. At 15 there is no next level, and the text for the maximum replaces the way to it.
    playerData()->getPlayerInfo()->setVipLevel(15);
    dialog->activate();
    run(0.5f);
    EXPECT_TRUE(shown(tr("STRING_LEVEL_MAX_EXP")));
    EXPECT_FALSE(shown(tr("STRING_SHOP_TIPS_12")));
    EXPECT_TRUE(shown(tr("STRING_VIP_TIPS", 15)));
    EXPECT_TRUE(shown(tr("STRING_VIP_TIPS_5_3"))) << "the last level rests not at all";
}

TEST_F(ShopCell, TheDailyGoodsTurnTheirPagesAndABuyTakesTheCountThatWasChosen) {
    assets::loadSheet("image/ui/shop-0");
    assets::loadAplSheet("image/ui/shop_apl-0");
    playerData()->setPlayerInfo(
        fromJson<PlayerInfo>(R"({"id": 1, "vip_level": 1, "diamond": 60, "coin": 100, "max_bag_capacity": 60})"),
        false);
    scene()->add(make<ShopLayer>());
    run(0.3f);
    loadPictures();
    EXPECT_TRUE(shown("1/2")) << "six recharges, four to a page";
    tap("shop_btn_daily_1.png");
    EXPECT_TRUE(shown("1/2"));
    EXPECT_TRUE(shown("Energy Potion"));
    // Paging stops at both ends: going back from the first page or on from the last leaves the
    // page as it is.
    tap("btn_previous.png");
    EXPECT_TRUE(shown("1/2"));
    tap("btn_next.png");
    EXPECT_TRUE(shown("2/2"));
    EXPECT_TRUE(shown("Exp Potion"));
    EXPECT_FALSE(shown("Energy Potion"));
    tap("btn_next.png");
    EXPECT_TRUE(shown("2/2"));
    tap("btn_previous.png");
    EXPECT_TRUE(shown("1/2"));

    // The brass key costs 30 diamonds: two are just affordable, three are not.
    run(1.1f);
    // The buttons are picked by their place among those shown: the third belongs to the brass key,
    // and the first, used further down, to the energy potion.
    TouchDispatcher::shared().tap(allShown("shop_btn_buy.png")[2]->getWorldBoundingBox().center());
    run(0.5f);
    ASSERT_TRUE(shown("1/99"));
    EXPECT_TRUE(shown("Brass Key"));
    EXPECT_EQ(shown("30")->getColor(), GAME_FLAG_GREEN);
    tap("btn_plus_1.png");
    EXPECT_EQ(shown("60")->getColor(), GAME_FLAG_GREEN);
    // The count may go beyond what the player can pay. Three cost 90 against 60 diamonds, which
    // only turns the price red.
    tap("btn_plus_1.png");
    EXPECT_EQ(shown("90")->getColor(), GAME_FLAG_RED);
    tap("btn_minus_1.png");
    EXPECT_TRUE(shown("2/99"));
    // Drops the requests made so far, so that the purchase is the only one counted below.
    takeReceived();
    replyNext(R"({"playerInfo": {"id": 1, "vip_level": 1, "diamond": 0, "max_bag_capacity": 60}})");
    tap("btn_buy.png");
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].query, testing::HasSubstr("shopItemId=11&count=2"));
    // The new balance is the one in the reply, which the shop must store for the next purchase to
    // be judged by it.
    EXPECT_EQ(playerData()->getPlayerInfo()->getDiamond(), 0);

    // The potion is limited by the VIP level, and too dear now.
    run(1.1f);
    TouchDispatcher::shared().tap(allShown("shop_btn_buy.png")[0]->getWorldBoundingBox().center());
    run(0.5f);
    EXPECT_TRUE(shown("1/3"));
    EXPECT_TRUE(shown("more today"));
    // Ten up from 1 is cut to the limit of 3.
    tap("btn_plus_10.png");
    EXPECT_TRUE(shown("3/3"));
    tap("btn_buy.png");
    EXPECT_TRUE(shown(tr("STRING_RECHARGE_DIAMOND_TIPS")));
    // The lack of diamonds is noticed before anything is sent. The player is asked instead, and
    // agreeing leads to the recharge goods.
    EXPECT_TRUE(takeReceived().empty());
    tap("btn_commit.png");
    EXPECT_TRUE(shown("Price:1 USD")) << "the way to a recharge";
}

// Drives a ShopRecharge from an order to the end of its questions to the server, without a real
// payment. A test calls pay, queues the server's answers and then lets the waits pass with
// verifications; m_credits counts the calls of the callback given to ShopRecharge.
class Recharge : public ScreenFixture {
protected:
    Recharge() {
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 1, "diamond": 10})"), false);
        // Members are initialised before this body runs, so m_recharge already exists here, though
        // it was made before the player was set.
        scene()->addChild(m_recharge);
    }

    // The loading layer is a single shared object, so having a parent is what tells that it is on
    // the screen.
    static bool isWaiting() { return LoadingFlagLayer::sharedInstance()->getParent() != nullptr; }

    /// Orders and pays; the order's own reply is of no account here.
    void pay() {
        // The order is answered with an error and its request is thrown away, so verifications
        // counts questions only. Success is then reported by hand, which starts the waiting.
        answerNext({.status = 500});
        m_recharge->order(1);
        deliverAll();
        takeReceived();
        m_recharge->onOrderSuccess("", {});
    }

    /// Lets that many waits pass, and gives the number of questions that reached the server.
    size_t verifications(int waits) {
        for (int i = 0; i < waits; ++i) {
            // Each step outlasts one wait, and the answer is delivered before the next begins, so
            // a step brings at most one question. The total covers all the steps, since the
            // requests are taken only at the end.
            run(10.5f);
            deliverAll();
        }
        return takeReceived().size();
    }

    int m_credits = 0;
    Ref<ShopRecharge> m_recharge = make<ShopRecharge>([this] { ++m_credits; });
};

TEST_F(Recharge, EveryOrderHasAllOfItsTries) {
    pay();
    // Verified but still at 10 diamonds is not yet a credit, so a second question follows. Its
    // verified 0 ends the matter, and the third wait passes without a question.
    replyNext(R"({"verified": 1, "playerInfo": {"id": 1, "diamond": 10}})");
    replyNext(R"({"verified": 0})");
    EXPECT_EQ(verifications(3), 2u);
    EXPECT_TRUE(shown(tr("STRING_SHOP_BUY_TIPS_5")));

    pay();
    // Four failures use up the tries, and the fifth wait asks nothing. That all four are made
    // shows that the two questions of the first order are not held against the second.
    for (int i = 0; i < 4; ++i) answerNext({.status = 500});
    EXPECT_EQ(verifications(5), 4u);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(m_credits, 0);
}

TEST_F(Recharge, ACreditWithoutAPurchaseRecordEndsSilently) {
    pay();
    // The balance rises from 10 to 70, which ends the questions after one. The reply has no
    // purchase record, so the diamonds are stored but neither the callback nor the message
    // follows.
    replyNext(R"({"verified": 1, "playerInfo": {"id": 1, "diamond": 70}})");
    EXPECT_EQ(verifications(1), 1u);
    EXPECT_EQ(playerData()->getPlayerInfo()->getDiamond(), 70);
    EXPECT_EQ(m_credits, 0);
    EXPECT_FALSE(shown(tr("STRING_SHOP_BUY_TIPS_7")));
    EXPECT_FALSE(isWaiting());
}

TEST_F(Recharge, LeavingDuringTheWaitReleasesTheSpinner) {
    pay();
    EXPECT_TRUE(isWaiting());
    // The fixture's Ref keeps the object alive, so it is the removal from the scene, not
    // destruction, that must take the spinner away and stop the pending question.
    m_recharge->removeFromParent();
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(verifications(1), 0u);
}

TEST_F(ShopCell, AGoodsTipOpensBelowAnIconOfTheUpperRowAndAboveOneOfTheLower) {
    assets::loadSheet("image/ui/shop-0");
    assets::loadAplSheet("image/ui/shop_apl-0");
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 1, "vip_level": 1})"), false);
    scene()->add(make<ShopLayer>());
    run(0.3f);
    tap("shop_btn_daily_1.png");
    loadPictures();
    std::vector<const ItemIcon*> icons;
    // A std::function is used because the lambda calls itself. Only cells visible through all
    // their parents count, which leaves the four of the open page.
    const std::function<void(const Node*)> visit = [&](const Node* node) {
        if (const auto* cell = dynamic_cast<const ShopItem*>(node); cell && cell->isVisibleInTree())
            icons.push_back(cell->getItemIcon());
        for (const Node* child : node->getChildren()) visit(child);
    };
    visit(scene());
    ASSERT_EQ(icons.size(), 4u);
    const auto tipOf = [](const ItemIcon* icon) -> Rect {
        TouchDispatcher::shared().tap(icon->getWorldBoundingBox().center());
        run(0.1f);
        const ItemTips* shownTip = nullptr;
        const std::function<void(const Node*)> find = [&](const Node* node) {
            if (const auto* tip = dynamic_cast<const ItemTips*>(node); tip && tip->isVisibleInTree()) shownTip = tip;
            for (const Node* child : node->getChildren()) find(child);
        };
        find(scene());
        // Without a tip the empty Rect has no width, so the caller's width check fails at that
        // icon before any edges are compared.
        return shownTip ? shownTip->getWorldBoundingBox() : Rect();
    };
    for (const ItemIcon* icon : icons) {
        const Rect box = icon->getWorldBoundingBox();
        const Rect tip = tipOf(icon);
        ASSERT_GT(tip.size.width, 0);
        const bool upper = box.center().y > ui::visibleRect().center().y;
        // Heights grow upwards, so a tip below its icon has its top at the icon's bottom edge, and
        // one above has its bottom at the icon's top edge, within one unit.
        EXPECT_NEAR(upper ? tip.maxY() : tip.minY(), upper ? box.minY() : box.maxY(), 1) << box.center().y;
        // A tap in the corner, away from the icons, puts the tip away, so that the next search
        // cannot find the old one.
        TouchDispatcher::shared().tap({1, 1});
        run(0.1f);
    }
}

TEST_F(ShopCell, TheDiamondRefreshAsksForThePlayerAndTakesTheirDiamondsAndPurchases) {
    assets::loadSheet("image/ui/shop-0");
    assets::loadAplSheet("image/ui/shop_apl-0");
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "diamond": 10})"), false);
    auto* shop = scene()->add(make<ShopLayer>());
    // Opening the shop may already have sent requests; they are dropped so that exactly one is
    // counted for each refresh.
    takeReceived();
    const struct {
        std::function<void()> ask;
        int diamonds;
        int goodsId;
    } cases[] = {{[shop] { shop->getDiamond(); }, 70, 1010}, {&PayManager::getDiamond, 80, 1011}};
    for (const auto& [ask, diamonds, goodsId] : cases) {
        SCOPED_TRACE(diamonds);
        replyNext(fmt::format(R"({{"playerInfo": {{"id": 7, "diamond": {}}},
                      "playerShopRecordArray": [{{"id": 3, "shop_goods_id": {}, "times": 1}}]}})",
                              diamonds, goodsId));
        ask();
        deliverAll();
        const std::vector<Received> requests = takeReceived();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_THAT(requests.front().path, testing::EndsWith("/game/shop/getDiamond"));
        EXPECT_THAT(requests.front().query, testing::HasSubstr("playerId=7"));
        EXPECT_EQ(playerData()->getPlayerInfo()->getDiamond(), diamonds);
        EXPECT_TRUE(playerData()->getPlayerShopRecordById(goodsId));
    }
}

}  // namespace
