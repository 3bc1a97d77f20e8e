/*
 * Checks when the tutorial's steps appear, what they look like and what a tap on them stores and
 * sends. A test sets the player's level, progress and items, puts up an empty scene marked as some
 * screen, brings up a step and lets time run until the overlay can appear. A step may be posted to
 * the scheduler, where it can wait for its screen, found by one of the guide checks, or asked for
 * directly. The scheduler, the guide manager and the player data are shared, so setPlayer resets
 * what the checks depend on before each case.
 */
#include "Manager/ActivateManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Activity/GiftEvents.h"
#include "Model/Records.h"
#include "Scene/Guide/Battle/GuideBattleManager.h"
#include "Scene/Guide/Battle/GuideBattleResultLayer.h"
#include "Scene/Guide/GuideViewLayer.h"
#include "Scene/Guide/Steps/GuideStep.h"
#include "Scene/Transition/RunningScreen.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

using enum SceneIdentifier;
using Numbers = std::map<int, int>;

/// The tutorial's rules and overlay, over empty scenes that stand for the screens.
class Guide : public ScreenFixture {
protected:
    // The scenes here are empty and load no pictures of their own, so the sheets, backgrounds and
    // animation that the overlays draw from are loaded up front.
    Guide() {
        assets::loadHubBackgrounds();
        for (const char* sheet : {"major/major-0", "ui/main-0", "ui/hero-0", "ui/recruit-0", "ui/manor-0"})
            assets::loadSheet(fmt::format("image/{}", sheet));
        for (const char* sheet : {"hero_apl-0", "hero_apl-1", "recruit_apl-0", "manor_apl-0"})
            assets::loadAplSheet(fmt::format("image/ui/{}", sheet));
        assets::loadArmature("effect/major/xinzhucheng_fxq.ExportJson");
    }

    static GuideManager& guide() { return *GuideManager::sharedInstance(); }

    // Replaces the scene, so an overlay on the old one goes with it, and runs for 0.2 seconds, in
    // which a step waiting for this screen can come up.
    static void show(SceneIdentifier screen) {
        Director::shared().replaceScene(markScreen(Scene::create(), screen));
        run(0.2f);
    }

    /// Every guide that is not listed is finished.
    static void setPlayer(int level, const Numbers& progress, const Numbers& items = {}) {
        // Steps still waiting and the marks left by checks 3 and 9 would otherwise carry over into
        // the next case of a loop.
        GlobalScheduleManager::sharedInstance()->clear();
        guide().resetCheckGuide3();
        guide().resetCheckGuide9();
        playerData()->setPlayerInfo(PlayerInfo::create(JsonValue().set("id", 3001).set("player_level", level)), false);
        PlayerGuide* record = fromJson<PlayerGuide>("{}");
        for (int number = 1; number <= 13; ++number) {
            // A progress of 99 stands for finished. The loop ends at 13, so progress given for a
            // higher guide has no effect.
            record->setGuideId(number, progress.contains(number) ? progress.at(number) : 99);
        }
        playerData()->setPlayerGuide(record);
        // Each of the three items is written even when its count is 0, so that a count from an
        // earlier case cannot start a guide.
        for (const int id : {20, 21, 69}) {
            const int count = items.contains(id) ? items.at(id) : 0;
            playerData()->setPlayerItem(PlayerItem::create(JsonValue().set("item_id", id).set("item_count", count)));
        }
    }

    static void post(int step) { GlobalScheduleManager::sharedInstance()->start(GLOBAL_EVENT_TYPE::guide, step); }

    // Lets 0.2 seconds pass before it looks, so calling it also moves the test on: a second call
    // may see a step that the first did not. It finds overlays that are direct children of the
    // scene.
    static std::vector<int> stepsOnShow() {
        run(0.2f);
        std::vector<int> steps;
        for (Node* child : scene()->getChildren()) {
            if (const auto* overlay = dynamic_cast<GuideViewLayer*>(child)) steps.push_back(overlay->getStep());
        }
        return steps;
    }
};

