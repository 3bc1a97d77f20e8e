/*
 * Walks through the mission map, its chest dialog and the detail of a single mission. A test gives
 * the player a level, energy and starred missions, opens a chapter, and compares the map's items,
 * buttons and labels with those records. Requests made by opening a chapter are dropped, so what
 * is read later comes from the test's own taps. The map is built from the records when it opens,
 * so tests that add stars open the chapter again.
 */
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/PlayerRecord.h"
#include "Scene/Mission/MissionItem.h"
#include "Scene/Mission/MissionScene.h"
#include "Scene/Transition/Screens/Screens.h"
#include "Util/Util.h"
#include "Widget/GraySprite.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

using testing::ElementsAre;

/// The mission map and its dialogs. Chapter c's missions of grade 1 are 6c-5 to 6c; from the second chapter on, the
/// fourth of them is a special mission without stars.
class MissionScreen : public ScreenFixture {
protected:
    // The energy counts as updated just now, so no time has passed that could add to it, and tests
    // can rely on the exact number at a limit such as 24 against 25.
    static void givePlayer(int level, int energy, int vipLevel = 0) {
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(fmt::format(R"({{"id":1,"player_level":{},"energy":{},"vip_level":{},)"
                                             R"("energy_update_time":{},"max_bag_capacity":50}})",
                                             level, energy, vipLevel, Util::getCurrentTime())),
            false);
    }

    // Both ends are included. Calling it again for a mission replaces its stars, as the tests do
    // to go from an unfinished chapter to a full one.
    static void clear(int firstId, int lastId, int stars) {
        for (int id = firstId; id <= lastId; ++id) {
            playerData()->setPlayerMission(
                fromJson<PlayerMission>(fmt::format(R"({{"mission_id": {}, "star": {}}})", id, stars)));
        }
    }

    // Replaces the whole scene, so node pointers taken before the call must not be used after it.
    void open(int chapter) {
        Director::shared().replaceScene(screens::processMission({{"topMissionId", chapter}, {"grade", 1}}));
        run(0.2f);
        deliverAll();
        takeReceived();
    }

    // Collects the items depth first, in the order of the children. The expected lists below rely
    // on this being the order of the mission ids.
    static std::vector<MissionItem*> missions() {
        std::vector<MissionItem*> found;
        const std::function<void(Node*)> visit = [&](Node* node) {
            if (auto* item = dynamic_cast<MissionItem*>(node)) found.push_back(item);
            for (Node* child : node->getChildren()) visit(child);
        };
        visit(scene());
        return found;
    }

    static std::vector<int> starsOnTheMap() {
        std::vector<int> stars;
        for (MissionItem* item : missions()) stars.push_back(allShown("mission_icon_star.png", item).size());
        return stars;
    }

    static std::vector<bool> enabledOnTheMap() {
        std::vector<bool> enabled;
        for (const MissionItem* item : missions()) enabled.push_back(item->isEnabled());
        return enabled;
    }

    // Null when the picture does not show or does not sit directly on a menu item.
    static const MenuItem* button(const std::string& picture) {
        const Node* image = shown(picture);
        return image ? dynamic_cast<const MenuItem*>(image->getParent()) : nullptr;
    }

    static Vec2 placeOf(int missionId) {
        const MissionInfo* mission = masterData()->getMissionInfo(missionId);
        return {static_cast<float>(mission->getLocationX()), static_cast<float>(mission->getLocationY())};
    }

    // The cast is unchecked, so the mission scene must be the running one: call open first.
    static void openDetail(int missionId) {
        static_cast<MissionScene*>(scene())->activateMissionDetailLayer(missionId);
        run(0.5f);
    }

    std::vector<std::string> sent() {
        deliverAll();
        std::vector<std::string> queries;
        for (const Received& request : takeReceived())
            queries.push_back(request.path + "?" + request.query.substr(0, request.query.find("&version")));
        return queries;
    }
};

