/*
 * Declares stateless groups of static queries, so no object has to be made and there is no shared
 * state to set up here. A lookup by key hands back one raw pointer, and a query for many rows
 * hands back a vector of them by value. The vector belongs to the caller, but destroying it does
 * not delete the records. Because only pointers to the model types appear, the forward
 * declarations are enough, and code that uses a record's members must include its full definition.
 */
#pragma once

// One class of queries for each master table. A query for one row gives null when there is none; a list is in the
// table's stored order unless its statement sorts. The records live to the end of the frame. Only the cache calls
// these.

#include "Model/Fwd.h"

#include <vector>

struct BuildingDao {
    static BuildingInfo* queryById(int id);
};

struct BuildingModelDao {
    static BuildingModelInfo* queryById(int id);
};

struct CastellanSkillDao {
    static std::vector<CastellanSkillInfo*> queryAll();
};

struct CompaignLuckyRewardDao {
    static std::vector<CompaignLuckyReward*> queryAll();
};

struct CompaignRankRewardDao {
    static std::vector<CompaignRankReward*> queryAll();
};

struct CompaignShopListDao {
    static std::vector<CompaignShopList*> queryAll();
};

struct DailyTaskDao {
    static std::vector<DailyTaskInfo*> queryAll();
};

struct DestinyDao {
    static DestinyInfo* queryById(int id);
};

struct DropMapDao {
    static std::vector<DropMapInfo*> queryAll();
};

// Offers both a single lookup and the full list. The two run separate queries, so a record from
// one is not taken from the other.
struct DungeonDao {
    static DungeonInfo* queryById(int id);
    static std::vector<DungeonInfo*> queryAll();
};

struct DungeonMonsterDao {
    // Gives an empty list, not null, for a dungeon without monsters.
    static std::vector<DungeonMonsterInfo*> queryByDungeonId(int dungeonId);
    // Gives null for a dungeon with no row marked as boss, so check before use.
    static DungeonMonsterInfo* queryBossByDungeonId(int dungeonId);
};

struct EquipmentDao {
    static EquipmentInfo* queryById(int id);
    static std::vector<EquipmentInfo*> queryAll();
};

struct EquipmentSetDao {
    static EquipmentSetInfo* queryById(int id);
};

struct ExpDao {
    static std::vector<ExpInfo*> queryAll();
};

struct ExpeditionMapDao {
    static std::vector<ExpeditionMap*> queryAll();
};

struct ExpenditionShopListDao {
    static std::vector<ExpenditionShopList*> queryAll();
};

struct ExplorationDao {
    static std::vector<ExplorationInfo*> queryAll();
};

struct GuildBaseDao {
    static GuildBaseInfo* queryById(int id);
};

struct GuildBossDao {
    static std::vector<GuildBossInfo*> queryAll();
};

struct GuildCompaignGainDao {
    static std::vector<GuildCompaignGain*> queryAll();
};

struct GuildCompaignJudgeDao {
    static std::vector<GuildCompaignJudge*> queryAll();
};

struct GuildCompaignShopListDao {
    static std::vector<GuildCompaignShopList*> queryAll();
};

struct GuildDungeonDao {
    static std::vector<GuildDungeon*> queryAll();
};

struct GuildInvestDao {
    static std::vector<GuildInvestInfo*> queryAll();
};

struct GuildLeagueFortressDao {
    static GuildLeagueFortress* queryById(int id);
};

struct GuildLeagueRewardDao {
    static std::vector<GuildLeagueReward*> queryAll();
};

struct GuildLeagueShopListDao {
    static std::vector<GuildLeagueShopList*> queryAll();
};

struct GuildShopDao {
    static std::vector<GuildShop*> queryAll();
    // The largest storage value in the guild shop table, or 0 when there is no result.
    static int getMaxStorage();
    // The lowest guild shop id that has exactly this storage, or 1 when none has. The fallback
    // cannot be told from a real 1.
    static int getOpenLevel(int storage);
};

struct GuildShopItemDao {
    static std::vector<GuildShopItem*> queryAll();
};

struct GuildTopDungeonDao {
    static std::vector<GuildTopDungeon*> queryAll();
};

struct HeroAdvancedDao {
    static std::vector<HeroAdvancedInfo*> queryAll();
};

struct HeroDao {
    // Ordered by occupation and then by star, so it is not in id order.
    static std::vector<HeroInfo*> queryAll();
};

