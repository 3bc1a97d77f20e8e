/*
 * Exercises the preference singleton both through its getters and through the raw Settings keys it
 * writes. Server and player come from playerData(), and many keys end in that pair, so the moment
 * at which a test calls play() decides where values land. Storing a player record has effects of
 * its own: it files a summary for the server and works out which tips have become due.
 */
#include "Manager/Preferences/PreferenceManager.h"

#include "Manager/Stores.h"
#include "Model/Records.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PreferenceManagerTest : public BareGameFixture {
protected:
    /// A female player on server 3.
    static void play(int playerId, int level = 1, int vipLevel = 0) {
        playerData()->setCurrentServerInfo(fromJson<ServerInfo>(R"({"index": 3})"));
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(fmt::format(R"({{"id": {}, "gender": 2, "player_level": {}, "vip_level": {}}})",
                                             playerId, level, vipLevel)),
            false);
    }

    /// Each is id, type, extra and gender.
    static void addTips(const std::vector<std::array<int, 4>>& tips) {
        for (const auto& [id, type, extra, gender] : tips)
            addRow("mst_player_tips_info", {{"id", id}, {"type", type}, {"extra", extra}, {"gender", gender}});
    }

    static void earnStars(int missionId, int stars) {
        playerData()->setPlayerMission(
            fromJson<PlayerMission>(fmt::format(R"({{"mission_id": {}, "star": {}}})", missionId, stars)));
    }

    PreferenceManager* m_settings = PreferenceManager::sharedInstance();
};

TEST_F(PreferenceManagerTest, AFreshInstallHasItsDefaults) {
    EXPECT_EQ(m_settings->getGuideStep(), -1);
    EXPECT_TRUE(m_settings->getGuideBattle() && m_settings->getGuideDungeonBattle());
    EXPECT_TRUE(m_settings->isAudioOn() && m_settings->getPushOn(2));
    EXPECT_EQ(m_settings->getLoginInfoArray(), "[]");
    EXPECT_EQ(m_settings->getCastellanPosition({4, 5}), Vec2(4, 5));
}

TEST_F(PreferenceManagerTest, TheConfigurationIsCopiedAndTheHostsValuesWin) {
    // A number is read from its leading digits, so 12abc gives channel 12, and a key that is
    // absent, as the shop's is, gives 0.
    writeResource("game.plist", "<plist><dict><key>KEY_CHANNEL_ID</key><string>12abc</string>"
                                "<key>ACCOUNT_SERVER_URL</key><string>packaged</string>"
                                "<key>STATISTIC_URL</key><string>packaged</string></dict></plist>");
    Settings::setOverride("ACCOUNT_SERVER_URL", "host");
    m_settings->initGameInfo();
    EXPECT_EQ(m_settings->getChannelId(), 12);
    EXPECT_EQ(m_settings->getShopId(), 0);
    EXPECT_EQ(playerData()->getLoginHost(), "host");
    EXPECT_EQ(playerData()->getStatisticHost(), "packaged");
}

