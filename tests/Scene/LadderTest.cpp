/*
 * Checks the parts that the ladder screens share, namely the fight allowance, the shop, the fight
 * log and the opponent search, mostly by placing a single layer in a test scene and reading what
 * it shows. The allowance gets its state through functions, so a test changes the standing object
 * and calls updateInfo to have it drawn anew. The shop reads the player's shop record together
 * with the master list of goods, and the log is reached through the whole arena screen with queued
 * replies. Countdowns and the search depend on simulated time, so the lengths of the runs are part
 * of what is checked.
 */
#include "Manager/GameConstantManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Records.h"
#include "Scene/Arena/CompaignShopLayer.h"
#include "Scene/Shared/Ladder/Challenge.h"
#include "Scene/Shared/Ladder/FightAllowance.h"
#include "Scene/Shared/Ladder/OpponentSearchLayer.h"
#include "Scene/Transition/Screens/Screens.h"
#include "Util/Util.h"
#include "support/ScreenFixture.h"

namespace {

class Ladder : public ScreenFixture {
protected:
    // The reputation of 40 is exactly the price of the potion bought in the shop test, so raising
    // the price or lowering this number makes that purchase fail.
    Ladder() {
        assets::loadSheet("image/ui/compaign-0");
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 1, "reputation": 40, "max_bag_capacity": 9})"),
                                    false);
    }

    // Looks for the tip first and then lets three seconds pass so that it is gone before the next
    // check. Each call therefore moves the simulated clock on.
    static bool tipShown(const char* key) {
        const bool found = shown(tr(key));
        run(3);
        return found;
    }
};

TEST_F(Ladder, AFightNeedsOneLeftAndACoolDownThatEndedBeforeThisSecond) {
    const Ref<PlayerCompaign> standing = PlayerCompaign::create();
    // No resetTimes is given, which is how a ladder says that it sells no further fights.
    const FightAllowance::Mode mode{.standing = [&] { return standing.get(); },
                                    .key = keys::playerCompaign,
                                    .limit = [] { return 5; },
                                    .resetCd = {}};
    FightAllowance* allowance = scene()->add(make<FightAllowance>(mode, Vec2()));

    // Three fights used out of five leave the "2/5" checked below.
    standing->setCompaignTimes(3);
    standing->setCompaignTime(kNow + 125);
    allowance->updateInfo();
    EXPECT_TRUE(shown("2/5") && shown("00:00") && shown("compaign_btn_reset_cd.png")) << "the clock waits a second";
    EXPECT_EQ(colorOf("2/5"), GAME_WHITE);

    // A cool-down ending in this very second no longer offers the reset button, yet a fight is
    // still refused. The end has to lie at least one second back.
    standing->setCompaignTime(kNow);
    allowance->updateInfo();
    EXPECT_FALSE(shown("compaign_btn_reset_cd.png"));
    EXPECT_FALSE(allowance->mayFight());
    EXPECT_TRUE(tipShown("STRING_COMPAIGN_SHOP_TIPS_7"));
    standing->setCompaignTime(kNow - 1);
    EXPECT_TRUE(allowance->mayFight());

    // More fights used than the limit allows shows as 0 left, not as -2, and turns the count red.
    standing->setCompaignTimes(7);
    allowance->updateInfo();
    EXPECT_TRUE(shown("0/5"));
    EXPECT_EQ(colorOf("0/5"), GAME_FLAG_RED);
    EXPECT_FALSE(shown("compaign_btn_reset_times.png")) << "this ladder sells no fights";
    EXPECT_FALSE(shown("compaign_btn_reset_cd.png")) << "nor a shorter wait for a fight that it has not";

    standing->setCompaignTimes(3);
    // The runs above moved the clock, so the end is set from the current time and not from kNow.
    // After one step 124 of the 125 seconds remain, which reads 02:04.
    standing->setCompaignTime(Util::getCurrentTime() + 125);
    allowance->updateInfo();
    run(1.05f);
    EXPECT_TRUE(shown("02:04"));
}

