/*
 * Runs the resource manager against a scripted server: a test queues answers, starts one or more
 * checks, lets the transfers finish through downloads(), then compares the requested paths with
 * the callbacks noted in m_events. Visible and quiet checks share one manager, so what one check
 * leaves queued affects the next. Further tests cover portraits, animation tables, sounds and
 * sheet names.
 */
#include "Manager/Resources/ResourceManager.h"

#include "Manager/AudioManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Resources/AnimationManager.h"
#include "Manager/Resources/AtlasManager.h"
#include "Manager/StringManager.h"
#include "Model/Battle/AnimationInfo.h"
#include "Model/Battle/BuildingInfo.h"
#include "Model/Battle/ModelInfo.h"
#include "Model/Player/AccountRecords.h"
#include "Widget/Kit/Build.h"
#include "support/BuildPaths.h"
#include "support/ScreenFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Resources : public ScreenFixture {
protected:
    /// Answers the next download with a file that only the sample server has.
    void serveNext(const std::string& file) {
        answerNext({.body = FileUtils::read(BuildPaths::contentDir() + "/server/" + file).value()});
    }

    std::vector<std::string> downloads() {
        // A chain asks for its next pack only after the last one has arrived, so everything is
        // delivered before the requests are collected. Collecting also empties the list, which
        // lets a second call prove that nothing more was sent.
        deliverAll();
        std::vector<std::string> paths;
        for (const Received& request : takeReceived()) paths.push_back(request.path);
        return paths;
    }

    std::function<void()> note(const char* event) {
        // Only the pointer is captured, so the name must outlive the callback, as a string literal
        // does.
        return [this, event] { m_events.emplace_back(event); };
    }

    static bool showsOverlay() { return scene()->getChildByTag(ZORDER_DOWNLOAD) != nullptr; }

    ResourceManager& m_resources = *ResourceManager::sharedInstance();
    std::vector<std::string> m_events;
};

TEST_F(Resources, AMissingPackIsFetchedOnce) {
    m_resources.initResourceVersion();
    serveNext("model/m066.zip");
    // Of the three packs only model 66 is missing once the packaged versions are recorded, which
    // is why the overlay counts to 1.
    m_resources.checkGameResource({66, 121}, {}, {"map1"}, note("ready"));
    EXPECT_TRUE(showsOverlay() && shown("0/1") && shown("m066.zip"));
    EXPECT_THAT(downloads(), ElementsAre("/res/model/m066.zip"));
    EXPECT_FALSE(showsOverlay());
    EXPECT_TRUE(FileUtils::exists("image/model/action/066-0.plist"));
    EXPECT_FALSE(FileUtils::exists(FileUtils::getWritablePath() + "m066.zip"));

    m_resources.checkGameResource({66}, {}, {}, note("at once"));
    EXPECT_THAT(m_events, ElementsAre("ready", "at once"));
    EXPECT_THAT(downloads(), IsEmpty());
}

TEST_F(Resources, ACorruptOrAbsentPackStopsTheChainAndIsNotRecorded) {
    // The bad archive ends the chain, so 77 is never requested. With a failure callback the
    // alert's button stays away, though the message still appears.
    answerNext({.body = "no archive"});
    m_resources.checkGameResource({66, 77}, {}, {}, note("ready"), note("failed"));
    EXPECT_THAT(downloads(), ElementsAre("/res/model/m066.zip"));
    EXPECT_FALSE(m_resources.isModelResourceExist(66) || showsOverlay() || shown("btn_commit.png"));
    EXPECT_TRUE(shown(tr("STRING_RESOURCES_TIPS_2")));

    answerNext({.status = 404});
    m_resources.checkGameResource({}, {}, {}, {"harbour"}, note("ready"));
    EXPECT_THAT(downloads(), ElementsAre("/res/city/harbour.zip"));
    EXPECT_TRUE(shown("btn_commit.png")) << "without a failure callback there is an alert";
    EXPECT_THAT(m_events, ElementsAre("failed"));
}

