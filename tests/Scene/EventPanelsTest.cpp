// What the stand-in server never does to the events' panels, or the journeys never reach: odd definitions, replies at
// awkward moments, and limits met in an order that the sample content does not offer.

#include "Manager/ActivityState.h"
#include "Manager/NewItemLogManager.h"
#include "Manager/Stores.h"
#include "Model/Activity/GiftEvents.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Item/ShopRecords.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Event/Dungeon/MainActivityDungeon2Layer.h"
#include "Scene/Event/Dungeon/MainActivityDungeonLayer.h"
#include "Scene/Event/EventRewards.h"
#include "Scene/Event/Gift/MainActivityInitialLayer.h"
#include "Scene/Event/Gift/MainActivityRechargeLayer.h"
#include "Scene/Event/Gift/MainActivitySpecialLayer.h"
#include "Scene/Event/Plan/MainActivityPlanLayer.h"
#include "Scene/Event/Rank/MainActivityRankLayer.h"
#include "Scene/Event/Recharge/MainActivityCumulateLayer.h"
#include "Scene/Event/SevenDay/MainSevenDayLayer.h"
#include "Util/Util.h"
#include "Widget/GraySprite.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Icon/PictureRequest.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/ItemTips.h"
#include "support/ScreenFixture.h"

namespace {

// Drives the event panels with hand-written event definitions and replies and checks what they
// show, send and store. A test stores its events with runEvents(), queues the reply to the opening
// request with replyNext(), and then calls open(), which builds the panel or shows the held one
// again. Taps follow, with deliver() to bring in their replies; takeReceived() hands over the
// requests sent so far and is often called first just to empty that list. The player's records are
// shared state that panels read and replies change, so cases in a loop set them anew. The order
// matters: a reply queued too early would answer another request.
class EventPanels : public ScreenFixture {
protected:
    // The sign-up day of 1 makes day 1 today's for the seven-day tests that set no other player.
    EventPanels() { playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "sign_up": 1})"), false); }

    /// Stores those events alone, each under its key and with its parameters.
    static void runEvents(const std::map<std::string, std::string>& events) {
        // The parameters go in as JSON text inside the JSON, not as nested values, so a test can
        // also pass text that does not parse.
        JsonValue data = JsonValue::object();
        for (const auto& [key, params] : events) data.set(key, JsonValue::object().set("params", params));
        storeActivityState(data);
    }

    // The type counts only while no panel is held. Later calls show the held panel again, so a
    // test that wants a fresh one must reset m_panel first.
    template <class Panel>
    void open() {
        if (!m_panel) m_panel = ui::place(scene(), make<Panel>()).get();
        m_panel->activate();
        // The pop-in ends before the reply is let in, so the panel is ready for taps when this
        // returns.
        run(0.3f);
        deliver();
    }

    // Lets the waiting replies in and then runs 0.1 s, so that the panel can act on them before
    // the next check.
    void deliver() {
        deliverAll();
        run(0.1f);
    }

    /// Opens the wheel, which has eleven prizes, and starts a spin that wins 500 coins, or what else it is told.
    void startSpin(int idx, std::string_view winnings = R"("playerInfo": {"id": 7, "coin": 500})") {
        // The first prize has a count of 1 and prize n from 2 to 11 has 700 + n, so the number on
        // the screen tells which prize is drawn: 710 is the tenth.
        std::string prizes = R"({"type": 1, "id": 5, "count": 1})";
        for (int count = 2; count <= 11; ++count)
            prizes += fmt::format(R"(, {{"type": 1, "id": 5, "count": {}}})", 700 + count);
        // The exchange event gives the panel a second tab, which a later test uses to bring in
        // another reply during a spin.
        runEvents({{"activityLuckyTable", fmt::format(R"({{"count": 10, "times": 5, "reward": [{}]}})", prizes)},
                   {"activityExchange", R"({"dataset": [{"id": 1, "item_type": 1, "item_id": 5}]})"}});
        Reply(JsonValue::parse(R"({"playerActivityExchange": {"exchange_type": 1, "exchange_id": 1}})"))
            .store(keys::playerActivityExchange);
        // At 10 for each spin, a count of 30 gives three spins, so the start button has one to
        // use.
        replyNext(R"({"playerLuckyTable": {"item_count": 30}})");
        open<MainActivityCumulateLayer>();
        // Queued only after the opening has taken its own reply; otherwise the opening would
        // receive the winnings.
        replyNext(fmt::format(R"({{"idx": {}, {}}})", idx, winnings));
        tap("btn_start_get_reward.png");
        deliver();
        ASSERT_TRUE(shown("icon_lucky_turntable.png"));
        // The reply has arrived but its coins are still held back. The tests of the pay-out build
        // on this zero.
        ASSERT_EQ(coins(), 0);
    }

    static int coins() { return playerData()->getPlayerInfo()->getCoin(); }

    // Looks for a visible tip, not just for any tip, because a hidden one can remain among the
    // layer's children.
    static bool itemTipShown(const EventPanel* panel) {
        return std::ranges::any_of(panel->tips()->getChildren(), [](const Node* node) {
            return dynamic_cast<const ItemTips*>(node) && node->isVisible();
        });
    }

    // Moves the log on by 1.5 s in three steps, so that a waiting notice would have come up by the
    // time of the look. The scene's own time does not move here.
    static bool noticeShown() {
        for (int frame = 0; frame < 3; ++frame) NewItemLogManager::sharedInstance()->update(0.5f);
        return shown("new_log_bg_1.png") != nullptr;
    }

    // Keeps the panel alive across closings and even after its removal from the scene, so tests
    // can still ask it for its state.
    Ref<EventPanel> m_panel;
};

TEST_F(EventPanels, TheLightStopsOnThePrizeAndThenPaysOut) {
    startSpin(4);
    // Eleven prizes are defined but the wheel draws ten: the tenth is there and the eleventh is
    // not.
    EXPECT_TRUE(shown("710"));
    EXPECT_FALSE(shown("711"));
    // Three rounds, clockwise from the top left: the last step before the prize's comes from the slot before it,
    // with the trail one behind.
    run(3.3f);
    const std::vector<Node*> lights = allShown("icon_lucky_turntable.png");
    // While the light runs there are two pictures, the light and its trail; the position of each
    // is checked on its own.
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_EQ(lights[0]->getPosition(), Vec2(400, 285));
    EXPECT_EQ(lights[1]->getPosition(), Vec2(300, 300));
    run(0.7f);
    // The trail is gone once the light rests, and what is left stands on the fourth slot.
    EXPECT_EQ(allShown("icon_lucky_turntable.png").size(), 1u);
    EXPECT_EQ(shown("icon_lucky_turntable.png")->getPosition(), Vec2(440, 200));
    // About 4.1 s after the reply the light has stopped but the coins still wait. The pay-out is a
    // separate, later step, done by 6.1 s.
    EXPECT_EQ(coins(), 0);
    run(2);
    EXPECT_EQ(coins(), 500);
}

TEST_F(EventPanels, TheWheelCountsTheSpinsLeftAndTheRechargeToTheNext) {
    // A spin for every 10 recharged, five at most.
    runEvents({{"activityLuckyTable",
                R"({"id": 2, "count": 10, "times": 5, "reward": [{"type": 1, "id": 5, "count": 1}]})"}});
    // Earned spins are the count divided by 10, at most 5, less those used. 30 gives 3, with 2
    // still to earn. 39 gives 3, all used, and 1 more recharged earns the next. 70 would give 7
    // but is held at 5, so nothing is left to earn.
    const struct {
        int counted;
        int used;
        std::vector<std::string> lines;
        bool earning;
    } cases[] = {
        {30,
         0,
         {tr("STRING_ACTIVITY_LUCKY_TIPS_2", 3), tr("STRING_ACTIVITY_LUCKY_TIPS_3", 30, 10),
          tr("STRING_ACTIVITY_LUCKY_TIPS_6", 2)},
         true},
        {39, 3, {tr("STRING_ACTIVITY_LUCKY_TIPS_2", 0), tr("STRING_ACTIVITY_LUCKY_TIPS_3", 39, 1)}, true},
        {70, 5, {tr("STRING_ACTIVITY_LUCKY_TIPS_1"), tr("STRING_ACTIVITY_LUCKY_TIPS_6", 0)}, false},
    };
    for (const auto& [counted, used, lines, earning] : cases) {
        SCOPED_TRACE(counted);
        replyNext(fmt::format(R"({{"playerLuckyTable": {{"item_count": {}, "times": {}}}}})", counted, used));
        open<MainActivityCumulateLayer>();
        tap("btn_lucky_turntable.png");
        for (const std::string& line : lines) EXPECT_TRUE(shown(line)) << line;
        EXPECT_EQ(shown("icon_coin.png") != nullptr, earning) << "the currency of the next spin";
        // Only the cases without a spin left press the start button; the first case would send a
        // real request with no reply queued.
        if (used > 0) {
            takeReceived();
            tap("btn_start_get_reward.png");
            EXPECT_TRUE(takeReceived().empty()) << "no spin is left";
            // The refusal tells the two reasons apart: all five spins used up, or none earned at
            // the moment.
            EXPECT_TRUE(shown(tr(used >= 5 ? "STRING_ACTIVITY_LUCKY_TIPS_1" : "STRING_ACTIVITY_LUCKY_TIPS_0")));
        }
        m_panel->deactivate();
        // Gives the closing and the message time to end, so that the next case does not find the
        // text of this one.
        run(3);
    }
}

