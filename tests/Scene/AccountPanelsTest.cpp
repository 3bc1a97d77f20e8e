// The start scene's panels that the sandbox's one platform account never leads to.

#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Scene/Start/Account/RememberedLogins.h"
#include "Scene/Start/StartReplies.h"
#include "Scene/Start/StartScene.h"
#include "Util/Cipher.h"
#include "support/ScreenFixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class AccountPanels : public ScreenFixture {
protected:
    AccountPanels() {
        assets::loadSheet("image/ui/start-0");
        assets::loadAplSheet("image/ui/start_apl-0");
        assets::loadSheet("image/ui/channel-0");
        // The sheets are loaded before the scene comes up, and the short run lets the replacement
        // take effect before a test opens a layer.
        Director::shared().replaceScene(m_scene);
        run(0.1f);
    }

    // Takes the layer's activate method as a member pointer and runs long enough for the layer to
    // be usable.
    void open(void (StartScene::*activate)()) {
        (m_scene.get()->*activate)();
        run(0.3f);
    }

    static void fillIn(const char* placeholderKey, const std::string& text) {
        // The field is found by its placeholder text, so it has to be showing that text when this
        // is called.
        tap(tr(placeholderKey));
        Keyboard::shared().type(text);
    }

    /// Taps a button whose request is answered with `data`, and gives that request.
    Received submit(const std::string& button, std::string_view data) {
        // The reply is queued before the tap, because the tap itself sends the request.
        replyNext(data);
        tap(button);
        deliverAll();
        run(0.3f);
        const std::vector<Received> requests = takeReceived();
        EXPECT_EQ(requests.size(), 1u);
        // If no request was sent, the expectation above has already failed, and an empty one lets
        // the test go on without reading past the end.
        return requests.empty() ? Received() : requests.front();
    }

    /// Without the base layer, which would log in through the platform.
    Ref<StartScene> m_scene = make<StartScene>();
};

TEST_F(AccountPanels, ARegisteredAccountIsRememberedWithoutItsPassword) {
    open(&StartScene::activateStartLoginLayer);
    tap("start_label_register.png");
    fillIn("STRING_LOGIN_TIPS_1", "heron77");
    fillIn("STRING_LOGIN_TIPS_2", "secret");
    // The password field must not show what was typed into it.
    EXPECT_FALSE(shown("secret"));
    shoot("register");

    EXPECT_EQ(submit("start_label_register.png", R"({"uid": 71})").path, "/account/user/member/register");
    EXPECT_EQ(playerData()->getUserId(), 71);
    EXPECT_TRUE(shown("start_label_start_game.png"));
    EXPECT_THAT(PreferenceManager::sharedInstance()->getLoginInfoArray(),
                AllOf(HasSubstr("heron77"), Not(HasSubstr("secret"))));

    open(&StartScene::activateStartLoginLayer);
    // Nothing is typed this time: the form still knows the name and the password, and the request
    // carries the password's MD5 digest.
    EXPECT_THAT(submit("start_label_login.png", R"({"userId": 71, "channelId": 2})").body,
                HasSubstr("loginName=heron77&password=" + MD5Util::md5("secret")));
    // The login's reply also tells the user's channel, which the store keeps under the user's id.
    EXPECT_EQ(playerData()->getUserChannel(71), 2);
}

