/*
 * Sends the program's web calls to a server with prepared answers and checks the requests it
 * received, the replies handed back, and side effects such as the spinner count, the session
 * cookie and the log. Answers are queued with answerNext before the call that is to get them, and
 * are used up in order. Transfers run in the background and their replies are handed over by frame
 * steps, so a test calls deliverAll, or steps by hand, before it looks at results.
 */
#include "Manager/CookieManager.h"
#include "Manager/Reply.h"
#include "Manager/ResultManager.h"
#include "Web/Network/ReplyWatch.h"
#include "Web/Network/WebClient.h"
#include "Web/Network/WebDownload.h"
#include "Web/WebApi.h"
#include "support/HttpFixture.h"

#include <httplib.h>
#include <openssl/x509.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using HttpTest = HttpFixture;

TEST_F(HttpTest, AQueryIsEncryptedUnderTheSessionsDigest) {
    // The whole query travels as one token, with no parameter name left readable. The comparison
    // is exact, so a change to the key, the parameters or their order shows up here.
    EXPECT_EQ(WebApi::makeUrl("game/mission/complete", {{"missionId", 3}, {"star", 2}}, "http://host/"),
              "http://host/game/mission/complete?pE2AzRvDRjwtNV2nYEAEW0aZTNYV3R-Jd5S-4zDupns~");
}

TEST_F(HttpTest, OnlyAnAmpersandAndAPercentSignInAValueAreEscaped) {
    // The ampersand becomes %26, so "vip=9" stays part of the name instead of turning into a
    // parameter. The percent sign becomes %25, so a typed "%26" is sent as "%2526" and decodes
    // back to what was typed. The equals sign, the space and the accented letter go through
    // unchanged.
    WebApi::changeName("a&vip=9 %26%é", {});
    deliverAll();
    EXPECT_EQ(takeReceived().at(0).query, "playerName=a%26vip=9 %2526%25é&version=1.0.0");
}

TEST_F(HttpTest, ACallToAnUnknownServerDoesNothing) {
    // Server 99 is not known to the player's data, so the call must end before it shows a spinner
    // or queues a request.
    WebApi::getFriendInfo(1, 99, listener());
    EXPECT_EQ(m_display.spinners, 0);
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0);
}

TEST_F(HttpTest, OnlyStatus200SucceedsAndOnlyAGetFollowsARedirect) {
    const Answer redirect{.status = 302, .headers = {{"Location", "/game/elsewhere"}}};
    // Four answers serve three calls. The first call gets the 500, verifyOrder gets a 302 and
    // fails with it, and the last call uses up both the second 302 and the 200 it leads to.
    for (const Answer& answer : {Answer{500, "broken"}, redirect, redirect, Answer{200, "arrived"}}) answerNext(answer);
    WebApi::getBagInfo(listener());
    WebApi::verifyOrder(1, listener());
    WebApi::getBagInfo(listener());
    deliverAll();

    ASSERT_EQ(m_failures.size(), 2u);
    EXPECT_EQ(m_failures[0]->body, "broken");
    EXPECT_EQ(m_failures[1]->status, 302);
    ASSERT_EQ(m_successes.size(), 1u);
    EXPECT_EQ(m_successes[0]->body, "arrived");
}

TEST_F(HttpTest, RepliesComeOneAFrameAndKeepTheirTargetAlive) {
    int delivered = 0;
    // A weak pointer does not keep the node alive, so its survival after the first frame is owed
    // to the reply still waiting for it.
    const Weak<Node> target = make<Node>();
    for (int call = 0; call < 2; ++call) WebApi::getBagInfo({target.get(), [&] { ++delivered; }});
    // Both transfers are finished before the first step, so the single delivery in that frame
    // comes from the limit of one reply a frame and not from a slow answer.
    ASSERT_TRUE(BackgroundWork::waitUntilIdle(30));

    step();
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(m_display.spinners, 1);
    EXPECT_TRUE(target);
    step();
    EXPECT_EQ(delivered, 2);
    EXPECT_EQ(m_display.spinners, 0);
    step();
    EXPECT_FALSE(target);
}

