// The cache's own setters and whole-table loads, one for each store.

#include "Manager/Cache/MasterTables.h"

/// Keeps a record under the key that its table gives it.
#define STORE_SETTER(Name, Record, store)                                                                              \
    void CacheManager::Name(Record* record) {                                                                          \
        m_tables->store.set(record);                                                                                   \
    }

/// Keeps a record of a store that is only read row by row, under the key that its query is asked with.
#define STORE_SETTER_BY(Name, Record, store, ...)                                                                      \
    void CacheManager::Name(Record* record) {                                                                          \
        if (record) m_tables->store.set(record, __VA_ARGS__);                                                          \
    }

/// Reads a whole table into its store.
#define STORE_LOADER(Name, store)                                                                                      \
    void CacheManager::Name() {                                                                                        \
        m_tables->store.load();                                                                                        \
    }

// Heroes and skills
STORE_SETTER(setHeroInfo, HeroInfo, heroes)
STORE_LOADER(initAllHeroInfo, heroes)
STORE_SETTER(setHeroAdvancedInfo, HeroAdvancedInfo, heroAdvances)
STORE_LOADER(initAllAdvancedInfo, heroAdvances)
STORE_SETTER(setHeroSold, HeroSold, heroSoldPrices)
STORE_LOADER(initAllHeroSoldInfo, heroSoldPrices)
STORE_SETTER(setHeroStarInfo, HeroStarInfo, heroStars)
STORE_LOADER(initAllHeroStarInfo, heroStars)
STORE_SETTER(setExpInfo, ExpInfo, experience)
STORE_LOADER(initAllExpInfo, experience)
STORE_SETTER_BY(setOccupationCostInfo, OccupationCostInfo, occupationCosts, record->getLevel(), record->getStar())
STORE_SETTER_BY(setOccupationGrowInfo, OccupationGrowInfo, occupationGrowth, record->getOccupationId(),
                record->getStar())
STORE_SETTER_BY(setDestinyInfo, DestinyInfo, destinies, record->getId())
STORE_SETTER(setSkillInfo, SkillInfo, skills)
STORE_LOADER(initAllSkillInfo, skills)
STORE_SETTER(setCastellanSkillInfo, CastellanSkillInfo, castellanSkills)
STORE_LOADER(initAllCastellanSkillInfo, castellanSkills)
STORE_SETTER_BY(setRecruitInfo, RecruitInfo, recruitLevels, record->getId())
STORE_SETTER_BY(setRecruitCostInfo, RecruitCostInfo, recruitCosts, record->getId())

// Monsters, buildings, models and maps
STORE_SETTER_BY(setBuildingInfo, BuildingInfo, buildings, record->getId())
STORE_SETTER_BY(setBuildingModelInfo, BuildingModelInfo, buildingModels, record->getId())
STORE_SETTER(setModelInfo, ModelInfo, models)
STORE_LOADER(initAllModelInfo, models)
STORE_SETTER_BY(setModelCastellanInfo, ModelCastellanInfo, castellanModels, record->getId())
STORE_SETTER(setMapInfo, MapInfo, maps)
STORE_LOADER(initAllMapInfo, maps)

// Items, equipment and mounts
STORE_SETTER(setItemInfo, ItemInfo, items)
STORE_LOADER(initAllItemInfo, items)
STORE_SETTER(setEquipmentInfo, EquipmentInfo, equipment)
STORE_LOADER(initAllEquipmentInfo, equipment)
STORE_SETTER_BY(setEquipmentSetInfo, EquipmentSetInfo, equipmentSets, record->getId())
STORE_SETTER_BY(setRecipeInfo, RecipeInfo, recipes, record->getId())
STORE_SETTER(setDropMapInfo, DropMapInfo, dropMaps)
STORE_LOADER(initAllDropMapInfo, dropMaps)
STORE_SETTER(setMountsInfo, MountsInfo, mounts)
STORE_LOADER(initAllMountsInfo, mounts)
STORE_SETTER(setMountsClassInfo, MountsClassInfo, mountClasses)
STORE_LOADER(initAllMountsClassInfo, mountClasses)
STORE_SETTER(setMountsLevelInfo, MountsLevelInfo, mountLevels)
STORE_LOADER(initAllMountsLevelInfo, mountLevels)

// Missions
STORE_SETTER(setTopMissionInfo, TopMissionInfo, chapters)
STORE_LOADER(initAllTopMissionInfo, chapters)
STORE_SETTER(setMissionInfo, MissionInfo, missions)
STORE_LOADER(initAllMissionInfo, missions)
STORE_SETTER_BY(setMissionBuildingInfo, MissionBuildingInfo, missionBuildings, record->getMissionId())
STORE_SETTER_BY(setMissionChestInfo, MissionChestInfo, missionChests, record->getTopMissionId(), record->getGrade())

// Dungeons
STORE_SETTER(setDungeonInfo, DungeonInfo, dungeons)
STORE_LOADER(initAllDungeonInfo, dungeons)
STORE_SETTER_BY(setDungeonBossInfo, DungeonMonsterInfo, dungeonBosses, record->getDungeonId())