TEST_F(Guide, EachGuideStartsOrResumesOnItsCondition) {
    struct Case {
        int level;
        Numbers progress;
        Numbers items;
        std::vector<int> shown;
        SceneIdentifier screen = hub;
    };
    // Most cases sit on either side of one condition: guide 8 starts with five of item 20 but not
    // with four, guide 5 at level 10 but not at 9, guide 6 at 16 and guide 11 at 18. Where several
    // guides are open, one wins or blocks: guide 3 at progress 9 shows nothing and still holds
    // back 2, 4 and 12, while at 10 it makes way for step 1200.
    const Case cases[] = {
        {1, {{2, 0}, {3, 0}, {4, 0}, {12, 0}}, {}, {300}},
        {1, {{3, 2}}, {}, {302}, recruit},
        {1, {{2, 0}, {3, 9}, {4, 0}, {12, 0}}, {}, {}},
        {1, {{2, 0}, {3, 10}, {4, 0}, {12, 0}}, {}, {1200}},
        {1, {{4, 2}}, {}, {402}, recruit},
        {1, {{4, 6}}, {}, {406}, heroes},
        {1, {{2, 0}}, {}, {202}},
        {3, {{8, 0}}, {{20, 4}}, {}},
        {3, {{8, 0}}, {{20, 5}}, {800}},
        {3, {{8, 6}}, {}, {}},
        {3, {{8, 6}}, {{21, 1}}, {806}},
        {3, {{8, 11}}, {}, {811}, heroes},
        {6, {{9, 0}}, {}, {1500}},
        {7, {{9, 0}}, {}, {900}},
        {7, {{9, 2}}, {}, {902}, heroes},
        {9, {{5, 0}}, {{69, 1}}, {}},
        {10, {{5, 0}, {8, 0}}, {{69, 1}, {20, 5}}, {500}},
        {10, {{5, 2}, {8, 0}}, {{69, 1}, {20, 5}}, {}},  // step 502 cannot be posted, yet it holds the others back
        {15, {{6, 0}}, {}, {}},
        {16, {{6, 0}}, {}, {600}},
        {16, {{6, 12}}, {}, {612}},
        {17, {{11, 0}}, {}, {}},
        {18, {{11, 0}}, {}, {1100}},
    };
    for (const Case& each : cases) {
        setPlayer(each.level, each.progress, each.items);
        show(each.screen);
        guide().checkGuide();
        // The index in the message is the position in the table, counted from 0.
        EXPECT_EQ(stepsOnShow(), each.shown) << "case " << &each - cases;
    }
}

TEST_F(Guide, TheFirstEventIsIntroducedOnceBeforeRecruitingIsTaught) {
    setPlayer(1, {{3, 0}});
    // With the first event's data in place, posting step 300 brings up the event's introduction
    // instead of the overlay.
    playerData()->setActivityInitial(make<ActivityInitialParams>());
    show(hub);
    post(300);
    EXPECT_THAT(stepsOnShow(), testing::IsEmpty());
    ASSERT_TRUE(shown("activity_initial_btn_start.png"));
    tap("activity_initial_btn_start.png");
    EXPECT_FALSE(shown("activity_initial_btn_start.png"));
    EXPECT_TRUE(PreferenceManager::sharedInstance()->getActivityInitialGuide());
    EXPECT_THAT(stepsOnShow(), testing::ElementsAre(300)) << "the button leads on to recruiting";

    // The preference set by the button now lets the same post go straight to step 300, although
    // the event's data is still there.
    GuideViewLayer::GuideViewOff();
    post(300);
    EXPECT_THAT(stepsOnShow(), testing::ElementsAre(300));
    EXPECT_FALSE(shown("activity_initial_btn_start.png")) << "only once";
}

TEST_F(Guide, TheMarketsGuideWaitsForTheCastlesLevel) {
    struct Case {
        int castleLevel;  // 0 for no castle record
        int progress;
        std::vector<int> shown;
    };
    // The guide starts from castle level 3 upwards. No castle record counts as too low, and a
    // finished guide stays away even at level 3.
    const Case cases[] = {{0, 0, {}}, {2, 0, {}}, {3, 0, {1300}}, {4, 0, {1300}}, {3, 99, {}}};
    for (const auto& [castleLevel, progress, shown] : cases) {
        setPlayer(10, {{13, progress}});
        playerData()->setPlayerManorBuild(
            castleLevel ? fromJson<PlayerManorBuild>(fmt::format(R"({{"castle_level": {}}})", castleLevel)) : nullptr);
        show(hub);
        guide().checkGuide13();
        EXPECT_EQ(stepsOnShow(), shown) << castleLevel << " " << progress;
    }
}

