/*
 * Checks the state DataManager holds for a session: what each kind of reset keeps, how setters
 * file, replace or remove records, and how getters filter and order them. The store helper turns
 * rows of numbers into records and feeds them to a setter, and the results are mostly compared by
 * id. Several answers join these records with master rows from addRow or with the player from
 * play, so those must be in place before the answer is asked for. Some getters also change state,
 * such as the sorted bag list, which drops entries.
 */
#include "Manager/ActivityState.h"
#include "Manager/Notifications.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Stores.h"
#include "Model/Activity/ActivityRecords.h"
#include "Model/Records.h"
#include "Model/Social/FriendInfo.h"
#include "support/GameFixture.h"
#include "support/RecordIds.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class DataManagerTest : public BareGameFixture {
protected:
    /// Hands the setter a record for each row, whose numbers stand under `keys`.
    template <class Kind, class... Notify>
    void store(void (DataManager::*setter)(Kind*, Notify...), const std::vector<const char*>& keys,
               const std::vector<std::vector<int>>& rows) {
        for (const std::vector<int>& row : rows) {
            // Notify() value-initialises whatever the setter takes after the record, so a bool
            // flag is passed as false. A row shorter than keys makes at() throw instead of leaving
            // a field out.
            JsonValue object;
            for (std::size_t column = 0; column < keys.size(); ++column) object.set(keys[column], row.at(column));
            (m_store->*setter)(Kind::create(object), Notify()...);
        }
    }

    void play(std::string_view player) { m_store->setPlayerInfo(fromJson<PlayerInfo>(player), false); }

    /// Two chapters with two missions to a grade. The digits of an id are its chapter, grade and place.
    static void addMissions() {
        std::vector<Columns> rows;
        // Id 132 becomes chapter 132 / 100 = 1, grade 132 / 10 % 10 = 3 and place 132 % 10 = 2.
        // Chapter 2 has only its first grade.
        for (const int id : {111, 112, 121, 122, 131, 132, 141, 142, 211, 212})
            rows.push_back(
                {{"id", id}, {"top_mission_id", id / 100}, {"grade", id / 10 % 10}, {"sort_order", id % 10}});
        addRows("mst_mission_info", rows);
        addRows("mst_top_mission_info", {{{"id", 1}}, {{"id", 2}}});
    }

    DataManager* m_store = playerData();
};

// The session

TEST_F(DataManagerTest, AResetKeepsTheAccountAndTheOfferedServers) {
    // This is 2^32 + 7: it needs more than 32 bits, and cutting it down leaves 7.
    constexpr std::int64_t kWideId = 0x1'0000'0007;
    Settings::setString("ACCOUNT_SERVER_URL", "account");
    store(&DataManager::setServerInfo, {"index", "state"}, {{1, 3}, {2, 3}, {3, 1}});
    store(&DataManager::setCompleteServerInfo, {"index"}, {{9}});
    store(&DataManager::setUserInfo, {"id"}, {{4}});
    m_store->setThirdPartyId(kWideId);
    m_store->setMD5SessionId("abc123");
    m_store->setUserId(4);
    m_store->setCurrentServerInfo(m_store->getServerInfoById(1));
    m_store->setCurrentHost("game");
    m_store->setAdjustTime(kNow + 100);
    m_store->setBattleType(BattleType::mission);
    m_store->setMainMenuOpen(false);
    play(R"({"id": 7})");
    const Weak<PlayerInfo> player = m_store->getPlayerInfo();
    ReleasePool::drain();

    // Drops what belongs to the current player and server but keeps the user. The host falls back
    // to the account server's setting.
    m_store->resetPlayerData();
    EXPECT_EQ(m_store->getUserId(), 4);
    EXPECT_TRUE(m_store->getCompleteServerInfoById(9)) << "other servers' players can still be looked up";
    EXPECT_FALSE(m_store->getPlayerInfo() || m_store->getCurrentServerInfo());
    EXPECT_EQ(m_store->getCurrentHost(), "account");
    EXPECT_EQ(m_store->getAdjustTime(), 0);
    EXPECT_EQ(m_store->getBattleType(), BattleType::none);
    EXPECT_TRUE(m_store->IsMainMenuOpen());
    EXPECT_TRUE(player);
    ReleasePool::drain();
    EXPECT_FALSE(player);

    // The wider reset also forgets the user id and the records from setCompleteServerInfo, yet
    // keeps the server and user lists, the third party id and the server time, although the offset
    // is already 0.
    m_store->reset();
    EXPECT_EQ(m_store->getUserId(), 0);
    EXPECT_FALSE(m_store->getCompleteServerInfoById(9));
    EXPECT_THAT(idsOf(m_store->getServerInfoArray()), ElementsAre(3, 2, 1)) << "a swap leaves the ties so";
    EXPECT_THAT(idsOf(m_store->getUserInfoArray()), ElementsAre(4));
    EXPECT_EQ(m_store->getThirdPartyId(), 7) << "the low 32 bits";
    EXPECT_EQ(m_store->getAES_KEY(), "e9a5b934db6905019371cfe0d9a9ede8");
    EXPECT_EQ(m_store->getAES_IV(), "pwendolarkqibsvt");
    EXPECT_EQ(m_store->getServerTime(), kNow + 100);
}