TEST_F(Resources, TheChainsKeepTheirOrdersAndTheirOwnPacks) {
    // Of the game packets, the first and the last two are missing; each is fetched before the rest.
    for (int packet = 2; packet <= 15; ++packet)
        PreferenceManager::sharedInstance()->setGameResourceVersion(packet, 0.5f);
    // Three game packets plus one model, one skill pack and one map make the six of the overlay.
    // The same archive answers them all because the test looks at paths: model 7 becomes m007,
    // skill 1205 becomes s012 by its hundred, and a map keeps its name.
    for (int i = 0; i < 6; ++i) serveNext("model/m079.zip");
    m_resources.checkGameVerySimpleResource({7}, {1205}, {"fen"}, note("ready"));
    EXPECT_TRUE(shown("0/6") && shown("g001.zip"));
    EXPECT_THAT(downloads(), ElementsAre("/res/game/g001.zip", "/res/game/g016.zip", "/res/game/g200.zip",
                                         "/res/model/m007.zip", "/res/skill/s012.zip", "/res/map/fen.zip"));

    serveNext("model/m066.zip");
    serveNext("model/m077.zip");
    // The transfer of 66 is already running when the visible check arrives. Its model 77 goes
    // next, ahead of the quiet map and skill, and the quiet chain takes the map before the skill
    // where the visible one did the reverse.
    m_resources.checkGameResourceSecretly({66}, {}, {});
    m_resources.checkGameResourceSecretly({}, {1205}, {"fen"});
    EXPECT_FALSE(showsOverlay());
    m_resources.checkGameResource({77}, {}, {}, note("ready"));
    EXPECT_THAT(downloads(),
                ElementsAre("/res/model/m066.zip", "/res/model/m077.zip", "/res/map/fen.zip", "/res/skill/s012.zip"));
    EXPECT_TRUE(m_resources.isModelResourceExist(66) && m_resources.isModelResourceExist(77));
    EXPECT_THAT(m_events, ElementsAre("ready", "ready"));
}

TEST_F(Resources, ALaterCheckLeavesThePacketsOfAChainUnderWay) {
    for (int packet = 1; packet <= 15; ++packet)
        PreferenceManager::sharedInstance()->setGameResourceVersion(packet, 0.5f);
    for (int i = 0; i < 3; ++i) serveNext("model/m079.zip");
    // Model 7 is still waiting behind the two packets when the second check replaces the waiting
    // models and the callback. The packets stay queued, so g016 and g200 are fetched, then 77, and
    // "first" is never noted.
    m_resources.checkGameVerySimpleResource({7}, {}, {}, note("first"));
    m_resources.checkGameResource({77}, {}, {}, note("second"));
    EXPECT_THAT(downloads(), ElementsAre("/res/game/g016.zip", "/res/game/g200.zip", "/res/model/m077.zip"));
    EXPECT_THAT(m_events, ElementsAre("second"));
}

TEST_F(Resources, FetchingEverythingTakesEveryModelBeforeWhatAnEarlierCheckLeft) {
    m_resources.initResourceVersion();
    answerNext({.status = 404});
    m_resources.checkGameResource({77}, {}, {"nowhere"}, note("ready"), note("failed"));
    EXPECT_THAT(downloads(), ElementsAre("/res/model/m077.zip"));
    // This failure stops the run after one request, so the single path shows what stood at the
    // front.
    answerNext({.status = 404});
    m_resources.downloadAllResource(note("ready"));
    EXPECT_THAT(downloads(), ElementsAre("/res/model/m066.zip")) << "the map left queued waits for the models";
}