TEST_F(Guide, ClosingWordsAndTheFirstDungeonArePassedOverWhenTheirMomentIsGone) {
    // Each of the three guides stands at a step whose moment has passed. The check moves it on by
    // one, 6 to 7, 11 to 12 and 5 to 6, and returns false, so nothing is left to show later.
    setPlayer(7, {{5, 6}, {8, 11}, {9, 5}});
    show(missions);
    EXPECT_FALSE(guide().checkGuide());
    const PlayerGuide* progress = playerData()->getPlayerGuide();
    EXPECT_EQ(progress->getGuideId(5), 7);
    EXPECT_EQ(progress->getGuideId(8), 12);
    EXPECT_EQ(progress->getGuideId(9), 6);
    EXPECT_FALSE(PreferenceManager::sharedInstance()->getGuideDungeonBattle());
}

TEST_F(Guide, AStepWaitsForItsScreenAndIsShownOnce) {
    setPlayer(1, {});
    show(recruit);
    // Neither 202 nor 207 belongs to the recruit screen. Step 202 is posted twice here and once
    // more on the hub, and must still give a single overlay.
    for (const int step : {207, 202, 202}) post(step);
    EXPECT_THAT(stepsOnShow(), testing::IsEmpty());
    show(hub);
    post(202);
    EXPECT_THAT(stepsOnShow(), testing::ElementsAre(202));
    // A step that no screen shows waits for ever, and the one posted behind it came all the same.
    EXPECT_FALSE(GlobalScheduleManager::sharedInstance()->immediateStart(GLOBAL_EVENT_TYPE::guide, 207));

    // Nor is it spent on a screen that is being left.
    show(hub);
    // The overlay for 202 went with the scene that show() replaced, so the step can be shown
    // again.
    EXPECT_FALSE(ActivateManager::sharedInstance()->guideLayerOn());
    // Posted and followed by a new scene with no time in between. The step has to come up on the
    // new hub rather than be used up on the old one.
    post(202);
    Director::shared().replaceScene(markScreen(Scene::create(), hub));
    EXPECT_THAT(stepsOnShow(), testing::ElementsAre(202));

    // A first step is dropped beside an overlay that is up, even one that leaves with its screen.
    Director::shared().replaceScene(markScreen(Scene::create(), hub));
    post(1100);
    // Handles the posted step at once, while the overlay for 202 is still up on the outgoing
    // scene. Step 1100 opens its guide, so it is dropped and does not wait for the new scene.
    GlobalScheduleManager::sharedInstance()->immediate();
    EXPECT_THAT(stepsOnShow(), testing::IsEmpty());
}

TEST_F(Guide, ADelayedCheckRunsOnceAFifthOfASecondLater) {
    setPlayer(1, {{2, 2}});
    show(hub);
    guide().delayCheckGuide();
    // At 0.15 seconds the check is not yet due. stepsOnShow adds another 0.2, which makes 0.35 and
    // takes it past the fifth of a second.
    run(0.15f);
    EXPECT_FALSE(GuideViewLayer::current()) << "not yet";
    EXPECT_THAT(stepsOnShow(), testing::ElementsAre(202));
    GuideViewLayer::GuideViewOff();
    EXPECT_THAT(stepsOnShow(), testing::IsEmpty()) << "and only once";
}

TEST_F(Guide, AGuideThatIsDroppedForAnotherComesAtTheNextCheck) {
    setPlayer(7, {{9, 0}});
    show(hub);
    // Step 202 is posted first and takes the screen, so the 900 found by the check is dropped.
    // Guide 9 is still at 0, and for that reason the next check finds it again.
    post(202);
    guide().checkGuide();
    EXPECT_THAT(stepsOnShow(), testing::ElementsAre(202));
    GuideViewLayer::GuideViewOff();
    EXPECT_THAT(stepsOnShow(), testing::IsEmpty());
    guide().checkGuide();
    EXPECT_THAT(stepsOnShow(), testing::ElementsAre(900));
}

