/*
 * Drives the game's timed reminders, guide steps and gain notices through a fake clock and a
 * director stepped by hand, and checks what the player would see. Most tests put data into the
 * shared player store, start or check events on the shared schedule manager, then look at the
 * running scene's children, at posted notifications, or at the calls an installed overlay
 * recorded. Game time and frame time are separate: setClock() decides what is due, while stepping
 * frames or calling immediate() makes the schedule look. The managers are singletons, so tests
 * clear queues and uninstall their overlay before leaving.
 */
#include "Dao/MasterDaos.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/NewItemLogManager.h"
#include "Manager/Notifications.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/ServiceDisplay.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Player/PlayerGuide.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Records.h"
#include "Scene/Guide/Steps/GuideStep.h"
#include "Scene/Transition/RunningScreen.h"
#include "Widget/Overlay/NewItemLog.h"
#include "Widget/ZOrder.h"
#include "support/GameFixture.h"

namespace {

class TimedEventsTest : public GameFixture {
protected:
    TimedEventsTest() {
        Director::shared().setDesignSize({1136, 640});
        Director::shared().setFrameSize({1136, 640});
        assets::loadCommonSheets();
        show(SceneIdentifier::hub);
    }
    ~TimedEventsTest() override { Director::shared().end(); }

    // Counts frames at 30 a second but makes each slightly longer than a thirtieth. For 0.1 it
    // takes 3 frames of 1/29.99, about 0.10003 seconds, so the total does not fall just short of
    // the time asked for.
    static void run(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 30); ++frame) Director::shared().step(1.0f / 29.99f);
    }

    static void show(SceneIdentifier screen) {
        Director::shared().replaceScene(markScreen(Scene::create(), screen));
        // Callers rely on these three frames: the gold mine test looks for its alert straight
        // after show() without stepping again.
        run(0.1f);
    }

    static Scene* scene() { return Director::shared().getRunningScene(); }

    // Looks at direct children of the running scene and skips hidden ones, so a notice still
    // waiting its turn is not counted. The scene keeps ownership, so the pointers are of no use
    // after the scene is replaced.
    template <class Notice>
    static std::vector<Notice*> notices() {
        std::vector<Notice*> found;
        for (Node* child : scene()->getChildren()) {
            if (auto* notice = dynamic_cast<Notice*>(child); notice && notice->isVisible()) found.push_back(notice);
        }
        return found;
    }

    /// What the notices queued since the last call show, one after the other.
    static std::vector<std::string> takeNotices() {
        std::vector<std::string> lines;
        for (const Node* notice : scene()->getChildren()) {
            std::string& line = lines.emplace_back();
            // Closing each part with a bar lets a matcher pin the end of a text: " 5|" cannot
            // match a part that ends in " 50".
            for (const Node* part : notice->getChildren()) line += part->getPictureName() + part->getShownText() + "|";
        }
        // The queue is emptied before the scene is swapped, so nothing left over moves to the new
        // scene and the next call starts from nothing.
        NewItemLogManager::sharedInstance()->clear();
        show(SceneIdentifier::hub);
        return lines;
    }

    GlobalScheduleManager* m_events = GlobalScheduleManager::sharedInstance();
};

// Mining starts at kNow and takes 60 seconds. At kNow + 60 there is no alert yet; at kNow + 61
// there would be one, but a battle is on the screen. The alert is held back, not lost, and appears
// on the next ordinary screen.
TEST_F(TimedEventsTest, TheGoldMineIsDueASecondAfterItsEndAndWaitsOutAMission) {
    playerData()->setPlayerManorBuild(
        fromJson<PlayerManorBuild>(fmt::format(R"({{"is_mining": 1, "gold_start_time": {}, "need_time": 60}})", kNow)));
    m_events->initGame();
    setClock(kNow + 60);
    run(0.1f);
    EXPECT_FALSE(scene()->getChildByTag(ZORDER_ALERT));

    // The battle screen has to be up before the clock passes the end, or the alert would already
    // be raised on the hub.
    show(SceneIdentifier::missionBattle);
    setClock(kNow + 61);
    run(0.1f);
    EXPECT_FALSE(scene()->getChildByTag(ZORDER_ALERT));
    show(SceneIdentifier::shop);
    EXPECT_TRUE(scene()->getChildByTag(ZORDER_ALERT));
}