TEST_F(EventPanels, ASpinAnnouncesOnlyThePlayersGains) {
    // The winnings are an item instead of coins. They must reach the bag at the end of the spin,
    // and without a notice from the log of new items.
    startSpin(1, R"("playerItemArray": [{"item_id": 70, "item_count": 3}])");
    // A light that stops on slot 1 ends 5.4 s after its reply, so 6 s cover the whole spin.
    run(6);
    EXPECT_EQ(ownedCount(70), 3);
    EXPECT_FALSE(noticeShown());
}

TEST_F(EventPanels, ASpinWithoutSuchASlotStillPaysOut) {
    // The slot number comes from the reply and can lie outside the ten slots. The light then has
    // no prize to stop on, yet the winnings must not be lost with it.
    startSpin(99);
    run(6);
    EXPECT_EQ(coins(), 500);
}

TEST_F(EventPanels, ASpinPaysOutWhenThePanelIsClosed) {
    startSpin(1);
    // The close button pays at once, with no wait for the light; no time is run between the tap
    // and the check.
    tap("tips_close.png");
    EXPECT_EQ(coins(), 500);
}

TEST_F(EventPanels, ASpinRunsOnThroughAClosingByAFailedRequestAndPaysOutAtItsEnd) {
    startSpin(1);
    // Closing through a failed request is not the same as the close button: the panel goes, but
    // the winnings stay back until the light ends.
    static_cast<MainActivityCumulateLayer*>(m_panel.get())->apiFailed();
    run(0.3f);
    ASSERT_FALSE(m_panel->isActivate());
    EXPECT_EQ(coins(), 0);
    run(6);
    EXPECT_EQ(coins(), 500);
}

TEST_F(EventPanels, AnEarlierLightRunsOnToItsEndBesideASpinAfterAReopening) {
    startSpin(1);
    // Closing pays the first spin, but its light keeps running, and the next steps start a second
    // spin beside it.
    tap("tips_close.png");
    ASSERT_EQ(coins(), 500);
    // The second opening sends its own request and so needs a reply of its own before the one for
    // the spin.
    replyNext(R"({"playerLuckyTable": {"item_count": 30}})");
    open<MainActivityCumulateLayer>();
    replyNext(R"({"idx": 10, "playerInfo": {"id": 7, "coin": 700}})");
    tap("btn_start_get_reward.png");
    deliver();
    ASSERT_TRUE(shown("icon_lucky_turntable.png"));
    // The first light ends 5.4 s after its reply, the second 6.1 s after its own.
    run(4.3f);
    // Only about 4.4 s have passed since the second reply, short of its 6.1 s. The end of the
    // first light has already hidden the light and paid the 700 that were waiting, so the two
    // spins share one pay-out.
    EXPECT_FALSE(shown("icon_lucky_turntable.png"));
    EXPECT_EQ(coins(), 700);
}

TEST_F(EventPanels, ASpinAnsweredAfterThePanelClosedPaysOutWhenItsLightStops) {
    runEvents({{"activityLuckyTable", R"({"count": 10, "times": 5, "reward": [{"type": 1, "id": 5, "count": 1}]})"}});
    replyNext(R"({"playerLuckyTable": {"item_count": 30}})");
    open<MainActivityCumulateLayer>();
    replyNext(R"({"idx": 1, "playerInfo": {"id": 7, "coin": 500}})");
    // Closed in the frame of the press, before any frame can bring the answer.
    TouchDispatcher::shared().tap(shown("btn_start_get_reward.png")->getWorldBoundingBox().center());
    // The request is on its way when the panel closes, so there are no winnings yet that the
    // closing could pay.
    m_panel->deactivate();
    run(0.3f);
    ASSERT_FALSE(m_panel->isActivate());
    deliver();
    // The answer is in, and it starts a light even on the closed panel; the coins wait for its end
    // as they would on an open one.
    EXPECT_EQ(coins(), 0);
    run(6);
    EXPECT_EQ(coins(), 500);
}

TEST_F(EventPanels, ASpinPaysOutWhenTheHubIsLeft) {
    startSpin(1);
    // Removal ends the panel's timers, so the winnings must be paid at this moment. The fixture
    // still holds the panel, which shows that leaving the scene is enough and destruction is not
    // needed.
    m_panel->removeFromParent();
    EXPECT_EQ(coins(), 500);
}

TEST_F(EventPanels, ASpinDoesNotOverwriteALaterReply) {
    // Slot 10 gives the longest light, 6.1 s, which leaves time for another request before its
    // end.
    startSpin(10);
    tap("activity_btn_limit_exchange.png");
    // This reply is newer than the winnings that still wait, so its 450 coins are the true state.
    replyNext(R"({"playerInfo": {"id": 7, "coin": 450}})");
    tap("activity_btn_refresh.png");
    deliver();
    // Runs past the end of the light. Were the held 500 stored only then, they would replace the
    // newer 450.
    run(7);
    EXPECT_EQ(coins(), 450);
}

TEST_F(EventPanels, ThePlanIsBoughtAtItsVipLevelAndForItsPrice) {
    runEvents({{"activityPlan", R"({"cost": 1000, "vipRequire": 2,
                                    "plan": [{"level": 20, "reward": 500}, {"level": 30, "reward": 800}]})"}});
    // One VIP level short, but with exactly the price in diamonds, so that each limit is met on
    // its own.
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "vip_level": 1, "diamond": 1000})"), false);
    open<MainActivityPlanLayer>();
    EXPECT_TRUE(shown("1300")) << "the sum of the returns";
    EXPECT_TRUE(shown("1000"));
    EXPECT_TRUE(shown(tr("STRING_ACTIVITY_TIPS_1", 2)));
    EXPECT_TRUE(shown(tr("STRING_ACTIVITY_TIPS_2", 30)));
    EXPECT_TRUE(shown(fmt::format("800 {}", tr("STRING_DIAMOND"))));
    const std::vector<Node*> claims = allShown("activity_plan_btn_reveive_2.png");
    ASSERT_EQ(claims.size(), 2u);
    for (const Node* claim : claims) {
        // The picture found may be the button itself or a child of it, so both are tried.
        const auto* button = dynamic_cast<const MenuItem*>(claim);
        if (!button) button = dynamic_cast<const MenuItem*>(claim->getParent());
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->isEnabled()) << "nothing to claim before the plan is bought";
    }

    takeReceived();
    tap("activity_plan_btn_buy.png");
    EXPECT_TRUE(shown(tr("STRING_ACTIVITY_TIPS_1", 2)));
    run(3);
    // Changed on the stored record while the panel is open: the buy button reads the level when it
    // is pressed, not when the panel was shown.
    playerData()->getPlayerInfo()->setVipLevel(2);
    tap("activity_plan_btn_buy.png");
    EXPECT_TRUE(shown(tr("STRING_ACTIVITY_TIPS_4", 1000))) << "exactly enough diamonds";
    // So far nothing has been sent. The buy button only asks; the request goes out with the commit
    // button below.
    EXPECT_TRUE(takeReceived().empty());
    // The bought plan is JSON text inside the JSON, hence the escaped quotes.
    replyNext(
        R"({"playerActivityPlan": {"plan": "[{\"level\": 20, \"reward\": 500}, {\"level\": 30, \"reward\": 800}]"}})");
    tap("btn_commit.png");
    deliver();
    EXPECT_THAT(takeReceived().at(0).path, testing::HasSubstr("startActivityPlan"));
    // A plan can be bought once, so the reply that brings it also disables the buy button.
    EXPECT_FALSE(dynamic_cast<const MenuItem*>(shown("activity_plan_btn_buy.png")->getParent())->isEnabled());
}

