/*
 * Checks when CacheManager reads a master table and how its lookups choose among the rows. Some
 * tables load on the first request, some only through preloadCache or a getter for the whole
 * table, and a reset drops just part of them. Since a loaded table may not be read again, rows are
 * added before the first lookup, or later on purpose to see whether a miss asks the database once
 * more.
 */
#include "Manager/CacheManager.h"

#include "Manager/DataManager.h"
#include "Model/Records.h"
#include "support/GameFixture.h"
#include "support/RecordIds.h"

using testing::ElementsAre;

namespace {

class CacheManagerTest : public BareGameFixture {
protected:
    static void setLevel(int level) {
        PlayerInfo* player = PlayerInfo::create();
        player->setPlayerLevel(level);
        DataManager::sharedInstance()->setPlayerInfo(player, false);
    }

    CacheManager& m_cache = *CacheManager::sharedInstance();
};

}  // namespace

TEST_F(CacheManagerTest, AResetDropsOnlyTheCheapTablesAndNotBeforeTheFrameEnds) {
    for (const char* table : {"mst_mission_info", "mst_building_info", "mst_monster_info", "mst_skill_info"}) {
        addRow(table, {{"id", 1}});
    }
    // Weak handles show when a record is freed without keeping it alive; the drain below leaves
    // the cache as the holder.
    const Weak<MissionInfo> mission = m_cache.getMissionInfo(1);
    const Weak<BuildingInfo> building = m_cache.getBuildingInfo(1);
    const Weak<MonsterInfo> monster = m_cache.getMonsterInfo(1);
    const Weak<SkillInfo> skill = m_cache.getSkillInfo(1);
    ReleasePool::drain();

    m_cache.reset();
    // Records handed out earlier in the frame must stay usable after a reset, so they go only with
    // the next drain.
    EXPECT_TRUE(mission && building);
    ReleasePool::drain();
    EXPECT_FALSE(mission || building);
    EXPECT_EQ(m_cache.getMonsterInfo(1), monster.get());
    EXPECT_EQ(m_cache.getSkillInfo(1), skill.get());
    EXPECT_NE(m_cache.getMissionInfo(1), nullptr);
}

TEST_F(CacheManagerTest, AMissAsksAgainOnlyWhereThePolicySaysSo) {
    const char* tables[] = {"mst_mission_info", "mst_equipment_info", "mst_vip_info", "mst_hero_star"};
    for (const char* table : tables) addRow(table, {{"id", 1}});
    EXPECT_EQ(m_cache.getHeroStarInfo(1), nullptr) << "preloaded tables never load by themselves";
    preloadCache();
    EXPECT_TRUE(m_cache.getMissionInfo(1) && m_cache.getVipInfo(1) && m_cache.getHeroStarInfo(1));

    // These rows arrive after the first load. The second preload does not bring them into tables
    // already loaded, so a getter finds id 2 only if it queries on a miss.
    for (const char* table : tables) addRow(table, {{"id", 2}});
    preloadCache();
    EXPECT_TRUE(m_cache.getMissionInfo(2) && m_cache.getEquipmentInfo(2));
    EXPECT_FALSE(m_cache.getVipInfo(2) || m_cache.getHeroStarInfo(2));

    addRow("mst_team_compaign_judge", {{"id", 1}, {"judge", "S"}});
    EXPECT_EQ(m_cache.getTeamCompaignJudge("S"), nullptr);
    m_cache.getAllTeamCompaignJudge();
    EXPECT_EQ(idOf(m_cache.getTeamCompaignJudge("S")), 1);
}

TEST_F(CacheManagerTest, ShopEditsSurviveTheLazyLoad) {
    for (const int id : {1, 2, 123}) addRow("mst_shop_item_info", {{"id", id}, {"type", 4}, {"vip_limit", 3}});
    // Both edits come before the first lookup and must hold after it: 123 stays away, and the new
    // record 1 stands behind 2.
    m_cache.removeShopItemInfo(123);
    m_cache.setShopItemInfo(fromJson<ShopItemInfo>(R"({"id": 1, "type": 4, "vip_limit": 3})"));

    EXPECT_EQ(m_cache.getShopItemInfo(123), nullptr);
    EXPECT_THAT(idsOf(m_cache.getShopItemArrayByVipLevel(3)), ElementsAre(2, 1));
}

TEST_F(CacheManagerTest, DailyTaskListsKeepTheExchangeSortsOrderOfTies) {
    const int rows[][4] = {{1, 1, 3, 2}, {2, 1, 3, 2}, {3, 1, 3, 1}, {4, 2, 2, 9}, {5, 2, 3, 9}, {6, 2, 4, 1}};
    for (const auto& [id, type1, type2, sort] : rows) {
        addRow("mst_daily_task_info", {{"id", id}, {"type1", type1}, {"type2", type2}, {"sort", sort}});
    }
    preloadCache();
    // The sort values are 2, 2, 1 for ids 1, 2, 3. Swapping 1 with 3 gives 3, 2, 1, where a stable
    // sort would give 3, 1, 2.
    EXPECT_THAT(idsOf(m_cache.getDailyTaskInfoType1Array()), ElementsAre(3, 2, 1));
    // With type1 2, type2 picks the list: 2 goes to the second, 3 and 4 to the third, which is not
    // ordered by sort, as 9 stands before 1.
    EXPECT_THAT(idsOf(m_cache.getDailyTaskInfoType2Array()), ElementsAre(4));
    EXPECT_THAT(idsOf(m_cache.getDailyTaskInfoType3Array()), ElementsAre(5, 6));
}

