// What no journey's finger can do on the hero and recruit screens.

#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Records.h"
#include "Scene/Recruit/RecruitDetailLayer.h"
#include "Scene/Recruit/RecruitLayer.h"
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

TEST_F(HeroScreens, ARecruitThatHasRunOutGoesAtOnce) {
    constexpr int kOverdue = 259200;
    playerData()->setPlayerRecruit(
        fromJson<PlayerRecruit>(fmt::format(R"({{"id": 1, "monster_id": 111, "create_time": {}}})", kNow - kOverdue)));
    playerData()->setPlayerRecruit(fromJson<PlayerRecruit>(
        fmt::format(R"({{"id": 2, "monster_id": 137, "create_time": {}}})", kNow - kOverdue + 5)));
    open(SceneIdentifier::recruit, {});
    EXPECT_FALSE(playerData()->getPlayerRecruitById(1)) << "the list drops it as it is built";
    EXPECT_FALSE(shown("image/hero/hbs111.png"));
    ASSERT_TRUE(shown("image/hero/hbs137.png"));

    // The detail of an offer that has ended as it opens lets it go at once.
    RecruitDetailLayer* detail = dynamic_cast<RecruitScene*>(scene())->getRecruitLayer()->getRecruitDetailLayer();
    detail->updateInfo(playerData()->getPlayerRecruitById(2));
    detail->activate();
    run(0.5f);
    ASSERT_TRUE(shown("recruit_btn_employ.png"));
    setClock(kNow + 5);
    detail->updateInfo(playerData()->getPlayerRecruitById(2));
    EXPECT_EQ(detail->getRecruitId(), 0);
    run(0.5f);
    EXPECT_FALSE(shown("recruit_btn_employ.png"));
}

TEST_F(HeroScreens, ARefillDueEndsTheTickOfTheFreeRecruits) {
    playerData()->setPlayerRecord(fromJson<PlayerRecord>(fmt::format(
        R"({{"recruit_times_1": 0, "recruit_update_time_1": {}, "recruit_times_2": 1, "recruit_times_3": 1}})",
        kNow - 86401)));
    open(SceneIdentifier::recruit, {});
    EXPECT_FALSE(shown("1/1")) << "the later kinds wait for the next tick";
    run(1.05f);
    EXPECT_TRUE(shown("5/5"));
    EXPECT_TRUE(shown("1/1"));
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
