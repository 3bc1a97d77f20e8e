// What the stand-in server never brings about in chat and among friends.

#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Model/Social/ChatInfo.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Social/Chat/ChatMessage.h"
#include "Scene/Social/Friends/MainFriendLayer.h"
#include "Scene/Social/Mail/MailPage.h"
#include "Scene/Social/PlayerCards.h"
#include "Scene/Social/SocialRules.h"
#include "Util/Colors.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

// Every test here plays as player 7 at level 9. That id decides which chat lines count as the
// player's own and which side of a friendship or request record is the other person.
class SocialPanels : public ScreenFixture {
protected:
    SocialPanels() { playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "player_level": 9})"), false); }

    // The row joins the scene and is returned still attached, so the caller can ask it for its
    // sender while its words are looked up in the whole scene. Rows from earlier calls stay there,
    // so each call in one test needs different words.
    static ChatMessage* addLine(int speaker, int type, const char* words) {
        auto* line = make<ChatInfo>();
        line->setPlayerId(speaker);
        line->setType(type);
        line->setContent(words);
        auto* row = scene()->add(make<ChatMessage>());
        row->updateInfo(*line);
        return row;
    }

    /// The numbers on the badges of the gift and request tabs, in that order.
    static std::vector<std::string> badges() {
        // A tab without a badge plate adds nothing to the list rather than a "0". A single number
        // therefore doesn't tell which of the two tabs it came from.
        std::vector<std::string> numbers;
        for (const Node* plate : allShown("icon_count.png")) {
            for (const std::string& text : textsIn(plate)) numbers.push_back(text);
        }
        return numbers;
    }

    // The sheet is loaded before the panel is built, and 0.3 s are run before the caller looks or
    // taps. Tests that open the panel again must remove the previous one, because lookups cover
    // the whole scene.
    static MainFriendLayer* openFriends() {
        assets::loadSheet("image/ui/main-0");
        auto* panel = scene()->add(make<MainFriendLayer>());
        panel->activate();
        run(0.3f);
        return panel;
    }
};

TEST_F(SocialPanels, ASystemLineHasNoSenderAndALineOfAnUnknownTypeNoWords) {
    // A sender id of 0 stands for "nobody": speaker 0 gives it here, and the player's own lines
    // give it in the next test.
    EXPECT_EQ(addLine(0, 0, "Back soon")->getSenderId(), 0);
    EXPECT_TRUE(shown("[System]:"));
    EXPECT_TRUE(shown("Back soon"));

    // The sender is kept even though type 2 leaves the words out, so the id doesn't depend on
    // whether the line can be displayed.
    EXPECT_EQ(addLine(8, 2, "Unheard")->getSenderId(), 8);
    EXPECT_FALSE(shown("Unheard"));
}

TEST_F(SocialPanels, ALineNamesItsSpeakerWithThePostAndTheVipBadgeThatItHas) {
    // The header puts the post before the name, each in its own brackets, and an empty post leaves
    // no empty pair. For speaker 7 the title "Ash" gives way to the word for oneself. A null badge
    // means that none of the pictures may appear.
    const struct {
        int speaker;
        int type;
        int vip;
        const char* post;
        std::string header;
        const char* badge;
    } cases[] = {
        {8, 0, 0, "", "[Ash]:", nullptr},
        {8, 1, 3, "Elder", "[Elder][Ash]:", "v3.png"},
        {7, 0, 1, "", fmt::format("[{}]:", tr("STRING_SELF")), "v1.png"},
    };
    for (const auto& [speaker, type, vip, post, header, badge] : cases) {
        SCOPED_TRACE(header);
        auto* line = make<ChatInfo>();
        line->setPlayerId(speaker);
        line->setType(type);
        line->setTitle("Ash");
        line->setExtra(post);
        line->setVip(vip);
        line->setFigure(125);
        line->setContent("Hello");
        // The row shows how old the line is, so a time 120 s back must read exactly as the
        // formatter renders 120.
        line->setCreateTime(Util::getCurrentTime() - 120);
        auto* row = scene()->add(make<ChatMessage>());
        row->updateInfo(*line);
        loadPictures();
        EXPECT_TRUE(shownIn(row, header));
        EXPECT_TRUE(shownIn(row, "Hello"));
        EXPECT_TRUE(shownIn(row, Util::getFormatTimeStr3(120)));
        EXPECT_EQ(row->getSenderId(), speaker == 7 ? 0 : speaker) << "the player's own line opens no card";
        // All three pictures are looked for, so a wrong badge fails as surely as a missing one:
        // with VIP 3, v1 and v2 must be absent and v3 present. Testing the pointer first keeps the
        // null badge of the first case out of the string comparison.
        for (int level = 1; level <= 3; ++level) {
            const std::string picture = fmt::format("v{}.png", level);
            EXPECT_EQ(shownIn(row, picture) != nullptr, badge && picture == badge) << picture;
        }
        row->removeFromParent();
    }
}