TEST_F(EventPanels, ABoughtPlanPaysEachLevelOnceItIsReached) {
    // The event's own list is empty, so the rows and the sum of 1400 below can only come from the
    // plan that the player bought.
    runEvents({{"activityPlan", R"({"cost": 1000, "plan": []})"}});
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "player_level": 25})"), false);
    playerData()->setPlayerActivityPlan(fromJson<PlayerActivityPlan>(
        R"({"plan": "[{\"level\": 10, \"reward\": 100, \"status\": 1}, {\"level\": 20, \"reward\": 500},
                      {\"level\": 30, \"reward\": 800}]"})"));
    open<MainActivityPlanLayer>();
    EXPECT_TRUE(shown("1400"));
    EXPECT_EQ(allShown("activity_plan_icon_gain.png").size(), 1u) << "the level claimed already";
    std::vector<bool> enabled;
    // The claimed level shows a mark in place of its button, so these are levels 20 and 30, in
    // that order, for a player of level 25.
    for (const Node* claim : allShown("activity_plan_btn_reveive_2.png")) {
        enabled.push_back(dynamic_cast<const MenuItem*>(claim->getParent())->isEnabled());
    }
    EXPECT_THAT(enabled, testing::ElementsAre(true, false)) << "level 20 is reached, level 30 not";

    replyNext(R"({"playerActivityPlan": {"plan": "[{\"level\": 10, \"reward\": 100, \"status\": 1},
                  {\"level\": 20, \"reward\": 500, \"status\": 1}, {\"level\": 30, \"reward\": 800}]"}})");
    // The front button belongs to level 20, the only one that can be claimed.
    TouchDispatcher::shared().tap(allShown("activity_plan_btn_reveive_2.png").front()->getWorldBoundingBox().center());
    deliver();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("level=20"));
    // The reply's plan replaces the stored one, and the rows are drawn again with levels 10 and 20
    // marked.
    EXPECT_EQ(allShown("activity_plan_icon_gain.png").size(), 2u);
}

TEST_F(EventPanels, ThePlanScrollsPastItsClaimedLevelEvenWhenItsRowsDoNotFillTheTable) {
    runEvents(
        {{"activityPlan", R"({"cost": 1000, "plan": [{"level": 20, "reward": 500}, {"level": 30, "reward": 800}]})"}});
    // The first of the two rows is claimed, so the table should move on to the second although
    // both rows fit.
    playerData()->setPlayerActivityPlan(fromJson<PlayerActivityPlan>(
        R"({"plan": "[{\"level\": 20, \"reward\": 500, \"status\": 1}, {\"level\": 30, \"reward\": 800}]"})"));
    open<MainActivityPlanLayer>();
    // Searches the tree depth first and returns the first table. It is a std::function because a
    // lambda has no name by which to call itself.
    std::function<const TablePane*(const Node*)> table = [&](const Node* node) -> const TablePane* {
        if (const auto* found = dynamic_cast<const TablePane*>(node)) return found;
        for (const Node* child : node->getChildren())
            if (const TablePane* found = table(child)) return found;
        return nullptr;
    };
    ASSERT_TRUE(table(m_panel));
    // The offset after the scroll past the claimed row. A table that skipped the scroll because
    // its rows do not fill it would rest elsewhere.
    EXPECT_EQ(table(m_panel)->getContentOffset().y, 0);
}

TEST_F(EventPanels, EachTabShowsItsOwnPage) {
    runEvents({{"activityRechargeReward", R"({"rechargeSet": [{"id": 1, "count": 100}]})"},
               {"activityRebate", "{}"},
               {"activityCumulate", "{}"},
               {"activityLuckyTable", R"({"count": 10, "times": 5})"},
               {"activityExchange", R"({"dataset": []})"}});
    replyNext(R"({"playerRechargeReward": {"reward_id": 1, "count": 0}})");
    open<MainActivityCumulateLayer>();
    // A picture of each page that no other page has.
    const std::pair<const char*, const char*> pages[] = {{"btn_rebate.png", "btn_rebate_rule.png"},
                                                         {"btn_lucky_turntable.png", "btn_start_get_reward.png"},
                                                         {"btn_recharge_reward.png", "btn_recharge_get_reward.png"}};
    // The recharge tab comes last, so its page has been hidden by the other tabs before it is
    // looked for again.
    for (const auto& [tab, mark] : pages) {
        tap(tab);
        // Compares pointers, not texts. That works because the mark is the very pointer stored in
        // this array.
        for (const auto& page : pages) EXPECT_EQ(shown(page.second) != nullptr, page.second == mark) << tab;
    }
}

TEST_F(EventPanels, TheRebateShowsWhatWaitsAndIsClaimedOnlyWhenSomethingDoes) {
    runEvents({{"activityRebate", "{}"}});
    // With status 1 the stored rebate of 4 is already claimed, and the count of 3 from the event
    // is shown. With status 0 the 4 still wait, so their number and the picture of item 70 appear.
    for (const auto& [reply, count, waits] :
         {std::tuple{
              R"({"activityRebateCount": 3, "playerActivityRebate": {"item_id": 70, "item_count": 4, "status": 1}})", 3,
              false},
          {R"({"activityRebateCount": 3, "playerActivityRebate": {"item_id": 70, "item_count": 4, "status": 0}})", 4,
           true}}) {
        SCOPED_TRACE(waits);
        replyNext(reply);
        open<MainActivityCumulateLayer>();
        tap("btn_rebate.png");
        loadPictures();
        EXPECT_TRUE(shown(tr("STRING_ACTIVITY_REBATE_TIPS_5", count)));
        EXPECT_EQ(shown("image/item/dj0070.png") != nullptr, waits);
        takeReceived();
        // A reply is queued only when a request is expected; an unused one would answer the next
        // opening instead.
        if (waits) replyNext("{}");
        tap("activity_plan_btn_reveive_2.png");
        deliver();
        EXPECT_EQ(takeReceived().size(), waits ? 1u : 0u);
        // The panel may be closed already after the claim, so it is closed only if it is still
        // open.
        if (m_panel->isActivate()) m_panel->deactivate();
        run(0.5f);
    }
}

TEST_F(EventPanels, OnlyARefusalOfTheOpeningRefreshClosesThePanel) {
    runEvents({{"activityRebate", "{}"}});
    // A reply that cannot be read leaves the panel open, while a proper reply with an error code
    // closes it. Both answer the request that the opening sends.
    for (const auto& [body, staysOpen] :
         {std::pair{std::string("not a reply"), true}, {sealed(R"({"code": 2, "msg": "Closed"})"), false}}) {
        answerNext({.body = body});
        open<MainActivityCumulateLayer>();
        run(0.5f);
        EXPECT_EQ(m_panel->isActivate(), staysOpen) << body;
        // The panel left open must be closed here, so that the next case is a real opening again.
        if (m_panel->isActivate()) m_panel->deactivate();
        run(0.5f);
    }
}

TEST_F(EventPanels, AbsentEventsLeaveNoGapAmongTheTabs) {
    // Two of the five tabs, one of them with parameters that do not parse. Such an event still
    // gets its tab.
    runEvents({{"activityRebate", "{}"}, {"activityLuckyTable", "no JSON"}});
    replyNext("{}");
    open<MainActivityCumulateLayer>();
    // The picture's parent is the button. The tabs stand 80 apart from the top down, with no room
    // kept for the absent events.
    EXPECT_EQ(shown("btn_rebate.png")->getParent()->getPosition(), Vec2(120, 320));
    EXPECT_EQ(shown("btn_lucky_turntable.png")->getParent()->getPosition(), Vec2(120, 240));
    EXPECT_TRUE(shown("btn_rebate_rule.png"));
    tap("btn_lucky_turntable.png");
    tap("btn_start_get_reward.png");
    // The one request is that of the opening. Without readable parameters the wheel has no spin to
    // give, so the start button sends nothing.
    EXPECT_EQ(takeReceived().size(), 1u);
}

TEST_F(EventPanels, ACumulativeStepIsCaptionedByItsKindAndClaimableOnceReached) {
    // Listed by their "sort": spend 50 coins, buy 100 diamonds, buy 10 summons (claimed).
    const std::string steps = R"({\"cumulateSet\": [
        {\"id\": 1, \"sort\": 2, \"type\": 1, \"target\": 1, \"count\": 100},
        {\"id\": 2, \"sort\": 1, \"type\": 2, \"target\": 2, \"count\": 50},
        {\"id\": 3, \"sort\": 3, \"type\": 1, \"target\": 4, \"count\": 10},
        {\"id\": 4, \"sort\": 4, \"type\": 3, \"target\": 3, \"count\": 7}]})";
    // The event itself carries no steps; they come with the reply to the opening, escaped as JSON
    // text inside the JSON.
    runEvents({{"activityCumulate", "{}"}});
    replyNext(fmt::format(R"({{"activityCumulate": {{"params": "{}"}}, "playerActivityCumulateArray": [
        {{"id": 1, "cumulate_id": 1, "progress": 99}}, {{"id": 2, "cumulate_id": 2, "progress": 80, "status": 1}},
        {{"id": 3, "cumulate_id": 3, "progress": 10, "status": 2}}]}})",
                          steps));
    open<MainActivityCumulateLayer>();
    tap("btn_c_recharge.png");

    std::vector<std::vector<std::string>> rows;
    // Collects the texts of each row on its own, so that a caption is checked together with the
    // numbers beside it.
    for (const Node* row : allShown("activity_cumulate_cell_bg.png")) rows.push_back(textsIn(row));
    const std::string all = tr("STRING_ACTIVITY_CUMULATE_TIPS_1");
    const std::string buy = tr("STRING_ACTIVITY_CUMULATE_TIPS_2");
    const std::string spend = tr("STRING_ACTIVITY_CUMULATE_TIPS_3");
    using Texts = std::vector<std::string>;
    // Progress is shown up to the target at most: 80 of 50 reads 50/50, while 99 of 100 stays as
    // it is. There are three rows for four steps, because the one of type 3 is left out. The
    // matcher ignores the order of the rows.
    EXPECT_THAT(rows, testing::UnorderedElementsAre(testing::IsSupersetOf(Texts{all, spend, "50", "50/50"}),
                                                    testing::IsSupersetOf(Texts{all, buy, "100", "99/100"}),
                                                    testing::IsSupersetOf(Texts{all, buy, "10"})));
    // Each row must carry one of the two captions and not both, which the superset check above
    // would let through.
    for (const auto& texts : rows) EXPECT_EQ(std::ranges::count(texts, buy) + std::ranges::count(texts, spend), 1);
    EXPECT_EQ(allShown("activity_cumulate_flag_gain.png").size(), 1u);
    const auto claims = allShown("activity_plan_btn_reveive_2.png");
    // The claimed step has a mark in place of its button, which leaves the steps at 99/100 and
    // 50/50.
    ASSERT_EQ(claims.size(), 2u);
    int enabled = 0;
    for (const Node* claim : claims) {
        const auto* button = dynamic_cast<const MenuItem*>(claim);
        if (!button) button = dynamic_cast<const MenuItem*>(claim->getParent());
        ASSERT_TRUE(button);
        enabled += button->isEnabled();
    }
    EXPECT_EQ(enabled, 1) << "only the step that was reached";

    // The search is limited to the panel, so that the same pictures elsewhere on the scene do not
    // count.
    for (const auto& [picture, count] :
         {std::pair{"icon_diamond.png", 1}, {"icon_coin.png", 1}, {"icon_summon.png", 1}})
        EXPECT_EQ(allShown(picture, m_panel).size(), count) << picture;
}

TEST_F(EventPanels, ARechargeTierIsClaimableOnlyOnceItsAmountIsReachedAndUntilItIsClaimed) {
    runEvents({{"activityRechargeReward",
                R"({"rechargeSet": [{"id": 1, "count": 100, "reward": [{"type": 1, "id": 5, "count": 1}]},
                                    {"id": 2, "count": 300, "reward": [{"type": 1, "id": 70, "count": 4}]}]})"}});
    const struct {
        int count;
        int status;
        bool reached;
        bool claimable;
    } cases[] = {{299, 0, false, false}, {300, 0, true, true}, {301, 1, true, false}};
    // The second tier asks for 300. At 299 it is red and closed; at 300 it is green and can be
    // claimed; at 301 with status 1 it is still green, but already claimed.
    for (const auto& [count, status, reached, claimable] : cases) {
        SCOPED_TRACE(count);
        replyNext(
            fmt::format(R"({{"playerRechargeReward": {{"reward_id": 2, "count": {}, "status": {}}}}})", count, status));
        open<MainActivityCumulateLayer>();
        loadPictures();
        EXPECT_TRUE(shown(tr("STRING_ACTIVITY_RECHARGE_TIPS_0", 300, 2)));
        // The target is a text of its own with a slash, so the search for the progress below
        // cannot match it, even when both are 300.
        EXPECT_TRUE(shown("/300"));
        const Node* progress = shown(std::to_string(count));
        ASSERT_TRUE(progress);
        EXPECT_EQ(progress->getColor(), (reached ? Color3{0, 255, 0} : Color3{255, 0, 0}));
        const auto* claim = dynamic_cast<const MenuItem*>(shown("btn_recharge_get_reward.png")->getParent());
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim->isEnabled(), claimable);
        // Item 70 is the reward of tier 2 and item 5 that of tier 1, so the pictures tell whose
        // reward is shown.
        EXPECT_TRUE(shown("image/item/dj0070.png")) << "the tier's own reward";
        EXPECT_FALSE(shown("image/item/dj0005.png"));
        EXPECT_TRUE(shown(tr("STRING_ACTIVITY_RECHARGE_TIPS_2", 1)));
        EXPECT_TRUE(shown(tr("STRING_ACTIVITY_RECHARGE_TIPS_2", 2)));
        m_panel->deactivate();
        run(0.5f);
    }
    takeReceived();
    replyNext(R"({"playerRechargeReward": {"reward_id": 2, "count": 300, "status": 0}})");
    open<MainActivityCumulateLayer>();
    // Queued after the opening, which would otherwise take this reply and show the tier as claimed
    // from the start.
    replyNext(R"({"playerRechargeReward": {"reward_id": 2, "count": 300, "status": 1}})");
    tap("btn_recharge_get_reward.png");
    deliver();
    const auto sent = takeReceived();
    // The list was emptied before the opening, so the first request is the opening's and the
    // second is the claim.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent[1].path, testing::HasSubstr("Charge"));
    EXPECT_FALSE(dynamic_cast<const MenuItem*>(shown("btn_recharge_get_reward.png")->getParent())->isEnabled());
}

TEST_F(EventPanels, TheRechargeGiftIsClaimedOnlyAfterABuyOfDiamondsAndWithRoomForAllOfIt) {
    runEvents({{"activityRecharge", R"({"reward": [{"type": 1, "id": 9, "realId": 5, "count": 2},
                                                   {"type": 1, "id": 9, "realId": 70, "count": 1}]})"}});
    open<MainActivityRechargeLayer>();
    EXPECT_TRUE(shown("activity_recharge_btn_recharge.png")) << "no diamonds bought yet";
    EXPECT_FALSE(shown("activity_recharge_btn_receive.png"));
    m_panel->removeFromParent();
    // The next call of open() then builds a new panel instead of showing the removed one again.
    m_panel = nullptr;

    auto* bought = fromJson<PlayerShopRecord>(R"({"shop_goods_type": 1, "shop_goods_id": 60, "times": 1})");
    // The purchase is stamped with the present, so that it counts for an event that runs now.
    bought->setUpdateTime(kNow);
    playerData()->setPlayerShopRecord(bought);
    // The gift has two different items and needs two places in the bag: a capacity of 1 is refused
    // before a request is sent, and 2 is just enough.
    for (const auto& [capacity, claims] : {std::pair{1, false}, {2, true}}) {
        SCOPED_TRACE(capacity);
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(fmt::format(R"({{"id": 7, "max_bag_capacity": {}}})", capacity)), false);
        open<MainActivityRechargeLayer>();
        ASSERT_TRUE(shown("activity_recharge_btn_receive.png"));
        EXPECT_FALSE(shown("activity_recharge_btn_recharge.png"));
        takeReceived();
        replyNext("{}");
        tap("activity_recharge_btn_receive.png");
        deliver();
        EXPECT_EQ(takeReceived().size(), claims ? 1u : 0u);
        EXPECT_EQ(shown(tr("STRING_ERROR_BAG_NOT_ENOUGH")) != nullptr, !claims);
        run(3);
    }
}

TEST_F(EventPanels, TheGiftShowsRealIdsAndKeepsThePlaceOfALineWithoutIcon) {
    // The id is the same for both items and only the realId differs, so a picture of item 70
    // proves which of the two is used. The middle line has no id to draw an icon from.
    runEvents({{"activityRecharge", R"({"reward": [{"type": 1, "id": 9, "realId": 5, "count": 2}, {"type": 3},
                                                   {"type": 1, "id": 9, "realId": 70, "count": 44}]})"}});
    open<MainActivityRechargeLayer>();
    loadPictures();
    EXPECT_EQ(shown("activity_recharge_icon_bg_1.png")->getPosition(), Vec2(478, 160));
    // The place of the third line: the one before it draws nothing but still takes up its room.
    EXPECT_EQ(shown("44")->getParent()->getPosition(), Vec2(523, 58));
    EXPECT_TRUE(shown("image/item/dj0070.png"));
    EXPECT_TRUE(shown("activity_recharge_btn_recharge.png"));
}

TEST_F(EventPanels, AnItemRewardOfNoneStillShowsItsCount) {
    // The icon draws a count of zero as it stands. Hiding it is up to the panel that uses the
    // icon, as the ladder and the wheel do.
    ui::place(scene(), events::rewardIcon({GoodsKind::item, 5, 0}), {300, 300});
    EXPECT_TRUE(shown("0"));
}

TEST_F(EventPanels, TheWeekdayDungeonsNameTheirDaysAndAskEachGradesEnergyAndLevel) {
    runEvents(
        {{"activityDungeon2", R"({"effectWeek": [2, 4], "dungeonSet": {"1": {"grade": 1, "energy": 6, "level": 10},
                                                                              "2": {"grade": 2, "energy": 9, "level": 20}}})"}});
    // Builds a new panel for each player, then presses the first battle button, which belongs to
    // grade 1 and asks for 6 energy and level 10.
    const auto enter = [&](int energy, int level) {
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(fmt::format(R"({{"id": 7, "energy": {}, "player_level": {}}})", energy, level)),
            false);
        MainActivityDungeon2Layer* panel = scene()->add(make<MainActivityDungeon2Layer>());
        panel->activate();
        run(0.3f);
        deliverAll();
        TouchDispatcher::shared().tap(
            allShown("activity_dungeon_2_btn_battle.png").front()->getWorldBoundingBox().center());
        run(0.3f);
        return panel;
    };
    // The energy is exactly enough, so the refusal can only come from the level.
    auto* panel = enter(6, 9);
    EXPECT_TRUE(shown(tr("STRING_WEEK_TUESDAY") + " " + tr("STRING_WEEK_THURSDAY")));
    EXPECT_TRUE(shown("6"));
    EXPECT_TRUE(shown("9"));
    EXPECT_TRUE(shown(tr("STRING_ACTICITY_DUNGEON_2_TIPS_5", 10))) << "one level short";
    panel->removeFromParent();
    // The message of the first attempt must be gone before the second one checks that it does not
    // appear.
    run(3);
    panel = enter(6, 10);
    EXPECT_FALSE(shown(tr("STRING_ACTICITY_DUNGEON_2_TIPS_5", 10))) << "exactly the energy and the level";
    panel->removeFromParent();
}

TEST_F(EventPanels, TheWeekdayDungeonsPoolShowsItsItemsWithoutACount) {
    runEvents({{"activityDungeon2",
                R"({"dungeonSet": {"4": {"grade": 4, "reward": [[{"type": 1, "id": 70, "count": 3}]]}}})"}});
    ui::place(scene(), make<MainActivityDungeon2Layer>())->activate();
    run(0.3f);
    deliverAll();
    loadPictures();
    const Node* picture = shown("image/item/dj0070.png");
    ASSERT_TRUE(picture);
    // The picture's parent is the icon, and a count would be the text of one of its other
    // children.
    const auto* icon = dynamic_cast<const BaseIcon*>(picture->getParent());
    ASSERT_TRUE(icon);
    for (const Node* part : icon->getChildren()) EXPECT_EQ(part->getShownText(), "");
}

TEST_F(EventPanels, TheWheelsRulesCloseOnlyOnceTheirPopInHasEnded) {
    runEvents({{"activityLuckyTable", R"({"count": 10, "times": 5, "reward": [{"type": 1, "id": 5, "count": 0}]})"}});
    replyNext(R"({"playerLuckyTable": {"item_count": 30}})");
    open<MainActivityCumulateLayer>();
    EXPECT_FALSE(shown("0")) << "a prize of none shows no count";
    // Taps without running any time, so that the pop-in stands exactly where run() has left it.
    const auto tapNow = [](const char* picture) {
        TouchDispatcher::shared().tap(shown(picture)->getWorldBoundingBox().center());
    };
    tapNow("activity_icon_help.png");
    // Well inside the pop-in; the 0.2 s after the early tap then let it end.
    run(0.05f);
    tapNow("tips_close.png");
    run(0.2f);
    ASSERT_TRUE(shown("lbl_turntable_title.png"));
    tapNow("tips_close.png");
    run(0.2f);
    EXPECT_FALSE(shown("lbl_turntable_title.png"));
    // The taps went to the rules' close button and not to that of the panel below.
    EXPECT_TRUE(m_panel->isActivate());
}

TEST_F(EventPanels, TheLadderShowsACountOfNoneOnlyInItsTiersDialog) {
    runEvents({{"activityRechargeReward",
                R"({"rechargeSet": [{"id": 1, "count": 100, "reward": [{"type": 1, "id": 5, "count": 0},
                                                                      {"type": 1, "id": 5, "count": 3}]}]})"}});
    replyNext(R"({"playerRechargeReward": {"reward_id": 1, "count": 150}})");
    open<MainActivityCumulateLayer>();
    EXPECT_TRUE(shown("3"));
    EXPECT_FALSE(shown("0"));

    tap("icon_package.png");
    run(0.3f);
    EXPECT_TRUE(shown("0"));
}