TEST_F(DataManagerTest, TheClockTakesEveryServerTimeButZero) {
    EXPECT_EQ(m_store->getThirdPartyId(), -1);
    m_store->setThirdPartyId(0x8000'0000);
    EXPECT_EQ(m_store->getThirdPartyId(), std::int64_t{-2147483648LL});

    const auto clock = [this](std::int64_t serverTime) {
        m_store->setAdjustTime(serverTime);
        return std::pair(m_store->getServerTime(), m_store->getAdjustTime());
    };
    EXPECT_EQ(clock(0), std::pair(0, 0));
    // The offset is the local clock minus the server time: kNow - (kNow + 100) = -100. A zero
    // afterwards changes neither value.
    EXPECT_EQ(clock(kNow + 100), std::pair(kNow + 100, -100));
    EXPECT_EQ(clock(0), std::pair(kNow + 100, -100));
    EXPECT_EQ(clock(-5), std::pair(-5, kNow + 5));
    // kNow + 2147483648 is more than an int holds, so the offset stops at 2147483647.
    EXPECT_EQ(clock(-2147483648), std::pair(int{-2147483648LL}, 2147483647)) << "an offset an int cannot hold";
}

TEST_F(DataManagerTest, AUserKeepsTheServersWhoseSummaryIsAbsentOrNamesAFigure) {
    // Server 1 has no summary and stays, and 2 stays with the figure 12. The others are dropped: 3
    // starts with 0, 4 and 5 have three parts, and 6 has five.
    const std::map<int, std::string> summaries{
        {2, "12_abc_30_2"}, {3, "0_abc_30_2"}, {4, "abc_30_2"}, {5, "12_abc_30"}, {6, "12_a_b_30_2"}};
    for (const auto& [server, text] : summaries)
        Settings::setString(fmt::format("_USER_SERVER_INFO_8_{}", server), text);
    m_store->setUserServerArray(8, {6, 5, 4, 3, 2, 1});
    m_store->checkUserServer(8);
    EXPECT_THAT(m_store->getUserServerVector(8), ElementsAre(2, 1));
    EXPECT_THAT(PlayerSummary::parse("12__a_b_30_2").value(), testing::FieldsAre(12, "_a_b", 30, 2));
}

TEST_F(DataManagerTest, NoRecordRemovesOnlyTheEntriesThatMayBeAbsent) {
    m_store->setPlayerGuide(PlayerGuide::create());
    m_store->setActivitySpecialParams(ActivitySpecialParams::create());
    m_store->setPlayerActivitySale(PlayerActivitySale::create());
    // A null guide is ignored and the old one stays, whereas null takes the special params away.
    m_store->setPlayerGuide(nullptr);
    m_store->setActivitySpecialParams(nullptr);
    EXPECT_TRUE(m_store->getPlayerGuide() && m_store->getPlayerActivitySale());
    EXPECT_FALSE(m_store->getActivitySpecialParams());
}

TEST_F(DataManagerTest, ValuesWithARuleOfTheirOwn) {
    m_store->setUnreadMessage(-5);
    EXPECT_EQ(m_store->getUnreadMessage(), 0);

    m_store->setFromDailyTask(true);
    EXPECT_TRUE(m_store->getFromDailyTask());
    EXPECT_FALSE(m_store->getFromDailyTask());

    const std::string key = m_store->getGuildLeagueActionKey();
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(m_store->getGuildLeagueActionKey(), key);
    m_store->resetGuildLeagueActionKey();
    EXPECT_NE(m_store->getGuildLeagueActionKey(), key);

    // The map runs through the seconds in ascending order, so the clock only moves forward. The
    // first ask is due; the next is due after more than 600 seconds, and a due answer starts the
    // wait again, which makes 602 false.
    for (const auto& [second, due] : std::map<int, bool>{{0, true}, {600, false}, {601, true}, {602, false}}) {
        setClock(kNow + second);
        EXPECT_EQ(m_store->isNeedBagUpdate(), due) << second;
    }
}

TEST_F(DataManagerTest, WhatLacksItsPlayerOrItsMasterRowContributesNothing) {
    // No player and no master rows exist here, so the getters must cope with records whose other
    // half is absent.
    store(&DataManager::updatePlayerMission, {"mission_id"}, {{5}});
    store(&DataManager::setPlayerFriend, {"player_id_1", "player_id_2"}, {{1, 2}});
    store(&DataManager::setPlayerMounts, {"mounts_id"}, {{1}});
    store(&DataManager::setPlayerMainTask, {"main_task_id", "task_type", "status"}, {{1, 1, 1}});
    store(&DataManager::setPlayerItem, {"item_id", "item_count"}, {{1, 1}, {2, 1}});
    store(&DataManager::setPlayerBagItem, {"id", "type", "real_id", "stack_size"}, {{1, 1, 1, 1}, {2, 1, 2, 1}});
    m_store->updateMountsEnhance();

    EXPECT_TRUE(m_store->getPlayerMissionById(5));
    EXPECT_EQ(m_store->getCurTopMissionId(), 1);
    EXPECT_THAT(m_store->getPlayerFriendArray(), IsEmpty());
    EXPECT_THAT(m_store->getMountsEnhance(), IsEmpty());
    EXPECT_THAT(m_store->getCurrentTaskArray(), IsEmpty());
    EXPECT_FALSE(m_store->hasMainTaskReward());
    EXPECT_THAT(m_store->getPlayerHeroBattleArray(), IsEmpty());
    EXPECT_THAT(idsOf(m_store->getPlayerBagItemSortArray()), ElementsAre(1, 2));
    EXPECT_EQ(m_store->getPlayerBagLeft(), 0);
}

// The player

TEST_F(DataManagerTest, ANewPlayerRecordTellsOfWhatHasRisen) {
    std::vector<std::string> posts;
    Node* observer = Node::create();
    for (const char* topic :
         {Topic::kPlayerLevelUp, Topic::kPlayerLevelUpCall, Topic::kUpdateTipsInfo, Topic::kUpdatePlayerInfo})
        Notifications::observe(topic, observer, [&posts, topic] { posts.emplace_back(topic); });

    m_store->setPlayerInfo(fromJson<PlayerInfo>(R"({"player_level": 9, "vip_level": 1})"), true);
    EXPECT_THAT(std::exchange(posts, {}), ElementsAre("update_player_info"));

    // The step starts at 9. Going from level 9 to 11 raises it by one, to 10, not to the new
    // level.
    store(&DataManager::setPlayerRecord, {"level_up_step"}, {{9}});
    play(R"({"player_level": 11, "vip_level": 2})");
    EXPECT_THAT(posts, ElementsAre("player_level_up", "player_level_up_call", "update_tips_info", "update_tips_info",
                                   "update_player_info"));
    EXPECT_EQ(m_store->getPlayerRecord()->getLevelUpStep(), 10) << "levels are announced one at a time";
}

TEST_F(DataManagerTest, AFriendshipIsFiledUnderTheOtherPlayer) {
    // The player's id decides which side of a friendship is the other one, so it has to be known
    // first: 7 with 20 gives 20, 30 with 7 gives 30.
    play(R"({"id": 7})");
    store(&DataManager::setPlayerFriend, {"player_id_1", "player_id_2"}, {{7, 20}, {30, 7}});
    EXPECT_THAT(m_store->getPlayerFriendInfos().keys(), ElementsAre(20, 30));
}

// Heroes

TEST_F(DataManagerTest, EachListOfHeroesHasItsOwnOrder) {
    play(R"({"castellan_hero_id": 6, "fight_formation": "[3,99,4,5]"})");
    store(&DataManager::setPlayerHero, {"id", "level", "star", "occupation_id", "is_castellan"},
          {{1, 20, 5, 1, 0}, {2, 40, 1, 1, 0}, {3, 30, 2, 4, 0}, {4, 19, 3, 2, 0}, {5, 20, 2, 3, 0}, {6, 1, 1, 4, 1}});
    store(&DataManager::setPlayerExploration, {"id", "status"}, {{1, 1}, {2, 2}});
    m_store->getPlayerExplorationById(1)->setFormation({3, 2});
    m_store->getPlayerExplorationById(2)->setFormation({1});

    // The castellan leads, then the formation by stars (4, 3, 5), then 2, which is out exploring,
    // and last 1 despite its five stars.
    EXPECT_THAT(idsOf(m_store->getPlayerHeroSortArray()), ElementsAre(6, 4, 3, 5, 2, 1));
    // After the castellan comes the formation read from its end, with 99 skipped because no such
    // hero is owned.
    EXPECT_THAT(idsOf(m_store->getPlayerHeroBattleArray()), ElementsAre(6, 5, 4, 3));
    EXPECT_THAT(idsOf(m_store->getPlayerHeroSortLevelArray()), ElementsAre(2, 3, 1, 5));
    // Exploration 1 has status 1, so its heroes 3 and 2 are left out, as is the castellan.
    // Exploration 2 has status 2, which leaves hero 1 available.
    EXPECT_THAT(idsOf(m_store->getPlayerHeroExplorationArray()), ElementsAre(4, 5, 1));

    // Storing the same record again keeps its place, while a new record under id 2 moves to the
    // end.
    m_store->setPlayerHero(m_store->getPlayerHeroById(1));
    store(&DataManager::setPlayerHero, {"id"}, {{2}});
    EXPECT_THAT(idsOf(m_store->getPlayerHeroArray()), ElementsAre(1, 3, 4, 5, 6, 2));
}

TEST_F(DataManagerTest, TheCollectionCountsDisbandedKindsOnce) {
    store(&DataManager::setPlayerHero, {"id", "monster_id"}, {{1, 130}, {2, 110}, {3, 130}});
    store(&DataManager::setPlayerHeroDisband, {"hero_id"}, {{120}, {110}});
    EXPECT_THAT(m_store->getAllHeroIds(), ElementsAre(110, 120, 130));
}

TEST_F(DataManagerTest, RecruitsComeOldestFirst) {
    store(&DataManager::setPlayerRecruit, {"id", "create_time"}, {{1, 5}, {2, 5}, {3, 9}, {4, 1}});
    EXPECT_THAT(idsOf(m_store->getPlayerRecruitArray()), ElementsAre(4, 1, 2, 3));
}

TEST_F(DataManagerTest, TheExpeditionKnowsItsFormationAndItsOpponentsHealth) {
    // Position 0 is outside the formation. Heroes 10 and 13 both claim position 2, and the one
    // stored later holds it.
    store(&DataManager::setPlayerExpeditionHero, {"hero_id", "position"}, {{10, 2}, {11, 0}, {12, 1}, {13, 2}});
    EXPECT_THAT(m_store->getCurrentHeroArray(), ElementsAre(Pair(1, 12), Pair(2, 13)));

    const auto* stage = fromJson<PlayerExpedition>(R"({"position_2": 501, "blood_2": 2500, "position_4": 501})");
    EXPECT_EQ(m_store->getBloodPecent(stage, 501), 2500);
    EXPECT_EQ(m_store->getBloodPecent(stage, 502), 0);
    EXPECT_EQ(m_store->getBloodPecent(nullptr, 501), 0);
}

TEST_F(DataManagerTest, TheBonusesOfMountsForOneReceiverAddUp) {
    for (const auto& [id, grade] : std::map<int, int>{{1, 1}, {2, 1}, {3, 9}}) {
        addRow("mst_mounts_info", {{"id", id},
                                   {"grade", grade},
                                   {"enhance_type", 5},
                                   {"enhance_info", R"([{"type": 3, "base": 100, "grow": 5}])"}});
    }
    addRow("mst_mounts_class_info", {{"id", 1}, {"level_enhance", 4}});
    // Mount 1 counts 3 + 2 * 4 = 11 levels, so it gives 100 + 11 * 5 = 155; mount 2 has none and
    // gives 100. Mount 3 has grade 9, for which no class row exists, and adds nothing.
    store(&DataManager::setPlayerMounts, {"mounts_id", "level", "mclass"}, {{1, 3, 2}, {2, 0, 0}, {3, 1, 1}});
    m_store->updateMountsEnhance();
    // A second update must rebuild the sums, not add to them: 255, not 510.
    m_store->updateMountsEnhance();
    EXPECT_THAT(m_store->getMountsEnhance(), ElementsAre(Pair(5, ElementsAre(Pair(3, 155 + 100)))));
}

// Equipment and the bag

TEST_F(DataManagerTest, UnwornEquipmentGoesByGradeThenSlotThenRating) {
    store(&DataManager::setPlayerEquipment, {"id", "grade", "type", "judge", "hero_id"},
          {{1, 2, 3, 9, 0}, {2, 2, 1, 1, 0}, {3, 4, 8, 1, 0}, {4, 2, 1, 5, 0}, {5, 5, 1, 1, 7}});
    // Grade falls, then type rises, then judge falls: 4 comes before 2 with 5 against 1. Equipment
    // 5 is worn by hero 7 and left out. The second list turns only the grade round.
    EXPECT_THAT(idsOf(m_store->getPlayerEquipmentSort1Array()), ElementsAre(3, 4, 2, 1));
    EXPECT_THAT(idsOf(m_store->getPlayerEquipmentSort2Array()), ElementsAre(4, 2, 1, 3));
}

TEST_F(DataManagerTest, TheBagShowsOnlyWhatThePlayerStillHas) {
    addRows("mst_item_info", {{{"id", 1}, {"sort_order", 1}}, {{"id", 2}, {"sort_order", 8}, {"type", 11}}});
    play(R"({"max_bag_capacity": 20})");
    store(&DataManager::setPlayerItem, {"item_id", "item_count"}, {{1, 3}, {2, 9}});
    store(&DataManager::setPlayerEquipment, {"id", "grade", "hero_id"}, {{1, 1, 0}, {2, 3, 0}, {3, 1, 7}});
    const std::vector<const char*> keys{"id", "type", "real_id", "stack_size"};
    store(&DataManager::setPlayerBagItem, keys, {{1, 1, 1, 5}, {2, 1, 2, 4}, {3, 2, 1, 1}, {4, 2, 2, 1}});
    // These four have no counterpart to show: item 3 and equipment 4 are not owned, equipment 3 is
    // worn, and type 99 is unknown.
    store(&DataManager::setPlayerBagItem, keys, {{5, 1, 3, 1}, {6, 2, 3, 1}, {7, 2, 4, 1}, {8, 99, 1, 1}});
    // Id 0 is not stored, and a stack of 0 removes entry 9. Entries 1 to 8 remain, so 20 - 8 = 12
    // places are free.
    store(&DataManager::setPlayerBagItem, keys, {{0, 1, 1, 1}, {9, 1, 1, 1}, {9, 1, 1, 0}});
    EXPECT_EQ(m_store->getPlayerBagLeft(), 12);

    // Building this list drops entries 5 to 8, which frees four places for the count below. It
    // also cuts the stack of entry 1 from 5 to the 3 owned, while entry 2 keeps its 4 of 9.
    // Equipment precedes items, with the higher grade or sort_order first.
    EXPECT_THAT(idsOf(m_store->getPlayerBagItemSortArray()), ElementsAre(4, 3, 2, 1));
    EXPECT_EQ(m_store->getPlayerBagLeft(), 16);
    EXPECT_EQ(m_store->getPlayerBagItemById(1)->getStackSize(), 3);
    EXPECT_EQ(m_store->getPlayerBagItemById(2)->getStackSize(), 4);
    EXPECT_THAT(idsOf(m_store->getPlayerBagItemSortEquipmentArray()), ElementsAre(4, 3));
    EXPECT_THAT(idsOf(m_store->getPlayerBagItemSortItemArray()), ElementsAre(2, 1));
    EXPECT_THAT(idsOf(m_store->getPlayerItemFateArray()), ElementsAre(2));

    store(&DataManager::updatePlayerItem, {"item_id", "item_count"}, {{1, 0}});
    // updatePlayerItem takes bag entry 1 away along with its item; this update removes item 2 but
    // leaves entry 2 in the bag.
    store(&DataManager::updateDungeonPlayerItem, {"item_id", "item_count"}, {{2, 0}});
    EXPECT_THAT(m_store->getPlayerItemArray(), IsEmpty());
    EXPECT_THAT(m_store->getPlayerBagItemInfos().keys(), ElementsAre(2, 3, 4));
}

// Missions, tasks and rewards

TEST_F(DataManagerTest, TheFirstWinOfAChaptersLastMissionOpensWhatFollows) {
    addMissions();
    struct Win {
        int mission, newGrade, newChapter, mapChapter;
    };
    // The last mission of a grade opens the next grade: 122 gives 3, 132 gives 4, and 142 nothing,
    // as no grade follows. The last of grade 1 also opens the next chapter: 112 gives 2, but 0
    // when won again. 212 reports chapter 3, which has no row, so the map stays on 2.
    const Win wins[] = {{111, 0, 0, 1}, {122, 3, 0, 1}, {132, 4, 0, 1}, {142, 0, 0, 1},
                        {112, 2, 2, 2}, {112, 0, 0, 2}, {212, 2, 3, 2}, {111, 0, 0, 2}};
    for (const Win& win : wins) {
        SCOPED_TRACE(win.mission);
        store(&DataManager::updatePlayerMission, {"mission_id"}, {{win.mission}});
        EXPECT_EQ(m_store->getNewMissionGrade(), win.newGrade);
        EXPECT_EQ(m_store->getNewTopMission(), win.newChapter);
        EXPECT_EQ(m_store->getCurTopMissionId(), win.mapChapter);
        // Both values stand until they are reset, so without this an old one would show in the
        // next round.
        m_store->resetNewMissionGrade();
        m_store->resetNewTopMission();
    }
}

TEST_F(DataManagerTest, EachTypeOfTaskShowsTheOneThatWaitsOrComesNext) {
    for (const int id : {41, 42, 11, 12, 13, 21, 22, 31, 32, 71})
        addRow("mst_main_task", {{"id", id}, {"task_type", id / 10}, {"level", id}});
    preloadCache();
    play(R"({"player_level": 31})");
    EXPECT_THAT(idsOf(m_store->getCurrentTaskArray()), ElementsAre(11, 21, 31, 41));
    EXPECT_TRUE(m_store->hasMainTaskReward()) << "the level of a level task is reached";

    const std::vector<const char*> keys{"main_task_id", "task_type", "status"};
    // Task 22 is the last of type 2, so with it claimed the type disappears. After 31 comes 32,
    // whose level the player at 31 has not reached.
    store(&DataManager::setPlayerMainTask, keys, {{22, 2, 1}, {31, 3, 1}});
    EXPECT_FALSE(m_store->hasMainTaskReward());
    // Status 1 is claimed and 0 waits, so type 1 shows 12, the first that waits.
    store(&DataManager::setPlayerMainTask, keys, {{11, 1, 1}, {12, 1, 0}, {13, 1, 0}});
    EXPECT_TRUE(m_store->hasMainTaskReward());
    EXPECT_THAT(idsOf(m_store->getCurrentTaskArray()), ElementsAre(12, 32, 41));
}

TEST_F(DataManagerTest, ARewardInAnUnknownStateIsNeitherWaitingNorClaimed) {
    // A signed value of 1 means claimed and 0 waiting; 2 belongs to neither list.
    store(&DataManager::setPlayerSignReward, {"id", "reward_id", "signed"}, {{1, 1, 1}, {2, 2, 0}, {3, 3, 2}});
    store(&DataManager::setPlayerLevelReward, {"id", "level_id", "signed"}, {{4, 1, 2}, {5, 2, 1}, {6, 3, 0}});
    EXPECT_THAT(idsOf(m_store->getPlayerSignedRewardArray()), ElementsAre(1));
    EXPECT_THAT(idsOf(m_store->getPlayerUnSignedRewardArray()), ElementsAre(2));
    EXPECT_THAT(idsOf(m_store->getPlayerSignedLevelRewardArray()), ElementsAre(5));
    EXPECT_THAT(idsOf(m_store->getPlayerUnSignedLevelRewardArray()), ElementsAre(6));
}

// The guild

TEST_F(DataManagerTest, MembersRankByPostThenLevelAndOutliveAReset) {
    store(&DataManager::addGuildPlayerInfo, {"id", "player_level"}, {{1, 30}, {3, 50}, {5, 1}});
    store(&DataManager::addGuildMemberInfo, {"id", "player_id", "post"},
          {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 3}, {5, 5, 2}});
    // Player 2 has no record, so at equal posts its level is unknown and the comparison puts
    // neither before the other.
    const PlayerGuildInfo* known = m_store->getGuildPlayerGuildInfo(1);
    const PlayerGuildInfo* unknown = m_store->getGuildPlayerGuildInfo(2);
    EXPECT_FALSE(guildMemberCompare(known, unknown) || guildMemberCompare(unknown, known));
    EXPECT_FALSE(guildMemberCompare(known, nullptr));

    m_store->reset();
    m_store->guildSort();
    // Posts 3 and 2 lead, then levels 50 and 30 among equal posts, and the member of unknown level
    // comes last.
    EXPECT_THAT(idsOf(m_store->getGuildMemberVector()), ElementsAre(4, 5, 3, 1, 2));
    m_store->updateGuildMemberPost(1, 1);
    m_store->removeGuildMember(5);
    m_store->guildSort();
    EXPECT_THAT(idsOf(m_store->getGuildMemberVector()), ElementsAre(4, 1, 3, 2));
}

