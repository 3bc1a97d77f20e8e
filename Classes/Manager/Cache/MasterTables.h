/*
 * Gathers the stores for the master data in one struct, where each line pairs a table with its DAO
 * queries, the moment it is read and its fate on a reset. A look-up goes to a store first and
 * reaches the database only when the row is missing and the policy allows it. While being
 * constructed, a store enrols with the `Tables` object through its `CacheGroup` base, and
 * `reset()` then clears those marked `OnReset::empty`. The enrolled callbacks hold the address of
 * their store, so a `Tables` object has to stay where it was built.
 */
#pragma once

// The stores behind CacheManager, for its own source files only.

#include "Dao/MasterDaos.h"
#include "Manager/Cache/CachedTable.h"
#include "Manager/CacheManager.h"
#include "Model/Records.h"

#include <limits>

/// A mount's level rows are keyed by their type and level together, which leaves room for this many levels a type.
constexpr int kMountLevelsPerType = 10000;

// Type 3 at level 25 gives 30025. A level outside 0 to 9999 would land among another type's rows:
// type 1 at level 10000 and type 2 at level 0 both give 20000. Test unchecked numbers with
// `hasMountLevelKey` first.
constexpr int mountLevelKey(int type, int level) {
    return type * kMountLevelsPerType + level;
}

/// False for a type or level, perhaps from the server, that has no room in a key and so no row.
constexpr bool hasMountLevelKey(int type, int level) {
    // With a 32-bit int the quotient is 214748, so the highest type let through is 214746 and the
    // highest key 2147469999, just below the int limit. The test needs no multiplication, so it
    // cannot overflow itself.
    return type >= 0 && type < std::numeric_limits<int>::max() / kMountLevelsPerType - 1 && level >= 0 &&
           level < kMountLevelsPerType;
}

/// Every store with its policies and its queries.
struct CacheManager::Tables : CacheGroup {
    // Heroes and skills
    CachedTable<HeroInfo> heroes{this, Fill::once, OnReset::keep, HeroDao::queryAll};
    // `Fill::once` without a query by key: the first miss reads the whole table, and later misses
    // give null without another query.
    CachedTable<HeroAdvancedInfo> heroAdvances{this, Fill::once, OnReset::keep, HeroAdvancedDao::queryAll};
    // With a query by key, a miss in `get` fetches one row and does not count as the whole load,
    // so `all()` still reads the full table the first time.
    CachedTable<HeroSold> heroSoldPrices{this, Fill::once, OnReset::keep, HeroSoldDao::queryAll,
                                         HeroSoldDao::queryById};
    // Preloaded: until `load()` has run, `get` gives null and `all()` an empty list, and neither
    // goes to the database.
    CachedTable<HeroStarInfo> heroStars{this, Fill::preloaded, OnReset::keep, HeroStarDao::queryAll};
    CachedTable<ExpInfo> experience{this, Fill::once, OnReset::keep, ExpDao::queryAll};
    // Level and star share one key, level * 100 + star, so level 12 with star 3 is 1203. Keys stay
    // distinct only while the star is within 0 to 99.
    CachedRows<OccupationCostInfo, int, int> occupationCosts{this, OnReset::empty,
                                                             OccupationCostDao::queryByLevelAndStar};
    // Uses the same packed key, with the occupation id in place of the level.
    CachedRows<OccupationGrowInfo, int, int> occupationGrowth{this, OnReset::keep,
                                                              OccupationGrowDao::queryByOccupationIdAndStar};
    CachedRows<DestinyInfo> destinies{this, OnReset::keep, DestinyDao::queryById};
    // Single look-ups leave rows in the store, and `filled()` loads only an empty one. `load()` is
    // the call that reads the full table whatever is already held.
    CachedTable<SkillInfo> skills{this, Fill::onMiss, OnReset::keep, SkillDao::queryAll, SkillDao::queryById};
    // There is no query by key here, so each `get` for an unknown id reads the whole table again.
    // The same holds for the other `Fill::onMiss` tables with one query.
    CachedTable<CastellanSkillInfo> castellanSkills{this, Fill::onMiss, OnReset::empty, CastellanSkillDao::queryAll};
    CachedRows<RecruitInfo> recruitLevels{this, OnReset::empty, RecruitDao::queryById};
    CachedRows<RecruitCostInfo> recruitCosts{this, OnReset::empty, RecruitCostDao::queryById};

