#include "Scene/Start/StartScene.h"

#include "Scene/Start/StartServerLayer.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Player/AccountRecords.h"
#include "Scene/Start/ServerCells.h"
#include "support/ScreenFixture.h"

namespace {

class ServerListReply : public ScreenFixture {
protected:
    /// Runs a start scene that holds an earlier platform login, and gives the requests that it makes.
    std::vector<Received> launch(std::string_view data) {
        assets::loadSheet("image/ui/start-0");
        answerNext({.body = fmt::format(R"({{"code": 1, "data": {}}})", data)});
        Director::shared().replaceScene(StartScene::scene(true, "77", "code"));
        run(0.2f);
        deliverAll();
        return takeReceived();
    }
};

TEST_F(ServerListReply, ADemandedUpdateStopsTheLogin) {
    EXPECT_EQ(launch(R"({"update": 1, "serverInfoArray": [{"index": 1}]})").size(), 1u);
    EXPECT_TRUE(shown(tr("STRING_VERSION_TIPS_1")));
}

TEST_F(ServerListReply, AnUpdateGivenAsTextIsNoneAndAnEmptyListSaysSo) {
    EXPECT_EQ(launch(R"({"update": "1"})").size(), 1u);
    EXPECT_TRUE(shown(tr("STRING_SERVER_EMPTY")));
}

TEST_F(ServerListReply, AVanishedServerGivesWayToTheLowestStateAndTheEarlierLoginIsUsed) {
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
    const std::pair<const char*, bool> names[] = {{"Ann", true}, {"An_n", false}};
    for (const auto& [name, shownWhole] : names) {
        PreferenceManager::sharedInstance()->setUserServerPlayerInfo(0, name, 12, 3);
        auto* cell = scene()->add(make<CharacterItem>());
        cell->updateInfo(77, *server);
        EXPECT_EQ(shown("Lv 12") != nullptr, shownWhole) << name;
        EXPECT_EQ(shown(tr("STRING_USER_SERVER_OWN")) != nullptr, !shownWhole) << name;
        cell->removeFromParent();
    }
}

TEST_F(ServerListReply, ARememberedServerThatIsGoneKeepsAnEmptyCellThatSoundsAndPicksNothing) {
    assets::loadSheet("image/ui/start-0");
    playerData()->setServerInfo(fromJson<ServerInfo>(R"({"index": 5, "name": "5_Five", "state": 1})"));
    playerData()->setUserId(77);
    playerData()->setUserServerArray(77, {9, 5});
    bool picked = false;
    auto* picker = scene()->add(make<StartServerLayer>());
    picker->setTarget([&picked] { picked = true; });
    picker->activate();
    run(0.5f);
    tap(tr("STRING_USER_SERVER_CHARACTER"));
    ASSERT_TRUE(shown("5"));

    std::vector<std::string> sounds;
    Audio::setPlayListener([&sounds](const std::string& file) { sounds.push_back(file); });
    const Rect below = shown("5")->getWorldBoundingBox();
    TouchDispatcher::shared().tap({below.center().x, below.center().y + 100});
    run(0.2f);
    Audio::setPlayListener(nullptr);
    EXPECT_EQ(sounds.size(), 1u) << "the empty cell above the kept server's";
    EXPECT_FALSE(picked);
    EXPECT_TRUE(shown("5")) << "the picker stays open";
}

}  // namespace