// The second kind was last updated 86400 - 100 seconds ago, so its day ends at kNow + 100, well
// before those of the other two. As with the gold mine, the post comes one second later, at kNow +
// 101.
TEST_F(TimedEventsTest, TheNextFreeRecruitIsTheEarliestOfTheThreeKinds) {
    playerData()->setPlayerRecord(fromJson<PlayerRecord>(
        fmt::format(R"({{"recruit_times_1": 3, "recruit_use_time_1": {0}, "recruit_update_time_1": {0},
                         "recruit_update_time_2": {1}, "recruit_update_time_3": {0}}})",
                    kNow, kNow - 86400 + 100)));
    int posts = 0;
    Notifications::observe(Topic::kPostNotificationRecruit, scene(), [&] { ++posts; });
    m_events->start(GLOBAL_EVENT_TYPE::recruitCoolDown);
    setClock(kNow + 100);
    run(0.1f);
    EXPECT_EQ(posts, 0);
    setClock(kNow + 101);
    // Six frames pass here and the count still stops at 1, which shows that the event does not
    // post again on later checks.
    run(0.2f);
    EXPECT_EQ(posts, 1);
}

// The observers append a letter each to one string, so a single comparison checks both which
// reminders were posted and in what order.
TEST_F(TimedEventsTest, TheArenaRemindsOnlyWhileBattlesAreLeftAndEachCheckCompletesOneEvent) {
    std::string posts;
    Notifications::observe(Topic::kPostNotificationRecruit, scene(), [&] { posts += 'r'; });
    Notifications::observe(Topic::kPostNotificationCompaign, scene(), [&] { posts += 'a'; });
    playerData()->setPlayerInfo(PlayerInfo::create(), false);
    playerData()->setPlayerRecord(PlayerRecord::create());
    playerData()->setPlayerCompaign(fromJson<PlayerCompaign>(fmt::format(R"({{"update_time": {}}})", kNow)));
    m_events->initGame();
    // Both events are due after initGame(), yet one call posts "r" and the arena has to wait for
    // the second call. Tests that queue several events therefore call immediate() several times.
    m_events->immediate();
    EXPECT_EQ(posts, "r");
    m_events->immediate();
    EXPECT_EQ(posts, "ra");

    // An event stopped before the next check must leave no trace. The last expectation covers this
    // as well as the later start, since either would add another 'a'.
    m_events->start(GLOBAL_EVENT_TYPE::arenaCoolDown);
    m_events->stop(GLOBAL_EVENT_TYPE::arenaCoolDown);
    run(0.1f);
    // Sets the battles used to the full allowance of VIP level 0, so none are left and the
    // restarted cool-down ends without a reminder.
    playerData()->getPlayerCompaign()->setCompaignTimes(masterData()->getVipInfo(0)->getCompaignTimes());
    m_events->start(GLOBAL_EVENT_TYPE::arenaCoolDown);
    run(0.1f);
    EXPECT_EQ(posts, "ra");
}