struct HeroSoldDao {
    // Null for an id that the table lacks; queryAll has no such case and gives an empty list
    // instead.
    static HeroSold* queryById(int id);
    static std::vector<HeroSold*> queryAll();
};

struct HeroStarDao {
    static std::vector<HeroStarInfo*> queryAll();
};

struct ItemDao {
    static std::vector<ItemInfo*> queryAll();
};

struct LevelRewardDao {
    static std::vector<LevelRewardInfo*> queryAll();
};

struct LevelUpRewardDao {
    static LevelUpRewardInfo* queryById(int id);
};

struct MainTaskDao {
    static std::vector<MainTaskInfo*> queryAll();
};

struct ManorHeroDao {
    static std::vector<ManorHero*> queryAll();
};

struct MapDao {
    static MapInfo* queryById(int id);
    static std::vector<MapInfo*> queryAll();
};

struct MarketListDao {
    static std::vector<MarketList*> queryAll();
};

struct MinerDao {
    static std::vector<MinerInfo*> queryAll();
};

struct MinerTeamDao {
    static std::vector<MinerTeamInfo*> queryAll();
};

struct MissionBuildingDao {
    // One building at most for a mission, in contrast to MissionMonsterDao, whose method of the
    // same name returns a list.
    static MissionBuildingInfo* queryByMissionId(int missionId);
};

struct MissionChestDao {
    // Needs both keys: the top mission alone does not select a chest. Mind the order, since both
    // are plain ints.
    static MissionChestInfo* queryByTopMissionIdAndGrade(int topMissionId, int grade);
};

struct MissionDao {
    // In ascending id order, which the statement itself guarantees.
    static std::vector<MissionInfo*> queryAll();
};

struct MissionMonsterDao {
    // The key is the mission's id, not that of a monster row.
    static std::vector<MissionMonsterInfo*> queryByMissionId(int missionId);
};

struct ModelCastellanDao {
    static ModelCastellanInfo* queryById(int id);
};

struct ModelDao {
    static ModelInfo* queryById(int id);
    static std::vector<ModelInfo*> queryAll();
};

struct MonsterDao {
    static MonsterInfo* queryById(int id);
};

struct MountsClassDao {
    static std::vector<MountsClassInfo*> queryAll();
};

struct MountsDao {
    static std::vector<MountsInfo*> queryAll();
};

struct MountsLevelDao {
    static std::vector<MountsLevelInfo*> queryAll();
};

struct MstGuildDkpDao {
    static std::vector<MstGuildDkp*> queryAll();
};

struct MstTipsDao {
    static std::vector<MstTipsInfo*> queryAll();
};

struct MunitionStoreDao {
    static std::vector<MunitionStoreInfo*> queryAll();
};

struct OccupationCostDao {
    // The occupation is not a key here: the same level and star give the same cost row whatever
    // the occupation.
    static OccupationCostInfo* queryByLevelAndStar(int level, int star);
};

struct OccupationGrowDao {
    // Keyed by occupation and star, with no level. Both parameters are ints, so the compiler does
    // not notice a swap.
    static OccupationGrowInfo* queryByOccupationIdAndStar(int occupationId, int star);
};

struct RecipeDao {
    static RecipeInfo* queryById(int id);
};

struct RecruitCostDao {
    static RecruitCostInfo* queryById(int id);
};

struct RecruitDao {
    // The parameter is a level and is matched against the level column, although the method's name
    // speaks of an id.
    static RecruitInfo* queryById(int level);
};

struct ShopItemDao {
    static std::vector<ShopItemInfo*> queryAll();
};

struct SignUpDao {
    static std::vector<SignUpInfo*> queryAll();
};

struct SkillDao {
    static SkillInfo* queryById(int id);
    // In ascending id order, unlike the lists of most other tables here.
    static std::vector<SkillInfo*> queryAll();
};

struct SmithyDecomposeDao {
    static std::vector<SmithyDecomposeInfo*> queryAll();
};

struct SmithyEnchantDao {
    static std::vector<SmithyEnchantInfo*> queryAll();
};

struct TeamCompaignGainDao {
    static std::vector<TeamCompaignGain*> queryAll();
};

struct TeamCompaignJudgeDao {
    static std::vector<TeamCompaignJudge*> queryAll();
};

struct TipsDao {
    static std::vector<TipsInfo*> queryAll();
};

struct TopMissionDao {
    // In ascending id order, the same rule as MissionDao::queryAll.
    static std::vector<TopMissionInfo*> queryAll();
};

struct VipDao {
    static std::vector<VipInfo*> queryAll();
};
