#include "Manager/ActivateManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Guide/GuideViewLayer.h"
#include "Scene/Transition/RunningScreen.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

using enum SceneIdentifier;
using Numbers = std::map<int, int>;

/// The tutorial's rules and overlay, over empty scenes that stand for the screens.
class Guide : public ScreenFixture {
protected:
    Guide() {
        assets::loadHubBackgrounds();
        for (const char* sheet : {"major/major-0", "ui/main-0", "ui/hero-0", "ui/recruit-0", "ui/manor-0"})
            assets::loadSheet(fmt::format("image/{}", sheet));
        for (const char* sheet : {"hero_apl-0", "hero_apl-1", "recruit_apl-0", "manor_apl-0"})
            assets::loadAplSheet(fmt::format("image/ui/{}", sheet));
        assets::loadArmature("effect/major/xinzhucheng_fxq.ExportJson");
    }

    static GuideManager& guide() { return *GuideManager::sharedInstance(); }

    static void show(SceneIdentifier screen) {
        Director::shared().replaceScene(markScreen(Scene::create(), screen));
        run(0.2f);
    }

    /// Every guide that is not listed is finished.
    static void setPlayer(int level, const Numbers& progress, const Numbers& items = {}) {
        GlobalScheduleManager::sharedInstance()->clear();
        guide().resetCheckGuide3();
        guide().resetCheckGuide9();
        playerData()->setPlayerInfo(PlayerInfo::create(JsonValue().set("id", 3001).set("player_level", level)), false);
        PlayerGuide* record = fromJson<PlayerGuide>("{}");
        for (int number = 1; number <= 13; ++number) {
            record->setGuideId(number, progress.contains(number) ? progress.at(number) : 99);
        }
        playerData()->setPlayerGuide(record);
        for (const int id : {20, 21, 69}) {
            const int count = items.contains(id) ? items.at(id) : 0;
            playerData()->setPlayerItem(PlayerItem::create(JsonValue().set("item_id", id).set("item_count", count)));
        }
    }

    static void post(int step) { GlobalScheduleManager::sharedInstance()->start(GLOBAL_EVENT_TYPE::guide, step); }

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
        EXPECT_EQ(stepsOnShow(), each.shown) << "case " << &each - cases;
    }
}

TEST_F(Guide, ClosingWordsAndTheFirstDungeonArePassedOverWhenTheirMomentIsGone) {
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
    for (const int step : {207, 202, 202}) post(step);
    EXPECT_THAT(stepsOnShow(), testing::IsEmpty());
    show(hub);
    post(202);
    EXPECT_THAT(stepsOnShow(), testing::ElementsAre(202));
    // A step that no screen shows waits for ever, and the one posted behind it came all the same.
    EXPECT_FALSE(GlobalScheduleManager::sharedInstance()->immediateStart(GLOBAL_EVENT_TYPE::guide, 207));

    // Nor is it spent on a screen that is being left.
    show(hub);
    EXPECT_FALSE(ActivateManager::sharedInstance()->guideLayerOn());
    post(202);
    Director::shared().replaceScene(markScreen(Scene::create(), hub));
    EXPECT_THAT(stepsOnShow(), testing::ElementsAre(202));

    // A first step is dropped beside an overlay that is up, even one that leaves with its screen.
    Director::shared().replaceScene(markScreen(Scene::create(), hub));
    post(1100);
    GlobalScheduleManager::sharedInstance()->immediate();
    EXPECT_THAT(stepsOnShow(), testing::IsEmpty());
}

TEST_F(Guide, ADelayedCheckRunsOnceAFifthOfASecondLater) {
    setPlayer(1, {{2, 2}});
    show(hub);
    guide().delayCheckGuide();
    run(0.15f);
    EXPECT_FALSE(GuideViewLayer::current()) << "not yet";
    EXPECT_THAT(stepsOnShow(), testing::ElementsAre(202));
    GuideViewLayer::GuideViewOff();
    EXPECT_THAT(stepsOnShow(), testing::IsEmpty()) << "and only once";
}

TEST_F(Guide, AGuideThatIsDroppedForAnotherComesAtTheNextCheck) {
    setPlayer(7, {{9, 0}});
    show(hub);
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
        playerData()->setPlayerRecruit(PlayerRecruit::create(
            JsonValue().set("id", id).set("monster_id", id == 7 ? 137 : 140).set("create_time", kNow - 10 + id)));
    }
    guide().checkGuide3();
    ASSERT_THAT(stepsOnShow(), testing::ElementsAre(306));
    EXPECT_EQ(GuideViewLayer::current()->getMark(), ui::visibleCenter() + Vec2(324, -215));
}

TEST_F(Guide, ABuildingsCopyIsTheBuildingAsItIsFirstBuilt) {
    setPlayer(10, {});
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
    guide().viewGuide(802);
    EXPECT_THAT(stepsOnShow(), testing::IsEmpty());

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
    guide().guideEnhanceUpdate();
    EXPECT_TRUE(shown(tr("STRING_GUIDE_LABEL_7_2_1")));

    player->setCoin(0);
    guide().guideEnhanceUpdate();
    EXPECT_FALSE(GuideViewLayer::current());
    EXPECT_TRUE(shown(tr("STRING_ERROR_COIN_NOT_ENOUGH")));
}

}  // namespace
