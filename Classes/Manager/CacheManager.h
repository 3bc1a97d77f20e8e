#pragma once

#include "Manager/Cache/CacheStores.h"
#include "Manager/Store/IdMap.h"
#include "Model/Fwd.h"
#include "Prelude.h"

/// The one way to the master data, which it reads from the database on first need. Main thread only.
///
/// A look-up gives null for an unknown key; lists are in the table's order unless they say otherwise. Records are
/// shared and borrowed: copy one before changing it, and hold a `Ref` to keep it beyond the frame, since a reset or a
/// reload may drop it. Manager/Cache/MasterTables.h says how each table is filled and whether a reset keeps it.
class CacheManager {
public:
    static CacheManager* sharedInstance();

    /// Preloads the tables that every screen needs, once in a process.
    void initAllInfo();
    /// Drops the tables that are cheap to load again.
    void reset();

    // Configuration
    /// Keeps the values of "game.plist" and the device identifier.
    void initGameInfo();
    std::string getMacAddress() const;
    int getChannelId() const;
    std::string getChannelName() const;

    // Heroes and skills
    std::vector<HeroInfo*> getHeroArray();
    std::vector<HeroAdvancedInfo*> getHeroAdvancedArray();
    HeroAdvancedInfo* getHeroAdvancedInfo(int occupation, int star, int advance);
    HeroSold* getHeroSold(int id);
    HeroStarInfo* getHeroStarInfo(int id);
    /// The coins that a hero card of that rank is worth.
    int getGainCoin(int star);
    ExpInfo* getExpInfo(int level);
    std::vector<ExpInfo*> getAllExpInfo();
    /// The first level whose hero experience exceeds the given one, else the table's last.
    int getCurLevelByExp(int experience);
    OccupationCostInfo* getOccupationCostInfo(int level, int star);
    OccupationGrowInfo* getOccupationGrowInfo(int occupationId, int star);
    DestinyInfo* getDestinyInfo(int id);
    SkillInfo* getSkillInfo(int id);
    CastellanSkillInfo* getCastellanSkillInfo(int id);
    RecruitInfo* getRecruitInfo(int level);
    RecruitCostInfo* getRecruitCostInfo(int id);

    // Monsters, buildings, models and maps
    MonsterInfo* getMonsterInfo(int id);
    void setMonsterInfo(MonsterInfo* monster);
    BuildingInfo* getBuildingInfo(int id);
    BuildingModelInfo* getBuildingModelInfo(int id);
    ModelInfo* getModelInfo(int id);
    ModelCastellanInfo* getModelCastellanInfo(int id);
    MapInfo* getMapInfo(int id);
    /// The resource packs that the data names: skill ids cut to their hundred, model ids and map names.
    std::set<int> getAllSkillId();
    std::set<int> getAllModelId();
    std::set<std::string> getAllMapId();

    // Items, equipment and mounts
    ItemInfo* getItemInfo(int id);
    EquipmentInfo* getEquipmentInfo(int id);
    std::vector<EquipmentInfo*> getEquipmentInfoArrayBySetId(int setId);
    EquipmentSetInfo* getEquipmentSetInfo(int id);
    RecipeInfo* getRecipeInfo(int id);
    DropMapInfo* getDropMapInfo(int id);
    MountsInfo* getMountsInfo(int id);
    MountsClassInfo* getMountsClassInfo(int id);
    MountsLevelInfo* getMountsLevelInfo(int type, int level);

    // Missions
    TopMissionInfo* getTopMissionInfo(int id);
    std::vector<TopMissionInfo*> getTopMissionInfoArray();
    MissionInfo* getMissionInfo(int id);
    std::vector<MissionInfo*> getMissionInfoArrayByTopIdAndGrade(int topMissionId, int grade);
    MissionInfo* getLastMissionInfoByTopIdAndGrade(int topMissionId, int grade);
    MissionBuildingInfo* getMissionBuildingInfo(int missionId);
    MissionChestInfo* getMissionChestInfo(int topMissionId, int grade);
    /// Not cached.
    std::vector<MissionMonsterInfo*> getMissionMonsterArray(int missionId);

    // Dungeons
    DungeonInfo* getDungeonInfo(int id);
    /// The regular dungeons, without those of the tutorial and the events.
    std::vector<DungeonInfo*> getDungeonInfoArray();
    /// The next of the same group, or else the first of the next group.
    DungeonInfo* getNextDungeonInfo(int id);
    DungeonMonsterInfo* getDungeonBossInfo(int dungeonId);
    /// Not cached.
    std::vector<DungeonMonsterInfo*> getDungeonMonsterArray(int dungeonId);

    // Expedition, arena and team campaign
    ExpeditionMap* getExpeditionMap(int id);
    std::vector<ExpeditionMap*> getExpeditionMapArray();
    ExpenditionShopList* getExpenditionShopList(int id);
    void initAllExpenditionShopList();
    CompaignShopList* getCompaignShopList(int id);
    void initAllCompaignShopList();
    CompaignLuckyReward* getCompaignLuckyRewardByRank(int rank);
    CompaignRankReward* getCompaignRankRewardByRank(int rank);
    TeamCompaignGain* getTeamCompaignGain(int id);
    std::vector<TeamCompaignJudge*> getAllTeamCompaignJudge();
    /// Null until `getAllTeamCompaignJudge` has been called.
    TeamCompaignJudge* getTeamCompaignJudge(const std::string& judge);