TEST_F(EventPanels, TheSpecialOfferIsSoldForItsPriceAsOftenAsItAllows) {
    runEvents({{"activitySale", R"({"price": 300, "max_times": 2, "reward": [{"type": 1, "id": 70, "count": 6}]})"}});
    const struct {
        int bought;
        int diamonds;
        bool sends;
        const char* refusal;
    } cases[] = {{1, 300, true, nullptr}, {1, 299, false, nullptr}, {2, 300, false, "STRING_GUILD_SHOP_TIP4"}};
    // One of two is bought and 300 diamonds pay for the second; 299 do not. With both bought, the
    // limit refuses although the diamonds would do.
    for (const auto& [bought, diamonds, sends, refusal] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", bought, diamonds));
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(fmt::format(R"({{"id": 7, "diamond": {}}})", diamonds)),
                                    false);
        playerData()->setPlayerActivitySale(fromJson<PlayerActivitySale>(fmt::format(R"({{"times": {}}})", bought)));
        open<MainActivitySpecialLayer>();
        loadPictures();
        EXPECT_TRUE(shown(tr("STRING_ACTIVITY_SPECIAL_TIPS_2", fmt::format("{}/2", bought))));
        EXPECT_TRUE(shown("image/item/dj0070.png"));
        takeReceived();
        replyNext("{}");
        tap("special_btn_buy.png");
        deliver();
        const auto sent = takeReceived();
        EXPECT_EQ(sent.size(), sends ? 1u : 0u);
        if (sends) {
            // The request carries the number of this purchase, so after one bought it is the
            // second.
            EXPECT_THAT(sent[0].query, testing::HasSubstr("times=2"));
        }
        if (refusal) {
            EXPECT_TRUE(shown(tr(refusal)));
        }
        m_panel->removeFromParent();
        m_panel = nullptr;
        // Clears whatever dialog the case has left over the panel, so that the next case starts
        // with an empty scene.
        scene()->removeAllChildren();
        run(3);
    }
}

