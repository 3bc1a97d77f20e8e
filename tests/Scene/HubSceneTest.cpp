/*
 * Builds the hub screen from seeded player data and queued server replies, lets simulated time
 * pass, and then checks which pictures, texts and places the scene shows. Most tests go through
 * one helper that queues a reply, swaps the scene in and delivers the answer, so data that the hub
 * reads while it is built has to be stored before that call. Tests that change data afterwards do
 * so to tell what is read once from what follows a notification or a reopening. Player data,
 * settings, sheet and armature caches and the transition manager are shared objects that outlive a
 * single scene.
 */
#include "Manager/ActivityState.h"
#include "Manager/Notifications.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Activity/ActivityRecords.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Manor/ManorRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/TipsRecords.h"
#include "Model/Social/ChatInfo.h"
#include "Scene/Hub/ChatTicker.h"
#include "Scene/Hub/MainTipsLayer.h"
#include "Scene/Hub/MajorBuild.h"
#include "Scene/Hub/MajorScene.h"
#include "Scene/Hub/MajorTown.h"
#include "Scene/Hub/Profile/InputDialogs.h"
#include "Scene/Hub/Profile/MainUserInfoLayer.h"
#include "Scene/Shared/HeroShowcase.h"
#include "Scene/Transition/TransitionManager.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

class HubScene : public ScreenFixture {
protected:
    // The id 2001 recurs below: it is part of the settings keys "PLAYER_TIPS_2001_...", and the
    // profile shows it plus 5000 as 7001. Level 1 keeps the dungeon closed until a test raises it.
    HubScene() {
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 2001, "player_level": 1, "player_model": 1000})"),
                                    false);
    }

    MajorScene* enterHub() {
        // The reply is queued before the scene exists so that it is ready for the hub's request.
        // Its single friend request is what raises the flag on the friend button.
        replyNext(R"({"friendRequireCount": 1})");
        Director::shared().replaceScene(TransitionManager::sharedInstance()->createScene(SceneIdentifier::hub));
        // Time has to pass before the replies are delivered and before scene() is cast, since the
        // replaced scene takes over as the director runs.
        run(0.1f);
        deliverAll();
        return static_cast<MajorScene*>(scene());
    }

    // The picture must be on screen, because the result of shown is dereferenced at once.
    static Vec2 placeOf(const std::string& picture) { return shown(picture)->getWorldBoundingBox().center(); }

    /// Whether the node or one within it carries the flag.
    static bool flagged(const Node* node) {
        // Looks at the direct children first and then descends. A node without children ends the
        // recursion, since any_of over an empty range is false.
        return node->getChildByTag(kFlagTag) ||
               std::ranges::any_of(node->getChildren(), [](const Ref<Node>& child) { return flagged(child.get()); });
    }
};

TEST_F(HubScene, EventButtonsFillRowsOfSevenAndCloseUp) {
    JsonValue events;
    // Nine events are more than one row of seven holds. Recharge comes first and activityInitial
    // eighth, so the latter opens the second row, straight below the first button and 68 units
    // lower.
    for (const char* key : {"activityRecharge", "activityPlan", "activityDungeon", "activityDungeon2", "sevenDayParams",
                            "activityRebate", "activityRankCompaign", "activityInitial", "activitySale"}) {
        events.set(key, JsonValue::object().set("params", "{}"));
    }
    // The events are stored before the hub is entered, so the buttons can be laid out from them
    // when the scene comes up.
    storeActivityState(events);
    enterHub();
    shoot("hub-events");
    const Vec2 gift = placeOf("main_btn_activity_recharge.png");
    EXPECT_EQ(placeOf("main_btn_initial_2.png"), gift - Vec2(0, 68));
    EXPECT_TRUE(shown("main_btn_friend.png")->getParent()->getChildByTag(kFlagTag));

    // An empty recharge record ends that event, and the notification makes the standing hub lay
    // out its buttons again. The plan button, second until now, moves up into the first place.
    playerData()->setPlayerActivityRecharge(PlayerActivityRecharge::create());
    Notifications::post(Topic::kUpdateActivityInfo);
    EXPECT_FALSE(shown("main_btn_activity_recharge.png"));
    EXPECT_EQ(placeOf("main_btn_activity_plan.png"), gift);
}