TEST_F(DataManagerTest, LeavingAGuildKeepsOnlyPopupsKillNamesAndPowers) {
    m_store->setGuildInfo(GuildInfo::create());
    store(&DataManager::addGuildMemberInfo, {"player_id"}, {{1}});
    m_store->addGuildPlayerInfo(fromJson<PlayerInfo>(R"({"id": 1, "player_name": "Wren"})"));
    m_store->setGuildFriendInfo(fromJson<FriendInfo>(R"({"id": 1})"));
    // The name is found while the guild's players are still known, and it outlives them; the
    // unknown player 99 does not overwrite it.
    m_store->setGuildKill(2, 1);
    m_store->setGuildKill(2, 99);
    m_store->setGuildBattlePower(1, 40);
    m_store->setGuildBattlePower(2, -1);

    m_store->clearGuildInfo();
    EXPECT_FALSE(m_store->getGuildInfo() || m_store->isGuildMember(1) || m_store->getGuildPlayerInfo(1));
    EXPECT_TRUE(m_store->getGuildFriendInfo(1));
    EXPECT_EQ(m_store->getGuildKillName(2), "Wren");
    EXPECT_EQ(m_store->getGuildBattlePower(1), 40);
    EXPECT_EQ(m_store->getGuildBattlePower(2), 0);
}