// Reads the step table directly and needs no scene or player data, hence a plain test without the
// fixture.
TEST(GuideTriggerTest, EachPostedStepWaitsForItsOwnScreens) {
    using enum SceneIdentifier;
    struct Case {
        std::vector<int> steps;
        bool dropsBesideAnotherGuide;
        std::set<SceneIdentifier> screens;
    };
    // Groups steps that share a trigger. The screens are compared as whole sets, so step 304 fails
    // if it loses either recruit or hub, and equally if it gains a third screen.
    const Case cases[] = {
        {{800}, true, {hub}},
        {{202, 606, 610, 612, 614, 806, 813, 907, 1510, 1600}, false, {hub}},
        {{204}, false, {missions}},
        {{300, 500, 600, 900, 1100, 1200, 1300, 1500}, true, {hub}},
        {{302, 306, 402}, false, {recruit}},
        {{304}, false, {recruit, hub}},
        {{400}, true, {recruit}},
        {{404, 406, 702, 706, 808, 811, 902, 905}, false, {heroes}},
        {{700, 704}, true, {missionBattle, tutorialBattle}},
        {{1502, 1504, 1508}, false, {dungeons}},
        {{1506}, false, {dungeonBattle, tutorialDungeonBattle}},
        {{1602}, false, {mounts}},
        {{20100}, false, {tutorialBattle}},
    };
    for (const Case& each : cases) {
        for (const int step : each.steps) {
            SCOPED_TRACE(step);
            const GuideStep* row = findGuideStep(step);
            // A missing step has to end the test here, because the row is dereferenced next.
            ASSERT_TRUE(row);
            EXPECT_EQ(row->trigger.gated, each.dropsBesideAnotherGuide);
            EXPECT_EQ(row->trigger.screens, each.screens);
        }
    }
}

// Announcements come from comparing a new record with the stored one. Coins go from 10 to 15 and
// give 5, diamonds from 10 to 17 give 7; the summon count falls from 10 to 9 and gives nothing.
// Energy rises from 30 to 32 but stays silent.
TEST_F(TimedEventsTest, TheStoreAnnouncesWhatHasGrownButNotRegeneratedEnergy) {
    const auto player = [](int coin, int diamond, int summon, int energy) {
        return fromJson<PlayerInfo>(fmt::format(
            R"({{"coin": {}, "diamond": {}, "summon": {}, "energy": {}, "energy_max": 50, "energy_update_time": {}}})",
            coin, diamond, summon, energy, kNow - 800));
    };
    const auto item = [](int count) {
        return fromJson<PlayerItem>(fmt::format(R"({{"item_id": 21, "item_count": {}}})", count));
    };
    const auto piece = [] {
        PlayerEquipment* piece = PlayerEquipment::create();
        piece->setEquipmentId(EquipmentDao::queryAll().at(0)->getId());
        return piece;
    };
    DataManager* store = playerData();
    // This first record has nothing to be compared with, so it sets the starting amounts without a
    // notice, even though announcing is switched on.
    store->setPlayerInfo(player(10, 10, 10, 30), true);
    store->updatePlayerItem(item(2), false);
    EXPECT_THAT(takeNotices(), testing::IsEmpty());

    store->setPlayerInfo(player(15, 17, 9, 32), true);
    // Going from 2 to 5 announces three items; the drop to 4 that follows is silent.
    store->updatePlayerItem(item(5), true);
    store->updatePlayerItem(item(4), true);
    // First records differ by kind: the first guild record announces its whole 8, while the first
    // medal record is silent and only the step from 1 to 5 gives a notice of 4.
    store->setPlayerGuildInfo(fromJson<PlayerGuildInfo>(R"({"guild_money": 8})"), true);
    store->setPlayerTeamCompaign(fromJson<PlayerTeamCompaign>(R"({"medal": 1})"), true);
    store->setPlayerTeamCompaign(fromJson<PlayerTeamCompaign>(R"({"medal": 5})"), true);
    // Two pieces are stored, but the expected list holds a single bag notice for them.
    store->setPlayerEquipment(piece(), true);
    store->setPlayerEquipment(piece(), true);
    const auto tells = [](const std::string& what, const std::string& amount) {
        return testing::AllOf(testing::HasSubstr(what), testing::HasSubstr(amount + "|"));
    };
    EXPECT_THAT(takeNotices(),
                testing::ElementsAre(tells("icon_coin", " 5"), tells("icon_diamond", " 7"),
                                     tells(masterData()->getItemInfo(21)->getName(), "|x3"), tells("guild_coin", " 8"),
                                     tells("icon_medal", " 4"), testing::HasSubstr(tr("STRING_TARGET_BAG"))));
}

