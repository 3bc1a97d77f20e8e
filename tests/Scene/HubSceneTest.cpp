#include "Manager/ActivityState.h"
#include "Manager/Notifications.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Stores.h"
#include "Model/Activity/ActivityRecords.h"
#include "Model/Manor/ManorRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/TipsRecords.h"
#include "Model/Social/ChatInfo.h"
#include "Scene/Hub/ChatTicker.h"
#include "Scene/Hub/MainTipsLayer.h"
#include "Scene/Hub/MajorBuild.h"
#include "Scene/Hub/MajorScene.h"
#include "Scene/Hub/MajorTown.h"
#include "Scene/Transition/TransitionManager.h"
#include "Util/Util.h"
#include "support/ScreenFixture.h"

namespace {

class HubScene : public ScreenFixture {
protected:
    HubScene() {
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 2001, "player_level": 1, "player_model": 1000})"),
                                    false);
    }

    MajorScene* enterHub() {
        replyNext(R"({"friendRequireCount": 1})");
        Director::shared().replaceScene(TransitionManager::sharedInstance()->createScene(SceneIdentifier::hub));
        run(0.1f);
        deliverAll();
        return static_cast<MajorScene*>(scene());
    }

    static Vec2 placeOf(const std::string& picture) { return shown(picture)->getWorldBoundingBox().center(); }

    /// Whether the node or one within it carries the flag.
    static bool flagged(const Node* node) {
        return node->getChildByTag(kFlagTag) ||
               std::ranges::any_of(node->getChildren(), [](const Ref<Node>& child) { return flagged(child.get()); });
    }
};

TEST_F(HubScene, EventButtonsFillRowsOfSevenAndCloseUp) {
    JsonValue events;
    for (const char* key : {"activityRecharge", "activityPlan", "activityDungeon", "activityDungeon2", "sevenDayParams",
                            "activityRebate", "activityRankCompaign", "activityInitial", "activitySale"}) {
        events.set(key, JsonValue::object().set("params", "{}"));
    }
    storeActivityState(events);
    enterHub();
    shoot("hub-events");
    const Vec2 gift = placeOf("main_btn_activity_recharge.png");
    EXPECT_EQ(placeOf("main_btn_initial_2.png"), gift - Vec2(0, 68));
    EXPECT_TRUE(shown("main_btn_friend.png")->getParent()->getChildByTag(kFlagTag));

    playerData()->setPlayerActivityRecharge(PlayerActivityRecharge::create());
    Notifications::post(Topic::kUpdateActivityInfo);
    EXPECT_FALSE(shown("main_btn_activity_recharge.png"));
    EXPECT_EQ(placeOf("main_btn_activity_plan.png"), gift);
}

TEST_F(HubScene, TheMailCountOfTheTownsReplyFlagsTheMailOnlyInTheNextTown) {
    replyNext(R"({"unreadMessageCount": 2})");
    Director::shared().replaceScene(TransitionManager::sharedInstance()->createScene(SceneIdentifier::hub));
    run(0.1f);
    deliverAll();
    EXPECT_EQ(playerData()->getUnreadMessage(), 2);
    EXPECT_FALSE(flagged(shown("major_build_message.png")));
    enterHub();
    EXPECT_TRUE(flagged(shown("major_build_message.png")));
}

TEST_F(HubScene, APlaceOfTheTownIsMadeOnlyForItsNumbersAndWithItsPicture) {
    enterHub();
    const MajorBuild* castle = MajorBuild::create(MAJOR_BUILD::castle);
    ASSERT_TRUE(castle);
    EXPECT_EQ(castle->getType(), MAJOR_BUILD::castle);
    EXPECT_EQ(castle->getPictureName(), "major_build_castle_1.png");
    for (const int number : {0, 17}) EXPECT_FALSE(MajorBuild::create(static_cast<MAJOR_BUILD>(number))) << number;

    SpriteFrameCache::removeSheet("image/major/major-0.plist");
    EXPECT_FALSE(MajorBuild::create(MAJOR_BUILD::fort));
    const Ref<MajorTown> town = make<MajorTown>([](MAJOR_BUILD) {});
    EXPECT_FALSE(town->getBuilding(MAJOR_BUILD::fort)) << "the town stands without it";
}

