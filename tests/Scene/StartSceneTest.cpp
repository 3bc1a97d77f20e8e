/*
 * Plays the start of the game as a player meets it: the server list, the picker, and the naming of
 * a new character. Each test prepares stores or queues replies first, because the action that
 * follows sends its request at once. It then runs frames and delivers the traffic, and checks what
 * is on screen, in the player data and in the captured requests. Player data and preferences are
 * shared singletons, so a test sets the user, the servers or the last server id that it depends on
 * before the screen is built.
 */
#include "Scene/Start/StartScene.h"

#include "Scene/Start/StartServerLayer.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Start/SelectScene.h"
#include "Scene/Start/ServerCells.h"
#include "Scene/Start/StartRules.h"
#include "Scene/Transition/Screens/Screens.h"
#include "support/ScreenFixture.h"

namespace {

class ServerListReply : public ScreenFixture {
protected:
    /// Runs a start scene that holds an earlier platform login, and gives the requests that it makes.
    std::vector<Received> launch(std::string_view data) {
        assets::loadSheet("image/ui/start-0");
        // The doubled braces are escapes for fmt, and data is pasted in unchanged. It therefore
        // has to be a whole JSON object: {"update": 1} becomes {"code": 1, "data": {"update": 1}}.
        answerNext({.body = fmt::format(R"({{"code": 1, "data": {}}})", data)});
        // 77 and code stand for the earlier platform login; they come back as userId and
        // accessToken if the scene goes on to log in.
        Director::shared().replaceScene(StartScene::scene(true, "77", "code"));
        run(0.2f);
        deliverAll();
        return takeReceived();
    }
};

TEST_F(ServerListReply, ADemandedUpdateStopsTheLogin) {
    // One request means that only the list was fetched. The scene would have made a second one to
    // log in, although a server is on offer here.
    EXPECT_EQ(launch(R"({"update": 1, "serverInfoArray": [{"index": 1}]})").size(), 1u);
    EXPECT_TRUE(shown(tr("STRING_VERSION_TIPS_1")));
}

TEST_F(ServerListReply, AnUpdateGivenAsTextIsNoneAndAnEmptyListSaysSo) {
    // The number 1 demands an update but the text "1" does not, so the scene goes on to the list.
    // The reply has none, which is reported like an empty one.
    EXPECT_EQ(launch(R"({"update": "1"})").size(), 1u);
    EXPECT_TRUE(shown(tr("STRING_SERVER_EMPTY")));
}

TEST_F(ServerListReply, AVanishedServerGivesWayToTheLowestStateAndTheEarlierLoginIsUsed) {
    // Server 9 is not in the reply, so the remembered choice cannot stand. Server 6 with state 0
    // wins over server 5 with state 2, although it comes later in the list.
    PreferenceManager::sharedInstance()->setServerId(9);
    const auto requests = launch(R"({"serverInfoArray": [{"index": 5, "state": 2}, {"index": 6, "state": 0}]})");
    EXPECT_EQ(PreferenceManager::sharedInstance()->getServerId(), 6);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests.back().body, AllOf(testing::HasSubstr("accessToken=code"), testing::HasSubstr("userId=77")));
}

TEST_F(ServerListReply, ACharacterIsShownOnlyFromASummaryOfFourParts) {
    assets::loadSheet("image/ui/start-0");
    Ref<ServerInfo> server = fromJson<ServerInfo>(R"({"index": 5, "name": "5_Five"})");
    playerData()->setUserId(77);
    playerData()->setCurrentServerInfo(server);
    // The stored summary is cut at underscores. Ann gives the four parts that are expected, while
    // An_n adds a fifth, and the cell then falls back to the plain text for an owned server.
    const std::pair<const char*, bool> names[] = {{"Ann", true}, {"An_n", false}};
    for (const auto& [name, shownWhole] : names) {
        PreferenceManager::sharedInstance()->setUserServerPlayerInfo(0, name, 12, 3);
        auto* cell = scene()->add(make<CharacterItem>());
        cell->updateInfo(77, *server);
        EXPECT_EQ(shown("Lv 12") != nullptr, shownWhole) << name;
        EXPECT_EQ(shown(tr("STRING_USER_SERVER_OWN")) != nullptr, !shownWhole) << name;
        // The next pass searches the whole scene, so a cell left here would still answer for its
        // texts.
        cell->removeFromParent();
    }
}

TEST_F(ServerListReply, ARememberedServerThatIsGoneKeepsAnEmptyCellThatSoundsAndPicksNothing) {
    assets::loadSheet("image/ui/start-0");
    playerData()->setServerInfo(fromJson<ServerInfo>(R"({"index": 5, "name": "5_Five", "state": 1})"));
    playerData()->setUserId(77);
    // The user has played on 9 and 5, but only 5 is a known server. The cell of 9 is still made,
    // and stays empty.
    playerData()->setUserServerArray(77, {9, 5});
    bool picked = false;
    auto* picker = scene()->add(make<StartServerLayer>());
    picker->setTarget([&picked] { picked = true; });
    picker->activate();
    run(0.5f);
    tap(tr("STRING_USER_SERVER_CHARACTER"));
    ASSERT_TRUE(shown("5"));

    std::vector<std::string> sounds;
    // The listener refers to the local vector, so it has to be taken off again before the test
    // returns.
    Audio::setPlayListener([&sounds](const std::string& file) { sounds.push_back(file); });
    const Rect below = shown("5")->getWorldBoundingBox();
    // The y axis points up, so adding 100 to the label's centre reaches the cell above it.
    TouchDispatcher::shared().tap({below.center().x, below.center().y + 100});
    run(0.2f);
    Audio::setPlayListener(nullptr);
    // The sound proves that the tap did reach a cell; without it, an unpicked server could just
    // mean a miss.
    EXPECT_EQ(sounds.size(), 1u) << "the empty cell above the kept server's";
    EXPECT_FALSE(picked);
    EXPECT_TRUE(shown("5")) << "the picker stays open";
}