TEST_F(SocialPanels, AStrangersCardOffersFriendshipAndAFriendsCardTheFarewell) {
    // State 1 makes 31 a friend of player 7, while 30 has no record and stays a stranger.
    playerData()->setPlayerFriend(fromJson<PlayerFriend>(R"({"player_id_1": 7, "player_id_2": 31, "state": 1})"));
    assets::loadSheet("image/ui/main-0");
    // One card serves both ids, stranger first, so the add button shown for 30 has to disappear
    // again when the card is refilled for 31.
    auto* chatCard = scene()->add(make<ChatFriendTips>());
    for (const auto& [id, offered] : {std::pair{30, true}, {31, false}}) {
        chatCard->activate();
        chatCard->updateInfo(fromJson<FriendInfo>(fmt::format(R"({{"id": {}, "player_figure": 125}})", id)));
        run(0.3f);
        EXPECT_EQ(shown("btn_add_friend.png") != nullptr, offered) << id;
    }
    // The loop left the card on friend 31, so it is turned back to 30 before the add button can be
    // tapped.
    chatCard->updateInfo(fromJson<FriendInfo>(R"({"id": 30, "player_figure": 125})"));
    // Taking the recorded requests also empties the record, so the entry read at index 0 below is
    // the one that the tap caused.
    takeReceived();
    // The answer is queued before the tap that asks for it, and deliverAll() then lets it arrive.
    // The same order is kept throughout these tests.
    replyNext(R"({"result": 1})");
    tap("btn_add_friend.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("friendId=30"));
    EXPECT_TRUE(shown(tr("STRING_FRIEND_ADD")));
    chatCard->removeFromParent();

    // Counting the calls, rather than setting a flag, also catches a callback that runs twice for
    // one deletion.
    int deleted = 0;
    auto* friendCard = scene()->add(make<PlayerFriendTips>([&] { ++deleted; }));
    friendCard->activate();
    friendCard->updateInfo(fromJson<FriendInfo>(R"({"id": 31, "player_figure": 125})"), true);
    run(0.3f);
    replyNext(R"({"result": 1})");
    tap("friend_btn_delete.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("friendId=31"));
    EXPECT_FALSE(social::isFriend(31));
    EXPECT_EQ(deleted, 1);
}

TEST_F(SocialPanels, AMailOfAnUnknownTypeIsTaggedWithEmptyBrackets) {
    assets::loadSheet("image/ui/message-0");
    assets::loadAplSheet("image/ui/message_apl-0");
    // Type 5 has no name of its own, yet the brackets remain. Each row is removed before the next,
    // so a tag found in the scene belongs to the current type.
    for (const auto& [type, tag] : {std::pair{0, "[System]"}, {1, "[Player]"}, {5, "[]"}}) {
        auto* row = scene()->add(make<PlayerMessageItem>());
        row->updateInfo(*fromJson<PlayerMessage>(fmt::format(R"({{"id": 3, "type": {}, "title": "Hello"}})", type)));
        EXPECT_TRUE(shown(tag)) << type;
        row->removeFromParent();
    }
}

TEST_F(SocialPanels, TheTabBadgesShowTheirCountsFromOne) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    // The two cases with a single 1 look alike to badges(); only the last, with 2 and 3, proves
    // which number belongs to the first tab.
    const struct {
        int gifts;
        int requests;
        testing::Matcher<std::vector<std::string>> shows;
    } cases[] = {
        {0, 0, IsEmpty()},
        {1, 0, ElementsAre("1")},
        {0, 1, ElementsAre("1")},
        {2, 3, ElementsAre("2", "3")},
    };
    for (const auto& each : cases) {
        playerData()->setFriendEnergy(each.gifts);
        playerData()->setFriendRequire(each.requests);
        MainFriendLayer* panel = openFriends();
        EXPECT_THAT(badges(), each.shows) << each.gifts << " " << each.requests;
        // Without the removal, the next case would read this panel's badges along with its own.
        panel->removeFromParent();
    }
}

TEST_F(SocialPanels, FriendsAreListedByLastLoginWithTheirLevelNameAndWhetherTheyHadEnergyToday) {
    // The player is side 1 of each record, so the friend's name, gender and level travel in the
    // fields that end in _2.
    const auto befriend = [](int id, const char* name, int gender, int level, int lastLogin) {
        playerData()->setPlayerFriend(fromJson<PlayerFriend>(fmt::format(
            R"({{"player_id_1": 7, "player_id_2": {}, "player_name_2": "{}", "player_gender_2": {},
                 "player_level_2": {}, "last_login_time": {}, "state": 1}})",
            id, name, gender, level, lastLogin)));
    };
    // The records go in as Ash, Briar, Cole, but the logins are two hours, one minute and three
    // days old. The expected order Briar, Ash, Cole thus comes from sorting, not from insertion.
    befriend(3001, "Ash", Gender::male, 12, kNow - 7200);
    befriend(3002, "Briar", Gender::female, 30, kNow - 60);
    befriend(3003, "Cole", Gender::male, 5, kNow - 86400 * 3);
    // The set is a JSON array wrapped in a string. With only 3001 in it, one row shows the done
    // button and two still offer to send.
    playerData()->setPlayerFriendEnergy(fromJson<PlayerFriendEnergy>(R"({"player_id_set": "[3001]"})"));
    openFriends();

    // Texts come back in the order in which the scene holds them, so keeping just the three names
    // gives the order of the rows.
    std::vector<std::string> names;
    for (const std::string& text : textsIn(scene())) {
        if (text == "Ash" || text == "Briar" || text == "Cole") names.push_back(text);
    }
    EXPECT_THAT(names, testing::ElementsAre("Briar", "Ash", "Cole"));
    EXPECT_TRUE(shown("Lv 30"));
    EXPECT_TRUE(shown("Lv 5"));
    EXPECT_EQ(shown("Briar")->getColor(), GAME_PURPLE);
    EXPECT_EQ(shown("Ash")->getColor(), GAME_BLUE);
    EXPECT_EQ(allShown("friend_btn_send_done.png").size(), 1u);
    EXPECT_EQ(allShown("friend_btn_send.png").size(), 2u);
    EXPECT_TRUE(shown("3/10"));

    // The first row is Briar's.
    replyNext(R"({"playerFriendEnergy": {"player_id_set": "[3001, 3002]"}})");
    // Two rows carry the same button picture, so the tap goes to the position of the first one.
    // The friend id in the request then confirms whose row it was.
    TouchDispatcher::shared().tap(allShown("friend_btn_send.png").front()->getWorldBoundingBox().center());
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].path, testing::HasSubstr("game/friend/sendEnergy"));
    EXPECT_THAT(sent[0].query, testing::HasSubstr("friendId=3002"));
    run(0.1f);
    EXPECT_EQ(allShown("friend_btn_send_done.png").size(), 2u);
}