TEST_F(Resources, AVersionMarksAWholeHundredOfSkillsUnlessItIsAsGoodAsZero) {
    m_resources.addSkillResourceVersion(1205, 0.5f);
    // 0.5 counts as a version while 5e-8 does not, so presence is decided with a tolerance and
    // neither by truncation nor by an exact comparison with zero.
    m_resources.addModelResourceVersion(7, 5e-8f);
    EXPECT_TRUE(m_resources.isSkillResourceExist(1290));
    EXPECT_FALSE(m_resources.isSkillResourceExist(1300) || m_resources.isModelResourceExist(7));
    m_resources.removeSkillResourceVersion(1200);
    EXPECT_FALSE(m_resources.isSkillResourceExist(1205));
}

TEST_F(Resources, FetchingEverythingAsksOnlyForWhatIsMissing) {
    m_resources.initResourceVersion();
    m_resources.downloadAllResource(note("ready"));
    EXPECT_THAT(downloads(), ElementsAre("/res/model/m066.zip")) << "the first that is not packaged, and it fails";
    EXPECT_THAT(m_events, IsEmpty());
}

TEST_F(Resources, WithoutAServerNothingIsLeftHanging) {
    const Ref<ServerInfo> server = playerData()->getCurrentServerInfo();
    playerData()->setCurrentServerInfo(nullptr);
    m_resources.checkGameResource({66}, {}, {}, note("ready"));
    m_resources.checkGameResourceSecretly({66}, {}, {});
    EXPECT_TRUE(shown(tr("STRING_RESOURCES_TIPS_1")) && !showsOverlay());

    playerData()->setCurrentServerInfo(server);
    // Only 77 is requested now: the quiet check made without a server did not leave 66 in the
    // queue.
    m_resources.checkGameResourceSecretly({77}, {}, {});
    EXPECT_THAT(downloads(), ElementsAre("/res/model/m077.zip"));
    EXPECT_THAT(m_events, IsEmpty());
}

TEST_F(Resources, AMissingPortraitIsDownloadedOnceForAllWhoWait) {
    const std::string portrait = "image/hero/xtx066.png";
    answerNext({.status = 404});
    ui::remotePicture(scene(), portrait, {});
    EXPECT_THAT(downloads(), ElementsAre("/res/" + portrait));

    serveNext(portrait);
    const BasePic* first = ui::remotePicture(scene(), portrait, {});
    ui::remotePicture(scene(), portrait, {});
    EXPECT_THAT(downloads(), ElementsAre("/res/" + portrait));
    loadPictures();
    EXPECT_EQ(first->getPictureName(), portrait);
}

TEST_F(Resources, NoNameLeadsOutsideTheWritableDirectory) {
    ui::remotePicture(scene(), "image/../../../escape.png", {});
    // A name that climbs out with .. is treated as a failed pack, so the failure callback runs and
    // no request is sent.
    m_resources.checkGameResource({}, {}, {"../escape"}, note("ready"), note("failed"));
    EXPECT_THAT(downloads(), IsEmpty());
    EXPECT_THAT(m_events, ElementsAre("failed"));
}

TEST_F(Resources, AnAnimationTableIsReadOnceAndAMissingOneIsTriedAgain) {
    AnimationManager& tables = *AnimationManager::sharedInstance();
    EXPECT_EQ(tables.getFrameCount(7, 2, 3), 0);
    // The id joins 7, 2 and 3 with padding to 007023. Of two rows with the same id the later wins,
    // 24 frames over 8.
    writeResource("image/model/action_info/007.json",
                  R"([{"id": "007023", "frame_count": 8}, {"id": "007023", "frame_count": 24}])");
    EXPECT_EQ(tables.getFrameCount(7, 2, 3), 24);
    // Emptying the file changes nothing, because the table read above is kept; the earlier miss,
    // in contrast, was not remembered.
    writeResource("image/model/action_info/007.json", "[]");
    EXPECT_FLOAT_EQ(tables.getAnimationInfo(7, 2, 3)->getDelayPerUnit(), 0.0375f);
    EXPECT_EQ(tables.getAnimationInfo(7, 2, 4), nullptr);
}