TEST_F(Guide, TheMarkFollowsTheRecruitAlongTheList) {
    setPlayer(1, {{3, 4}});
    show(recruit);
    for (int id = 1; id <= 7; ++id) {
        // Seven recruits are made one second apart, from kNow - 9 to kNow - 3. The newest one,
        // number 7, is the only one of monster 137, and the mark has to point at its place in the
        // list.
        playerData()->setPlayerRecruit(PlayerRecruit::create(
            JsonValue().set("id", id).set("monster_id", id == 7 ? 137 : 140).set("create_time", kNow - 10 + id)));
    }
    guide().checkGuide3();
    // Progress 4 stands for step 304, which on the recruit screen gives way to 306.
    ASSERT_THAT(stepsOnShow(), testing::ElementsAre(306));
    EXPECT_EQ(GuideViewLayer::current()->getMark(), ui::visibleCenter() + Vec2(324, -215));
}

TEST_F(Guide, ABuildingsCopyIsTheBuildingAsItIsFirstBuilt) {
    setPlayer(10, {});
    // The player's own castle is at level 4, but the overlay has to draw the picture of level 1.
    playerData()->setPlayerManorBuild(fromJson<PlayerManorBuild>(R"({"castle_level": 4})"));
    show(hub);
    guide().viewGuide(500);
    ASSERT_THAT(stepsOnShow(), testing::ElementsAre(500));
    EXPECT_TRUE(shown("major_build_castle_1.png"));
    EXPECT_FALSE(shown("major_build_castle_4.png"));
}

TEST_F(Guide, AStepWhoseSubjectIsGoneLetsThePlayerGo) {
    setPlayer(1, {{3, 4}});
    show(hub);
    // No item lies in the bag for step 802 to point at, so the overlay must not stay and block the
    // screen.
    guide().viewGuide(802);
    EXPECT_THAT(stepsOnShow(), testing::IsEmpty());

    // Queued first, because asking for step 304 without a matching recruit makes the guide send
    // its progress by itself. Once the answer is delivered, guide 3 stands at 10.
    replyNext(R"({"playerGuide": {"guide_3_id": 10}})");
    guide().viewGuide(304);
    EXPECT_THAT(stepsOnShow(), testing::IsEmpty());
    deliverAll();
    EXPECT_EQ(playerData()->getPlayerGuide()->getGuideId(3), 10);
}

TEST_F(Guide, EnhancingEndsEarlyWhenTheCoinsRunOut) {
    setPlayer(5, {});
    playerData()->setPlayerHero(fromJson<PlayerHero>(
        R"({"id": 1, "monster_id": 902, "level": 5, "star": 2, "occupation_id": 3, "is_castellan": 1})"));
    PlayerInfo* player = playerData()->getPlayerInfo();
    player->setCastellanHeroId(1);
    player->setCoin(1000);
    show(heroes);
    guide().viewGuide(406);
    // With 1000 coins the update keeps the overlay and changes its words. After the coins are set
    // to 0, the same call closes the overlay and tells the player why.
    guide().guideEnhanceUpdate();
    EXPECT_TRUE(shown(tr("STRING_GUIDE_LABEL_7_2_1")));

    player->setCoin(0);
    guide().guideEnhanceUpdate();
    EXPECT_FALSE(GuideViewLayer::current());
    EXPECT_TRUE(shown(tr("STRING_ERROR_COIN_NOT_ENOUGH")));
}

/// What one step shows and what a tap where its row says leaves behind.
struct StepOutcome {
    /// "dimmed", "cut out" or "clear"; empty when the step closed as it was shown.
    std::string look;
    /// "below" or "above" the mark; empty without a mark.
    std::string arrow;
    /// The guide's progress on the device after the tap.
    int progress = 0;
    /// The progress sent, as "guide/value", from the show to the end of the tap.
    std::vector<std::string> sent;
    /// The steps on show after the tap, on the same screen and then on the screen that a posted step waits for.
    std::vector<int> after;
    std::vector<int> posted;

    // Lets a table row be compared as a whole, field by field, so one wrong field fails the step.
    bool operator==(const StepOutcome&) const = default;
    // GoogleTest prints values through this operator. The fields come in the order in which they
    // are declared, so a failure can be held against its row in the table.
    friend std::ostream& operator<<(std::ostream& out, const StepOutcome& outcome) {
        using testing::PrintToString;
        return out << "{" << outcome.look << ", " << outcome.arrow << ", " << outcome.progress << ", "
                   << PrintToString(outcome.sent) << ", " << PrintToString(outcome.after) << ", "
                   << PrintToString(outcome.posted) << "}";
    }
};