TEST_F(SocialPanels, AGiftIsTakenWhileThereIsRoomForItsEnergyAndTheDayAllowsMore) {
    // Energy 10 of 60 leaves room, and 28 gifts received out of 30 leave two for the day, so
    // neither rule stands in the way of the first claim.
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "player_level": 9, "energy": 10, "energy_max": 60})"),
                                false);
    playerData()->setPlayerFriendEnergy(fromJson<PlayerFriendEnergy>(R"({"receive_times": 28})"));
    openFriends();
    // Tapping the gift tab requests this list, so it has to be queued first. Doubled braces are
    // literal ones for the formatter, and {0} puts the same time into both gifts.
    replyNext(fmt::format(R"([{{"id": 41, "from_name": "Ash", "create_time": {0}}},
                              {{"id": 42, "from_name": "Briar", "create_time": {0}}}])",
                          kNow - 3600));
    tap("friend_btn_energy_1.png");
    deliverAll();
    run(0.1f);
    EXPECT_TRUE(shown("Ash"));
    EXPECT_TRUE(shown("Briar"));
    EXPECT_EQ(allShown(Util::getFormatTimeStr3(3600)).size(), 2u);
    EXPECT_TRUE(shown("friend_label_left.png"));
    EXPECT_TRUE(shown("2/30")) << "the gifts left today";
    EXPECT_EQ(allShown("friend_btn_get.png").size(), 2u);

    takeReceived();
    // The reply carries the new daily count of 29, from which the label becomes 30 - 29 = 1.
    replyNext(R"({"result": 1, "playerFriendEnergy": {"receive_times": 29}})");
    TouchDispatcher::shared().tap(allShown("friend_btn_get.png").front()->getWorldBoundingBox().center());
    deliverAll();
    run(0.1f);
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("id=41"));
    EXPECT_FALSE(shown("Ash"));
    EXPECT_TRUE(shown("1/30"));
    // The test never sets this count itself: it follows the list, two gifts loaded less the one
    // taken.
    EXPECT_EQ(playerData()->getFriendEnergy(), 1);

    playerData()->getPlayerInfo()->setEnergy(60);
    tap("friend_btn_get_all.png");
    EXPECT_TRUE(shown(tr("STRING_FRIEND_TIPS_2"))) << "no room for the energy";
    run(3);
    // Energy goes back to 10, so that only the daily count of 30 can cause the second refusal.
    playerData()->getPlayerInfo()->setEnergy(10);
    playerData()->setPlayerFriendEnergy(fromJson<PlayerFriendEnergy>(R"({"receive_times": 30})"));
    tap("friend_btn_get_all.png");
    EXPECT_TRUE(shown(tr("STRING_FRIEND_TIPS_1"))) << "none left today";
    // This covers both taps on the take-all button: each was refused before anything was sent.
    EXPECT_TRUE(takeReceived().empty());
}