TEST_F(DataManagerTest, DamageRecordsAreGroupedByTheBossesOfOneChapterAndUnknownOnes) {
    addRows("mst_guild_dungeon_info",
            {{{"id", 1}, {"top_dungeon_id", 1}, {"boss_id", 10}}, {{"id", 2}, {"top_dungeon_id", 2}, {"boss_id", 20}}});
    // Boss 20 belongs to chapter 2 and is left out for chapter 1; boss 30 has no dungeon row and
    // is kept.
    store(&DataManager::setPlayerGuildRecord, {"id", "boss_id"}, {{1, 10}, {2, 20}, {3, 30}, {4, 10}});
    const auto byBoss = m_store->getPlayerGuildRecordDictionay(1);
    EXPECT_THAT(byBoss.keys(), ElementsAre(10, 30));
    EXPECT_THAT(idsOf(byBoss.get(10)), ElementsAre(1, 4));
}

TEST_F(DataManagerTest, AStartAddsTheRebatesItBringsToThoseKeptAndEmptiesThemOnlyWhenItBringsNone) {
    const auto start = [](const char* rebates) {
        storeActivityState(JsonValue::parse(fmt::format(R"({{"playerActivityRebateArray": {}}})", rebates)));
    };
    start(R"([{"id": 3}])");
    start(R"([{"id": 4}])");
    EXPECT_THAT(idsOf(m_store->getPlayerActivityRebateArray()), testing::UnorderedElementsAre(3, 4));
    for (const char* none : {"[]", "{}", "null"}) {
        // Each round puts a rebate in first, or the later rounds would find the list empty
        // already.
        start(R"([{"id": 5}])");
        start(none);
        EXPECT_THAT(m_store->getPlayerActivityRebateArray(), IsEmpty()) << none;
    }
}

}  // namespace