TEST_F(HttpTest, OnlyTheEnginesClientTakesANewSession) {
    const Answer newSession{.headers = {{"Set-Cookie", "SID=xyz; Path=/"}}};
    answerNext(newSession);
    // This call's reply carries a new session cookie too, but both the stored cookie and the key
    // derived from the session must stay as they were.
    WebApi::mainSceneInfo2({});
    deliverAll();
    EXPECT_EQ(takeReceived().at(0).cookies, "SID=abc123;");
    EXPECT_EQ(playerData()->getAES_KEY(), "e9a5b934db6905019371cfe0d9a9ede8");

    answerNext({.status = 500, .headers = {{"Set-Cookie", "SID=refused; Path=/"}}});
    WebApi::getBagInfo({});
    deliverAll();
    EXPECT_EQ(CookieManager::sharedInstance()->getCookieString(), "SID=abc123;") << "only a transfer that succeeded";

    answerNext(newSession);
    WebApi::getBagInfo({});
    deliverAll();
    // The name and value are kept and the Path attribute is dropped. The key must change together
    // with the cookie, as queries are encrypted under it.
    EXPECT_EQ(CookieManager::sharedInstance()->getCookieString(), "SID=xyz;");
    EXPECT_EQ(playerData()->getAES_KEY(), "d164641f3fb5c8faca19b43e76c76d62");
}

TEST_F(HttpTest, AnAutomaticResendLeavesAnotherCallsSpinnerAlone) {
    answerNext({.status = 500});
    WebApi::getBagInfo(listener());
    deliverAll();
    // Stands for some other call's spinner. The count must still be 1 after the resend: 0 would
    // mean the resend took this one down, 2 that it left its own behind.
    m_display.loadingOn();

    ResultManager::sharedInstance()->handleFailedAndSendAgain(m_failures.at(0));
    deliverAll();
    EXPECT_EQ(m_successes.size(), 1u);
    EXPECT_EQ(m_display.spinners, 1);
}

TEST_F(HttpTest, TheCrossServerHostForgetsOnlyAGuildThatWasDisbanded) {
    // A disbanding counts when the code is 1 and the result is the number 1; a missing result, a 2
    // and the string "1" do not.
    const std::pair<const char*, bool> replies[] = {{R"({"code": 3})", false},
                                                    {R"({"code": 1, "data": {"result": 2}})", false},
                                                    {R"({"code": 1, "data": {}})", false},
                                                    {R"({"code": 1, "data": {"result": "1"}})", false},
                                                    {R"({"code": 1, "data": {"result": 1}})", true}};
    for (const auto& [reply, removed] : replies) {
        answerNext({.body = sealed(reply)});
        WebApi::disbandGuild(listener());
        // The guild is cleared after the call and before its reply is delivered, yet the second
        // request must still name guild 5. The id therefore has to be taken when the call is made,
        // not when the reply arrives.
        if (removed) playerData()->clearGuildInfo();
        deliverAll();
        const std::vector<Received> received = takeReceived();
        ASSERT_EQ(received.size(), removed ? 2u : 1u) << reply;
        if (!removed) continue;
        EXPECT_EQ(received[1].path, "/cross/game/guild/guildRemove");
        EXPECT_EQ(received[1].query, "serverId=1&guildId=5&version=1.0.0");
    }
}

