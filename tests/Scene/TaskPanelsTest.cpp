// What the task and sign-in panels make of records that the stand-in server never hands out in this order.

#include "Manager/NewItemLogManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Activity/SubscriptionEvents.h"
#include "Model/Records.h"
#include "Scene/Task/DailyTaskCell.h"
#include "Scene/Task/MainDailyTaskLayer.h"
#include "Scene/Task/MainSignLayer.h"
#include "Scene/Task/MainTaskLayer.h"
#include "Scene/Task/SignCells.h"
#include "Scene/Task/TaskList.h"
#include "Scene/Task/TaskRules.h"
#include "Util/Colors.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

/// A task list of numbered rows, as many as it is told.
class NumberedRows : public TaskListLayer {
public:
    // kRowHeight may be used above its declaration because a constructor body is compiled as if it
    // followed the class. Being a static constant, it is also ready before any member is
    // initialized.
    NumberedRows() : TaskListLayer("numbered_rows_change") { addList("main_task_lbl_title.png", kRowHeight); }

    static constexpr float kRowHeight = 120;
    // Changed by a test between two calls of updateInfo(); collectRows() hands the new count to
    // the list.
    int rows = 6;

private:
    int collectRows() override { return rows; }
    Node* makeRow(int index) override {
        Node* row = make<Node>();
        ui::label(row, fmt::format("row {}", index), 20, {100, 60});
        return row;
    }
};

// Searches depth first, the node itself before its children, and gives the first match in child
// order, or null if there is none. Subclasses of Found match too. The node passed in must not be
// null.
template <class Found>
Found* findIn(Node* node) {
    if (auto* found = dynamic_cast<Found*>(node)) return found;
    for (Node* child : node->getChildren()) {
        if (Found* found = findIn<Found>(child)) return found;
    }
    return nullptr;
}

// Lets a test put reward records straight into the stores, so that a panel can be opened on a
// state of its choice without a request.
class TaskPanels : public ScreenFixture {
protected:
    /// Every sign-in day, and the first level reward; claimed or waiting.
    static void storeRecords(bool daysClaimed, bool levelClaimed) {
        // The days come from the master data, so that every day of the table gets a record. A day
        // without one behaves differently from a day that waits.
        JsonValue days = JsonValue::array();
        for (const SignUpInfo* day : masterData()->getSignUpInfoArray()) {
            days.append(JsonValue::object().set("reward_id", day->getId()).set("signed", daysClaimed ? 1 : 0));
        }
        // Only the first level gets a record; the panel sees the others as having none.
        const int level = masterData()->getLevelRewardInfoArray().front()->getId();
        const JsonValue levels =
            JsonValue::array().append(JsonValue::object().set("level_id", level).set("signed", levelClaimed ? 1 : 0));
        // The records go through Reply, so they are read by the same keys as an answer from the
        // server and reach the stores in the same way.
        Reply(JsonValue::object().set("playerSignRewardArray", days).set("playerLevelRewardArray", levels))
            .store(keys::playerSignRewardArray, keys::playerLevelRewardArray);
    }
};

TEST_F(TaskPanels, TheMonthCardsRowsCentreTheirTitleAndWriteTheirContentPlain) {
    assets::loadSheet("image/ui/daily_task-0");
    assets::loadAplSheet("image/ui/daily_task_apl-0");
    auto* offer = ActivityYuekaParams::create();
    offer->setEffect(100);
    // The card began one day before now and ends one day after. A day's age makes this its second
    // day, which is the 2 in the expected title.
    const auto* card = fromJson<PlayerActivityYueka>(
        fmt::format(R"({{"effect": 100, "start_time": {}, "end_time": {}}})", kNow - 86400, kNow + 86400));
    // Each entry pairs the overload of updateInfo() to call with the title it should write: a
    // running card adds its day, an offer has the bare name.
    const std::pair<std::function<void(DailyTaskCell*)>, std::string> rows[] = {
        {[card](DailyTaskCell* row) { row->updateInfo(*card); },
         tr("STRING_ACTIVITY_YUEKA") + tr("STRING_ACTIVITY_YUEKA_TIPS_2", 2)},
        {[offer](DailyTaskCell* row) { row->updateInfo(*offer); }, tr("STRING_ACTIVITY_YUEKA")},
    };
    for (const auto& [fill, title] : rows) {
        SCOPED_TRACE(title);
        DailyTaskCell* row = scene()->add(DailyTaskCell::create());
        fill(row);
        ASSERT_TRUE(shown(title));
        EXPECT_EQ(shown(title)->getAnchorPoint(), Anchor::center);
        ASSERT_TRUE(shown(tr("STRING_ACTIVITY_YUEKA_TIPS_1", 100)));
        EXPECT_EQ(shown(tr("STRING_ACTIVITY_YUEKA_TIPS_1", 100))->getColor(), GAME_WHITE);
        // Both rows write the same content line, so the first has to go before the second is
        // looked up.
        row->removeFromParent();
    }
}