// Plays single steps from start to tap. The extra sheets are for steps on the mission, dungeon,
// bag, mount and battle screens.
class GuideSteps : public Guide {
protected:
    GuideSteps() {
        for (const char* sheet : {"ui/mission-0", "mission/mission_icon", "ui/dungeon-0", "ui/bag-0", "ui/mounts-0"})
            assets::loadSheet(fmt::format("image/{}", sheet));
        for (const char* sheet :
             {"battle_apl-0", "battle_mission_apl-0", "mission_apl-1", "bag_apl-0", "dungeon_apl-0"})
            assets::loadAplSheet(fmt::format("image/ui/{}", sheet));
    }

    // Delivers what is pending, then empties the log, so each call returns just what was sent
    // since the last one. Requests that do not match the pattern are left out;
    // guideId=3&guideValue=10 becomes "3/10".
    std::vector<std::string> sentProgress() {
        deliverAll();
        std::vector<std::string> sent;
        for (const Received& request : takeReceived()) {
            int guide = 0, value = 0;
            if (std::sscanf(request.query.c_str(), "guideId=%d&guideValue=%d", &guide, &value) == 2)
                sent.push_back(fmt::format("{}/{}", guide, value));
        }
        return sent;
    }

    StepOutcome play(int step, SceneIdentifier screen, std::optional<SceneIdentifier> postedOn, bool tapped) {
        // Four-digit steps keep their guide in front of the last two digits, so 1502 belongs to
        // guide 15. Five-digit ones keep it in front of the last four: 20100 / 100 is 201, which
        // is above 99, so 20100 / 10000 gives guide 2.
        const int number = step / 100 > 99 ? step / 10000 : step / 100;
        PreferenceManager::sharedInstance()->setGuideStep(0);
        show(screen);
        // Throws away what was sent while the screen came up, so that the outcome holds the step's
        // own requests.
        sentProgress();
        GuideViewLayer::GuideViewOn(step);
        run(0.2f);
        StepOutcome outcome;
        // Null when the step closed as it was shown; look and arrow then stay empty and no tap is
        // made.
        GuideViewLayer* overlay = GuideViewLayer::current();
        if (overlay) {
            const bool dimmed = !allShown("common_mask.png", overlay).empty();
            // The child with tag 100 decides first, so an overlay with a cut-out counts as "cut
            // out" even if it also has a mask.
            outcome.look = overlay->getChildByTag(100) ? "cut out" : dimmed ? "dimmed" : "clear";
            const Node* circle = shown("guide_circle.png");
            // Positions grow upwards, so an arrow with the smaller y is below the circle. A hidden
            // arrow leaves the field empty.
            if (circle && overlay->getArrow()->isVisible())
                outcome.arrow = overlay->getArrow()->getPosition().y < circle->getPosition().y ? "below" : "above";
        }
        if (overlay && tapped) {
            // Looks up the step that is on show and not the one asked for, since one step can give
            // way to another. The tap goes to the centre of the row's area if it has one, and
            // otherwise to the mark.
            const GuideStep* row = findGuideStep(overlay->getStep());
            const Vec2 at = row->area && row->area->center ? row->area->center() : overlay->getMark();
            TouchDispatcher::shared().tap(at);
            run(0.1f);
        }
        outcome.progress = playerData()->getPlayerGuide()->getGuideId(number);
        outcome.sent = sentProgress();
        outcome.after = stepsOnShow();
        if (postedOn) {
            // Comes last because changing the scene takes the current overlay away, and the steps
            // left after the tap have to be read before that.
            show(*postedOn);
            outcome.posted = stepsOnShow();
        }
        return outcome;
    }
};