// Expedition, arena and team campaign
STORE_SETTER(setExpeditionMap, ExpeditionMap, expeditionMaps)
STORE_LOADER(initAllExpeditionMap, expeditionMaps)
STORE_SETTER(setExpenditionShopList, ExpenditionShopList, expeditionShop)
STORE_SETTER(setCompaignShopList, CompaignShopList, arenaShop)
STORE_SETTER(setCompaignLuckyReward, CompaignLuckyReward, arenaLuckyRewards)
STORE_LOADER(initAllCompaignLuckyReward, arenaLuckyRewards)
STORE_LOADER(initAllCompaignRankReward, arenaRankRewards)
STORE_SETTER(setTeamCompaignGain, TeamCompaignGain, teamCampaignGains)
STORE_LOADER(initAllTeamCompaignGain, teamCampaignGains)
STORE_SETTER(setTeamCompaignJudge, TeamCompaignJudge, teamCampaignJudges)
STORE_LOADER(initAllTeamCompaignJudge, teamCampaignJudges)

// Guild
STORE_SETTER_BY(setGuildBaseInfo, GuildBaseInfo, guildLevels, record->getId())
STORE_SETTER(setGuildInvestInfo, GuildInvestInfo, guildInvestments)
STORE_LOADER(initAllGuildInvestInfo, guildInvestments)
STORE_SETTER(setGuildShop, GuildShop, guildShop)
STORE_SETTER(setGuildShopItem, GuildShopItem, guildShopItems)
STORE_LOADER(initAllGuildShopItem, guildShopItems)
STORE_SETTER(setGuildTopDungeon, GuildTopDungeon, guildChapters)
STORE_LOADER(initAllGuildTopDungeon, guildChapters)
STORE_SETTER(setGuildDungeon, GuildDungeon, guildDungeons)
STORE_LOADER(initAllGuildDungeon, guildDungeons)
STORE_SETTER(setGuildBossInfo, GuildBossInfo, guildBosses)
STORE_LOADER(initAllGuildBossInfo, guildBosses)
STORE_SETTER(setGuildDkp, MstGuildDkp, guildDkp)
STORE_LOADER(initAllGuildDkp, guildDkp)

// Guild campaign and league
STORE_SETTER(setGuildCompaignGain, GuildCompaignGain, guildCampaignGains)
STORE_LOADER(initAllGuildCompaignGain, guildCampaignGains)
STORE_SETTER(setGuildCompaignJudge, GuildCompaignJudge, guildCampaignJudges)
STORE_LOADER(initAllGuildCompaignJudge, guildCampaignJudges)
STORE_SETTER(setGuildCompaignShopList, GuildCompaignShopList, guildCampaignShop)
STORE_SETTER_BY(setGuildLeagueFortress, GuildLeagueFortress, leagueFortresses, record->getId())
STORE_SETTER(setGuildLeagueReward, GuildLeagueReward, leagueRewards)
STORE_LOADER(initAllGuildLeagueReward, leagueRewards)
STORE_SETTER(setGuildLeagueShopList, GuildLeagueShopList, leagueShop)

// Manor and fort
STORE_SETTER(setManorHero, ManorHero, manorHeroes)
STORE_LOADER(initAllManorHero, manorHeroes)
STORE_SETTER(setMarketList, MarketList, market)
STORE_LOADER(initAllMarketList, market)
STORE_SETTER(setMinerInfo, MinerInfo, miners)
STORE_LOADER(initAllMinerInfo, miners)
STORE_SETTER(setMinerTeamInfo, MinerTeamInfo, minerTeams)
STORE_LOADER(initAllMinerTeamInfo, minerTeams)
STORE_LOADER(initAllSmithyDecomposeInfo, smithyDecompositions)
STORE_LOADER(initAllSmithyEnchantInfo, smithyEnchantments)
STORE_SETTER(setMunitionStoreInfo, MunitionStoreInfo, munitionStore)
STORE_LOADER(initAllMunitionStoreInfo, munitionStore)
STORE_SETTER(setExplorationInfo, ExplorationInfo, explorations)
STORE_LOADER(initAllExplorationInfo, explorations)

// Tasks and rewards
STORE_SETTER(setDailyTaskInfo, DailyTaskInfo, dailyTasks)
STORE_LOADER(initAllDailyTaskInfo, dailyTasks)
STORE_SETTER(setMainTaskInfo, MainTaskInfo, mainTasks)
STORE_LOADER(initAllMainTaskInfo, mainTasks)
STORE_SETTER(setSignUpInfo, SignUpInfo, signUpRewards)
STORE_LOADER(initAllSignUpInfo, signUpRewards)
STORE_SETTER(setLevelRewardInfo, LevelRewardInfo, levelRewards)
STORE_LOADER(initAllLevelRewardInfo, levelRewards)

// Shop, VIP and friends
STORE_LOADER(initAllShopItemInfo, shopItems)
STORE_SETTER(setVipInfo, VipInfo, vipLevels)
STORE_LOADER(initAllVipInfo, vipLevels)

// Tips
STORE_SETTER(setMstTipsInfo, MstTipsInfo, playerTips)
STORE_LOADER(initAllMstTipsInfo, playerTips)
STORE_LOADER(initAllTipsInfo, loadingTips)