// Notices of the same class take turns, while one of the other class may stand beside them lower
// on the screen. Here 0.9 seconds in there is one of each, after 1.5 seconds still a single line,
// and after 2.7 seconds the scene is empty again.
TEST_F(TimedEventsTest, GainNoticesOfOneLookComeOneAtATime) {
    run(2.1f);
    NewItemLogManager* log = NewItemLogManager::sharedInstance();
    log->addLog(NEW_ITEM_TYPE::coin, 0, 50);
    log->addLog(NEW_ITEM_TYPE::diamond, 0, 5);
    log->addLog(NEW_ITEM_TYPE::item, 987654, 1);
    log->addLog(NEW_ITEM_TYPE::itemWithTarget, 20, 1, NEW_ITEM_TATGET::mail);

    run(0.9f);
    // Asserted and not merely expected, because the next line indexes the list.
    ASSERT_EQ(notices<NewItemLog2>().size(), 1u);
    EXPECT_EQ(notices<NewItemLog2>()[0]->getPosition(), Vec2(568, 150));
    EXPECT_EQ(notices<NewItemLog1>().at(0)->getPosition(), Vec2(568, 59));
    run(0.6f);
    EXPECT_EQ(notices<NewItemLog2>().size(), 1u);
    run(1.2f);
    EXPECT_TRUE(scene()->getChildren().empty());
    EXPECT_THAT(m_missing, testing::IsEmpty());
}

TEST_F(TimedEventsTest, AGainOfNoKnownTypeMakesNoNotice) {
    run(2.1f);
    // The casts force values outside the known kinds through both forms of addLog(), with and
    // without a target.
    for (const int type : {0, 10, -1}) {
        NewItemLogManager::sharedInstance()->addLog(static_cast<NEW_ITEM_TYPE>(type), 0, 5);
        NewItemLogManager::sharedInstance()->addLog(static_cast<NEW_ITEM_TYPE>(type), 20, 1, NEW_ITEM_TATGET::bag);
    }
    run(0.5f);
    EXPECT_TRUE(scene()->getChildren().empty());
}

// Each notice class draws content just for its own kinds. A wrong kind still gives an object, not
// null, but one without children, so callers cannot detect it by a null test.
TEST_F(TimedEventsTest, ANoticeOfAKindThatItDoesNotShowIsItsBareBackground) {
    for (const NEW_ITEM_TYPE type : {NEW_ITEM_TYPE::item, NEW_ITEM_TYPE::coin, NEW_ITEM_TYPE::guildCoin}) {
        const NewItemLog1* panel = NewItemLog1::create(type, 20, NEW_ITEM_TATGET::bag);
        ASSERT_TRUE(panel) << static_cast<int>(type);
        EXPECT_TRUE(panel->getChildren().empty()) << static_cast<int>(type);
    }
    for (const int type : {0, 2, 8, 10}) {
        const NewItemLog2* line = NewItemLog2::create(static_cast<NEW_ITEM_TYPE>(type), 20, 3);
        ASSERT_TRUE(line) << type;
        EXPECT_TRUE(line->getChildren().empty()) << type;
    }
    // The counterpart to the loops: with a fitting kind the same calls do produce children, so the
    // empty results above are not caused by missing pictures.
    EXPECT_FALSE(NewItemLog1::create(NEW_ITEM_TYPE::itemWithTarget, 20, NEW_ITEM_TATGET::bag)->getChildren().empty());
    EXPECT_FALSE(NewItemLog2::create(NEW_ITEM_TYPE::coin, 0, 3)->getChildren().empty());
}

using GainNoticeTest = GameFixture;

// This fixture does not load the common sheets as TimedEventsTest does, so the background picture
// is missing and creation returns null. Compare the test above, where an unfitting kind still
// gives an object.
TEST_F(GainNoticeTest, NoNoticeIsMadeWithoutItsBackground) {
    EXPECT_EQ(NewItemLog2::create(NEW_ITEM_TYPE::coin, 0, 5), nullptr);
    EXPECT_EQ(NewItemLog1::create(NEW_ITEM_TYPE::itemWithTarget, 20, NEW_ITEM_TATGET::bag), nullptr);
}