TEST_F(MissionScreen, TheMapShowsTheStarsOfEachMissionAndPointsAtTheNextOne) {
    givePlayer(5, 50);
    clear(1, 1, 3);
    clear(2, 2, 1);
    open(1);
    EXPECT_THAT(starsOnTheMap(), ElementsAre(3, 1, 0, 0, 0, 0));
    // Missions with a star stay open and the first one without is open too; the rest are disabled,
    // and grey as checked below.
    EXPECT_THAT(enabledOnTheMap(), ElementsAre(true, true, true, false, false, false));
    std::vector<bool> grey;
    for (const MissionItem* item : missions()) {
        for (const Node* child : item->getChildren()) {
            if (const auto* picture = dynamic_cast<const GraySprite*>(child)) grey.push_back(picture->getIsGray());
        }
    }
    EXPECT_THAT(grey, ElementsAre(false, false, false, true, true, true));

    const Node* arrow = shown("mission_arrow.png");
    ASSERT_NE(arrow, nullptr);
    // The arrow moves up and down, so its height is only bounded: 105 above the mission, give or
    // take 36. Its x does not move and can be compared exactly.
    EXPECT_NEAR(arrow->getPosition().y - placeOf(3).y, 105, 36) << "over the third mission, swaying";
    EXPECT_EQ(arrow->getPosition().x, placeOf(3).x);
    EXPECT_FALSE(shown("mission_battle_flag.png")) << "a rated mission has no flag";

    // Three and one stars out of six missions with three each.
    EXPECT_TRUE(shown("4/18"));
    EXPECT_TRUE(shown("mission_chest_1.png"));
    EXPECT_FALSE(shown("mission_arrow_left.png")) << "the first chapter has none before it";
    EXPECT_FALSE(shown("mission_arrow_right.png")) << "the chapter is not cleared";
    for (int grade = 2; grade <= 4; ++grade) {
        const MenuItem* gradeButton = button(fmt::format("mission_btn_grade_{}.png", grade));
        ASSERT_NE(gradeButton, nullptr) << grade;
        EXPECT_FALSE(gradeButton->isEnabled()) << grade;
    }
}

TEST_F(MissionScreen, ASpecialMissionIsFlaggedAndCanBeFoughtOnlyUntilItIsDone) {
    givePlayer(12, 50);
    // Covers all of chapter 1 and missions 7 to 9 of chapter 2, which makes the special mission 10
    // the next one. It adds no stars to the total, so the chapter counts to 15 and not 18.
    clear(1, 9, 3);
    open(2);
    EXPECT_THAT(starsOnTheMap(), ElementsAre(3, 3, 3, 0, 0, 0));
    EXPECT_THAT(enabledOnTheMap(), ElementsAre(true, true, true, true, false, false));
    ASSERT_TRUE(shown("mission_battle_flag.png"));
    EXPECT_EQ(shown("mission_battle_flag.png")->getPosition(), placeOf(10) + Vec2(0, 40));
    EXPECT_NEAR(shown("mission_arrow.png")->getPosition().y - placeOf(10).y, 75, 36);
    EXPECT_TRUE(shown("mission_item_icon_1.png"));
    EXPECT_TRUE(shown("9/15")) << "five rated missions of three stars";
    EXPECT_TRUE(shown("mission_arrow_left.png"));

    // Once done, mission 10 is disabled, unlike a rated mission, which can be fought again. The
    // arrow moves on to mission 11, and the flag goes.
    clear(10, 10, 1);
    open(2);
    EXPECT_THAT(enabledOnTheMap(), ElementsAre(true, true, true, false, true, false));
    EXPECT_TRUE(shown("mission_item_icon_2.png") && !shown("mission_item_icon_1.png"));
    EXPECT_EQ(shown("mission_arrow.png")->getPosition().x, placeOf(11).x);
    EXPECT_FALSE(shown("mission_battle_flag.png"));
}

TEST_F(MissionScreen, TheArrowsAndASwipeLeaveAChapterOnlyOnceEachOfItsMissionsHasAStar) {
    givePlayer(12, 50);
    clear(1, 5, 3);
    open(1);
    // Updates the same chapter a second time in place, which must not bring up the arrow while
    // mission 6 has no star.
    static_cast<MissionScene*>(scene())->updateInfo(1, 1);
    EXPECT_FALSE(shown("mission_arrow_right.png"));

    // A single star is enough to finish the chapter. It opens grade 2 but not grade 3.
    clear(6, 6, 1);
    open(1);
    const std::string firstTitle = masterData()->getTopMissionInfo(1)->getTitle();
    const std::string secondTitle = masterData()->getTopMissionInfo(2)->getTitle();
    EXPECT_TRUE(shown(firstTitle));
    EXPECT_TRUE(button("mission_btn_grade_2.png")->isEnabled());
    EXPECT_FALSE(button("mission_btn_grade_3.png")->isEnabled());
    tap("mission_arrow_right.png");
    EXPECT_TRUE(shown(secondTitle));
    EXPECT_THAT(enabledOnTheMap(), ElementsAre(true, false, false, false, false, false));
    EXPECT_FALSE(shown("mission_arrow_right.png")) << "the second chapter is not cleared";
    tap("mission_arrow_left.png");
    EXPECT_TRUE(shown(firstTitle));

    const Vec2 middle = ui::visibleCenter();
    drag(middle, middle - Vec2(200, 0), 0.3f);
    run(0.2f);
    EXPECT_TRUE(shown(secondTitle)) << "a swipe to the left turns to the next chapter";
    drag(middle, middle + Vec2(200, 0), 0.3f);
    run(0.2f);
    EXPECT_TRUE(shown(firstTitle));
    // The first chapter is already showing, so the same swipe that turned back a chapter before
    // must now change nothing.
    drag(middle, middle + Vec2(200, 0), 0.3f);
    run(0.2f);
    EXPECT_TRUE(shown(firstTitle)) << "there is no chapter before the first";
}