TEST_F(EventPanels, TheMountGiftWaitsForThePlayersSecondDay) {
    runEvents({{"activityInitial", "{}"}});
    // A player created at midnight is in the first day; one second before it the day was another,
    // so today is the second.
    for (const auto& [created, claimable] : {std::pair{kMidnight, false}, {kMidnight - 1, true}}) {
        SCOPED_TRACE(created);
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(fmt::format(R"({{"id": 7, "create_time": {}, "max_bag_capacity": 5}})", created)),
            false);
        open<MainActivityInitialLayer>();
        const auto* claim = dynamic_cast<const MenuItem*>(shown("activity_initial_btn_get.png")->getParent());
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim->isEnabled(), claimable);
        if (!claimable) {
            // The same panel is shown again in the next case, so it has to be closed here first.
            m_panel->deactivate();
            run(0.5f);
            continue;
        }
        takeReceived();
        replyNext(R"({"playerItemArray": [{"item_id": 128, "item_count": 1}]})");
        tap("activity_initial_btn_get.png");
        deliver();
        const auto sent = takeReceived();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_THAT(sent[0].path, testing::HasSubstr("Mounts"));
        EXPECT_EQ(ownedCount(128), 1);
        run(0.5f);
        // The panel closes by itself after the claim, with nothing left to offer.
        EXPECT_FALSE(m_panel->isActivate()) << "the gift is given once";
    }
}

TEST_F(EventPanels, ARechargeTierNotReachedOffersItsClaimDisabledButNotGrey) {
    runEvents({{"activityRechargeReward",
                R"({"rechargeSet": [{"id": 1, "count": 100, "reward": [{"type": 1, "id": 5, "count": 3}]}]})"}});
    // 50 of the 100 needed, so the tier is open to view but its claim is not.
    replyNext(R"({"playerRechargeReward": {"reward_id": 1, "count": 50}})");
    open<MainActivityCumulateLayer>();
    EXPECT_TRUE(disabledButNotGrey("btn_recharge_get_reward.png"));
}

TEST_F(EventPanels, TheTiersDialogClosesWithoutASound) {
    runEvents({{"activityRechargeReward",
                R"({"rechargeSet": [{"id": 1, "count": 100, "reward": [{"type": 1, "id": 5, "count": 3}]}]})"}});
    replyNext(R"({"playerRechargeReward": {"reward_id": 1, "count": 150}})");
    open<MainActivityCumulateLayer>();
    tap("icon_package.png");
    run(0.3f);
    ASSERT_TRUE(shown("activity_lbl_gift_show.png"));

    std::vector<std::string> sounds;
    // Set only after the dialog is open, so the sound of the tap that opened it is not counted.
    Audio::setPlayListener([&sounds](const std::string& file) { sounds.push_back(file); });
    tap("tips_close.png");
    // Must be taken off before the test ends, because the listener holds a reference to the local
    // list.
    Audio::setPlayListener({});
    EXPECT_FALSE(shown("activity_lbl_gift_show.png"));
    EXPECT_THAT(sounds, testing::IsEmpty());
}

TEST_F(EventPanels, ARechargeTipStaysThroughATabChangeAndAClosing) {
    runEvents({{"activityRechargeReward",
                R"({"rechargeSet": [{"id": 1, "count": 100, "reward": [{"type": 1, "id": 5, "count": 3}]}]})"},
               {"activityExchange", R"({"dataset": [{"id": 1, "item_type": 1, "item_id": 5}]})"}});
    replyNext(R"({"playerRechargeReward": {"reward_id": 1, "count": 150}})");
    open<MainActivityCumulateLayer>();
    // The number is a child of the icon, so the tap goes to the middle of its parent.
    TouchDispatcher::shared().tap(shown("3")->getParent()->getWorldBoundingBox().center());
    run(0.1f);
    ASSERT_TRUE(itemTipShown(m_panel));

    tap("activity_btn_limit_exchange.png");
    EXPECT_TRUE(itemTipShown(m_panel));
    tap("tips_close.png");
    ASSERT_FALSE(m_panel->isActivate());
    // The tip has to outlast this second opening as well, which needs a reply of its own.
    replyNext(R"({"playerRechargeReward": {"reward_id": 1, "count": 150}})");
    open<MainActivityCumulateLayer>();
    EXPECT_TRUE(itemTipShown(m_panel));
}

