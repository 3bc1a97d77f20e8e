/*
 * Checks file lookup, property lists, stored settings and sound against a temporary folder. The
 * fixture points the engine's static file paths at that folder and collects log lines, which the
 * tests use to see whether a bad file was named. Settings tests write through the setters and then
 * call reload(), so that the values they read come from the file and not from memory.
 */
#include "engine/Io/Audio.h"
#include "engine/Io/FileUtils.h"
#include "engine/Io/Plist.h"
#include "engine/Io/Settings.h"
#include "support/TempDir.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

struct Files : testing::Test {
    Files() {
        FileUtils::setPackageRoot(folder.path() + "package");
        FileUtils::setWritablePath(folder.path() + "data");
        // Order decides which copy wins: the relative entry resolves inside the package and comes
        // before the writable folder.
        FileUtils::setSearchPaths({"art", FileUtils::getWritablePath() + "art"});
        setLogSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    // The sink captures this fixture, so it has to go before the log it appends to is destroyed.
    ~Files() override { setLogSink(nullptr); }

    TempDir folder;
    std::vector<std::string> log;
};

TEST_F(Files, ADownloadIsFoundAtOnceButThePackageComesFirst) {
    EXPECT_FALSE(FileUtils::read("a.txt"));
    // The failed lookup before this must not be remembered, or the new file would stay unseen.
    folder.write("data/art/a.txt", "downloaded");
    EXPECT_EQ(FileUtils::read("a.txt"), "downloaded");
    folder.write("package/art/a.txt", "packaged");
    EXPECT_EQ(FileUtils::read("a.txt"), "packaged");
}

TEST_F(Files, APropertyListKeepsItsOrderAndACutOneIsNamed) {
    const std::string xml = "<plist><dict><key>z</key><string> </string><key>a</key><array><real>1.5</real><true/>"
                            "</array></dict></plist>";
    const auto list = Plist::parse(xml);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->members().front().first, "z");
    EXPECT_EQ((*list)["z"].asString(), " ");
    EXPECT_EQ((*list)["a"].members().at(0).second.asFloat(), 1.5f);
    EXPECT_TRUE((*list)["a"].members().at(1).second.asBool());
    // An absent key yields an empty value that can itself be indexed, so a chain needs no checks.
    EXPECT_EQ((*list)["absent"]["deeper"].asInt(), 0);

    // Forty characters end inside the first closing string tag.
    folder.write("package/art/cut.plist", xml.substr(0, 40));
    EXPECT_FALSE(Plist::load("cut.plist"));
    EXPECT_THAT(log, Contains(HasSubstr("cut.plist")));
}

TEST_F(Files, SettingsLastButOverridesDoNot) {
    Settings::setFloat("zoom", 0.1f);
    Settings::setBool("audio", false);
    Settings::setString("name", "<a & 龙>");
    Settings::setOverride("url", "secret");
    // The override wins over a value stored later under the same key, survives the reload and
    // stays out of the file.
    Settings::setString("url", "stored");
    Settings::reload();

    EXPECT_EQ(Settings::getFloat("zoom"), 0.1f);
    // The fallback is the opposite of the stored value, so a lost entry would show.
    EXPECT_FALSE(Settings::getBool("audio", true));
    EXPECT_EQ(Settings::getString("name"), "<a & 龙>");
    EXPECT_EQ(Settings::getInt("absent", -1), -1);
    EXPECT_EQ(Settings::getString("url"), "secret");
    EXPECT_THAT(*FileUtils::read(folder.path() + "data/settings.plist"), testing::Not(HasSubstr("secret")));
}

TEST_F(Files, DamagedSettingsAreNamedAndGiveWayToNewOnes) {
    for (const char* damaged : {"", "<plist><dict><key>zoom</key><str", "\x89PNG"}) {
        folder.write("data/settings.plist", damaged);
        Settings::reload();
        EXPECT_EQ(Settings::getInt("zoom", -1), -1);
        // Emptying the log leaves each round its own lines; exactly one is allowed, so a complaint
        // about the freshly written file would fail the next round.
        EXPECT_THAT(std::exchange(log, {}), testing::ElementsAre(HasSubstr("settings.plist")));

        Settings::setInt("zoom", 2);
        Settings::reload();
        EXPECT_EQ(Settings::getInt("zoom"), 2);
    }
}

TEST_F(Files, AProcessKilledWhileItWritesSettingsLeavesWholeOnes) {
    // A large value lengthens each write of the file, which makes it likelier that the kill lands
    // in the middle of one.
    const std::string bulk(100'000, 'x');
    Settings::setString("bulk", bulk);
    for (int round = 1; round <= 10; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the parent's checks.
            for (int count = 0;; ++count) Settings::setInt("count", count);
        }
        // Delays from 1.7 to 17 milliseconds spread the kills over different moments.
        usleep(round * 1700);
        kill(writer, SIGKILL);
        // Waiting for the child's end guarantees that nothing still writes while the parent
        // reloads.
        waitpid(writer, nullptr, 0);
        Settings::reload();
        ASSERT_EQ(Settings::getString("bulk"), bulk);
    }
}

TEST_F(Files, WithoutAnAudioDeviceTheGameIsSilentAfterOneLine) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    folder.write("package/art/tune.ogg", "never decoded");
    EXPECT_FALSE(Audio::open());
    // Callers get a usable, nonzero id even in silence, and all these calls together add just one
    // log line.
    EXPECT_NE(Audio::playEffect("tune.ogg"), 0u);
    Audio::playMusic("tune.ogg");
    Audio::pauseMusic();
    Audio::end();
    EXPECT_THAT(log, testing::ElementsAre(HasSubstr("no audio device")));
}

TEST_F(Files, BadSoundsAreNamedAndHarmless) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::open());
    folder.write("package/art/bad.ogg", "OggS but no more");

    EXPECT_NE(Audio::playEffect("bad.ogg"), 0u);
    EXPECT_NE(Audio::playEffect("absent.ogg"), 0u);
    Audio::playMusic("bad.ogg");
    Audio::stopEffect(99);
    Audio::end();

    // One line comes from the effect and one from the music, as each attempt reports the file.
    EXPECT_THAT(log, Contains(HasSubstr("bad.ogg")).Times(2));
    EXPECT_THAT(log, Contains(HasSubstr("absent.ogg")));
}

}  // namespace