TEST_F(MissionScreen, TheChestOpensOnlyWithEveryStarAndIsThenTaken) {
    givePlayer(12, 50);
    clear(1, 5, 3);
    clear(6, 6, 2);
    open(1);
    EXPECT_TRUE(shown("17/18"));
    // The marker of the chosen grade uses the same effect, so its name alone proves nothing. The
    // position tells whether the glow stands at the chest.
    EXPECT_FALSE(shown("fbxuanzeforvfx") && shown("fbxuanzeforvfx")->getPosition() == Vec2(855, 55));
    tap("mission_chest_1.png");
    EXPECT_TRUE(shown(fmt::format("{} 17/18", tr("STRING_MISSION_TIPS_2"))));
    EXPECT_FALSE(button("btn_get.png")->isEnabled());
    EXPECT_FALSE(shown("mission_btn_know.png") || shown(tr("STRING_MISSION_TIPS_3")));

    clear(6, 6, 3);
    open(1);
    EXPECT_TRUE(shown("18/18"));
    EXPECT_EQ(allShown("fbxuanzeforvfx").size(), 2u) << "the glow beside the grade's marker";
    tap("mission_chest_1.png");
    ASSERT_TRUE(button("btn_get.png")->isEnabled());
    // The reply names the chapter and grade whose chest is taken. With it the chest changes its
    // picture and loses its glow, which leaves only the one at the grade's marker.
    replyNext(R"({"playerMissionChest": {"top_mission_id": 1, "grade": 1}})");
    tap("btn_get.png");
    EXPECT_THAT(sent(), ElementsAre("/game/game/mission/getChest?topMissionId=1&grade=1"));
    run(0.5f);
    EXPECT_FALSE(shown("btn_get.png")) << "the dialog has closed";
    EXPECT_TRUE(shown("mission_chest_2.png"));
    EXPECT_EQ(allShown("fbxuanzeforvfx").size(), 1u);

    tap("mission_chest_2.png");
    EXPECT_TRUE(shown("mission_btn_know.png") && shown(tr("STRING_MISSION_TIPS_3")));
    EXPECT_FALSE(shown("btn_get.png"));
}

TEST_F(MissionScreen, TheDetailShowsTheRewardsAndTheStarsAndSweepsOnlyWithThree) {
    givePlayer(12, 50);
    clear(1, 1, 3);
    clear(2, 2, 1);
    open(1);
    openDetail(2);
    EXPECT_TRUE(shown("+100") && shown("+360")) << "mission 2 is meant for level 2";
    EXPECT_TRUE(shown(tr("STRING_MISSION_GRADE_1")));
    EXPECT_EQ(allShown("mission_icon_star_1.png").size(), 1u);
    EXPECT_EQ(allShown("mission_icon_star_2.png").size(), 2u);
    // With fewer than three stars a hint takes the place of the sweep button.
    EXPECT_TRUE(shown(tr("STRING_MISSION_TIPS_1")));
    EXPECT_FALSE(shown("mission_btn_sweep.png"));

    // Opened over the same scene right after mission 2. The empty stars and the hint of that
    // mission must be gone, not merely covered.
    openDetail(1);
    EXPECT_TRUE(shown("+60") && shown("+300"));
    EXPECT_EQ(allShown("mission_icon_star_1.png").size(), 3u);
    EXPECT_FALSE(shown("mission_icon_star_2.png"));
    EXPECT_FALSE(shown(tr("STRING_MISSION_TIPS_1")));
    EXPECT_TRUE(shown("mission_btn_sweep.png"));
    EXPECT_FALSE(shown("00:10:00")) << "no cool-down";
}