TEST_F(ServerListReply, TheServersComeInBlocksOfTenAndOnlyAnotherServerIsANewPick) {
    assets::loadSheet("image/ui/start-0");
    for (int index = 1; index <= 12; ++index) {
        // Closing server 11 makes the order 1 to 10, 12, 11. Twelve servers split into a block of
        // two and a block of ten, and the second is labelled by its last and first: 11-3, not
        // 12-3.
        playerData()->setServerInfo(fromJson<ServerInfo>(fmt::format(
            R"({{"index": {0}, "name": "{0}_Realm", "state": {1}}})", index, index == 11 ? kServerStateClosed : 1)));
    }
    PreferenceManager::sharedInstance()->setServerId(3);
    int picked = 0;
    auto* picker = scene()->add(make<StartServerLayer>());
    picker->setTarget([&picked] { ++picked; });
    picker->activate();
    run(0.5f);
    // The list is ordered by state, which puts the shut server last.
    EXPECT_TRUE(shown("2-1") && shown("11-3")) << "the first two make a block of their own";
    EXPECT_EQ(allShown("Realm").size(), 3u) << "the first block's two and the last one played";
    EXPECT_TRUE(shown("3")) << "the server played last";
    EXPECT_EQ(allShown("server_status_4.png").size(), 0u);

    tap("11-3");
    EXPECT_TRUE(shown("4") && !shown("1")) << "the second block's";
    tap("4");
    EXPECT_EQ(picked, 1);
    ASSERT_TRUE(playerData()->getCurrentServerInfo());
    EXPECT_EQ(playerData()->getCurrentServerInfo()->getId(), 4);

    picker->activate();
    run(0.5f);
    tap("3");
    EXPECT_EQ(picked, 2) << "the box of the last server picks it";
    EXPECT_EQ(playerData()->getCurrentServerInfo()->getId(), 3);
    picker->activate();
    run(0.5f);
    // Server 3 is the current one by now, so the callback is not run and the count stays at 2.
    tap("3");
    EXPECT_EQ(picked, 2) << "the server already chosen is no new pick";
}

class NewPlayer : public ScreenFixture {
protected:
    /// The screen that names the castellan, once the server has offered a name.
    void openNaming(Castellan gender) {
        // Past the milestones of the naming, which would otherwise be sent beside its calls.
        PreferenceManager::sharedInstance()->setGuideStep(1000);
        Director::shared().replaceScene(screens::processSelect({}));
        run(0.2f);
        deliverAll();
        // Queued only after the scene's own requests have been delivered, so that the name answers
        // the naming layer's request and not one of those.
        replyNext(R"({"randName": "Quilla"})");
        static_cast<SelectScene*>(scene())->activateSelectNameLayer(gender, castellanModelOf(gender));
        run(0.5f);
        deliverAll();
        // Throws away what opening the screen has sent, so that sent() reports only what the test
        // itself sets off.
        takeReceived();
    }

    std::vector<std::string> sent() {
        deliverAll();
        std::vector<std::string> queries;
        // Keeps each query up to the version field, as the rest is common to the calls. If the
        // field is absent, find gives npos and substr keeps the whole query.
        for (const Received& request : takeReceived())
            queries.push_back(request.path + "?" + request.query.substr(0, request.query.find("&version")));
        return queries;
    }
};

TEST_F(NewPlayer, ARefusedNameIsClearedAndAnAcceptedOneLeadsToTheTown) {
    openNaming(Castellan::mage);
    ASSERT_TRUE(shown("Quilla"));
    // A refusal lies in the code beside the data, so the whole sealed body is given here instead
    // of the data alone.
    answerNext({.body = sealed(R"({"code": 2, "msg": "That name is taken"})")});
    tap("select_btn_start_game.png");
    // ElementsAre also demands that the tap sends this one request and nothing else.
    EXPECT_THAT(sent(), testing::ElementsAre(
                            fmt::format("/game/game/game/setCastellanInfo?gender={}&modelId={}&playerName=Quilla",
                                        static_cast<int>(Castellan::mage), castellanModelOf(Castellan::mage))));
    run(0.2f);
    EXPECT_TRUE(shown("That name is taken"));
    EXPECT_FALSE(shown("Quilla"));
    EXPECT_TRUE(dynamic_cast<SelectScene*>(scene()));
    if (shown("btn_commit.png")) tap("btn_commit.png");

    // The refusal has emptied the field, so the dice must fetch another name before the start
    // button can be tried again.
    replyNext(R"({"randName": "Ardent"})");
    tap("select_dice.png");
    deliverAll();
    run(0.2f);
    ASSERT_TRUE(shown("Ardent"));
    replyNext(R"({"playerInfo": {"id": 5, "name": "Ardent"}})");
    tap("select_btn_start_game.png");
    deliverAll();
    run(0.2f);
    ASSERT_TRUE(playerData()->getPlayerInfo());
    EXPECT_EQ(playerData()->getPlayerInfo()->getId(), 5);
    EXPECT_FALSE(dynamic_cast<SelectScene*>(scene())) << "on to the town";
    Director::shared().end();
}

}  // namespace