TEST_F(AccountPanels, ThePullDownChoosesRemovesAndLeadsToAnotherAccount) {
    logins::append(1, "first");
    logins::append(2, "second");
    open(&StartScene::activateStartLoginLayer);
    tap("start_btn_pull_down.png");
    shoot("remembered-logins");
    tap("second");
    EXPECT_EQ(PreferenceManager::sharedInstance()->getDefaultUser(), 2);
    // A login remembered by id and name has no password, so the attempt ends in a message.
    tap("start_label_login.png");
    EXPECT_TRUE(shown(tr("STRING_LOGIN_TIPS_9")));

    tap("start_btn_pull_down.png");
    tap("start_delete_account.png");
    // Of the two delete buttons the tap meets that of the first entry, so the second login is the
    // one left.
    EXPECT_FALSE(logins::has("first"));
    tap(tr("STRING_LOGIN_TIPS_10"));
    fillIn("STRING_LOGIN_TIPS_1", "second");
    fillIn("STRING_LOGIN_TIPS_2", "pw");
    submit("start_label_login.png", R"({"userId": 2, "channelId": 1})");
    EXPECT_EQ(playerData()->getUserId(), 2);
    // Logging in again as a user who is remembered already must not add a second entry.
    EXPECT_EQ(logins::all().size(), 1u);
}

TEST_F(AccountPanels, AVisitorLogsInAsTheDevice) {
    open(&StartScene::activateStartLoginLayer);
    // This reply's data is a bare number, not an object, and it becomes the default user's id.
    EXPECT_EQ(submit("start_label_visit.png", "88").path, "/account/user/member/quickLogin");
    EXPECT_EQ(PreferenceManager::sharedInstance()->getDefaultUser(), 88);
}

TEST_F(AccountPanels, BindingSendsTheLow32BitsOfThePlatformIdAndSwitchesTheAccount) {
    // Binding is switched on before the start layer is activated, since the test needs that
    // layer's bind button.
    playerData()->setOpenBind(true);
    playerData()->setUserId(1);
    playerData()->setThirdPartyId(5'000'000'001);
    storeBoundAccounts(JsonValue::parse(R"([{"id": 1, "channel_id": 1}, {"id": 2, "channel_id": 2}])"));
    open(&StartScene::activateStartLayer);

    tap("channel_btn_bind.png");
    shoot("bind");
    // The player is on this channel's account already, so the tap closes the panel. The single
    // request counted below shows that it sent nothing.
    tap("channel_1.png");
    EXPECT_FALSE(shown("channel_bg.png"));

    tap("channel_btn_bind.png");
    // This is a whole reply with its code, where replyNext() is given the data alone.
    answerNext({.body = R"({"code": 1, "data": {"playerUserInfoArray": [{"id": 2, "channel_id": 2}]}})"});
    tap("channel_2.png");
    deliverAll();
    const std::vector<Received> requests = takeReceived();
    ASSERT_EQ(requests.size(), 1u);
    // 5000000001 less 4294967296, which is two to the power of 32, leaves 705032705.
    EXPECT_THAT(requests.front().query, HasSubstr("id=2&userId=705032705"));
    EXPECT_EQ(playerData()->getUserId(), 2);
    // The reply's list takes the place of the two stored accounts and is not added to them.
    EXPECT_EQ(playerData()->getUserInfoArray().size(), 1u);
}

TEST_F(AccountPanels, ABindReplyOfOtherJsonIsARefusalThatKeepsThePlayerHere) {
    playerData()->setOpenBind(true);
    playerData()->setUserId(1);
    storeBoundAccounts(JsonValue::parse(R"([{"id": 1, "channel_id": 1}, {"id": 2, "channel_id": 2}])"));
    open(&StartScene::activateStartLayer);
    // Both bodies are valid JSON but no objects, so there is no code to read in them.
    for (const char* body : {"[]", "5"}) {
        tap("channel_btn_bind.png");
        answerNext({.body = body});
        tap("channel_2.png");
        deliverAll();
        EXPECT_FALSE(shown(tr("STRING_ERROR_SERVER_ERROR"))) << body;
        tap("btn_commit.png");
        // Confirming the message leads to no other scene: the panel and the old account stay. The
        // panel is then closed so that the second body starts from the same state.
        EXPECT_FALSE(Director::shared().getNextScene()) << body << " leads nowhere";
        EXPECT_TRUE(shown("channel_bg.png")) << body;
        EXPECT_EQ(playerData()->getUserId(), 1);
        tap("tips_close.png");
    }
}

}  // namespace