TEST_F(EventPanels, AnExchangesTipOpensAboveAndRightOfTheIconWhereATouchEnds) {
    runEvents({{"activityExchange", R"({"dataset": [{"id": 1, "item_type": 1, "item_id": 5, "item_count": 1,
        "item_set": [{"type": 1, "id": 18, "count": 100}], "exchange_count": 2}]})"}});
    Reply(JsonValue::parse(R"({"playerActivityExchange": {"exchange_type": 1, "exchange_id": 1}})"))
        .store(keys::playerActivityExchange);
    replyNext("{}");
    open<MainActivityCumulateLayer>();
    tap("activity_btn_limit_exchange.png");
    loadPictures();
    const Node* icon = shown(pictures::item(masterData()->getItemInfo(5)->getIconNum()));
    ASSERT_TRUE(icon);
    const Vec2 center = icon->getParent()->getWorldBoundingBox().center();
    // The touch ends on the middle of the icon, so the offset of 100 right and 150 up can be
    // measured from there.
    TouchDispatcher::shared().tap(center);
    run(0.1f);
    const auto tip = std::ranges::find_if(m_panel->tips()->getChildren(), [](const Node* node) {
        return dynamic_cast<const ItemTips*>(node) && node->isVisible();
    });
    // Without a match the iterator would be the end and must not be followed.
    ASSERT_NE(tip, m_panel->tips()->getChildren().end());
    // The tip's position is relative to its own layer and is turned into world space before it is
    // compared.
    EXPECT_EQ((*tip)->getParent()->toWorldSpace((*tip)->getPosition()), center + Vec2(100, 150));
}

TEST_F(EventPanels, TheGiftsTipOutlastsAClosing) {
    runEvents({{"activityRecharge", R"({"reward": [{"type": 1, "id": 9, "realId": 70, "count": 44}]})"}});
    open<MainActivityRechargeLayer>();
    loadPictures();
    // The picture on the gift is itself the target of the tap.
    tap("image/item/dj0070.png");
    ASSERT_TRUE(itemTipShown(m_panel));
    tap("tips_close.png");
    ASSERT_FALSE(m_panel->isActivate());
    open<MainActivityRechargeLayer>();
    EXPECT_TRUE(itemTipShown(m_panel));
}

TEST_F(EventPanels, TheMountsTipOpensWhereATouchEndsLeftOfTheIcon) {
    runEvents({{"activityInitial", "{}"}});
    open<MainActivityInitialLayer>();
    // Depth-first search for the first node that passes the test. The test is a plain function
    // pointer, so the lambdas given to it cannot capture anything.
    std::function<Node*(Node*, bool (*)(Node*))> find = [&](Node* node, bool (*wanted)(Node*)) -> Node* {
        if (wanted(node)) return node;
        for (Node* child : node->getChildren())
            if (Node* found = find(child, wanted)) return found;
        return nullptr;
    };
    Node* mount = find(m_panel, [](Node* node) { return dynamic_cast<ItemIcon*>(node) != nullptr; });
    ASSERT_TRUE(mount);
    const Vec2 at = mount->getParent()->toWorldSpace(mount->getPosition());
    // The touch begins 150 above the icon and is let go on it; only where it ends decides whether
    // the tip opens.
    drag(at + Vec2(0, 150), at, 0.1f);
    run(0.1f);

    Node* tip = find(m_panel, [](Node* node) { return dynamic_cast<ItemTips*>(node) && node->isVisible(); });
    ASSERT_TRUE(tip) << "a touch that began beside the icon and ended on it";
    const Size size = tip->getContentSize();
    const Size icon = mount->getContentSize();
    // Keeps the middle of the tip at least half its height above the lower edge of the screen.
    // With that edge at 0 and a tip 200 high, an icon at 60 gives 100.
    const float y = std::max(at.y, ui::visibleRect().minY() + size.height / 2);
    // The tip is moved left by half of both widths, so the two stand side by side. An icon 80 wide
    // and a tip 300 wide give 190 to the left.
    EXPECT_EQ(tip->getParent()->toWorldSpace(tip->getPosition()),
              Vec2(at.x - (icon.width + size.width) / 2, y + (size.height - icon.height) / 2));
}

TEST_F(EventPanels, ALaddersRewardOpensItsTipFromAnywhereOnItsSquare) {
    runEvents({{"activityRechargeReward",
                R"({"rechargeSet": [{"id": 1, "count": 100, "reward": [{"type": 1, "id": 5, "count": 3}]}]})"}});
    replyNext(R"({"playerRechargeReward": {"reward_id": 1, "count": 150}})");
    open<MainActivityCumulateLayer>();
    const Node* icon = shown("3")->getParent();
    const Vec2 middle = icon->getWorldBoundingBox().center();
    ASSERT_LT(icon->getWorldBoundingBox().size.width / 2, 46) << "the picture is smaller than its square";

    // 46 to the right of the middle is beyond the edge of the picture, as checked above, so only
    // the larger square can take this touch.
    TouchDispatcher::shared().tap(middle + Vec2(46, 0));
    run(0.1f);
    const ItemTips* tip = nullptr;
    for (Node* node : m_panel->tips()->getChildren()) {
        if (node->isVisible()) tip = dynamic_cast<ItemTips*>(node);
    }
    ASSERT_TRUE(tip);
    // The 450 are counted from the middle of the square and not from the touch, which was 46
    // further right.
    EXPECT_EQ(tip->getParent()->toWorldSpace(tip->getPosition()), middle + Vec2(450, 0));

    // The panel's own operation for the square shows the same tip in the same place.
    m_panel->hideTips();
    // The handler takes the square, which is the parent of the icon, and the icon is the parent of
    // the number.
    static_cast<MainActivityCumulateLayer*>(m_panel.get())->onClickTips(shown("3")->getParent()->getParent());
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->getParent()->toWorldSpace(tip->getPosition()), middle + Vec2(450, 0));
}

TEST_F(EventPanels, EachRankingNamesItsBandsAndOnlyThePowerPodiumShowsItsHolders) {
    runEvents({{"activityRankBattlePower",
                R"({"rankSet": [{"topRank": 1, "bottomRank": 1}, {"topRank": 4, "bottomRank": 10}]})"},
               {"activityRankCompaign",
                R"({"rankSet": [{"topRank": 1, "bottomRank": 1}, {"topRank": 2, "bottomRank": 5}]})"}});
    // The reply gives a rank for the arena only, so the power ranking has none for the player. It
    // also names a holder for rank 4, whose level of 41 must not appear.
    replyNext(
        R"({"compaignRank": 3, "topRankPlayerInfoArray": {"1": {"id": 9, "player_level": 31, "player_figure": 902},
                                                              "4": {"id": 10, "player_level": 41, "player_figure": 902}}})");
    open<MainActivityRankLayer>();
    EXPECT_TRUE(shown(tr("STRING_ACTIVITY_RANK_TIPS_1_1", 1)));
    EXPECT_TRUE(shown(tr("STRING_ACTIVITY_RANK_TIPS_1_2", 4, 10)));
    EXPECT_TRUE(shown("---")) << "the player has no place in it";
    EXPECT_TRUE(shown(tr("STRING_ACTIVITY_RANK_TIPS_3")));
    EXPECT_TRUE(shown("31")) << "the holder of the first place";
    EXPECT_FALSE(shown("41")) << "below the podium";

    takeReceived();
    replyNext(R"({"id": 9, "player_figure": 902})");
    // The first band has a holder, so a tap on it asks the server for that player's card.
    tap(tr("STRING_ACTIVITY_RANK_TIPS_1_1", 1));
    deliver();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("friendId=9"));
    // The card covers the panel and must go before the tabs can be tapped.
    tap("tips_close.png");

    tap("activity_rank_btn_compaign_1.png");
    EXPECT_TRUE(shown("3"));
    EXPECT_TRUE(shown(tr("STRING_ACTIVITY_RANK_TIPS_2")));
    EXPECT_TRUE(shown(tr("STRING_ACTIVITY_RANK_TIPS_1_2", 2, 5)));
    EXPECT_FALSE(shown("31")) << "the arena's bands show no holders";
    // The same tap as before, on a ranking without holders: nothing may be sent.
    tap(tr("STRING_ACTIVITY_RANK_TIPS_1_1", 1));
    deliver();
    EXPECT_TRUE(takeReceived().empty());
}

TEST_F(EventPanels, ARankingReplyForgetsEarlierBattlePowers) {
    runEvents({{"activityRankBattlePower", R"({"rankSet": [{"topRank": 1, "bottomRank": 1}]})"}});
    constexpr const char* kLeader = R"("topRankPlayerInfoArray": {"1": {"id": 9, "player_figure": 902}})";
    // The first reply brings the holder, the player's rank and the battle power of the first
    // place.
    replyNext(fmt::format(R"({{{}, "battlePowerRank": 12, "topRankPlayerBattlePowerArray": {{"1": 800}}}})", kLeader));
    open<MainActivityRankLayer>();
    EXPECT_TRUE(shown("Battle power 800"));

    tap("tips_close.png");
    // The second reply names the holder alone, without a rank or battle powers.
    replyNext(fmt::format("{{{}}}", kLeader));
    open<MainActivityRankLayer>();
    // The two are treated differently when a reply leaves them out: the battle powers are cleared,
    // while the rank of 12 stays.
    EXPECT_FALSE(shown("Battle power 800"));
    EXPECT_TRUE(shown("12"));
}

