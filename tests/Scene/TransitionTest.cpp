/*
 * Covers what happens between two screens: the music, the way back when a screen cannot be built,
 * and the purge of cached pictures. The music rules are plain functions tried on pairs of screens.
 * The other tests run in the screen fixture and set the current screen in the player data first,
 * since a failed switch falls back on it.
 */
#include "Manager/StringManager.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/DebugScene/DebugScene.h"
#include "Scene/Transition/RunningScreen.h"
#include "Scene/Transition/TransitionLayer.h"
#include "Scene/Transition/TransitionManager.h"
#include "Scene/Transition/TransitionScene.h"
#include "support/ScreenFixture.h"

namespace {

using enum SceneIdentifier;
using Transition = ScreenFixture;

// A number without a screen behind it, so that building it is bound to fail.
constexpr auto kNoScreen = static_cast<SceneIdentifier>(20);

TEST(TransitionMusic, DependsOnWhichBattleIsEnteredOrLeft) {
    const struct {
        SceneIdentifier source;
        SceneIdentifier target;
        bool stops;
        bool mapMusic;
    } cases[] = {
        {hub, missions, false, false},          {hub, hub, true, false},
        {missions, missionBattle, true, false}, {missionBattle, missionBattle, true, false},
        {missionBattle, missions, false, true}, {missionBattle, hub, true, true},
        {expeditionBattle, hub, true, false},   {arena, arenaBattle, false, false},
        {arenaBattle, hub, false, false},       {guild, guildLeagueBattle, true, false},
    };
    for (const auto& [source, target, stops, mapMusic] : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", static_cast<int>(source), static_cast<int>(target)));
        // The functions take the target first, while the table lists the source first. One change
        // can do both: going from a mission battle to the hub stops the music and returns to the
        // map's.
        EXPECT_EQ(stopsMusic(target, source), stops);
        EXPECT_EQ(returnsToMapMusic(target, source), mapMusic);
    }
}

TEST_F(Transition, AScreenThatCannotBeBuiltLeadsBackToItsSource) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"player_level": 5})"), false);
    playerData()->setSceneIdentifier(intro);
    playerData()->setBattleType(BattleType::dungeon);
    TransitionScene::switchTo(kNoScreen, current);
    // The battle type is cleared by the switch itself, before the failure is even shown.
    EXPECT_EQ(playerData()->getBattleType(), BattleType::none);
    shoot("loading");
    EXPECT_EQ(runningScreen(), std::nullopt);
    EXPECT_TRUE(shown(tr("STRING_TIPS_0")) && shown(tr("STRING_ERROR_SCREEN_FAILED")));

    // No screen counts as running until the message is confirmed; then the stored one, intro, is
    // built.
    tap("btn_commit.png");
    EXPECT_EQ(runningScreen(), intro);
}

TEST_F(Transition, AFailedDirectSwitchLeavesThePlayerWhereTheyAre) {
    playerData()->setSceneIdentifier(heroes);
    TransitionScene::switchDirectlyTo(missionBattle, current);
    tap("btn_commit.png");
    EXPECT_EQ(runningScreen(), heroes);
}

TEST_F(Transition, TheCachesArePurgedAfterSixDifferentScreens) {
    const auto visit = [](int screen) {
        TransitionManager::sharedInstance()->createScene(static_cast<SceneIdentifier>(screen));
    };
    TextureCache::load("image/ui/tips_bg.png");
    step();
    // The repeated 41 counts once, so these are six different screens and the picture is still
    // cached. The purge comes with the visit after them, even though 41 has been seen before.
    for (const int screen : {41, 41, 42, 43, 44, 45, 46}) visit(screen);
    EXPECT_TRUE(TextureCache::find("image/ui/tips_bg.png"));
    visit(41);
    EXPECT_FALSE(TextureCache::find("image/ui/tips_bg.png"));
}

TEST_F(Transition, TheTestScreenDropsAnAnimationAtEachTouch) {
    Director::shared().replaceScene(DebugScene::scene());
    step();
    scene()->add(TestSprite::create("common_white.png"), {100, 540});
    const Image picture = shoot("debug");
    // Rows of the picture count from the top and the scene's y from the bottom: y 540 on a screen
    // 640 high is row 100.
    EXPECT_NEAR(picture.getPixel(100, 100).g, 128, 2);
    EXPECT_EQ(picture.getPixel(100, 100).r, 255);

    TouchDispatcher::shared().tap({200, 100});
    EXPECT_EQ(shown("tempceshi")->getPosition(), Vec2(200, 100));
    run(1);
    EXPECT_FALSE(shown("tempceshi"));
}

}  // namespace