/// What the guide manager asks of the tutorial's overlay, which stands on the screen throughout.
struct GuideOverlay : ServiceDisplay {
    // Keeps the calls in the order received: guide texts as they are, tips after "tip ", steps as
    // "show 407", and "off" when the view is closed.
    std::vector<std::string> asked;
    // The step reported as already on the screen; nullopt means that no guide is up.
    std::optional<int> up = 406;
    std::optional<int> shownGuideStep() const override { return up; }
    void setGuideViewText(const std::string& text) override { asked.push_back(text); }
    void showTip(const std::string& text) override { asked.push_back("tip " + text); }
    void guideViewOff() override { asked.push_back("off"); }
    bool showGuideStep(int step, std::optional<SceneIdentifier>) override {
        asked.push_back(fmt::format("show {}", step));
        return true;
    }
};

using GuideServicesTest = GameFixture;

// With exactly the cost in hand, four calls give the four texts in turn and the fifth closes the
// view. One coin less gives the tip and closes it at once.
TEST_F(GuideServicesTest, TheEnhancingGuideUrgesFourTimesWhileTheCoinsAreEnoughToTheLast) {
    GuideOverlay overlay;
    ServiceDisplay::install(&overlay);
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"player_level": 5, "castellan_hero_id": 1})"), false);
    playerData()->setPlayerHero(fromJson<PlayerHero>(
        R"({"id": 1, "monster_id": 902, "level": 5, "star": 2, "occupation_id": 3, "is_castellan": 1})"));
    const int cost = masterData()->getOccupationCostInfo(1, 2)->getCost();
    GuideManager* guide = GuideManager::sharedInstance();
    // The count of urgings lives in the shared manager, so it is reset before each run and once
    // more at the end for whoever comes next.
    guide->resetEnhanceTimes();

    playerData()->getPlayerInfo()->setCoin(cost);
    // The balance is not topped up between calls, so urging itself must not spend coins; otherwise
    // the second call would already end in the tip.
    for (int time = 1; time <= 5; ++time) guide->guideEnhanceUpdate();
    EXPECT_THAT(overlay.asked,
                testing::ElementsAre(tr("STRING_GUIDE_LABEL_7_2_1"), tr("STRING_GUIDE_LABEL_7_2_2"),
                                     tr("STRING_GUIDE_LABEL_7_2_3"), tr("STRING_GUIDE_LABEL_7_2_4"), "off"));

    overlay.asked.clear();
    guide->resetEnhanceTimes();
    playerData()->getPlayerInfo()->setCoin(cost - 1);
    guide->guideEnhanceUpdate();
    EXPECT_THAT(overlay.asked, testing::ElementsAre("tip " + tr("STRING_ERROR_COIN_NOT_ENOUGH"), "off"));
    guide->resetEnhanceTimes();
    // The overlay is a local object, so it must be uninstalled before it goes out of scope, or the
    // display would keep a dangling pointer.
    ServiceDisplay::install(nullptr);
}

// Step 406 is dropped because the overlay reports it as up, and the second post of 407 adds
// nothing, leaving one request out of three posts.
TEST_F(GuideServicesTest, APostedStepShowsOnceAndNotWhileItIsUpAlready) {
    GuideOverlay overlay;
    ServiceDisplay::install(&overlay);
    GlobalScheduleManager* events = GlobalScheduleManager::sharedInstance();
    events->clear();
    events->start(GLOBAL_EVENT_TYPE::guide, 406);
    events->start(GLOBAL_EVENT_TYPE::guide, 407);
    events->start(GLOBAL_EVENT_TYPE::guide, 407);
    for (int check = 0; check < 3; ++check) events->immediate();
    EXPECT_THAT(overlay.asked, testing::ElementsAre("show 407"));
    events->clear();
    ServiceDisplay::install(nullptr);
}