    // Monsters, buildings, models and maps
    CachedRows<MonsterInfo> monsters{this, OnReset::keep, MonsterDao::queryById};
    CachedRows<BuildingInfo> buildings{this, OnReset::empty, BuildingDao::queryById};
    CachedRows<BuildingModelInfo> buildingModels{this, OnReset::empty, BuildingModelDao::queryById};
    CachedTable<ModelInfo> models{this, Fill::onMiss, OnReset::keep, ModelDao::queryAll, ModelDao::queryById};
    CachedRows<ModelCastellanInfo> castellanModels{this, OnReset::keep, ModelCastellanDao::queryById};
    CachedTable<MapInfo> maps{this, Fill::onMiss, OnReset::keep, MapDao::queryAll, MapDao::queryById};

    // Items, equipment and mounts
    CachedTable<ItemInfo> items{this, Fill::once, OnReset::keep, ItemDao::queryAll};
    CachedTable<EquipmentInfo> equipment{this, Fill::once, OnReset::keep, EquipmentDao::queryAll,
                                         EquipmentDao::queryById};
    CachedRows<EquipmentSetInfo> equipmentSets{this, OnReset::keep, EquipmentSetDao::queryById};
    CachedRows<RecipeInfo> recipes{this, OnReset::empty, RecipeDao::queryById};
    CachedTable<DropMapInfo> dropMaps{this, Fill::onMiss, OnReset::empty, DropMapDao::queryAll};
    CachedTable<MountsInfo> mounts{this, Fill::onMiss, OnReset::empty, MountsDao::queryAll};
    CachedTable<MountsClassInfo> mountClasses{this, Fill::onMiss, OnReset::empty, MountsClassDao::queryAll};
    // Rows are stored under type and level packed together, so a look-up must build its key with
    // `mountLevelKey` too. The null stands for the query by key: a miss reloads the whole table.
    CachedTable<MountsLevelInfo> mountLevels{
        this,           Fill::onMiss,
        OnReset::empty, MountsLevelDao::queryAll,
        nullptr,        [](const MountsLevelInfo& row) { return mountLevelKey(row.getType(), row.getLevel()); }};

    // Missions
    CachedTable<TopMissionInfo> chapters{this, Fill::onMiss, OnReset::empty, TopMissionDao::queryAll};
    CachedTable<MissionInfo> missions{this, Fill::onMiss, OnReset::empty, MissionDao::queryAll};
    // The key is the mission's id, the argument of the query, and not an id taken from the row.
    CachedRows<MissionBuildingInfo> missionBuildings{this, OnReset::empty, MissionBuildingDao::queryByMissionId};
    // Chapter 7 at grade 2 is kept under 702.
    CachedRows<MissionChestInfo, int, int> missionChests{this, OnReset::empty,
                                                         MissionChestDao::queryByTopMissionIdAndGrade};

    // Dungeons
    CachedTable<DungeonInfo> dungeons{this, Fill::once, OnReset::keep, DungeonDao::queryAll, DungeonDao::queryById};
    // Keeps one boss row for a dungeon, under the dungeon's id.
    CachedRows<DungeonMonsterInfo> dungeonBosses{this, OnReset::empty, DungeonMonsterDao::queryBossByDungeonId};

    // Expedition, arena and team campaign
    CachedTable<ExpeditionMap> expeditionMaps{this, Fill::onMiss, OnReset::empty, ExpeditionMapDao::queryAll};
    CachedTable<ExpenditionShopList> expeditionShop{this, Fill::onMiss, OnReset::empty,
                                                    ExpenditionShopListDao::queryAll};
    CachedTable<CompaignShopList> arenaShop{this, Fill::onMiss, OnReset::empty, CompaignShopListDao::queryAll};
    // Keyed by rank instead of id; if two rows shared a rank, the later one in the query's order
    // would replace the earlier.
    CachedTable<CompaignLuckyReward> arenaLuckyRewards{
        this, Fill::onMiss, OnReset::empty, CompaignLuckyRewardDao::queryAll, nullptr, &CompaignLuckyReward::getRank};
    // An empty result also counts as loaded, so the query is not repeated until a reset or
    // `load()`.
    CachedList<CompaignRankReward> arenaRankRewards{this, OnReset::empty, CompaignRankRewardDao::queryAll};
    CachedTable<TeamCompaignGain> teamCampaignGains{this, Fill::preloaded, OnReset::keep,
                                                    TeamCompaignGainDao::queryAll};
    // The key is the string from `getJudge`, so a look-up needs exactly the same text.
    CachedTable<TeamCompaignJudge, std::string> teamCampaignJudges{
        this, Fill::once, OnReset::keep, TeamCompaignJudgeDao::queryAll, nullptr, &TeamCompaignJudge::getJudge};