TEST_F(EventPanels, ABandWithoutAHolderShowsItsBattlePowerAndOpensNoCard) {
    runEvents({{"activityRankBattlePower", R"({"rankSet": [{"topRank": 2, "bottomRank": 2}]})"}});
    // A battle power for the second place, but no player to go with it, so the band has a number
    // to show and nobody to ask about.
    replyNext(R"({"topRankPlayerBattlePowerArray": {"2": 700}})");
    open<MainActivityRankLayer>();
    takeReceived();
    tap("Battle power 700");
    deliver();
    EXPECT_TRUE(takeReceived().empty());
}

TEST_F(EventPanels, TheDungeonTasksCountDownToZeroAndThenHaveEnded) {
    runEvents({{"activityDungeon", "{}"}});
    // Comes after runEvents(), which creates the record changed here. The event ends at this
    // moment, so the opening panel shows zero left.
    playerData()->getActivityDungeon()->setEndTime(Util::getCurrentTime());
    replyNext("{}");
    open<MainActivityDungeonLayer>();
    EXPECT_TRUE(shown(Util::getFormatTimeStr4(0)));
    // Two seconds carry the countdown past zero, where the text changes instead of going on below
    // it.
    run(2);
    EXPECT_FALSE(shown(Util::getFormatTimeStr4(0)));
    EXPECT_TRUE(shown(tr("STRING_ACTIVITY_TIPS_6")));
}

TEST_F(EventPanels, AClearedDungeonsRewardsAreClaimedOnceAndItsVipRewardAtItsLevel) {
    // The ordinary reward is an item, and the VIP one has type 2, a piece of equipment, and asks
    // for VIP level 2, one more than the player has.
    runEvents({{"activityDungeon", R"({"dungeonList": [{"dungeonId": 13, "item_type": 1, "real_id": 5, "count": 3,
                                                         "v_item_type": 2, "v_real_id": 505, "v_count": 1,
                                                         "v_require": 2}]})"}});
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "vip_level": 1, "max_bag_capacity": 10})"), false);
    // A record for dungeon 13 means that it is cleared; both of its statuses are 0, so both
    // rewards still wait.
    replyNext(R"({"playerActivityDungeonArray": [{"dungeon_id": 13, "item_1_status": 0, "item_2_status": 0}],
                  "activityDungeonDetailInfo": [{"dungeonId": 13, "playerSum": 42}]})");
    open<MainActivityDungeonLayer>();
    loadPictures();
    EXPECT_TRUE(shown(tr("STRING_ACTICITY_DUNGEON_TIPS_5", 42)));
    EXPECT_TRUE(shown(tr("STRING_ACTICITY_DUNGEON_TIPS_3", 2)));
    EXPECT_TRUE(shown("activity_dungeon_icon_clear.png"));
    EXPECT_TRUE(shown("Marsh Tea"));
    EXPECT_TRUE(shown(masterData()->getEquipmentInfo(505)->getName())) << "the VIP reward is a piece";
    const std::vector<Node*> claims = allShown("activity_dungeon_btn_reveive.png");
    ASSERT_EQ(claims.size(), 2u);
    // The VIP button is enabled too, although the level is too low; the refusal comes only with
    // the tap.
    for (const Node* claim : claims) EXPECT_TRUE(dynamic_cast<const MenuItem*>(claim->getParent())->isEnabled());

    takeReceived();
    replyNext(R"({"playerActivityDungeon": {"dungeon_id": 13, "item_1_status": 1, "item_2_status": 0}})");
    TouchDispatcher::shared().tap(claims[0]->getWorldBoundingBox().center());
    deliver();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("dungeonId=13&type=1"));
    // The claimed reward's button gives way to a mark, which leaves only that of the VIP reward.
    EXPECT_EQ(allShown("activity_dungeon_btn_reveive.png").size(), 1u);
    EXPECT_TRUE(shown("activity_dungeon_icon_ received.png"));

    // Looked up again, because the reply has changed the row and the earlier list is out of date.
    TouchDispatcher::shared().tap(allShown("activity_dungeon_btn_reveive.png").front()->getWorldBoundingBox().center());
    deliver();
    EXPECT_TRUE(takeReceived().empty()) << "the VIP reward takes level 2";
}

TEST_F(EventPanels, ADungeonNotYetClearedOffersItsClaimsDisabledButNotGrey) {
    runEvents({{"activityDungeon", R"({"dungeonList": [{"dungeonId": 13}]})"}});
    // The reply brings no record of the dungeon, so it counts as not cleared.
    replyNext("{}");
    open<MainActivityDungeonLayer>();
    const Node* picture = shown("activity_dungeon_btn_reveive.png");
    ASSERT_TRUE(picture);
    const auto* claim = dynamic_cast<const MenuItem*>(picture->getParent());
    ASSERT_TRUE(claim);
    EXPECT_FALSE(claim->isEnabled());
    const auto* gray = dynamic_cast<const GraySprite*>(picture);
    // Holds as well when the picture is of a kind that cannot turn grey.
    EXPECT_FALSE(gray && gray->getIsGray());
}

TEST_F(EventPanels, ALaterDaysClaimsAreDisabledButNotGrey) {
    runEvents({{"sevenDayParams", R"([{"id": 1, "reward": [{"id": 5, "count": 33}]},
                                      {"id": 2, "reward": [{"id": 5, "count": 44}]}])"}});
    open<MainSevenDayLayer>();
    // Both days have a claim button, and the search returns the one drawn last. The sign-up day is
    // 1, so day 2 is still to come.
    const Node* picture = shown("seven_icon_get.png");
    ASSERT_TRUE(picture);
    const auto* claim = dynamic_cast<const MenuItem*>(picture->getParent());
    ASSERT_TRUE(claim);
    EXPECT_FALSE(claim->isEnabled()) << "the last claim drawn is day 2's";
    const auto* gray = dynamic_cast<const GraySprite*>(picture);
    EXPECT_FALSE(gray && gray->getIsGray());
}

TEST_F(EventPanels, AnUnknownItemEndsItsDaysRow) {
    runEvents({{"sevenDayParams",
                R"([{"id": 1, "reward": [{"id": 5, "count": 33}, {"id": 99999}, {"id": 5, "count": 44}]}])"}});
    open<MainSevenDayLayer>();
    // The first reward is drawn before the unknown item ends the row. All that would follow is
    // missing: the third reward, the day's caption and the claim button.
    EXPECT_TRUE(shown("33"));
    EXPECT_FALSE(shown("44"));
    EXPECT_FALSE(shown(tr("STRING_SEVEN_DAY_SIGN_1")));
    EXPECT_FALSE(shown("seven_icon_get.png"));
}

TEST_F(EventPanels, OnlyTodaysRewardsCanBeClaimedAndTheVipOneAtItsLevel) {
    runEvents({{"sevenDayParams",
                R"([{"id": 1, "vip": 1, "reward": [{"id": 5, "count": 11}], "vipReward": [{"id": 70, "count": 1}]},
                                      {"id": 2, "vip": 2, "reward": [{"id": 5, "count": 22}], "vipReward": [{"id": 70, "count": 2}]},
                                      {"id": 3, "vip": 1, "reward": [{"id": 5, "count": 33}], "vipReward": [{"id": 70, "count": 3}]}])"}});
    // Today is day 2, whose VIP reward asks for level 2 and the player has 1. Day 3 asks only for
    // level 1, but its time has not come.
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "sign_up": 2, "vip_level": 1})"), false);
    Reply(JsonValue::parse(R"({"sevenDayRecordArray": [{"sign_day": 1, "status": 1, "vip_status": 0}]})"))
        .store(keys::sevenDayRecordArray);
    open<MainSevenDayLayer>();
    loadPictures();
    EXPECT_FALSE(shown(tr("STRING_SEVEN_DAY_SIGN_1"))) << "today's row comes to the top";
    EXPECT_TRUE(shown(tr("STRING_SEVEN_DAY_SIGN_2")));
    EXPECT_TRUE(shown(tr("STRING_SEVEN_DAY_SIGN_3")));
    EXPECT_TRUE(shown(tr("STRING_SEVEN_DAY_VIP_SIGN", 2)));
    EXPECT_TRUE(shown("22"));
    // Day 1 is claimed, but its row has scrolled out of view and its mark with it.
    EXPECT_FALSE(shown("seven_icon_got.png"));
    const std::vector<Node*> claims = allShown("seven_icon_get.png");
    // Days 2 and 3 are in view, each with an ordinary and a VIP claim.
    ASSERT_EQ(claims.size(), 4u);
    // From here on this list hides the fixture's open() within the test.
    std::vector<Node*> open;
    for (Node* claim : claims) {
        if (dynamic_cast<const MenuItem*>(claim->getParent())->isEnabled()) open.push_back(claim);
    }
    ASSERT_EQ(open.size(), 1u) << "today's, and not its VIP reward, which takes level 2";

    replyNext(R"({"sevenDayRecordArray": [{"sign_day": 2, "status": 1}]})");
    TouchDispatcher::shared().tap(open.front()->getWorldBoundingBox().center());
    deliver();
    const auto sent = takeReceived();
    ASSERT_FALSE(sent.empty());
    // Type 0 is the ordinary reward. The last request is taken, because others may have gone out
    // before the claim.
    EXPECT_THAT(sent.back().query, testing::HasSubstr("signDay=2&type=0"));
    EXPECT_EQ(allShown("seven_icon_got.png").size(), 1u);
}

