/*
 * Checks how a server reply becomes an envelope, an alert, a clock correction or a log-out, and
 * how a failed request is sent again. Bodies are mostly wrapped by sealed() and handed to
 * ResultManager or the Reply helpers; confirmLogsOut() then presses the button of the resulting
 * alert and tells whether the player was sent away.
 */
#include "Manager/ResultManager.h"

#include "Manager/Reply.h"
#include "Manager/StringManager.h"
#include "Scene/Transition/TransitionScene.h"
#include "Web/WebApi.h"
#include "Widget/ZOrder.h"
#include "support/ScreenFixture.h"

namespace {

class ResultManagerTest : public ScreenFixture {
protected:
    /// Presses the button of the alert with that text, and answers whether that logged the player out.
    static bool confirmLogsOut(const std::string& text) {
        run(0.3f);
        EXPECT_TRUE(shown(text)) << text;
        const Node* button = shown("btn_commit.png");
        if (button) TouchDispatcher::shared().tap(button->getWorldBoundingBox().center());
        step(0);
        // Logging out shows as a running transition. The empty scene set afterwards removes it, or
        // the old alert, so that the next check starts afresh.
        const bool leaving = dynamic_cast<TransitionScene*>(scene()) != nullptr;
        Director::shared().replaceScene(Scene::create());
        step(0);
        return leaving;
    }

    HttpResponse* failedTransfer() {
        answerNext({.status = 500});
        WebApi::getBagInfo(listener());
        deliverAll();
        return m_failures.back();
    }

    ResultManager* m_results = ResultManager::sharedInstance();
};

TEST_F(ResultManagerTest, OnlyAStatedTimeThatIsAskedForSetsTheClock) {
    const auto clockAfter = [&](const std::string& members, bool adjust) {
        const JsonValue envelope = m_results->callBackJsonParse(sealed("{\"code\":1" + members + "}"), true, adjust);
        EXPECT_EQ(envelope["code"].asInt(), 1);
        return playerData()->getAdjustTime();
    };
    // A stated time 100 ahead gives an adjustment of kNow - (kNow + 100) = -100. A time of 0 or
    // none leaves that in place, and the parser must accept comments in the JSON.
    const std::string ahead = fmt::format(",\"currentTime\":{} /* a comment */", kNow + 100);
    EXPECT_EQ(clockAfter(ahead, false), 0);
    EXPECT_EQ(clockAfter(ahead, true), -100);
    EXPECT_EQ(clockAfter(",\"currentTime\":0", true), -100);
    EXPECT_EQ(clockAfter("", true), -100);
    EXPECT_EQ(playerData()->getServerTime(), kNow + 100);
    EXPECT_FALSE(scene()->getChildByTag(ZORDER_ALERT));
}

TEST_F(ResultManagerTest, WhatIsNoWholeObjectIsAServerErrorAndLeavesTheClockAlone) {
    // The text breaks off after a readable code and time, so neither may be used before the whole
    // object has parsed.
    const std::string cut = R"({"code":1,"currentTime":5,"data":{"a":)";
    for (const std::string& body : {sealed(cut), sealed("[1]"), sealed("null"), sealed("502 Bad Gateway"),
                                    std::string("502 Bad Gateway"), std::string()}) {
        EXPECT_FALSE(Reply::accept(body.c_str())) << body;
        EXPECT_TRUE(confirmLogsOut(tr("STRING_ERROR_SERVER_ERROR"))) << body;
    }
    EXPECT_EQ(playerData()->getServerTime(), 0);

    // The %s must reach the alert untouched, so the body cannot be used as a format string.
    EXPECT_TRUE(m_results->callBackJsonParse("<b>100%s</b>", false).isNull());
    EXPECT_TRUE(shown("<b>100%s</b>")) << "the body is shown as it came";
}

TEST_F(ResultManagerTest, ARefusalShowsItsMessageAndAnExpiredSessionLogsOut) {
    // Codes -2, -1, 4 and 6 end the session; 5 lies between two of them and does not.
    for (const auto& [code, expired] :
         std::map<int, bool>{{-2, true}, {-1, true}, {0, false}, {2, false}, {4, true}, {5, false}, {6, true}}) {
        const std::string body = sealed(fmt::format(R"({{"code": {}, "msg": "No %d"}})", code));
        EXPECT_FALSE(Reply::accept(body.c_str(), {.showsRefusal = false}));
        EXPECT_FALSE(scene()->getChildByTag(ZORDER_ALERT));
        EXPECT_FALSE(Reply::accept(body.c_str()));
        EXPECT_EQ(confirmLogsOut("No %d"), expired) << code;
    }
}

TEST_F(ResultManagerTest, AFailedTransferOnlyInformsUnlessTheScreenAsksForTheLogOut) {
    Reply::failed();
    EXPECT_FALSE(confirmLogsOut(tr("STRING_ERROR_NETWORK_1")));
    m_results->handleFailed(failedTransfer(), /*logOut=*/true);
    EXPECT_TRUE(confirmLogsOut(tr("STRING_ERROR_NETWORK_1")));
    // Delivering once more would bring out a resend; the one request received is the original.
    deliverAll();
    EXPECT_EQ(takeReceived().size(), 1u);
}

TEST_F(ResultManagerTest, ARequestIsSentAgainUnchangedAtMostThreeTimes) {
    failedTransfer();
    // Resending after an alert and resending at once draw on the same count: true, false, true
    // makes three. The next attempt gets the other message and logs out, which leaves the first
    // transfer plus three, four in all.
    for (const bool asking : {true, false, true}) {
        answerNext({.status = 500});
        if (asking) {
            Reply::offerResend(m_failures.back());
            EXPECT_FALSE(confirmLogsOut(tr("STRING_ERROR_NETWORK_1")));
        } else {
            m_results->handleFailedAndSendAgain(m_failures.back());
        }
        deliverAll();
    }
    Reply::offerResend(m_failures.back());
    EXPECT_TRUE(confirmLogsOut(tr("STRING_ERROR_NETWORK_2")));

    const std::vector<Received> received = takeReceived();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[3].path + received[3].query, received[0].path + received[0].query);
    EXPECT_TRUE(m_results->addHttpRequest(failedTransfer()->request)) << "another request has its own count";
}

}  // namespace