    // Guild
    GuildBaseInfo* getGuildBaseInfo(int id);
    GuildInvestInfo* getGuildInvestInfo(int id);
    std::vector<GuildInvestInfo*> getAllGuildInvestInfo();
    GuildShop* getGuildShop(int id);
    void initGuildShopInfo();
    int getMaxStorage();
    /// The lowest shop level with that storage, or 1. Not cached.
    int getOpenLevel(int storage);
    GuildShopItem* getGuildShopItem(int id);
    GuildTopDungeon* getGuildTopDungeon(int id);
    std::vector<GuildTopDungeon*> getAllGuildTopDungeon();
    GuildDungeon* getGuildDungeon(int id);
    std::vector<GuildDungeon*> getAllGuildDungeon();
    GuildDungeon* getGuildDungeonByBossId(int bossId);
    std::optional<std::string> getTitleByTopDungeonId(int topDungeonId);
    GuildBossInfo* getGuildBossInfo(int id);
    MstGuildDkp* getGuildDkpByTypeAndId(int itemType, int itemId);

    // Guild campaign and league
    std::vector<GuildCompaignGain*> getAllGuildCompaignGain();
    std::vector<GuildCompaignJudge*> getAllGuildCompaignJudge();
    GuildCompaignShopList* getGuildCompaignShopList(int id);
    void initAllGuildCompaignShopList();
    GuildLeagueFortress* getGuildLeagueFortress(int id);
    const IdMap<GuildLeagueReward>& getGuildLeagueRewardDict();
    GuildLeagueReward* getGuildLeagueRewardByScore(int score);
    GuildLeagueShopList* getGuildLeagueShopList(int id);
    void initAllGuildLeagueShopList();

    // Manor and fort
    ManorHero* getManorHero(int id);
    std::vector<ManorHero*> getManoHeroArray();
    MarketList* getMarketList(int id);
    MinerInfo* getMinerInfo(int id);
    std::vector<MinerTeamInfo*> getMinerTeamInfoArray();
    SmithyDecomposeInfo* getSmithyDecomposeInfo(int id, int level);
    SmithyEnchantInfo* getSmithyEnchantInfo(int id, int level);
    std::vector<MunitionStoreInfo*> getMunitionStoreArray();
    ExplorationInfo* getExplorationInfo(int id);

    // Tasks and rewards
    DailyTaskInfo* getDailyTaskInfo(int id);
    /// The chain tasks, sorted.
    std::vector<DailyTaskInfo*> getDailyTaskInfoType1Array();
    /// The time-window tasks, sorted.
    std::vector<DailyTaskInfo*> getDailyTaskInfoType2Array();
    /// The free tasks.
    std::vector<DailyTaskInfo*> getDailyTaskInfoType3Array();
    MainTaskInfo* getMainTaskInfo(int id);
    std::vector<MainTaskInfo*> getMainTaskArray();
    std::vector<SignUpInfo*> getSignUpInfoArray();
    std::vector<LevelRewardInfo*> getLevelRewardInfoArray();
    /// Not cached.
    LevelUpRewardInfo* getLevelUpRewardInfo(int id);

    // Shop, VIP and friends
    ShopItemInfo* getShopItemInfo(int id);
    void setShopItemInfo(ShopItemInfo* item);
    void removeShopItemInfo(int id);
    /// Sorted for display.
    std::vector<ShopItemInfo*> getShopItemArrayByType(int type);
    std::vector<ShopItemInfo*> getShopItemArrayByVipLevel(int vipLevel);
    VipInfo* getVipInfo(int vipLevel);
    std::vector<VipInfo*> getVipInfoArray();
    /// The friend limit at the player's level.
    int getFriendMax();

    // Tips
    MstTipsInfo* getMstTipsInfo(int id);
    std::vector<MstTipsInfo*> getMstTipsInfoArray();
    MstTipsInfo* getMstTipsInfoByExtra(int type, int extra, int gender);
    /// The distinct extras of one type of tip, in the order first seen.
    std::vector<int> getMstExtras(int type);
    /// A random loading tip that suits the player's level.
    TipsInfo* getRandTipsInfo();

private:
    // One setter for each store by key, which keeps a record under its key and ignores null, and for each table that
    // is read whole a load that stores every row through it (the list in Manager/Cache/CacheStores.h).

#define DECLARE_STORE_SETTER(Name, Record, ...) void Name(Record* record);
#define DECLARE_STORE_LOADER(Name, store) void Name();
#define DECLARE_TABLE(Record, store)                                                                                   \
    DECLARE_STORE_SETTER(set##Record, Record) DECLARE_STORE_LOADER(initAll##Record, store)
    CACHE_STORES(DECLARE_TABLE, DECLARE_STORE_SETTER, DECLARE_STORE_SETTER, DECLARE_STORE_LOADER)
#undef DECLARE_TABLE
#undef DECLARE_STORE_SETTER
#undef DECLARE_STORE_LOADER
    static bool containsTipsExtra(const std::vector<int>& extras, int extra);

    struct Tables;

    CacheManager();
    ~CacheManager();

    std::unique_ptr<Tables> m_tables;
    OrderedMap<std::string, std::string> m_configuration;
};