TEST_F(TaskPanels, AHintReplyOnTheLevelRewardsReplacesEveryKeptHint) {
    // This hint is known before the reply and missing from it. It has to vanish, which shows that
    // the reply replaces the kept hints and is not merged into them.
    playerData()->setPlayerTipsInfo(fromJson<PlayerTipsInfo>(R"({"id": 1, "tip_id": 3, "status": 0})"));
    auto* panel = scene()->add(make<MainSignLayer>());
    auto* row = make<LevelCell>(panel);
    // The handler is called directly with a sealed answer, so no request is needed. The doubled
    // braces are escapes for fmt.
    row->updateTipsSuccess(sealed(fmt::format(R"({{"code": 1, "currentTime": {}, "data": {{"playerTipsArray":
                                                  [{{"id": 2, "tip_id": 4, "status": 1}}]}}}})",
                                              kNow))
                               .c_str());
    EXPECT_FALSE(playerData()->getPlayerTipsById(1));
    ASSERT_TRUE(playerData()->getPlayerTipsById(2));
    EXPECT_EQ(playerData()->getPlayerTipsById(2)->getTipId(), 4);
}

TEST_F(TaskPanels, TheLastTabLeftKeepsTheButtonsAsTheyWereLaidOut) {
    // Days and level reward both wait, so both tabs are there and the preference set before
    // activate() decides which one opens.
    storeRecords(false, false);
    auto* panel = scene()->add(make<MainSignLayer>());
    panel->setShowLevel(true);
    panel->activate();
    run(0.3f);
    ASSERT_TRUE(shown("btn_level_reward.png")) << "the level rewards are preferred";

    // With every day claimed, only the tab of the level rewards is left. It was already open, so
    // the update changes no tab, and the button laid out anew keeps its normal picture.
    storeRecords(true, false);
    Notifications::post(Topic::kUpdateSignUp);
    EXPECT_FALSE(shown("btn_sgin_up.png"));
    EXPECT_TRUE(shown("btn_level_reward_normal.png")) << "only a change of tab selects a button";
}

TEST_F(TaskPanels, ADayIsClaimedOnlyInOrderAndOnlyOnceItsRecordIsThere) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "coin": 10, "max_bag_capacity": 60})"), false);
    // Only days 1 to 3 have records and day 1 is claimed. Days 2 and 3 can therefore be tapped,
    // while the buttons of later days stay disabled.
    const JsonValue days = JsonValue::parse(R"([{"reward_id": 1, "signed": 1}, {"reward_id": 2, "signed": 0},
                                                 {"reward_id": 3, "signed": 0}])");
    Reply(JsonValue::object().set("playerSignRewardArray", days)).store(keys::playerSignRewardArray);
    auto* panel = scene()->add(make<MainSignLayer>());
    panel->activate();
    run(0.3f);
    loadPictures();
    // Day 1 is still in the list but scrolled out of view, and so is its claimed mark.
    EXPECT_FALSE(shown(tr("STRING_SIGN_UP", 1))) << "the first day that waits comes to the top";
    EXPECT_TRUE(shown(tr("STRING_SIGN_UP", 2)));
    EXPECT_FALSE(shown("icon_getted.png"));
    std::vector<Node*> open;
    std::vector<Node*> closed;
    // The picture sits inside its menu item, and only the item knows whether it can be tapped.
    // Both groups keep the order of the search, so open[0] is day 2 and open[1] is day 3.
    for (Node* button : allShown("btn_get_sign.png")) {
        (dynamic_cast<const MenuItem*>(button->getParent())->isEnabled() ? open : closed).push_back(button);
    }
    ASSERT_EQ(open.size(), 2u) << "days 2 and 3 wait to be claimed";
    // The y axis points up, so a smaller y lies further down the list. Every closed button must be
    // below that of day 3.
    for (const Node* button : closed) {
        EXPECT_LT(button->getWorldBoundingBox().center().y, open[1]->getWorldBoundingBox().center().y)
            << "only the days after them, which have no record, are closed";
    }
    EXPECT_TRUE(shown("2000")) << "the second day's coins";

    takeReceived();
    // Day 3 is tapped while day 2 still waits. The panel answers with a tip that names day 2, and
    // sends no request.
    TouchDispatcher::shared().tap(open[1]->getWorldBoundingBox().center());
    run(0.1f);
    EXPECT_TRUE(shown(tr("STRING_SIGN_UP_TIP", 2)));
    EXPECT_TRUE(takeReceived().empty());
    run(3);
    replyNext(R"({"playerSignRewardArray": [{"reward_id": 2, "signed": 1}]})");
    // Day 2 is next in order, so this tap does send a claim, and the reply marks the day as
    // signed.
    TouchDispatcher::shared().tap(open[0]->getWorldBoundingBox().center());
    deliverAll();
    run(0.1f);
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("signUpId=2"));
    EXPECT_EQ(allShown("icon_getted.png").size(), 1u);
}