TEST_F(GuideSteps, EachStepShowsWhatItsRowSaysAndItsTapLeavesItsProgress) {
    struct Row {
        int step;
        SceneIdentifier screen;
        StepOutcome outcome;
        std::optional<SceneIdentifier> postedOn = {};
        bool tapped = true;
    };
    // Read a row as look, arrow, progress on the device, requests, steps left here and steps on
    // the next screen. For 300 the hub is dimmed with the arrow above, guide 3 goes to 2, "10/9"
    // is sent, and 302 waits for the recruit screen. The progress sent can belong to another
    // guide: 308 reports both 3/10 and 10/12. Rows that end in false are not tapped, so a step of
    // theirs is still on show.
    const Row rows[] = {
        {300, hub, {"dimmed", "above", 2, {"10/9"}, {}, {302}}, recruit},
        {302, recruit, {"dimmed", "below", 4, {"10/10"}, {}, {}}},
        {304, hub, {"clear", "", 6, {}, {}, {306}}, recruit},
        {304, recruit, {"dimmed", "above", 6, {}, {306}, {}}, {}, false},
        {306, recruit, {"dimmed", "above", 0, {"10/11"}, {308}, {}}},
        {308, recruit, {"dimmed", "above", 10, {"3/10", "10/12"}, {}, {}}},
        {400, recruit, {"clear", "", 2, {"10/13"}, {402}, {}}},
        {402, recruit, {"dimmed", "below", 4, {"10/14"}, {}, {404}}, heroes},
        {404, heroes, {"dimmed", "above", 6, {"4/6", "10/15"}, {}, {}}},
        {406, heroes, {"dimmed", "below", 0, {"4/8"}, {407}, {}}},
        {407, heroes, {"dimmed", "below", 0, {}, {}, {}}},
        {1200, hub, {"dimmed", "below", 0, {}, {1200}, {}}, {}, false},
        {1400, dungeonBattle, {"dimmed", "below", 0, {"10/23"}, {1400}, {}}, {}, false},
        {1402, dungeonBattle, {"dimmed", "below", 0, {}, {1402}, {}}, {}, false},
        {1410, dungeonBattle, {"clear", "above", 0, {}, {1410}, {}}, {}, false},
        {202, hub, {"dimmed", "below", 4, {}, {}, {204}}, missions},
        {204, missions, {"dimmed", "below", 0, {"10/37", "10/38"}, {205}, {}}},
        {205, missions, {"dimmed", "above", 0, {"2/7"}, {}, {}}},
        {20100, tutorialBattle, {"dimmed", "above", 0, {}, {20100}, {}}, {}, false},

        {702, heroes, {"dimmed", "below", 0, {"7/4"}, {702}, {}}},
        {706, heroes, {"dimmed", "below", 0, {"7/8"}, {706}, {}}},
        {800, hub, {"dimmed", "above", 0, {}, {802}, {}}},
        {802, hub, {"dimmed", "below", 0, {}, {804}, {}}},
        {804, hub, {"dimmed", "above", 0, {"8/6"}, {806}, {}}},
        {806, hub, {"dimmed", "above", 8, {}, {}, {808}}, heroes},
        {808, heroes, {"dimmed", "below", 0, {}, {809}, {}}},
        {809, heroes, {"dimmed", "below", 11, {"8/11"}, {}, {}}},
        {811, heroes, {"dimmed", "below", 13, {"8/13"}, {}, {813}}, hub},
        {813, hub, {"dimmed", "below", 0, {}, {}, {}}},
        {1500, hub, {"dimmed", "below", 0, {}, {}, {1502}}, dungeons},
        {1502, dungeons, {"cut out", "above", 0, {}, {}, {}}},
        {1504, dungeons, {"dimmed", "above", 0, {}, {}, {1506}}, dungeonBattle},
        {1506, dungeonBattle, {"clear", "", 0, {}, {}, {1508}}, dungeons},
        {1508, dungeons, {"dimmed", "below", 0, {}, {1508}, {1510}}, hub},
        {900, hub, {"dimmed", "below", 2, {}, {}, {902}}, heroes},
        {902, heroes, {"dimmed", "below", 0, {}, {903}, {}}},
        {903, heroes, {"dimmed", "below", 5, {"9/5"}, {}, {}}},
        {905, heroes, {"dimmed", "below", 7, {"9/7"}, {}, {907}}, hub},
        {500, hub, {"dimmed", "below", 0, {}, {502}, {}}},
        {502, hub, {"dimmed", "above", 4, {"5/4"}, {}, {}}},
        {600, hub, {"dimmed", "above", 0, {}, {604}, {}}},
        {604, hub, {"dimmed", "below", 6, {"6/6"}, {}, {}}},
        {606, hub, {"dimmed", "below", 0, {}, {608}, {}}},
        {608, hub, {"cut out", "below", 10, {"6/10"}, {}, {}}},
        {610, hub, {"cut out", "below", 12, {"6/12"}, {}, {}}},
        {612, hub, {"cut out", "below", 14, {"6/14"}, {}, {}}},
        {614, hub, {"cut out", "below", 16, {"6/16"}, {}, {}}},
        {1300, hub, {"dimmed", "below", 0, {"13/2"}, {}, {}}},
        {1100, hub, {"dimmed", "below", 2, {"11/2"}, {}, {}}},
        {1600, hub, {"dimmed", "below", 0, {}, {}, {1602}}, mounts},
        {1602, mounts, {"dimmed", "below", 0, {}, {}, {}}},
    };
    for (const Row& row : rows) {
        const int number = row.step / 100 > 99 ? row.step / 10000 : row.step / 100;
        // The played guide starts at 0 and the others are finished, so a progress above 0 in a row
        // comes from the step itself. The recruit, the bag entry and the five of item 20 are there
        // for steps that point at them and would close without them.
        setPlayer(1, {{number, 0}}, {{20, 5}});
        playerData()->setPlayerRecruit(
            PlayerRecruit::create(JsonValue().set("id", 1).set("monster_id", 137).set("create_time", kNow)));
        playerData()->setPlayerBagItem(
            fromJson<PlayerBagItem>(R"({"id": 1, "type": 1, "real_id": 20, "stack_size": 5})"));
        EXPECT_EQ(play(row.step, row.screen, row.postedOn, row.tapped), row.outcome) << row.step;
    }
}