TEST_F(HubScene, TheMailCountOfTheTownsReplyFlagsTheMailOnlyInTheNextTown) {
    // enterHub is not used here because it would queue its own reply, which carries no mail count.
    replyNext(R"({"unreadMessageCount": 2})");
    Director::shared().replaceScene(TransitionManager::sharedInstance()->createScene(SceneIdentifier::hub));
    run(0.1f);
    deliverAll();
    EXPECT_EQ(playerData()->getUnreadMessage(), 2);
    // The count of 2 is already stored, yet this town was built before the reply came. Only the
    // town built by the next enterHub reads the count and shows the flag.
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
    // The cast forces numbers that name no place into the enum; create answers null for them
    // instead of a building.
    for (const int number : {0, 17}) EXPECT_FALSE(MajorBuild::create(static_cast<MAJOR_BUILD>(number))) << number;

    // Without the sheet the fort has no picture, so its creation fails. The town has to cope with
    // that null and answer null for the fort, while still being built itself.
    SpriteFrameCache::removeSheet("image/major/major-0.plist");
    EXPECT_FALSE(MajorBuild::create(MAJOR_BUILD::fort));
    const Ref<MajorTown> town = make<MajorTown>([](MAJOR_BUILD) {});
    EXPECT_FALSE(town->getBuilding(MAJOR_BUILD::fort)) << "the town stands without it";
}

TEST_F(HubScene, APlacesMovementsPlayOnceItIsOpenAndTheCastleShowsItsLevel) {
    enterHub();
    // Creates a fresh building on each call, so the result reflects the player's level at that
    // moment. Each pair holds the movement index and the z order of one effect, in the order of
    // the children.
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
    // Level 0 lies below even the starting level, which shows that the tavern's effect does not
    // depend on the level at all.
    playerData()->getPlayerInfo()->setPlayerLevel(0);
    EXPECT_THAT(movements(MAJOR_BUILD::recruit), ElementsAre(Pair(3, 0))) << "the tavern's play always";

    // The picture number follows the castle level but stays between 1 and 4: level 0 still shows
    // picture 1, and level 9 shows picture 4.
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

TEST_F(HubScene, TheProfileShowsThePlayersNumberAndLevelAsTheyAreWhenItOpens) {
    enterHub();
    auto* profile = scene()->add(make<MainUserInfoLayer>());
    PlayerInfo* player = playerData()->getPlayerInfo();
    // The level and name change after the layer was made but before it opens, so the checks hold
    // only if the layer reads them on activation.
    player->setPlayerLevel(12);
    player->setPlayerName("Wren");
    profile->activate();
    run(0.5f);
    EXPECT_TRUE(shown("Wren"));
    EXPECT_TRUE(shown(tr("STRING_USER_INFO_TIP1") + "12") && shown(tr("STRING_USER_INFO_TIP3") + "12"));
    EXPECT_TRUE(shown(tr("STRING_USER_INFO_TIP4") + "7001")) << "the id and 5000";
    profile->deactivate();
    run(0.5f);
    // The level changes while the profile is closed; reopening the same layer must replace the 12
    // with 13.
    player->setPlayerLevel(13);
    profile->activate();
    run(0.5f);
    EXPECT_TRUE(shown(tr("STRING_USER_INFO_TIP1") + "13"));

    // Empties the log of requests, so that what is found next can only come from setFigure.
    takeReceived();
    profile->setFigure(0);
    deliverAll();
    EXPECT_THAT(takeReceived(), testing::IsEmpty()) << "no figure";
    replyNext(R"({"playerInfo": {"id": 2001, "player_figure": 900}})");
    profile->setFigure(900);
    deliverAll();
    std::vector<std::string> calls;
    for (const Received& request : takeReceived()) {
        // Keeps just the first parameter of each game request. If the query has no "&", find gives
        // npos and substr returns the whole query.
        if (request.path.starts_with("/game/")) calls.push_back(request.query.substr(0, request.query.find('&')));
    }
    EXPECT_THAT(calls, testing::ElementsAre("playerFigure=900"));
}

TEST_F(HubScene, AGiftCodeRefusalNamesItsReasonAndAnAcceptedCodeIsCleared) {
    enterHub();
    assets::loadSheet("image/user/user_info-0");
    takeReceived();
    // Walks the whole scene depth first and returns the last text field met, or null if there is
    // none. A std::function is used because the lambda has to call itself.
    const auto field = [] {
        TextField* found = nullptr;
        const std::function<void(Node*)> visit = [&](Node* node) {
            if (auto* text = dynamic_cast<TextField*>(node)) found = text;
            for (Node* child : node->getChildren()) visit(child);
        };
        visit(scene());
        return found;
    };
    ActiveCodeLayer::CommitOn();
    run(0.5f);
    tap("btn_commit.png");
    EXPECT_TRUE(shown(tr("STRING_ACTIVE_CODE_TIP"))) << "an empty code";
    deliverAll();
    EXPECT_THAT(takeReceived(), testing::IsEmpty());
    // Three seconds let the tip go away, so that it cannot be mistaken for the tip of a later
    // case.
    run(3);

    // Code 1 is the accepted one and clears the field, while refused codes leave the typed text
    // for another try. A null tip means that no tip is checked, not that none may appear.
    const struct {
        int code;
        std::string data;
        const char* tip;
        bool cleared;
    } cases[] = {{1101, "{}", "STRING_ACTIVE_CODE_TIP3", false},
                 {1103, "{}", "STRING_ACTIVE_CODE_TIP5", false},
                 {7, "{}", nullptr, false},
                 {1, R"({"annexArray": [{"id": 1}]})", "STRING_ACTIVE_CODE_TIP7", true},
                 {1, "{}", nullptr, true}};
    for (const auto& each : cases) {
        ASSERT_TRUE(field());
        field()->setText("GIFT-2030");
        // The whole envelope is written out because each case needs its own code. Doubled braces
        // are literal ones to the formatter.
        answerNext({.body = sealed(
                        fmt::format(R"({{"code": {}, "currentTime": {}, "data": {}}})", each.code, kNow, each.data))});
        tap("btn_commit.png");
        deliverAll();
        run(0.1f);
        if (each.tip) {
            EXPECT_TRUE(shown(tr(each.tip))) << each.code;
        }
        EXPECT_EQ(field()->getText().empty(), each.cleared) << each.code;
        run(3);
    }
}

TEST_F(HubScene, AShownHeroGoesAtATapAndOnlyAHiredOnesCardLeadsToIt) {
    enterHub();
    assets::loadSheet("image/ui/recruit-0");
    PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(160));
    hero->setId(9);
    playerData()->setPlayerHero(hero);
    for (const bool leads : {false, true}) {
        // Both arms of the conditional need a common type, hence the cast to the base class on the
        // first one.
        const Ref<HeroShowcase> showcase =
            leads ? static_cast<HeroShowcase*>(make<RecruitSuccessLayer>()) : make<HeroAdvancedSuccessLayer>();
        // Held weakly, so that the test does not keep the old town alive when the tap leads to
        // another scene.
        const Weak<Scene> town = scene();
        scene()->add(showcase.get());
        EXPECT_FALSE(showcase->isVisible());
        showcase->updateInfo(hero);
        EXPECT_TRUE(showcase->isVisible());
        TouchDispatcher::shared().tap(ui::visibleCenter() + Vec2(0, 40));
        // The card is hidden within the first 0.2 seconds, and a change of scene, where one is
        // due, has happened after the second.
        run(0.2f);
        EXPECT_FALSE(showcase->isVisible());
        run(0.2f);
        EXPECT_EQ(town.get() != scene(), leads) << "the card is tapped";
        showcase->removeFromParent();
    }
}