TEST_F(TaskPanels, ALevelQuestCountsTheLevelsAndIsClaimedOnceReached) {
    assets::loadSheet("image/ui/main_task-0");
    // Naming std::tuple once is enough: the first entry fixes the element type of the list and the
    // second is converted to it.
    for (const auto& [level, count, claimable] : {std::tuple{4, "4/5", false}, {5, "5/5", true}}) {
        SCOPED_TRACE(count);
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(fmt::format(R"({{"id": 7, "player_level": {}}})", level)),
                                    false);
        // Task type 3 asks for a player level, here 5. Level 4 gives a red 4/5 without a claim,
        // level 5 a green 5/5 with one.
        auto* quest = fromJson<MainTaskInfo>(R"({"id": 901, "task_type": 3, "level": 5, "exp": 50})");
        auto* row = scene()->add(make<TaskCell>(-200));
        row->updateInfo(*quest);
        ASSERT_TRUE(shownIn(row, count));
        // Colour and claim button must turn together, so that a finished count never appears
        // without its claim.
        EXPECT_EQ(shownIn(row, count)->getColor(), claimable ? GAME_FLAG_GREEN : GAME_FLAG_RED);
        EXPECT_EQ(shownIn(row, "main_task_btn_get_reward.png") != nullptr, claimable);
        EXPECT_FALSE(shownIn(row, "main_task_btn_go.png")) << "a level is not gone to";
        EXPECT_TRUE(shownIn(row, "x50"));
        row->removeFromParent();
    }
}

TEST_F(TaskPanels, AShorterListKeepsItsOffsetButNeverAboveItsNewTop) {
    assets::loadSheet("image/ui/main_task-0");
    auto* list = scene()->add(make<NumberedRows>());
    list->activate();
    run(0.3f);
    list->updateInfo();
    TableView* table = findIn<TableView>(list);
    // Raising the offset moves the rows up. 130 is more than the row height of 120, so row 0 is
    // pushed out entirely and row 1 by 10.
    table->setContentOffset(table->getContentOffset() + Vec2(0, 130));
    list->updateInfo();
    EXPECT_FALSE(shown("row 0")) << "the same rows stay where they were";

    // One row less makes the content 120 shorter. The kept offset is then only 130 - 120 = 10 past
    // the new top, so row 0 is back in view, short of its upper edge.
    list->rows = 5;
    list->updateInfo();
    EXPECT_TRUE(shown("row 0"));
}