    // Guild
    CachedRows<GuildBaseInfo> guildLevels{this, OnReset::empty, GuildBaseDao::queryById};
    CachedTable<GuildInvestInfo> guildInvestments{this, Fill::onMiss, OnReset::empty, GuildInvestDao::queryAll};
    CachedTable<GuildShop> guildShop{this, Fill::onMiss, OnReset::empty, GuildShopDao::queryAll};
    // A bare value and not a store: it does not enrol, so `CacheGroup::reset()` leaves it alone
    // even when it empties `guildShop`. Clearing it takes a separate step.
    std::optional<int> guildShopMaxStorage;
    CachedTable<GuildShopItem> guildShopItems{this, Fill::onMiss, OnReset::empty, GuildShopItemDao::queryAll};
    CachedTable<GuildTopDungeon> guildChapters{this, Fill::onMiss, OnReset::empty, GuildTopDungeonDao::queryAll};
    CachedTable<GuildDungeon> guildDungeons{this, Fill::onMiss, OnReset::empty, GuildDungeonDao::queryAll};
    CachedTable<GuildBossInfo> guildBosses{this, Fill::onMiss, OnReset::empty, GuildBossDao::queryAll};
    CachedTable<MstGuildDkp> guildDkp{this, Fill::onMiss, OnReset::empty, MstGuildDkpDao::queryAll};

    // Guild campaign and league
    CachedTable<GuildCompaignGain> guildCampaignGains{this, Fill::once, OnReset::keep, GuildCompaignGainDao::queryAll};
    CachedTable<GuildCompaignJudge> guildCampaignJudges{this, Fill::once, OnReset::keep,
                                                        GuildCompaignJudgeDao::queryAll};
    CachedTable<GuildCompaignShopList> guildCampaignShop{this, Fill::onMiss, OnReset::empty,
                                                         GuildCompaignShopListDao::queryAll};
    CachedRows<GuildLeagueFortress> leagueFortresses{this, OnReset::empty, GuildLeagueFortressDao::queryById};
    CachedTable<GuildLeagueReward> leagueRewards{this, Fill::once, OnReset::keep, GuildLeagueRewardDao::queryAll};
    CachedTable<GuildLeagueShopList> leagueShop{this, Fill::onMiss, OnReset::empty, GuildLeagueShopListDao::queryAll};

    // Manor and fort
    CachedTable<ManorHero> manorHeroes{this, Fill::preloaded, OnReset::keep, ManorHeroDao::queryAll};
    CachedTable<MarketList> market{this, Fill::onMiss, OnReset::empty, MarketListDao::queryAll};
    CachedTable<MinerInfo> miners{this, Fill::onMiss, OnReset::empty, MinerDao::queryAll};
    CachedTable<MinerTeamInfo> minerTeams{this, Fill::onMiss, OnReset::empty, MinerTeamDao::queryAll};
    CachedList<SmithyDecomposeInfo> smithyDecompositions{this, OnReset::empty, SmithyDecomposeDao::queryAll};
    CachedList<SmithyEnchantInfo> smithyEnchantments{this, OnReset::empty, SmithyEnchantDao::queryAll};
    CachedTable<MunitionStoreInfo> munitionStore{this, Fill::once, OnReset::keep, MunitionStoreDao::queryAll};
    // A reset keeps these rows, but a miss still reloads the table and replaces the records of the
    // same key.
    CachedTable<ExplorationInfo> explorations{this, Fill::onMiss, OnReset::keep, ExplorationDao::queryAll};

    // Tasks and rewards
    CachedTable<DailyTaskInfo> dailyTasks{this, Fill::preloaded, OnReset::keep, DailyTaskDao::queryAll};
    // Filled only by `load()`, which does its work once; a second call returns at once.
    CachedTable<MainTaskInfo> mainTasks{this, Fill::preloaded, OnReset::keep, MainTaskDao::queryAll};
    CachedTable<SignUpInfo> signUpRewards{this, Fill::onMiss, OnReset::empty, SignUpDao::queryAll};
    CachedTable<LevelRewardInfo> levelRewards{this, Fill::onMiss, OnReset::empty, LevelRewardDao::queryAll};

    // Shop, VIP and friends
    CachedTable<ShopItemInfo> shopItems{this, Fill::once, OnReset::keep, ShopItemDao::queryAll};
    CachedTable<VipInfo> vipLevels{this, Fill::once, OnReset::keep, VipDao::queryAll};

    // Tips
    CachedTable<MstTipsInfo> playerTips{this, Fill::onMiss, OnReset::empty, MstTipsDao::queryAll};
    // A store marked `keep` registers no callback, so these rows stay until `load()` swaps them
    // for fresh ones.
    CachedList<TipsInfo> loadingTips{this, OnReset::keep, TipsDao::queryAll};
};