TEST_F(HubScene, APlacesMovementsPlayOnceItIsOpenAndTheCastleShowsItsLevel) {
    enterHub();
    const auto movements = [](MAJOR_BUILD place) {
        std::vector<std::pair<int, int>> found;
        const MajorBuild* building = MajorBuild::create(place);
        for (const Node* child : building->getChildren()) {
            if (const auto* effect = dynamic_cast<const Armature*>(child))
                found.emplace_back(effect->getMovementIndex(), effect->getZOrder());
        }
        return found;
    };
    using testing::ElementsAre;
    using testing::Pair;
    EXPECT_THAT(movements(MAJOR_BUILD::dungeon), testing::IsEmpty()) << "at level 1";
    EXPECT_THAT(movements(MAJOR_BUILD::mission), ElementsAre(Pair(6, -1), Pair(4, 0), Pair(5, 0)))
        << "in drawing order";
    EXPECT_THAT(movements(MAJOR_BUILD::market), testing::IsEmpty());
    playerData()->getPlayerInfo()->setPlayerLevel(6);
    EXPECT_THAT(movements(MAJOR_BUILD::dungeon), ElementsAre(Pair(2, -1)));
    playerData()->getPlayerInfo()->setPlayerLevel(0);
    EXPECT_THAT(movements(MAJOR_BUILD::recruit), ElementsAre(Pair(3, 0))) << "the tavern's play always";

    for (const auto& [level, picture] : {std::pair(0, "major_build_castle_1.png"),
                                         {3, "major_build_castle_3.png"},
                                         {4, "major_build_castle_4.png"},
                                         {9, "major_build_castle_4.png"}}) {
        playerData()->setPlayerManorBuild(fromJson<PlayerManorBuild>(fmt::format(R"({{"castle_level": {}}})", level)));
        MajorBuild* castle = MajorBuild::create(MAJOR_BUILD::castle);
        castle->updateInfo();
        EXPECT_EQ(castle->getPictureName(), picture) << level;
    }
}

TEST_F(HubScene, TheTownAndTheMenuReopenAsTheyWereLeft) {
    MajorScene* hub = enterHub();
    hub->setOriginalOffset(-828);
    EXPECT_FLOAT_EQ(placeOf("major_build_castle_1.png").x, 568);
    tap("major_build_castle_1.png");
    EXPECT_TRUE(shown("The castle opens at level 10."));
    tap("main_btn_control.png");

    enterHub();
    EXPECT_FLOAT_EQ(placeOf("major_build_castle_1.png").x, 568);
    EXPECT_FALSE(playerData()->IsMainMenuOpen());
    TransitionManager::sharedInstance()->setMajorOffSet(-1);
}

TEST_F(HubScene, TheTickerShowsALineEveryFiveSecondsWithItsAgeOnTheServersClock) {
    playerData()->setAdjustTime(kNow - 7200);
    ChatTicker* ticker = scene()->add(make<ChatTicker>());
    for (const char* text : {"one", "two"}) {
        auto* line = make<ChatInfo>();
        line->setTitle("Ada");
        line->setContent(text);
        line->setCreateTime(kNow - 7200 - 150);
        ticker->showNewChatInfo(line);
    }
    run(4.9f);
    EXPECT_TRUE(shown("[Ada]:one"));
    EXPECT_TRUE(shown(Util::getFormatTimeStr3(150)));
    run(0.3f);
    EXPECT_TRUE(shown("[Ada]:two"));
    ticker->hideNewChatInfo();
    EXPECT_FALSE(shown("[Ada]:two"));
}

TEST_F(HubScene, TheHintStaysOverAPanelAndHidesOnlyUnderTheHallOfHeroes) {
    const int tipId = masterData()->getMstTipsInfoArray().front()->getId();
    Settings::setInt(fmt::format("PLAYER_TIPS_2001_{}", tipId), 1);
    MajorScene* hub = enterHub();
    run(0.1f);
    ASSERT_TRUE(shown("bk_tips.png"));
    hub->activateMainSignLayer(false);
    run(0.5f);
    EXPECT_TRUE(shown("bk_tips.png")) << "over a panel";
    hub->activateManorHeroLayer();
    run(0.1f);
    EXPECT_FALSE(shown("bk_tips.png"));
    hub->deactivateManorHeroLayer();
    run(0.1f);
    EXPECT_TRUE(shown("bk_tips.png"));
}

TEST_F(HubScene, ADungeonHintNamesThePageOfFour) {
    EXPECT_EQ(MainTipsLayer::getDungeonId(12), 0);
    EXPECT_EQ(MainTipsLayer::getDungeonId(16), 1);
    EXPECT_EQ(MainTipsLayer::getDungeonTitle(16), "Cinder Gate");
    EXPECT_EQ(MainTipsLayer::getDungeonId(999), 0);
    // The castellan's skills of levels 7, 20 and 40 share the third place of the list.
    for (const auto& [level, place] : {std::pair(7, 3), {15, 4}, {20, 3}, {25, 5}, {35, 6}, {40, 3}, {16, 3}})
        EXPECT_EQ(MainTipsLayer::getOffsetId(level), place) << level;
}

TEST_F(HubScene, TheHintShowsTheLastDueOneWithItsPictureAndClosingItBringsTheOneBefore) {
    for (const int tipId : {1030, 2001}) Settings::setInt(fmt::format("PLAYER_TIPS_2001_{}", tipId), 1);
    enterHub();
    run(0.1f);
    EXPECT_TRUE(shown("The smithy\nis open!"));
    EXPECT_FALSE(shown("tips_formation.png")) << "the smithy's picture is a file";
    tap("tips_close.png");
    EXPECT_TRUE(shown("Your team has room\nfor one more hero!"));
    EXPECT_TRUE(shown("tips_formation.png"));
    tap("tips_close.png");
    EXPECT_FALSE(shown("bk_tips.png"));
}

}  // namespace