TEST_F(CacheManagerTest, DungeonsFollowEachOtherAcrossGroups) {
    const int rows[][3] = {{3, 2, 1}, {2, 1, 2}, {1, 1, 1}, {15, 9, 1}, {19, 9, 2}, {20, 9, 3}};
    for (const auto& [id, group, order] : rows) {
        addRow("mst_dungeon_info", {{"id", id}, {"top_dungeon_id", group}, {"sort_order", order}});
    }
    m_cache.getDungeonInfo(3);
    EXPECT_THAT(idsOf(m_cache.getDungeonInfoArray()), ElementsAre(1, 2, 3, 20));
    // Dungeon 2 ends its group, so the first of the next group follows. 0 stands for no record, as
    // for the unknown id 99.
    const std::pair<int, int> successors[] = {{1, 2}, {2, 3}, {3, 0}, {99, 0}};
    for (const auto& [id, next] : successors) EXPECT_EQ(idOf(m_cache.getNextDungeonInfo(id)), next);
}

TEST_F(CacheManagerTest, RangesIncludeTheirEnds) {
    addRows("mst_compaign_rank_reward", {{{"id", 1}, {"rank_top", 1}, {"rank_bottom", 10}},
                                         {{"id", 2}, {"rank_top", 11}, {"rank_bottom", 50}},
                                         {{"id", 3}, {"rank_top", 100}, {"rank_bottom", -1}}});
    // Rank 70 lies between the bands that end at 50 and start at 100, and gets the later one.
    const std::pair<int, int> bands[] = {{10, 1}, {11, 11}, {70, 100}, {100, 100}};
    for (const auto& [rank, top] : bands) EXPECT_EQ(m_cache.getCompaignRankRewardByRank(rank)->getRankTop(), top);
    EXPECT_EQ(m_cache.getCompaignRankRewardByRank(101), nullptr);

    addRows("mst_smithy_decompose_info",
            {{{"id", 1}, {"level_min", 1}, {"level_max", 9}}, {{"id", 1}, {"level_min", 10}, {"level_max", 19}}});
    EXPECT_EQ(m_cache.getSmithyDecomposeInfo(1, 9)->getLevelMin(), 1);
    EXPECT_EQ(m_cache.getSmithyDecomposeInfo(1, 10)->getLevelMin(), 10);
    EXPECT_EQ(m_cache.getSmithyDecomposeInfo(1, 20), nullptr);

    addRows("mst_exp_info", {{{"id", 1}, {"hero", 100}}, {{"id", 2}, {"hero", 300}}, {{"id", 3}, {"hero", 600}}});
    // Reaching a threshold exactly already counts for the next level: 99 gives 1, 100 gives 2.
    // Beyond the last row the highest level stays.
    const std::pair<int, int> levels[] = {{99, 1}, {100, 2}, {9999, 3}};
    for (const auto& [experience, level] : levels) EXPECT_EQ(m_cache.getCurLevelByExp(experience), level);

    const std::pair<int, int> coins[] = {{0, 0}, {1, 1000}, {14, 450000}, {15, 0}};
    for (const auto& [star, worth] : coins) EXPECT_EQ(m_cache.getGainCoin(star), worth);
}

TEST_F(CacheManagerTest, AnswersThatDependOnThePlayersLevel) {
    addRows("mst_tips_info",
            {{{"id", 1}, {"low_level", 1}, {"max_level", 9}}, {{"id", 2}, {"low_level", 10}, {"max_level", 49}}});
    EXPECT_EQ(m_cache.getRandTipsInfo(), nullptr);
    EXPECT_EQ(m_cache.getFriendMax(), 10);

    // The tip ranges do not overlap, so the random pick has at most one candidate and the result
    // is fixed.
    const int levelTipAndFriends[][3] = {{9, 1, 10}, {10, 2, 20}, {49, 2, 90}, {50, 0, 100}};
    for (const auto& [level, tip, friends] : levelTipAndFriends) {
        setLevel(level);
        EXPECT_EQ(idOf(m_cache.getRandTipsInfo()), tip);
        EXPECT_EQ(m_cache.getFriendMax(), friends);
    }
}

TEST_F(CacheManagerTest, NamesTheResourcePacks) {
    // Ids are rounded down to the hundred and listed once: 1201 and 1299 both give 1200.
    addRows("mst_skill_info", {{{"id", 1201}}, {{"id", 1299}}, {{"id", 301}}});
    addRows("mst_map_info", {{{"id", 1}, {"map_name", "town"}}, {{"id", 2}}});
    addRows("mst_mission_info", {{{"id", 1}, {"map_name", "field"}}, {{"id", 2}, {"map_name", "field"}}});
    EXPECT_THAT(m_cache.getAllSkillId(), ElementsAre(300, 1200));
    EXPECT_THAT(m_cache.getAllMapId(), ElementsAre("field", "town"));
}
