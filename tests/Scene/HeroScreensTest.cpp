// What no journey's finger can do on the hero and recruit screens.

#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Records.h"
#include "Scene/Recruit/RecruitScene.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Overlay/LoadingFlagLayer.h"
#include "support/ScreenFixture.h"

namespace {

class HeroScreens : public ScreenFixture {
protected:
    HeroScreens() {
        addHero(1, 902)->setIsCastellan(true);
        addHero(2, 121);
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(
                R"({"player_level": 5, "recruit_level": 1, "castellan_hero_id": 1, "fight_formation": "[2]"})"),
            false);
    }

    static PlayerHero* addHero(int id, int monsterId) {
        PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(monsterId));
        hero->setId(id);
        playerData()->setPlayerHero(hero);
        return hero;
    }

    static void open(SceneIdentifier screen, SceneParams params) {
        TransitionScene::switchDirectlyTo(screen, SceneIdentifier::hub, std::move(params));
        run(0.5f);
        loadPictures();
    }
};

TEST_F(HeroScreens, ACancelledDragPutsTheCardBack) {
    open(SceneIdentifier::heroes, {{"open_formation_layer", true}});
    const Node* card = shown("image/hero/hbs121.png");
    ASSERT_TRUE(card);
    const Vec2 start = card->getWorldBoundingBox().center();

    TouchDispatcher& touches = TouchDispatcher::shared();
    touches.begin({{0, start}});
    touches.move({{0, start + Vec2(0, 200)}});
    EXPECT_FALSE(card->isVisible());
    touches.cancelAll();

    EXPECT_EQ(shown("image/hero/hbs121.png"), card);
    EXPECT_THAT(playerData()->getPlayerInfo()->getFightFormation(), testing::ElementsAre(2));
}

TEST_F(HeroScreens, TheTutorialFindsItsRecruitFarDownTheList) {
    // Only the tutorial's own heroes count, whatever stands before them.
    const int monsters[] = {111, 138, 138, 138, 138, 138, 137};
    for (int id = 1; id <= 7; ++id) {
        playerData()->setPlayerRecruit(fromJson<PlayerRecruit>(
            fmt::format(R"({{"id": {}, "monster_id": {}, "create_time": {}}})", id, monsters[id - 1], kNow - 10 + id)));
    }
    open(SceneIdentifier::recruit, {});
    auto* screen = dynamic_cast<RecruitScene*>(scene());
    ASSERT_TRUE(screen);

    screen->guide3_6Adjust();
    loadPictures();
    const Node* card = shown("image/hero/hbs137.png");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->getWorldBoundingBox().center(), Vec2(568 + 2 * 162, 105));

    screen->guide3_7Touched();
    EXPECT_TRUE(shown("Dame Isolde"));
}

TEST_F(HeroScreens, ARecruitSentAgainAfterAFailedTransferGoesWithoutTheSpinner) {
    playerData()->getPlayerInfo()->setSummon(10);
    open(SceneIdentifier::recruit, {});
    answerNext({.status = 500});
    tap("recruit_btn_recruit_1.png");
    deliverAll();
    ASSERT_TRUE(shown(tr("STRING_ERROR_NETWORK_1")));

    tap("btn_commit.png");
    EXPECT_EQ(LoadingFlagLayer::sharedInstance()->getParent(), nullptr);
    deliverAll();
}

TEST_F(HeroScreens, AMountsGreyButtonsStillTellWhyTheyGoNoFurther) {
    playerData()->setPlayerMounts(fromJson<PlayerMounts>(R"({"id": 5, "mounts_id": 2, "level": 70, "mclass": 6})"));
    open(SceneIdentifier::mounts, {});
    tap("btn_commit.png");  // the rider's pack, which the fixture's server does not hold
    tap("mounts_btn_level_up.png");
    EXPECT_TRUE(shown(tr("STRING_MOUNTS_TIPS_8_1")));
    run(3);
    tap("mounts_btn_up_class.png");
    EXPECT_TRUE(shown(tr("STRING_MOUNTS_TIPS_6_1")));
}

}  // namespace