TEST_F(PreferenceManagerTest, StoredKeysKeepTheirForm) {
    m_settings->setGuideStep(4);
    m_settings->setSkillVersion(1234, 2);
    m_settings->setModelVersion(7, 1.5f);
    m_settings->setMapVersion("fen", 3);
    m_settings->setGameResourceVersion(2, 5);
    m_settings->setPushOn(3, false);
    playerData()->setUserId(9);
    // No server is chosen yet and the record names no VIP level, hence 0__4_0 under index 0. The
    // play() after it sets server 3 first and so files 0__30_2 there.
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 55, "player_level": 4})"), false);
    play(55, 30, 2);
    m_settings->setLoginName("wren");
    m_settings->reset();

    Settings::reload();
    // Model and packet numbers are padded to three digits, 7 to 007, while skills share one key
    // per hundred, 1234 to 1200. The tutorial step was set before any server or player existed, so
    // it sits under 0_0 and player 55 still reads -1.
    const std::map<std::string, float> numbers{{"_KEY_GUIDE_STEP_0_0", 4},      {"SKILL_1200_VERSION", 2},
                                               {"MODEL_007_VERSION", 1.5f},     {"MAP_fen", 3},
                                               {"GAME_RESOURCE_PACKET_002", 5}, {"_KEY_DIRECTION_3_55", 3},
                                               {"_KEY_POSITION_X_3_55", 2632},  {"_KEY_POSITION_Y_3_55", 3222},
                                               {"_KEY_MAP_ID_3_55", 1}};
    for (const auto& [key, value] : numbers) EXPECT_EQ(Settings::getFloat(key), value) << key;
    EXPECT_FALSE(Settings::getBool("_KEY_PUSH_ON_3", true));
    EXPECT_EQ(Settings::getString("_USER_SERVER_INFO_9_3"), "0__30_2");
    EXPECT_EQ(Settings::getString("_USER_SERVER_INFO_9_0"), "0__4_0") << "before a server was chosen";
    EXPECT_EQ(m_settings->getSkillVersion(1299), 2);
    EXPECT_EQ(m_settings->getGuideStep(), -1) << "each player has a tutorial of their own";
    EXPECT_EQ(m_settings->getLoginName(), "");
}

TEST_F(PreferenceManagerTest, ARiseInLevelMakesItsTipsDueUntilTheyAreUsed) {
    // Going from level 4 to 7 takes in the extras 5 to 7. Tip 1 was reached already, tip 3 is for
    // the other gender and tip 6 lies at 8, which leaves 2, 4 and 5.
    addTips({{1, 3, 4, 0}, {2, 3, 5, 0}, {3, 3, 7, 1}, {4, 3, 7, 2}, {5, 6, 7, 0}, {6, 1, 8, 0}, {7, 5, 5, 0}});
    m_settings->setTips(1, 9, 3);
    play(55, 4);
    EXPECT_THAT(m_settings->getTipIds(), IsEmpty()) << "neither nobody nor a first record earns tips";

    play(55, 7);
    EXPECT_THAT(m_settings->getTipIds(), ElementsAre(2, 4, 5));
    // Extra and type must both match: 7 with 3 uses up tip 4 but leaves tip 5, whose type is 6.
    // Tip 7 then comes from the VIP level rising from 0 to 5.
    m_settings->updatePlayerTipsByExtra(7, 3);
    m_settings->updateTipsById(2);
    play(55, 7, 5);
    EXPECT_THAT(m_settings->getTipIds(), ElementsAre(5, 7));
    EXPECT_EQ(Settings::getInt("PLAYER_TIPS_55_4"), 2);
}

TEST_F(PreferenceManagerTest, AStarChestsTipIsDueFromLevel19WhenEveryRatedMissionHasThreeStars) {
    // For type 7 the fourth number is matched with a mission grade and not with the player's
    // gender, which is why a female player gets tip 1.
    addTips({{1, 7, 1, 1}, {2, 7, 1, 2}, {3, 7, 1, 3}});
    // Mission 2 has type 1 and needs no stars, so mission 1 alone completes grade 1. Grade 2 is
    // complete too, but its chest is already on record, and grade 3 fails on the two stars of
    // mission 4.
    for (const auto& [id, grade, type] : {std::array{1, 1, 0}, {2, 1, 1}, {3, 2, 0}, {4, 3, 0}})
        addRow("mst_mission_info", {{"id", id}, {"top_mission_id", 1}, {"grade", grade}, {"type", type}});
    earnStars(1, 3);
    earnStars(3, 3);
    earnStars(4, 2);
    playerData()->setPlayerMissionChest(fromJson<PlayerMissionChest>(R"({"top_mission_id": 1, "grade": 2})"));

    play(55, 18);
    EXPECT_THAT(m_settings->getTipIds(), IsEmpty());
    play(55, 19);
    EXPECT_THAT(m_settings->getTipIds(), ElementsAre(1));
    updatePlayerTipsByGender(1, 1);
    EXPECT_THAT(m_settings->getTipIds(), IsEmpty());
}

}  // namespace