TEST_F(Ladder, FightsAreSoldOnceNoneIsLeftAndOnlyUpToTheDaysLimit) {
    const Ref<PlayerCompaign> standing = PlayerCompaign::create();
    int sold = 0;
    const FightAllowance::Mode mode{.standing = [&] { return standing.get(); },
                                    .key = keys::playerCompaign,
                                    .limit = [] { return 5; },
                                    .resetCd = {},
                                    .resetTimes = [&](const WebCallbacks&) { ++sold; },
                                    .resetsToday = [&] { return standing->getResetTimes(); }};
    FightAllowance* allowance = scene()->add(make<FightAllowance>(mode, Vec2()));
    playerData()->getPlayerInfo()->setDiamond(1000);
    standing->setCompaignTimes(4);
    allowance->updateInfo();
    EXPECT_FALSE(shown("compaign_btn_reset_times.png")) << "one fight is left";

    standing->setCompaignTimes(5);
    allowance->updateInfo();
    ASSERT_TRUE(shown("compaign_btn_reset_times.png"));
    const int cost = gameConstant(KEY_COMPAIGN_RESET_TIMES_COST);
    EXPECT_TRUE(shown(std::to_string(cost)) && shown("top_bg_diamond_2.png"));
    // The limit is checked on confirming, not on opening: the dialog with its cost appears in both
    // passes. The refused pass runs first, so the counter is still 0 there and becomes 1 in the
    // second.
    for (const auto& [resets, sells] : {std::pair(gameConstant(KEY_COMPAIGN_RESET_TIMES_MAX), false), {0, true}}) {
        standing->setResetTimes(resets);
        tap("compaign_btn_reset_times.png");
        ASSERT_TRUE(shown(tr("STRING_COMPAIGN_SHOP_TIPS_9", cost)));
        tap("btn_commit.png");
        EXPECT_EQ(sold, sells ? 1 : 0) << resets;
        EXPECT_EQ(tipShown("STRING_COMPAIGN_SHOP_TIPS_11"), !sells) << resets;
    }
}

TEST_F(Ladder, AShopSellsNothingWithoutARowAndRestocksOnlyFiveTimes) {
    // Slot 1 holds goods that have a row, slot 6 an id without one, and the five restocks are
    // already used up.
    playerData()->setPlayerCompaignShop(
        fromJson<PlayerCompaignShop>(R"({"shop_item_id_1": 1, "shop_item_id_6": 999, "reset_times": 5})"));
    masterData()->initAllCompaignShopList();
    CompaignShopLayer* shop = scene()->add(make<CompaignShopLayer>());
    shop->activate();
    // The ornaments on the shop itself are counted first, so that an equal number later means the
    // dialog added none.
    const std::size_t ornaments = allShown("icon_decoration_2.png").size();

    tap("image/ui/shop_cell.png");
    EXPECT_FALSE(shown("btn_commit.png"));
    tap("compaign_btn_refresh.png");
    EXPECT_TRUE(tipShown("STRING_COMPAIGN_SHOP_TIPS_5"));

    tap("Exp Potion");
    EXPECT_EQ(allShown("icon_decoration_2.png").size(), ornaments) << "this shop's dialog hangs no ornament";
    replyNext("{}");
    tap("btn_commit.png");
    deliverAll();
    EXPECT_EQ(takeReceived().size(), 1u) << "exactly the price suffices";
    // Gives the purchase dialog time to close before the shop's cells are tapped again.
    run(0.5f);

    // Goods that go missing leave their cell as it was, and it sells nothing.
    playerData()->getPlayerCompaignShop()->setShopItemId1(999);
    // The cell keeps its old caption when its goods have no row, so it can still be found by name,
    // but a tap must not open the dialog.
    shop->updateInfo();
    tap("Exp Potion");
    EXPECT_FALSE(shown("btn_commit.png"));
}