TEST_F(EventPanels, ADayCanBeClaimedUnlessTheBagIsFull) {
    runEvents({{"sevenDayParams", R"([{"id": 1, "reward": [{"id": 5, "count": 33}]}])"}});
    open<MainSevenDayLayer>();
    // The capacity of 0 marks the claim as refused for a full bag, although the same reply also
    // carries a record for the day.
    replyNext(R"({"bagCapacity": 0, "sevenDayRecordArray": [{"sign_day": 1, "status": 1, "vip_status": 1}]})");
    tap("seven_icon_get.png");
    deliver();
    EXPECT_TRUE(shown(tr("STRING_ACTIVE_CODE_TIP6")));
    // The record in the reply must not be stored, or the day would count as claimed with nothing
    // received.
    EXPECT_FALSE(playerData()->getSevenDayRecord(1));
}

TEST_F(EventPanels, WhatDidNotFitIsToldOfAndTheDayStillCounts) {
    runEvents({{"sevenDayParams", R"([{"id": 1, "reward": [{"id": 5, "count": 33}]}])"}});
    open<MainSevenDayLayer>();
    replyNext(
        R"({"annexArray": [{"type": 1, "id": 5, "count": 33}], "sevenDayRecordArray": [{"sign_day": 1, "status": 1}]})");
    tap("seven_icon_get.png");
    deliver();
    EXPECT_TRUE(shown(tr("STRING_ACTIVE_CODE_TIP2")));
    // Rewards that come back as annexes do not undo the claim: the record is stored and the row
    // shows its mark.
    ASSERT_TRUE(playerData()->getSevenDayRecord(1));
    EXPECT_TRUE(shown("seven_icon_got.png"));
}

TEST_F(EventPanels, AnExchangeAnnouncesOnlyThePlayersGains) {
    runEvents({{"activityExchange", R"({"dataset": [{"id": 1, "item_type": 1, "item_id": 5, "item_count": 1,
        "item_set": [{"type": 1, "id": 18, "count": 100}], "exchange_count": 2}]})"}});
    Reply(JsonValue::parse(R"({"playerActivityExchange": {"exchange_type": 1, "exchange_id": 1}})"))
        .store(keys::playerActivityExchange);
    // The 100 of item 18 that the exchange costs are paid in diamonds, and the player has exactly
    // that many.
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "diamond": 100})"), false);
    replyNext("{}");
    open<MainActivityCumulateLayer>();
    replyNext(R"({"playerItemArray": [{"item_id": 5, "item_count": 1}],
                  "playerActivityExchange": {"exchange_type": 1, "exchange_id": 1, "exchange_times": 1}})");
    tap("activity_btn_exchange.png");
    deliver();
    EXPECT_EQ(ownedCount(5), 1);
    // The item is in the bag, yet the log of new items has nothing to announce.
    EXPECT_FALSE(noticeShown());
}

TEST_F(EventPanels, AnExchangeWithExactlyItsCostsIsSentAndItsRefreshesAreFreeAtFirst) {
    runEvents({{"activityExchange", R"({"dataset": [{"id": 1, "item_type": 1, "item_id": 5, "item_count": 1,
        "item_set": [{"type": 1, "id": 18, "count": 100}, {"type": 1, "id": 17, "count": 50}], "exchange_count": 2}]})"}});
    // Five refreshes are free, and the sixth costs 5 diamonds.
    const std::pair<int, std::string> cases[] = {{2, tr("STRING_ACTIVITY_EXCHANGE_TIPS_0", 3, 5)}, {5, "x5"}};
    // After two refreshes 3 of the 5 free ones are left, which the text says; after five it gives
    // way to the price.
    for (const auto& [refreshes, price] : cases) {
        SCOPED_TRACE(refreshes);
        Reply(JsonValue::parse(fmt::format(R"({{"playerActivityExchange": {{"exchange_type": 1, "exchange_id": 1,
                                               "exchange_times": 1, "refresh_times": {}}}}})",
                                           refreshes)))
            .store(keys::playerActivityExchange);
        // Diamonds exactly enough and coins one short, so a single cost decides over the refusal.
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "diamond": 100, "coin": 49})"), false);
        replyNext("{}");
        open<MainActivityCumulateLayer>();
        tap("activity_btn_limit_exchange.png");
        // One exchange of two is used, so one is left.
        EXPECT_TRUE(shown(tr("STRING_ACTIVITY_EXCHANGE_TIPS_1", 1, 2)));
        EXPECT_TRUE(shown(price));
        // Coins and diamonds show only what is needed, in the colour of whether it is at hand.
        EXPECT_EQ(colorOf("100"), GAME_FLAG_GREEN);
        EXPECT_EQ(colorOf("50"), GAME_FLAG_RED);
        takeReceived();
        tap("activity_btn_exchange.png");
        EXPECT_TRUE(shown(tr("STRING_ACTIVITY_EXCHANGE_TIPS_2"))) << "one coin short";
        EXPECT_TRUE(takeReceived().empty());
        m_panel->deactivate();
        run(3);
    }
    // The missing coin makes both costs exactly met; the records of the last case stay as they
    // are.
    playerData()->getPlayerInfo()->setCoin(50);
    replyNext("{}");
    open<MainActivityCumulateLayer>();
    tap("activity_btn_limit_exchange.png");
    takeReceived();
    replyNext("{}");
    tap("activity_btn_exchange.png");
    deliver();
    // The opening's request was taken out before the tap, so the first one left is the exchange.
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("exchangeType=1"));
}

TEST_F(EventPanels, AnExchangeThatIsUsedUpIsRefusedAfterItsCosts) {
    runEvents({{"activityExchange", R"({"dataset": [{"id": 1, "item_type": 1, "item_id": 5, "item_count": 1,
        "item_set": [{"type": 1, "id": 18, "count": 100}, {"type": 1, "id": 17, "count": 0}], "exchange_count": 2}]})"}});
    // Both exchanges are used up. The second cost of 0 coins is met even by a player without any,
    // so the diamonds alone decide.
    Reply(
        JsonValue::parse(R"({"playerActivityExchange": {"exchange_type": 1, "exchange_id": 1, "exchange_times": 2}})"))
        .store(keys::playerActivityExchange);
    // With 100 diamonds the costs are met and the limit refuses. With 99 both reasons hold, and
    // the costs are named because they are checked first.
    const std::pair<int, const char*> cases[] = {{100, "STRING_ACTIVITY_EXCHANGE_TIPS_3"},
                                                 {99, "STRING_ACTIVITY_EXCHANGE_TIPS_2"}};
    for (const auto& [diamonds, refusal] : cases) {
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(fmt::format(R"({{"id": 7, "diamond": {}}})", diamonds)),
                                    false);
        replyNext("{}");
        open<MainActivityCumulateLayer>();
        takeReceived();
        EXPECT_TRUE(shown(tr("STRING_ACTIVITY_EXCHANGE_TIPS_1", 0, 2))) << diamonds;
        tap("activity_btn_exchange.png");
        EXPECT_TRUE(shown(tr(refusal))) << diamonds;
        EXPECT_TRUE(takeReceived().empty()) << diamonds;
        tap("tips_close.png");
        run(3);
    }
}

TEST_F(EventPanels, AnExchangeRowThatWasNeverBuiltCountsAsNotEnough) {
    // A cost of 0 is met by every player, so a refusal here cannot come from the player's means.
    runEvents({{"activityExchange", R"({"dataset": [{"id": 1, "item_type": 1, "item_id": 5, "item_count": 1,
        "item_set": [{"type": 1, "id": 18, "count": 0}], "exchange_count": 2}]})"}});
    Reply(JsonValue::parse(R"({"playerActivityExchange": {"exchange_type": 1, "exchange_id": 1}})"))
        .store(keys::playerActivityExchange);
    replyNext("{}");
    open<MainActivityCumulateLayer>();
    auto* panel = static_cast<MainActivityCumulateLayer*>(m_panel.get());
    takeReceived();
    // The handler is called with a button made by hand, because the panel has one row and so no
    // button with the tag 2.
    const Ref<MenuItem> button = MenuItem::create();
    button->setTag(2);
    panel->onClickExchange(button);
    EXPECT_TRUE(shown(tr("STRING_ACTIVITY_EXCHANGE_TIPS_2")));
    EXPECT_TRUE(takeReceived().empty());
    // The same button with the tag of the one row that exists: now the exchange is sent, so the
    // tag alone made the difference.
    button->setTag(0);
    replyNext("{}");
    panel->onClickExchange(button);
    deliver();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].query, testing::HasSubstr("exchangeType=1"));
}

}  // namespace