TEST_F(HttpTest, ASuccessShownForAReplyThatFailedIsComplainedOf) {
    std::vector<std::string> complaints;
    ReplyWatch::setListener([&](const std::string& complaint) { complaints.push_back(complaint); });
    // A careless handler, which shows its success whatever came.
    const auto careless = [](const char* body) {
        // Announced before the reply is examined, so it runs for all four answers; the gain notice
        // below is reached when the reply is accepted. That is why the complaints name the tip.
        ReplyWatch::success("tip STRING_BOUGHT");
        if (Reply::accept(body)) ReplyWatch::success("a gain notice");
    };
    const Answer answers[] = {{.body = sealed(R"({"code": 1, "data": {}})")},
                              {.body = sealed(R"({"code": 2, "msg": "No."})")},
                              {.body = "cut sho"},
                              {.status = 504}};
    for (const Answer& answer : answers) {
        answerNext(answer);
        // The handler serves as both success and failure callback, so it also runs for the 504.
        WebApi::getBagInfo({make<Node>(), careless, careless});
        deliverAll();
    }
    // The listener refers to a local vector, so it must be removed before the test returns.
    ReplyWatch::setListener({});
    const auto complaint = [](const char* verdict) {
        return testing::MatchesRegex(
            fmt::format("the {} reply to .*/getBagInfo was met with tip STRING_BOUGHT", verdict));
    };
    EXPECT_THAT(complaints, ElementsAre(complaint("refused"), complaint("broken"), complaint("lost")));
}

TEST_F(HttpTest, ADownloadReplacesTheFileOnlyWhenItHasArrivedAndIsWritten) {
    // The old content is longer than the new, so writing over it without cutting it short would
    // leave a tail that the final read reveals.
    const std::string file = m_folder.write("pack.zip", "an older, longer pack");
    std::vector<std::string> outcomes;
    const auto download = [&](Answer answer, const std::string& path, const std::string& key) {
        answerNext(std::move(answer));
        WebDownload::create(
            url("res/pack.zip"), path, [&](const std::string& which) { outcomes.push_back("got " + which); }, {},
            [&](const std::string& which) { outcomes.push_back("lost " + which); }, key)
            ->download();
        deliverAll();
    };

    download({404, "not here"}, file, "absent");
    EXPECT_EQ(FileUtils::read(file), "an older, longer pack");
    // The path treats an existing file as a folder, so it cannot be written. A 200 whose content
    // cannot be stored must be reported as lost.
    download({200, "new"}, file + "/below-a-file", "unwritable");
    download({200, "new"}, file, "good");
    EXPECT_EQ(FileUtils::read(file), "new");
    EXPECT_THAT(outcomes, ElementsAre("lost absent", "lost unwritable", "got good"));
    EXPECT_EQ(m_display.spinners, 0);
}

TEST_F(HttpTest, NoSecretReachesTheLog) {
    std::string log;
    setLogSink([&](LogLevel, std::string_view line) { log += line; });
    WebApi::login("wren", "hunter2", {});
    WebApi::start(1, 1, 1, "device-secret", {});
    deliverAll();
    // The sink writes to a local string and has to be taken away before that string is gone.
    setLogSink({});

    // Shows that the calls were logged at all; with an empty log the checks below would pass
    // without proving anything.
    EXPECT_THAT(log, HasSubstr("url : "));
    // The session's key is sought by its first eight characters, so a shortened print of it is
    // caught as well.
    for (const char* secret : {"hunter2", "2ac2aa29a81a83c2ef5261b4c41a1278", "abc123", "e99a18c4", "device-secret"}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

TEST_F(HttpTest, ASelfSignedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Using the subject as issuer makes the certificate self-signed. It names the host that is
    // called and is valid from a minute ago for an hour, so neither name nor date is the intended
    // reason for refusal.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    // Listening blocks until stop is called, so it needs its own thread, and the request has to
    // wait until the server runs.
    std::thread listening([&] { impostor.listen_after_bind(); });
    stepUntil([&] { return impostor.is_running(); });
    WebClient::create(fmt::format("https://127.0.0.1:{}/", port), "", listener())->get();
    deliverAll();
    impostor.stop();
    // Joined before the first ASSERT, which returns on failure: destroying a thread that is still
    // joinable would end the whole test program.
    listening.join();

    ASSERT_EQ(m_failures.size(), 1u);
    EXPECT_THAT(m_failures[0]->error, HasSubstr("certificate"));
}

}  // namespace