TEST_F(HubScene, ACardsNewHeroPlaysTheEffectsMovementsAsTheirExportLoopsThem) {
    enterHub();
    assets::loadSheet("image/ui/recruit-0");
    // The rays (movement 3) play once, the caption (movement 0) loops.
    const std::string file = "effect/ui_effect/zhaomuUItishivfx.ExportJson";
    // A cached copy would be used in place of the file written next, so it is dropped first. It is
    // dropped again at the end so that the shortened effect does not stay behind for others.
    ArmatureCache::removeFile(file);
    writeResource(file, R"({"armatures": [{"name": "zhaomuUItishivfx", "bones": [{"name": "b"}], "movements": [
        {"name": "caption", "duration": 0.5, "loop": true}, {"name": "m1", "duration": 0.5},
        {"name": "m2", "duration": 0.5}, {"name": "rays", "duration": 0.5, "loop": false}]}]})");
    PlayerHero* hero = PlayerHero::create(masterData()->getMonsterInfo(160));
    hero->setId(9);
    playerData()->setPlayerHero(hero);

    const Ref<BagHeroCardSuccessLayer> showcase = make<BagHeroCardSuccessLayer>();
    scene()->add(showcase.get());
    showcase->updateInfo(hero);
    std::map<std::string, std::vector<MovementEvent>> events;
    for (const Ref<Node>& child : showcase->getChildren()) {
        if (auto* effect = dynamic_cast<Armature*>(child.get())) {
            // The listeners are attached once updateInfo has filled the card, and before time
            // runs, so the first event is not missed.
            effect->setListener([&events](Armature*, MovementEvent event, const std::string& movement) {
                events[movement].push_back(event);
            });
        }
    }
    // Movements last 0.5 seconds, so 1.2 seconds cover the ends at 0.5 and 1.0. The looping
    // caption reports both, and the rays report only the first because they stop there.
    run(1.2f);
    EXPECT_THAT(events["rays"], testing::ElementsAre(MovementEvent::complete));
    EXPECT_THAT(events["caption"], testing::ElementsAre(MovementEvent::loopComplete, MovementEvent::loopComplete));
    showcase->removeFromParent();
    ArmatureCache::removeFile(file);
}

