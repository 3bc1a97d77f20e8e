// The library's entry points on a host without a Java side. The journeys cross them with a real one.

#include "Manager/Notifications.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Platform/GamePlatform.h"
#include "Platform/SdkService.h"
#include "Scene/Transition/RunningScreen.h"
#include "Scene/Transition/TransitionScene.h"
#include "engine/Io/Jni.h"
#include "support/GameFixture.h"

extern "C" {
// The exported JNI names have to match letter for letter, since with C linkage the linker finds
// these functions by name alone.
void Java_cn_tavomir_quillmarsh_QuillmarshRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height);
void Java_cn_tavomir_quillmarsh_QuillmarshHelper_loginCallback(JNIEnv*, jclass, jint handle, jstring, jstring);
void Java_cn_tavomir_quillmarsh_QuillmarshHelper_payCallback(JNIEnv*, jclass, jint handle);
}

namespace {

using testing::ElementsAre;

// Writes each answer as a short text into a list that belongs to the test. The list has to outlive
// the client, which holds it by reference.
struct RecordingClient : SdkClient {
    explicit RecordingClient(std::vector<std::string>& answers) : answers(answers) {}
    void onLoginSuccess(const std::string&, const SdkParams& data) override {
        answers.push_back(data.contains("userId") ? "login with a user" : "login");
    }
    void onOrderSuccess(const std::string&, const SdkParams&) override { answers.emplace_back("paid"); }
    void onOrderError(const std::string&, int code, const std::string&, const SdkParams&) override {
        answers.push_back(fmt::format("not paid {}", code));
    }

    std::vector<std::string>& answers;
};

class LifecycleTest : public GameFixture {
protected:
    LifecycleTest() { createSurface(); }
    // Runs before the base fixture's destructor, so the director ends while what the fixture set
    // up is still there.
    ~LifecycleTest() override { Director::shared().end(); }

    static void createSurface() {
        Java_cn_tavomir_quillmarsh_QuillmarshRenderer_nativeInit(nullptr, nullptr, 1280, 720);
        Director::shared().step(0);
    }

    static void answerLoginAndPayment(int handle) {
        Java_cn_tavomir_quillmarsh_QuillmarshHelper_loginCallback(nullptr, nullptr, handle, nullptr, nullptr);
        Java_cn_tavomir_quillmarsh_QuillmarshHelper_payCallback(nullptr, nullptr, handle);
        // The answers are looked at after a step of the director, which passes no time.
        Director::shared().step(0);
    }

    static void stayAway(std::int64_t millis) {
        Application::current()->enterBackground();
        // The clock moves between the two calls, so the application sees the absence as the
        // difference of two readings.
        Clock::freeze(Clock::wallMillis() + millis);
        Application::current()->enterForeground();
        Director::shared().step(0);
    }

    static bool isLoading() { return dynamic_cast<TransitionScene*>(Director::shared().getRunningScene()) != nullptr; }

    std::vector<std::string> m_answers;
};

TEST_F(LifecycleTest, ANewSurfaceIsAnnouncedAndLaunchesNothingAgain) {
    const Application* application = Application::current();
    Scene* intro = Director::shared().getRunningScene();
    EXPECT_EQ(runningScreen(), SceneIdentifier::intro);
    int posts = 0;
    Notifications::observe(Topic::kEventComeToForeground, intro, [&] { ++posts; });

    createSurface();
    // A second surface is announced once to observers, while the application and the running scene
    // remain the very same objects.
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(Application::current(), application);
    EXPECT_EQ(Director::shared().getRunningScene(), intro);
}

TEST_F(LifecycleTest, TenMinutesAwayByTheTimesOfDayEndTheSession) {
    // A tenth of a second short of ten minutes.
    stayAway(599'900);
    EXPECT_FALSE(isLoading());

    setClock(kMidnight - 120);
    stayAway(22 * 60'000);
    EXPECT_FALSE(isLoading()) << "from 23:58 to 00:20";
    // The time of leaving is kept as seconds of the day, and 23:58 is 86400 - 120 = 86280. The
    // return at 00:20 is second 1200, which is less, so 22 minutes across midnight do not end the
    // session.
    EXPECT_EQ(Settings::getFloat("_KEY_ENTER_BACKGROUND"), 86280);

    // Exactly ten minutes within one day are enough.
    stayAway(600'000);
    EXPECT_TRUE(isLoading());
}

TEST_F(LifecycleTest, AnAnswerReachesOnlyTheLivingClientThatAsked) {
    std::optional<RecordingClient> client(m_answers);
    const int handle = client->getHandle();
    answerLoginAndPayment(handle);
    // The exchange empties the list, so the later checks see new answers alone.
    EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre("login with a user", "paid"));

    // The old client is destroyed and the new one built in the same storage. The old handle must
    // reach nobody, which a handle made from the address could not ensure.
    client.emplace(m_answers);  // another one at the same address
    answerLoginAndPayment(handle);
    EXPECT_THAT(m_answers, testing::IsEmpty());
    EXPECT_FALSE(isLoading());

    answerLoginAndPayment(SdkClient::kNoHandle);
    EXPECT_THAT(m_answers, testing::IsEmpty());
    EXPECT_TRUE(isLoading()) << "a login that nobody asked for leads to the start screen";
}

TEST_F(LifecycleTest, WithoutTheJavaSideEveryCallReturnsQuietly) {
    RecordingClient client(m_answers);
    SdkService* sdk = SdkService::shared();
    sdk->setClient(&client);
    sdk->login();
    // With no Java side nothing can answer, so the client must hear neither a success nor an
    // error, and the device's identity is an empty text.
    sdk->pay(0, 0, 0, "", "", {});
    sdk->levelUp(0, "", 0, 0, "");
    sdk->logout();
    Keyboard::shared().pressBack();
    EXPECT_THAT(m_answers, testing::IsEmpty());
    EXPECT_EQ(GamePlatform::getDeviceIdenti(), "");
}

TEST(SdkServiceDefault, LogsInAtOnceAndCannotPay) {
    struct : SdkServiceDefault {
        void reLogin() override {}
    } sdk;
    std::vector<std::string> answers;
    std::optional<RecordingClient> client(answers);
    sdk.setClient(&*client);
    sdk.login();
    sdk.pay(0, 0, 0, "", "", {});
    // The client is gone while the service was last told to use it. The second login must then
    // reach nobody, which leaves the list at the two answers from before.
    client.reset();
    sdk.login();
    EXPECT_THAT(answers, ElementsAre("login", "not paid -1"));
}

TEST(GamePlatform, OpensOnlyWebPages) {
    int complaints = 0;
    setLogSink([&](LogLevel, std::string_view) { ++complaints; });
    for (const char* url : {"https://example.org/", "http://example.org/", "file:///etc/passwd", "--help", ""})
        GamePlatform::openUrl(url);
    // The sink refers to a local variable, so it has to be taken out before the test returns. The
    // three complaints are for the file address, the option and the empty text.
    setLogSink(nullptr);
    EXPECT_EQ(complaints, 3);
}

}  // namespace
