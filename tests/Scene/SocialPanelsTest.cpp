// What the stand-in server never brings about in chat and among friends.

#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Model/Social/ChatInfo.h"
#include "Scene/Social/Chat/ChatMessage.h"
#include "Scene/Social/Friends/MainFriendLayer.h"
#include "Scene/Social/Mail/MailPage.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

class SocialPanels : public ScreenFixture {
protected:
    SocialPanels() { playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "player_level": 9})"), false); }

    static ChatMessage* addLine(int speaker, int type, const char* words) {
        auto* line = make<ChatInfo>();
        line->setPlayerId(speaker);
        line->setType(type);
        line->setContent(words);
        auto* row = scene()->add(make<ChatMessage>());
        row->updateInfo(*line);
        return row;
    }
};

TEST_F(SocialPanels, ASystemLineHasNoSenderAndALineOfAnUnknownTypeNoWords) {
    EXPECT_EQ(addLine(0, 0, "Back soon")->getSenderId(), 0);
    EXPECT_TRUE(shown("[System]:"));
    EXPECT_TRUE(shown("Back soon"));

    EXPECT_EQ(addLine(8, 2, "Unheard")->getSenderId(), 8);
    EXPECT_FALSE(shown("Unheard"));
}

TEST_F(SocialPanels, AMailOfAnUnknownTypeIsTaggedWithEmptyBrackets) {
    assets::loadSheet("image/ui/message-0");
    assets::loadAplSheet("image/ui/message_apl-0");
    for (const auto& [type, tag] : {std::pair{0, "[System]"}, {1, "[Player]"}, {5, "[]"}}) {
        auto* row = scene()->add(make<PlayerMessageItem>());
        row->updateInfo(*fromJson<PlayerMessage>(fmt::format(R"({{"id": 3, "type": {}, "title": "Hello"}})", type)));
        EXPECT_TRUE(shown(tag)) << type;
        row->removeFromParent();
    }
}

TEST_F(SocialPanels, AtTheFriendLimitOneRequestIsRefusedButAcceptingAllIsSent) {
    for (int id = 11; id <= 20; ++id) {
        playerData()->setPlayerFriend(
            fromJson<PlayerFriend>(fmt::format(R"({{"player_id_1": 7, "player_id_2": {}, "state": 1}})", id)));
    }
    assets::loadSheet("image/ui/main-0");
    scene()->add(make<MainFriendLayer>())->activate();
    run(0.3f);
    replyNext(R"([{"player_id_1": 30, "player_id_2": 7}])");
    tap("friend_btn_commit_1.png");
    deliverAll();
    run(0.1f);
    takeReceived();

    tap("friend_btn_commit.png");
    EXPECT_TRUE(shown(tr("STRING_FRIEND_TIPS_6")));
    run(3);
    replyNext("{}");
    tap("friend_btn_commit_all.png");
    deliverAll();
    EXPECT_EQ(takeReceived().size(), 1u);
}

}  // namespace