TEST_F(Ladder, ASoldSlotIsMarkedAndOpensNothingAndTheOthersTellWhatTheyGive) {
    playerData()->setPlayerCompaignShop(
        fromJson<PlayerCompaignShop>(R"({"shop_item_id_1": 1, "shop_item_id_2": 1, "shop_item_sold_2": 1})"));
    masterData()->initAllCompaignShopList();
    scene()->add(make<CompaignShopLayer>())->activate();
    run(0.5f);
    // Both slots hold the same goods, so the name appears twice. The first entry is taken as the
    // unsold slot.
    const std::vector<Node*> potions = allShown("Exp Potion");
    ASSERT_EQ(potions.size(), 2u);
    EXPECT_EQ(allShown("sold_out.png").size(), 1u);
    Node* soldCell = nullptr;
    // Climbs from the sold mark to the nearest node that is the cell's picture or a menu item, so
    // that the tap hits the cell itself and not just the mark.
    for (Node* node = shown("sold_out.png"); node && !soldCell; node = node->getParent())
        if (node->getPictureName() == "image/ui/shop_cell.png" || dynamic_cast<MenuItem*>(node)) soldCell = node;
    ASSERT_TRUE(soldCell);
    TouchDispatcher::shared().tap(soldCell->getWorldBoundingBox().center());
    run(0.5f);
    EXPECT_FALSE(shown("btn_commit.png")) << "the sold slot";
    TouchDispatcher::shared().tap(potions[0]->getWorldBoundingBox().center());
    run(0.5f);
    ASSERT_TRUE(shown("btn_commit.png"));
    EXPECT_TRUE(shown(fmt::format("Exp Potionx{}", masterData()->getCompaignShopList(1)->getCount())));
}

TEST_F(Ladder, AShopWithoutItsStateKeepsItsFirstCountdown) {
    // No shop record was set, so the countdown has nothing to count from and keeps the text it
    // started with.
    scene()->add(make<CompaignShopLayer>())->activate();
    run(0.5f);
    EXPECT_TRUE(shown("00:00:00"));
}

TEST_F(Ladder, AShopCountdownThatLosesItsStateShowsDashesAndStops) {
    playerData()->setPlayerCompaignShop(fromJson<PlayerCompaignShop>(R"({"shop_item_id_1": 1})"));
    scene()->add(make<CompaignShopLayer>())->activate();
    run(0.5f);
    EXPECT_TRUE(shown("12:00:00")) << "noon of the server's day";

    // Dropping the player's data takes the shop record away while the countdown is running. Its
    // next step writes the dashes and ends the stepping, so the record restored below brings no
    // time back.
    playerData()->reset();
    run(0.1f);
    EXPECT_TRUE(shown("--:--:--"));
    playerData()->setPlayerCompaignShop(fromJson<PlayerCompaignShop>(R"({"shop_item_id_1": 1})"));
    run(0.1f);
    EXPECT_TRUE(shown("--:--:--")) << "the step has stopped";
}

TEST_F(Ladder, TheArenaRulesRankingsAndLogHangNoOrnament) {
    replyNext(R"({"rank": 5})");
    Director::shared().replaceScene(screens::processCompaign({}));
    run(0.1f);
    deliverAll();
    // Two empty lists are queued before the buttons are tapped, ready for the windows that ask the
    // server for their rows.
    replyNext("[]");
    replyNext("[]");
    for (const char* button : {"compaign_btn_rule.png", "compaign_btn_charts.png", "compaign_btn_log.png"}) {
        SCOPED_TRACE(button);
        tap(button);
        deliverAll();
        ASSERT_TRUE(shown("tips_close.png"));
        EXPECT_FALSE(shown("icon_decoration_2.png"));
        // Each window is closed before the next button is tapped, so the checks of the next pass
        // see only its own window.
        tap("tips_close.png");
    }
}