TEST_F(Resources, TheCurrentTrackIsNotRestartedAndTheSwitchSilencesEverything) {
    // The listener hears only what really starts. The second play of the same track is dropped,
    // while stopping forgets the track, so the third play is heard.
    Audio::setPlayListener([this](const std::string& file) { m_events.push_back(file); });
    AudioManager::playBackgroundMusic("rz01.mp3");
    AudioManager::playBackgroundMusic("rz01.mp3");
    AudioManager::playUIOpenEffect();
    AudioManager::stopBackgroundMusic();
    AudioManager::playBackgroundMusic("rz01.mp3");

    PreferenceManager::sharedInstance()->setAudioOn(false);
    AudioManager::playBackgroundMusic("town.mp3");
    EXPECT_EQ(AudioManager::playEffect("sj01"), 0);
    Audio::setPlayListener({});
    EXPECT_THAT(m_events,
                ElementsAre("music/background/rz01.mp3", "music/ui_ogg/ui_open.ogg", "music/background/rz01.mp3"));
}

TEST_F(Resources, EachKindOfBlowSoundsItsOwnHit) {
    // An empty string marks a kind without a sound. Kind 33 has none though 32 and 34 share one,
    // so the kinds cannot be treated as a range.
    const std::pair<int, const char*> hits[] = {{14, "sj01"}, {15, "sj07"}, {16, "sj05"}, {35, "sj05"}, {17, "sj04"},
                                                {18, "sj08"}, {32, "sj09"}, {34, "sj09"}, {13, ""},     {19, ""},
                                                {33, ""},     {36, ""},     {0, ""}};
    for (const auto& [kind, sound] : hits) EXPECT_EQ(AudioManager::getHitEffect(kind).value_or(""), sound) << kind;
}

TEST_F(Resources, AFiguresSheetsAreNamedByItsNumberAndCountedByItsRecord) {
    const auto sheets = [](const auto* model) {
        std::vector<std::string> names;
        for (const AtlasPathInfo* sheet : AtlasManager::getAtlasPathArray(model))
            names.push_back(sheet->getPlistPath() + " " + sheet->getPngPath());
        return names;
    };
    // A count of 2 gives sheets 0 and 1. Model numbers are padded to three digits and castellan
    // numbers to four, 12 to 0012.
    EXPECT_THAT(sheets(fromJson<ModelInfo>(R"({"id": 7, "texture_pack_count": 2})")),
                ElementsAre("image/model/action/007-0.plist image/model/action/007-0.pvr.ccz",
                            "image/model/action/007-1.plist image/model/action/007-1.pvr.ccz"));
    EXPECT_THAT(sheets(fromJson<ModelCastellanInfo>(R"({"id": 12, "texture_pack_count": 1})")),
                ElementsAre("image/model/castellan/0012-0.plist image/model/castellan/0012-0.pvr.ccz"));
    EXPECT_THAT(sheets(fromJson<BuildingModelInfo>(R"({"id": 3001, "texture_pack_count": 0})")), IsEmpty());
    // The cast is needed since a bare nullptr gives the generic lambda no record type to deduce.
    EXPECT_THAT(sheets(static_cast<const ModelInfo*>(nullptr)), IsEmpty());
}

TEST_F(Resources, ASecondCheckDuringADownloadJoinsItsChainWhoseEndWaitsForBoth) {
    m_resources.initResourceVersion();
    serveNext("model/m066.zip");
    serveNext("model/m077.zip");
    // The first check has no callback and its pack is under way, so the second must join it and
    // hold its own callback until 66 and 77 are both in.
    m_resources.checkGameResource({66}, {}, {}, {});
    m_resources.checkGameResource({77}, {}, {}, [this] {
        m_events.emplace_back(m_resources.isModelResourceExist(77) ? "ready with both" : "ready early");
    });
    EXPECT_THAT(downloads(), ElementsAre("/res/model/m066.zip", "/res/model/m077.zip"));
    EXPECT_THAT(m_events, ElementsAre("ready with both"));
    EXPECT_TRUE(m_resources.isModelResourceExist(66));
}

}  // namespace