// Checks where an interrupted guide picks up. The step shown is the guide's number times 100 plus
// its progress: guide 3 at 4 gives 304. Neighbouring rows probe the limits, such as level 16
// against 15 for step 600, or five against four of item 20 for step 800.
TEST_F(TimedEventsTest, EachGuideResumesAtItsOwnStepsLevelsItemsAndScreens) {
    using enum SceneIdentifier;
    struct Case {
        std::map<int, int> guides;
        int level;
        std::map<int, int> items;
        SceneIdentifier screen;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {{{2, 2}}, 5, {}, hub, {202}},
        {{{2, 0}, {12, 1}}, 5, {}, hub, {202}},
        {{{2, 0}, {12, 0}}, 5, {}, hub, {1200}},
        {{{3, 4}}, 5, {}, hub, {304}},
        {{{4, 2}}, 5, {}, recruit, {402}},
        {{{4, 2}}, 5, {}, hub, {}},
        {{{4, 6}}, 5, {}, heroes, {406}},
        {{{5, 6}}, 5, {}, hub, {506}},
        {{{5, 2}}, 10, {{69, 1}}, hub, {502}},
        {{{5, 2}}, 9, {{69, 1}}, hub, {}},
        {{{5, 2}}, 10, {{69, 0}}, hub, {}},
        {{{6, 0}}, 16, {}, hub, {600}},
        {{{6, 0}}, 15, {}, hub, {}},
        {{{6, 10}}, 5, {}, hub, {610}},
        {{{8, 0}}, 5, {{20, 5}}, hub, {800}},
        {{{8, 0}}, 5, {{20, 4}}, hub, {}},
        {{{8, 6}}, 5, {{21, 1}}, hub, {806}},
        {{{8, 11}}, 5, {}, heroes, {811}},
        {{{9, 2}}, 7, {}, hub, {902}},
        {{{9, 5}}, 7, {}, heroes, {905}},
        {{{9, 5}}, 7, {}, hub, {}},
        {{{9, 2}}, 6, {}, hub, {}},
        {{{11, 0}}, 18, {}, hub, {1100}},
        {{{11, 0}}, 17, {}, hub, {}},
    };
    GuideOverlay overlay;
    overlay.up = std::nullopt;
    ServiceDisplay::install(&overlay);
    PreferenceManager::sharedInstance()->setGuideDungeonBattle(false);
    for (const Case& row : cases) {
        JsonValue progress = JsonValue::object();
        for (int guide = 1; guide <= 16; ++guide) {
            const auto given = row.guides.find(guide);
            // Guides a row does not mention are set to 99, from which no row expects a step, so
            // the result comes from the listed guides alone.
            progress.set(fmt::format("guide_{}_id", guide), given == row.guides.end() ? 99 : given->second);
        }
        playerData()->setPlayerGuide(PlayerGuide::create(progress));
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(fmt::format(R"({{"player_level": {}}})", row.level)), false);
        // Each of the three items is written for each row, with 0 where none is given, so that
        // counts from the row before do not carry over.
        for (const int item : {20, 21, 69}) {
            playerData()->setPlayerItem(fromJson<PlayerItem>(fmt::format(
                R"({{"item_id": {}, "item_count": {}}})", item, row.items.contains(item) ? row.items.at(item) : 0)));
        }
        show(row.screen);
        // Cleared after show(), whose frames may already have run checks, so that what follows
        // comes from checkGuide() alone.
        m_events->clear();
        overlay.asked.clear();
        GuideManager::sharedInstance()->checkGuide();
        for (int check = 0; check < 3; ++check) m_events->immediate();
        std::vector<int> shown;
        // Cuts off "show " to get the number. Any other request makes the test fail by an
        // exception: "off", for instance, is shorter than five characters.
        for (const std::string& asked : overlay.asked) shown.push_back(std::stoi(asked.substr(5)));
        EXPECT_EQ(shown, row.shown) << testing::PrintToString(row.guides) << " at level " << row.level;
    }
    m_events->clear();
    ServiceDisplay::install(nullptr);
}

}  // namespace