TEST_F(Ladder, TheLogShowsTheRepliedFightsLastFirstWithTheirOutcomesAndTheRanksWonOrLost) {
    replyNext(R"({"rank": 5})");
    Director::shared().replaceScene(screens::processCompaign({}));
    run(0.1f);
    deliverAll();
    // The ages are 3600, 60 and 120 seconds in the order of the reply. Sorting by time would put
    // "New" on top, so finding "Even" there proves that the reply is simply reversed.
    replyNext(fmt::format(R"([{{"defender_name": "Old", "defender_level": 3, "defender_gender": 1, "result": 1,)"
                          R"( "rank_change": 4, "create_time": {}}},)"
                          R"({{"defender_name": "New", "defender_level": 7, "defender_gender": 2, "result": 0,)"
                          R"( "rank_change": -2, "create_time": {}}},)"
                          R"({{"defender_name": "Even", "defender_level": 5, "defender_gender": 0, "result": 0,)"
                          R"( "rank_change": 0, "create_time": {}}}])",
                          kNow - 3600, kNow - 60, kNow - 120));
    tap("compaign_btn_log.png");
    deliverAll();
    run(0.2f);
    const std::vector<Node*> rows = allShown("compaign_log_cell.png");
    ASSERT_EQ(rows.size(), 3u);
    // Gives the index of the first row that contains the text, or -1 if no row does.
    const auto rowWith = [&](const std::string& text) {
        for (int index = 0; index < std::ssize(rows); ++index) {
            if (!allShown(text, rows[index]).empty()) return index;
        }
        return -1;
    };
    const int old = rowWith("Old"), fresh = rowWith("New"), even = rowWith("Even");
    // The y axis points upwards, so a greater value means a row further up.
    const auto height = [&](int row) { return rows[row]->getWorldBoundingBox().minY(); };
    EXPECT_GT(height(even), height(fresh)) << "the reply's last fight stands at the top";
    EXPECT_GT(height(fresh), height(old));
    EXPECT_FALSE(allShown("compaign_log_flag_win.png", rows[old]).empty());
    EXPECT_FALSE(allShown("compaign_log_flag_lose.png", rows[fresh]).empty());
    EXPECT_FALSE(allShown("compaign_log_arrow_up.png", rows[old]).empty() || allShown("4", rows[old]).empty());
    // The arrow carries the direction, so a change of -2 is written as a plain 2.
    EXPECT_FALSE(allShown("compaign_log_arrow_down.png", rows[fresh]).empty() || allShown("2", rows[fresh]).empty());
    EXPECT_TRUE(allShown("compaign_log_arrow_up.png", rows[even]).empty() &&
                allShown("compaign_log_arrow_down.png", rows[even]).empty())
        << "no change, no arrow";
    EXPECT_FALSE(allShown("Lv 7", rows[fresh]).empty());
    EXPECT_FALSE(allShown(Util::getFormatTimeStr3(60), rows[fresh]).empty());
}

TEST_F(Ladder, OnlyAnAcceptedSearchSetsTheClock) {
    const std::string refused = fmt::format(R"({{"code":2,"msg":"busy","currentTime":{}}})", kNow + 100);
    EXPECT_FALSE(acceptSearchReply(refused.c_str()));
    EXPECT_EQ(playerData()->getAdjustTime(), 0);
    const std::string accepted = fmt::format(R"({{"code":1,"data":{{}},"currentTime":{}}})", kNow + 100);
    EXPECT_TRUE(acceptSearchReply(accepted.c_str()));
    // The stored value is local time minus server time: a server 100 seconds ahead gives -100. The
    // refused reply carried the same time and left the value at 0.
    EXPECT_EQ(playerData()->getAdjustTime(), -100);
}

TEST_F(Ladder, TheSearchStopsAtTheVerdictAndFinishesAfterThreeSeconds) {
    // The verdict rises with the offset, from 0 for -7 to 4 for 5, with 2 for an equal opponent.
    for (const auto& [offset, verdict] : {std::pair(-7, 0), {-1, 1}, {0, 2}, {1, 3}, {5, 4}})
        EXPECT_EQ(OpponentSearchLayer::verdictOf(offset), verdict);

    assets::loadSheet("image/ui/team_compaign-0");
    int finished = 0;
    auto* search = scene()->add(make<OpponentSearchLayer>("team_compaign", [&] { ++finished; }));
    search->activate();
    // The offset 1 gives verdict 3, which is the number at the end of the text looked for below.
    search->updateInfo(1);
    // At 2.2 seconds the verdict already stands but the callback has not run; one more second
    // passes the three-second end, and it must have run exactly once.
    run(2.2f);
    shoot("opponent-search");
    EXPECT_EQ(finished, 0);
    const Node* verdict = shown(tr("STRING_GUILD_COMPAIGN_SEARCH_TIPS_3"));
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->getColor(), GAME_WHITE) << "the verdict is written like the rolling lines";
    run(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(Ladder, ASearchWithNothingToStartDoesNotSpin) {
    assets::loadSheet("image/ui/guild_compaign-0");
    // With 0 as the last argument the search has nothing to start. The wait of 3.5 seconds is
    // longer than a full search, so the missing verdict means that it never ran.
    auto* search = scene()->add(make<OpponentSearchLayer>("guild_compaign", nullptr, 0));
    search->activate();
    search->updateInfo(1);
    run(3.5f);
    EXPECT_FALSE(shown(tr("STRING_GUILD_COMPAIGN_SEARCH_TIPS_3"))) << "before the campaign screen is set";
}

}  // namespace