TEST_F(GuideSteps, TheFirstRealDungeonsGuideEndsOnceItsBattleIsTapped) {
    setPlayer(1, {});
    PreferenceManager::sharedInstance()->setGuideDungeonBattle(true);
    // Showing the step must leave the mark set; only the tap in the second call takes it away.
    play(1506, dungeonBattle, {}, false);
    EXPECT_TRUE(PreferenceManager::sharedInstance()->getGuideDungeonBattle());
    play(1506, dungeonBattle, {}, true);
    EXPECT_FALSE(PreferenceManager::sharedInstance()->getGuideDungeonBattle());
}

TEST_F(Guide, TheScriptedDungeonsResultTellsTheOutcomeAndGivesTheGendersPieceAndAMilestone) {
    setPlayer(3, {});
    show(tutorialDungeonBattle);
    // The two rows cover both genders and both outcomes, each gender with one outcome. The piece
    // follows the gender and the words follow the result.
    for (const auto& [gender, won, piece, words] : {std::tuple(Gender::male, true, 265, "STRING_GUIDE_LABEL_14_5_1"),
                                                    {Gender::female, false, 264, "STRING_GUIDE_LABEL_14_5_2"}}) {
        playerData()->getPlayerInfo()->setGender(gender);
        PreferenceManager::sharedInstance()->setGuideStep(30);
        auto* result = scene()->add(make<GuideBattleResultLayer>());
        result->updateInfo(won);
        run(0.1f);
        EXPECT_TRUE(shown(tr(words))) << won;
        int shownPiece = 0;
        // Walks the whole dialog and keeps the id of the last equipment icon it meets. Without an
        // icon the id stays 0, which matches neither piece.
        const std::function<void(Node*)> visit = [&](Node* node) {
            if (const auto* icon = dynamic_cast<const EquipmentIcon*>(node)) shownPiece = icon->getEquipmentId();
            for (Node* child : node->getChildren()) visit(child);
        };
        visit(result);
        EXPECT_EQ(shownPiece, piece) << gender;
        // The button is pressed with no scripted battle under way. It has to move the stored step
        // from 30 to 31 and close the dialog, so that the second round does not find the first
        // one's words.
        GuideBattleManager::sharedInstance()->setInGuideBattle(false);
        tap("btn_know.png");
        EXPECT_EQ(PreferenceManager::sharedInstance()->getGuideStep(), 31);
        EXPECT_FALSE(shown(tr(words))) << "the dialog closes";
    }
}

}  // namespace