TEST_F(TaskPanels, ADailyRowCountsItsStepsAndOffersAClaimOnlyOnceTheyAreDone) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "player_level": 30})"), false);
    assets::loadSheet("image/ui/daily_task-0");
    assets::loadAplSheet("image/ui/daily_task_apl-0");
    // The third case has 4 steps for a goal of 2 and must read 2/2, as the count shown stops at
    // the goal. The last has taken no step and still shows its goal.
    const struct {
        int task;
        int step;
        const char* count;
        bool done;
    } cases[] = {{3, 2, "2/3", false}, {3, 3, "3/3", true}, {5, 4, "2/2", true}, {4, 0, "0/1", false}};
    for (const auto& [task, step, count, done] : cases) {
        SCOPED_TRACE(count);
        // The record has to be stored before the row is filled, because the row is given only the
        // task and finds the steps in the player data.
        playerData()->setPlayerDailyTask(
            fromJson<PlayerDailyTask>(fmt::format(R"({{"daily_task_id": {}, "step": {}}})", task, step)));
        const DailyTaskInfo* info = masterData()->getDailyTaskInfo(task);
        auto* row = scene()->add(make<DailyTaskCell>());
        row->updateInfo(*info);
        const Node* shownCount = shownIn(row, count);
        ASSERT_TRUE(shownCount);
        EXPECT_EQ(shownCount->getColor(), done ? GAME_FLAG_GREEN : GAME_FLAG_RED);
        EXPECT_TRUE(shownIn(row, info->getTaskName()));
        EXPECT_TRUE(shownIn(row, fmt::format("x{}", info->getExp())));
        EXPECT_TRUE(shownIn(row, fmt::format("x{}", info->getItemCounts())));
        // Exactly one of the two buttons is there: claim when the task is done, go when it is not.
        EXPECT_EQ(shownIn(row, "daily_btn_get_reward.png") != nullptr, done);
        EXPECT_EQ(shownIn(row, "daily_btn_go.png") != nullptr, !done);
        EXPECT_EQ(row->getPictureName(), "daily_bg_2.png") << "only the chain has the other background";
        if (done) {
            // Status 1 marks the task as claimed. Once this answer is stored, the rules must no
            // longer count the task as unclaimed.
            replyNext(
                fmt::format(R"({{"playerDailyTask": {{"daily_task_id": {}, "step": {}, "status": 1}}}})", task, step));
            TouchDispatcher::shared().tap(shownIn(row, "daily_btn_get_reward.png")->getWorldBoundingBox().center());
            deliverAll();
            const auto sent = takeReceived();
            // A single request also shows that the tap did not claim twice.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_THAT(sent[0].query, testing::HasSubstr(fmt::format("dailyTaskId={}", task)));
            EXPECT_FALSE(tasks::isUnclaimed(info));
        }
        row->removeFromParent();
    }
}

TEST_F(TaskPanels, ATimedDailyRowCountsDownToItsWindowAndThenOffersItsClaim) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "player_level": 30})"), false);
    assets::loadSheet("image/ui/daily_task-0");
    assets::loadAplSheet("image/ui/daily_task_apl-0");
    constexpr int kLunch = 1;
    // 3601 seconds are one hour and one second, hence the 01:00:01 that is expected below.
    setClock(kNow - 3601);
    auto* row = scene()->add(make<DailyTaskCell>());
    row->updateInfo(*masterData()->getDailyTaskInfo(kLunch));
    EXPECT_FALSE(shownIn(row, "daily_btn_get_reward.png"));
    EXPECT_FALSE(shownIn(row, "daily_btn_go.png"));
    EXPECT_FALSE(shownIn(row, "01:00:01")) << "the clock starts empty, with the first frame";
    run(0.1f);
    EXPECT_TRUE(shownIn(row, "01:00:01"));
    // The clock jumps straight to the start of the window. The next frame must swap the countdown
    // for the claim button, without leaving a row of zeros behind.
    setClock(kNow);
    run(0.1f);
    EXPECT_TRUE(shownIn(row, "daily_btn_get_reward.png"));
    EXPECT_FALSE(shownIn(row, "00:00:00"));

    // Inside the window the claim is there at once, and the chain has its own background.
    auto* inside = scene()->add(make<DailyTaskCell>());
    // The rules count the very first second as outside the window, so a new row offers its claim
    // only from one second later.
    setClock(kNow + 1);
    inside->updateInfo(*masterData()->getDailyTaskInfo(kLunch));
    EXPECT_TRUE(shownIn(inside, "daily_btn_get_reward.png"));
    auto* chain = scene()->add(make<DailyTaskCell>());
    chain->updateInfo(*masterData()->getDailyTaskInfo(101));
    EXPECT_EQ(chain->getPictureName(), "daily_bg_1.png");
    EXPECT_TRUE(shownIn(chain, "daily_btn_go.png")) << "no mission of the chapter is won";
}