TEST_F(HubScene, TheTownAndTheMenuReopenAsTheyWereLeft) {
    MajorScene* hub = enterHub();
    hub->setOriginalOffset(-828);
    EXPECT_FLOAT_EQ(placeOf("major_build_castle_1.png").x, 568);
    tap("major_build_castle_1.png");
    EXPECT_TRUE(shown("The castle opens at level 10."));
    tap("main_btn_control.png");

    // This is a new scene, so the castle's place and the closed menu must come from state kept
    // outside the scene that was left.
    enterHub();
    EXPECT_FLOAT_EQ(placeOf("major_build_castle_1.png").x, 568);
    EXPECT_FALSE(playerData()->IsMainMenuOpen());
    // The offset stays in the shared transition manager, so it is set back here to keep the
    // shifted town out of later tests.
    TransitionManager::sharedInstance()->setMajorOffSet(-1);
}

TEST_F(HubScene, TheTickerShowsALineEveryFiveSecondsWithItsAgeOnTheServersClock) {
    playerData()->setAdjustTime(kNow - 7200);
    ChatTicker* ticker = scene()->add(make<ChatTicker>());
    for (const char* text : {"one", "two"}) {
        auto* line = make<ChatInfo>();
        line->setTitle("Ada");
        line->setContent(text);
        // The line is 150 seconds old against the time handed to setAdjustTime. Measured from kNow
        // it would be 7350 seconds old, so the expected text tells the two clocks apart.
        line->setCreateTime(kNow - 7200 - 150);
        ticker->showNewChatInfo(line);
    }
    // The two runs straddle the five-second mark: at 4.9 seconds the first line still stands, at
    // 5.2 the second has taken over.
    run(4.9f);
    EXPECT_TRUE(shown("[Ada]:one"));
    EXPECT_TRUE(shown(Util::getFormatTimeStr3(150)));
    run(0.3f);
    EXPECT_TRUE(shown("[Ada]:two"));
    ticker->hideNewChatInfo();
    EXPECT_FALSE(shown("[Ada]:two"));
}

TEST_F(HubScene, TheTickerNamesTheChannelOfAWorldOrGuildLineAndShowsAGuildsInGreen) {
    ChatTicker* ticker = scene()->add(make<ChatTicker>());
    const struct {
        int channel;
        const char* caption;
        Color3 color;
    } cases[] = {{0, "STRING_CHAT_0_0", GAME_WHITE}, {1, "STRING_CHAT_0_1", GAME_GREEN}, {2, nullptr, GAME_WHITE}};
    for (const auto& [channel, caption, color] : cases) {
        auto* line = make<ChatInfo>();
        line->setType(channel);
        line->setTitle("Ada");
        line->setContent("hi");
        line->setCreateTime(kNow);
        ticker->showNewChatInfo(line);
        run(5.1f);
        ASSERT_TRUE(shown("[Ada]:hi")) << channel;
        EXPECT_EQ(colorOf("[Ada]:hi"), color) << channel;
        // Both captions are looked for on each channel, so a wrong caption fails as well as a
        // missing one. Channel 2 expects neither.
        for (const char* each : {"STRING_CHAT_0_0", "STRING_CHAT_0_1"}) {
            const bool expected = caption && std::string_view(caption) == each;
            EXPECT_EQ(shown(fmt::format("[{}]", tr(each))) != nullptr, expected) << channel << each;
        }
        // All three lines read "[Ada]:hi", so the old one has to go before the next channel is
        // checked.
        ticker->hideNewChatInfo();
    }
}

TEST_F(HubScene, TheHintStaysOverAPanelAndHidesOnlyUnderTheHallOfHeroes) {
    const int tipId = masterData()->getMstTipsInfoArray().front()->getId();
    // The key joins the player's id and the hint's id, and the value 1 makes the hint due. It is
    // set before the hub is entered.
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

TEST_F(HubScene, TheHallOfHeroesReturnsToTheHub) {
    MajorScene* hub = enterHub();
    hub->activateManorHeroLayer();
    run(0.5f);
    ASSERT_TRUE(hub->showsManorHeroLayer());
    tap("btn_return.png");
    run(0.1f);
    EXPECT_FALSE(hub->showsManorHeroLayer());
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
    // The 2001 inside the key is the player's id; the one in the list is a hint's id that happens
    // to be equal.
    for (const int tipId : {1030, 2001}) Settings::setInt(fmt::format("PLAYER_TIPS_2001_{}", tipId), 1);
    enterHub();
    run(0.1f);
    EXPECT_TRUE(shown("The smithy\nis open!"));
    EXPECT_FALSE(shown("tips_formation.png")) << "the smithy's picture is a file";
    tap("tips_close.png");
    EXPECT_TRUE(shown("Your team has room\nfor one more hero!"));
    EXPECT_TRUE(shown("tips_formation.png"));
    // No due hint is left after this one, so the box itself disappears.
    tap("tips_close.png");
    EXPECT_FALSE(shown("bk_tips.png"));
}

}  // namespace