TEST_F(SocialPanels, AnsweringARequestTakesItsRowAndOneFromTheBadge) {
    // The stored count of 1 deliberately differs from the two requests in the reply; the badge
    // must change to 2 once the list arrives.
    playerData()->setFriendRequire(1);
    openFriends();
    // In a request the sender is side 1 and the player side 2, the reverse of the friendships set
    // up for the friend list.
    replyNext(R"([{"player_id_1": 30, "player_name_1": "Dara", "player_level_1": 4, "player_id_2": 7},
                  {"player_id_1": 31, "player_name_1": "Eli", "player_level_1": 6, "player_id_2": 7}])");
    tap("friend_btn_commit_1.png");
    deliverAll();
    run(0.1f);
    EXPECT_THAT(takeReceived().at(0).path, testing::HasSubstr("game/friend/getFriendRequire"));
    EXPECT_THAT(badges(), testing::ElementsAre("2"));
    EXPECT_TRUE(shown("Dara"));
    EXPECT_TRUE(shown("Lv 6"));
    EXPECT_EQ(allShown("friend_btn_ignore.png").size(), 2u);

    replyNext(R"({"result": 1})");
    TouchDispatcher::shared().tap(allShown("friend_btn_ignore.png").front()->getWorldBoundingBox().center());
    deliverAll();
    run(0.1f);
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].path, testing::HasSubstr("game/friend/ignoreRequire"));
    EXPECT_THAT(sent[0].query, testing::HasSubstr("friendId=30"));
    EXPECT_FALSE(shown("Dara"));
    EXPECT_TRUE(shown("Eli"));
    EXPECT_THAT(badges(), testing::ElementsAre("1"));
    EXPECT_EQ(playerData()->getFriendRequire(), 1);

    replyNext(R"({"result": 1, "playerFriend": {"player_id_1": 31, "player_id_2": 7, "state": 1}})");
    // With Dara's row gone a single accept button is left, so it can be tapped by its picture.
    tap("friend_btn_commit.png");
    deliverAll();
    run(0.1f);
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("friendId=31"));
    EXPECT_THAT(badges(), testing::IsEmpty());
    // The friendship from the reply has reached the store and is found by the friend's id,
    // although the player is side 2 in it.
    EXPECT_TRUE(playerData()->getPlayerFriendById(31));
}