TEST_F(TaskPanels, TheDailyListKeepsItsOffsetWhenARowLeavesIt) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "player_level": 30})"), false);
    const std::vector<DailyTaskInfo*> tasks = tasks::dailyTasksToShow();
    // The test scrolls past the first row and takes away the last, so the list has to be longer
    // than the view.
    ASSERT_GE(tasks.size(), 5u) << "enough rows to scroll by more than one";
    auto* panel = scene()->add(make<MainDailyTaskLayer>());
    // Answers the request that the panel makes on opening with no records, so the tasks collected
    // above stay valid.
    replyNext("{}");
    panel->activate();
    run(0.3f);
    deliverAll();
    run(0.1f);
    ASSERT_TRUE(shown(tasks.front()->getTaskName()));

    TableView* table = findIn<TableView>(panel);
    // 200 is more than the row height of 180, so the first row leaves the view.
    table->setContentOffset(table->getContentOffset() + Vec2(0, 200));
    ASSERT_FALSE(shown(tasks.front()->getTaskName()));
    // The last task is the one claimed, so the first stays in the list and can show where the list
    // stands.
    const std::string received = fmt::format(R"({{"daily_task_id": {}, "status": 1}})", tasks.back()->getId());
    playerData()->setPlayerDailyTask(fromJson<PlayerDailyTask>(received));
    // The panel builds its rows again on this topic. The content is 180 shorter, so the kept
    // offset is only 200 - 180 = 20 past the top.
    Notifications::post(Topic::kUpdateDailyTask);
    EXPECT_TRUE(shown(tasks.front()->getTaskName())) << "the offset kept, 180 nearer the new top";
}

TEST_F(TaskPanels, AQuestsClaimAnnouncesOnlyThePlayersGains) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "player_level": 30, "coin": 10})"), false);
    const MainTaskInfo* quest = playerData()->getCurrentTaskArray().front();
    auto* panel = scene()->add(make<MainTaskLayer>());
    // Status 0 leaves the quest reached but not yet claimed, which is what brings up the button
    // tapped below.
    replyNext(fmt::format(R"({{"playerMainTaskArray": [{{"main_task_id": {}, "task_type": {}, "status": 0}}]}})",
                          quest->getId(), quest->getTaskType()));
    panel->activate();
    run(0.3f);
    deliverAll();
    replyNext(R"({"playerItemArray": [{"item_id": 70, "item_count": 3}]})");
    tap("main_task_btn_get_reward.png");
    deliverAll();
    // The item does reach the bag, so the missing announcement below is not due to a lost reply.
    EXPECT_EQ(ownedCount(70), 3);
    // Gives the log one and a half seconds of its own time, so that an entry that was merely
    // queued would have appeared.
    for (int frame = 0; frame < 3; ++frame) NewItemLogManager::sharedInstance()->update(0.5f);
    EXPECT_FALSE(shown("new_log_bg_1.png"));
}

TEST_F(TaskPanels, ADayWithoutARecordOffersItsClaimDisabledButNotGrey) {
    const int first = masterData()->getSignUpInfoArray().front()->getId();
    // Only the first day gets a record. The last one has none, and its button has to look normal
    // although it cannot be tapped.
    Reply(JsonValue::object().set(
              "playerSignRewardArray",
              JsonValue::array().append(JsonValue::object().set("reward_id", first).set("signed", 0))))
        .store(keys::playerSignRewardArray);
    auto* panel = scene()->add(make<MainSignLayer>());
    panel->activate();
    run(0.3f);
    EXPECT_TRUE(disabledButNotGrey("btn_get_sign.png")) << "the last day's";
}

TEST_F(TaskPanels, ADaysClaimAnnouncesOnlyThePlayersGains) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "coin": 10})"), false);
    // The days wait and the level reward is claimed, so the panel opens on the days.
    storeRecords(false, true);
    auto* panel = scene()->add(make<MainSignLayer>());
    panel->activate();
    run(0.3f);
    replyNext(R"({"playerItemArray": [{"item_id": 70, "item_count": 3}]})");
    // Finds the first day's cell and then the first menu item inside it, which is its claim
    // button; a search of the whole panel could meet another button first.
    const MenuItem* firstDay = findIn<MenuItem>(findIn<SignCell>(panel));
    ASSERT_TRUE(firstDay);
    TouchDispatcher::shared().tap(firstDay->getWorldBoundingBox().center());
    deliverAll();
    EXPECT_EQ(ownedCount(70), 3);
    for (int frame = 0; frame < 3; ++frame) NewItemLogManager::sharedInstance()->update(0.5f);
    EXPECT_FALSE(shown("new_log_bg_1.png"));
}

}  // namespace