TEST_F(MissionScreen, ASpecialMissionsDetailHasNoStarsAndNoSweep) {
    givePlayer(12, 50);
    // Mission 10 gets a record of three stars, which on a rated mission would show them and allow
    // a sweep. Its kind outweighs the record.
    clear(1, 10, 3);
    open(2);
    openDetail(10);
    EXPECT_FALSE(shown("mission_icon_star_1.png") || shown("mission_icon_star_2.png"));
    EXPECT_FALSE(shown("mission_btn_sweep.png") || shown(tr("STRING_MISSION_TIPS_1")));
}

TEST_F(MissionScreen, ASweepNeedsItsLevelARestedTroopAndTheEnergyOfFiveBattles) {
    // Each case fails on one condition, except the last, which meets them all. At 24 energy the
    // refusal text is left empty, so only the lack of a request is checked; 25 is five battles at
    // 5 each.
    const struct {
        int level, energy;
        bool resting;
        std::string refusal;
    } cases[] = {{9, 50, false, tr("STRING_OPEN_MISSION_SWEEP", 10)},
                 {10, 50, true, tr("STRING_MISSION_SWEEP_CD_TIPS_2")},
                 {10, 24, false, ""},
                 {10, 25, false, ""}};
    for (const auto& [level, energy, resting, refusal] : cases) {
        givePlayer(level, energy);
        // A sweep made 300 seconds ago still holds the troop back, while one made 1000 seconds ago
        // no longer does.
        playerData()->setPlayerRecord(fromJson<PlayerRecord>(
            fmt::format(R"({{"sweep_cd_time": {}}})", Util::getCurrentTime() - (resting ? 300 : 1000))));
        clear(1, 1, 3);
        open(1);
        openDetail(1);
        run(1.1f);
        EXPECT_EQ(shown(tr("STRING_MISSION_SWEEP_CD_TIPS")) != nullptr, resting) << level << energy;
        tap("mission_btn_sweep.png");
        EXPECT_TRUE(refusal.empty() || shown(refusal)) << level;
        EXPECT_THAT(sent(), testing::SizeIs(energy == 25 ? 1 : 0)) << level << energy;
    }
}

TEST_F(MissionScreen, ASweepShowsFiveBattlesRewardsOnlyWhenItWasMade) {
    givePlayer(10, 25);
    clear(1, 1, 3);
    open(1);
    openDetail(1);
    // Result 0 means that no sweep was made, so no rewards may show although the reply carries a
    // record. The sweep time of 5 lies far in the past, so no cool-down blocks the second try.
    replyNext(R"({"result": 0, "playerRecord": {"sweep_cd_time": 5}})");
    tap("mission_btn_sweep.png");
    EXPECT_THAT(sent(), ElementsAre("/game/game/mission/sweep?missionId=1"));
    run(1);
    EXPECT_FALSE(shown("sweep_title.png"));

    replyNext(R"({"result": 1})");
    tap("mission_btn_sweep.png");
    // Called only to deliver the reply; the list it returns is not needed.
    sent();
    for (const char* part : {"sweep_title.png", "btn_quit_blue.png"})
        EXPECT_FALSE(shown(part)) << part << " comes in once the dialog has popped in";
    run(3);
    EXPECT_TRUE(shown("sweep_title.png"));
    // Mission 1 gives 60 and 300 for one battle, so five battles make 300 and 1500.
    EXPECT_TRUE(shown("+300") && shown("+1500")) << "five times the mission's experience and coins";
    tap("btn_quit_blue.png");
    EXPECT_FALSE(shown("sweep_title.png"));
}

TEST_F(MissionScreen, AFightNeedsTheEnergyOfOneBattleAndFetchesItsMonsters) {
    for (const int energy : {4, 5}) {
        givePlayer(10, energy);
        open(1);
        openDetail(1);
        tap("mission_btn_fight.png");
        deliverAll();
        std::vector<std::string> paths;
        for (const Received& request : takeReceived()) paths.push_back(request.path);
        // With 5 energy, tapping the fight button requests the model archive and nothing else;
        // with 4 nothing goes out at all.
        EXPECT_EQ(paths, energy == 5 ? std::vector<std::string>{"/res/model/m201.zip"} : std::vector<std::string>{})
            << energy;
    }
}

}  // namespace