TEST_F(SocialPanels, MailWithAttachmentsComesFirstThenTheUnreadAndReadingOrClaimingIsSentOnce) {
    assets::loadSheet("image/ui/message-0");
    assets::loadAplSheet("image/ui/message_apl-0");
    playerData()->getPlayerInfo()->setMaxBagCapacity(10);
    auto* mail = scene()->add(make<MailPage>());
    // The mails arrive out of order, and the gift is the oldest, so its place at the top can only
    // come from its attachment. Mails 2 and 3 have no is_read field and count as unread, which
    // makes two.
    replyNext(fmt::format(R"({{"playerMessageArray": [
        {{"id": 1, "type": 0, "title": "Old news", "is_read": 1, "create_time": {0}}},
        {{"id": 2, "type": 1, "title": "A gift", "from_name": "Ash", "content": "For you", "create_time": {1},
          "annex": "[{{\"type\": 1, \"id\": 5, \"count\": 2}}]"}},
        {{"id": 3, "type": 0, "title": "Notice", "from_name": "Crier", "content": "Hear ye", "create_time": {0}}}]}})",
                          kNow - 100, kNow - 5000));
    mail->getAllMessage();
    deliverAll();
    run(0.1f);
    EXPECT_EQ(playerData()->getUnreadMessage(), 2);
    // World y grows upwards, so a greater value means a row nearer the top. The title must be on
    // display, as the result of the lookup is used directly.
    const auto heightOf = [](const char* title) { return shown(title)->getWorldBoundingBox().center().y; };
    EXPECT_GT(heightOf("A gift"), heightOf("Notice"));
    EXPECT_GT(heightOf("Notice"), heightOf("Old news"));
    EXPECT_EQ(allShown("message_icon_not_read.png").size(), 2u);
    EXPECT_EQ(allShown("message_arrow.png").size(), 1u);
    EXPECT_FALSE(shown("For you")) << "nothing is open yet";

    takeReceived();
    // The empty reply carries no count, so the drop from two unread to one comes from the client
    // itself.
    replyNext("{}");
    tap("Notice");
    deliverAll();
    auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].query, testing::HasSubstr("messageId=3"));
    EXPECT_EQ(playerData()->getUnreadMessage(), 1);
    EXPECT_TRUE(shown("Crier"));
    EXPECT_TRUE(shown("Hear ye"));
    EXPECT_EQ(allShown("message_icon_not_read.png").size(), 1u);

    tap("Old news");
    EXPECT_TRUE(takeReceived().empty()) << "read already";
    replyNext("{}");
    tap("A gift");
    deliverAll();
    // Opening the gift sent its own read request; it is dropped here so that the check after the
    // delete tap sees only what that tap sent.
    takeReceived();
    loadPictures();
    ASSERT_TRUE(shown("image/item/dj0005.png"));
    EXPECT_TRUE(shown("2"));
    // A mail whose attachment is still unclaimed isn't deleted: the tap brings up a message and
    // sends nothing.
    tap("message_btn_delete.png");
    EXPECT_TRUE(shown(tr("STRING_MESSAGE_ANNEX_NOT_GET")));
    EXPECT_TRUE(takeReceived().empty());
    tap("btn_commit.png");

    // The reply returns the mail with is_received set. The annex is still in the record, so it is
    // the flag that hides the item and changes the button.
    replyNext(R"({"playerMessage": {"id": 2, "type": 1, "title": "A gift", "is_read": 1, "is_received": 1,
                                    "annex": "[{\"type\": 1, \"id\": 5, \"count\": 2}]"}})");
    tap("message_btn_get_annex.png");
    deliverAll();
    sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].query, testing::HasSubstr("messageId=2"));
    EXPECT_FALSE(shown("image/item/dj0005.png"));
    EXPECT_TRUE(shown("message_btn_get_annex_2.png"));

    // The reply lists the ids that were cleared. The gift isn't among them and stays, though it is
    // read and claimed by now.
    replyNext("[1, 3]");
    tap("message_btn_clear.png");
    deliverAll();
    run(0.1f);
    EXPECT_FALSE(shown("Old news"));
    EXPECT_FALSE(shown("Notice"));
    EXPECT_TRUE(shown("A gift"));
}

TEST_F(SocialPanels, AtTheFriendLimitOneRequestIsRefusedButAcceptingAllIsSent) {
    // Ids 11 to 20 make ten friends, which fills the limit that the friend list displays as "3/10"
    // for three.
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
    // Nothing was taken from the record since before the single accept, so a total of one proves
    // both that the refused tap sent nothing and that accepting all did.
    EXPECT_EQ(takeReceived().size(), 1u);
}

}  // namespace
