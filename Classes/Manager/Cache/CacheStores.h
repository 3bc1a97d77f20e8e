#pragma once

/// The master-data cache's own stores, one line each, in the order of their topics: `TABLE(Record, store)` keeps a
/// record under the key that its table gives it (`setRecord`) and reads the whole table into the store
/// (`initAllRecord`); `KEPT(setter, Record, store)` only keeps, `KEPT_BY(setter, Record, store, key...)` keeps under
/// the key that its query is asked with, and `LOADED(load, store)` only reads a whole table. The cache declares and
/// defines its setters and loads from this one list.
#define CACHE_STORES(TABLE, KEPT, KEPT_BY, LOADED)                                                                     \
    /* Heroes and skills */                                                                                            \
    TABLE(HeroInfo, heroes)                                                                                            \
    KEPT(setHeroAdvancedInfo, HeroAdvancedInfo, heroAdvances)                                                          \
    LOADED(initAllAdvancedInfo, heroAdvances)                                                                          \
    KEPT(setHeroSold, HeroSold, heroSoldPrices)                                                                        \
    LOADED(initAllHeroSoldInfo, heroSoldPrices)                                                                        \
    TABLE(HeroStarInfo, heroStars)                                                                                     \
    TABLE(ExpInfo, experience)                                                                                         \
    KEPT_BY(setOccupationCostInfo, OccupationCostInfo, occupationCosts, record->getLevel(), record->getStar())         \
    KEPT_BY(setOccupationGrowInfo, OccupationGrowInfo, occupationGrowth, record->getOccupationId(), record->getStar()) \
    KEPT_BY(setDestinyInfo, DestinyInfo, destinies, record->getId())                                                   \
    TABLE(SkillInfo, skills)                                                                                           \
    TABLE(CastellanSkillInfo, castellanSkills)                                                                         \
    KEPT_BY(setRecruitInfo, RecruitInfo, recruitLevels, record->getLevel())                                            \
    KEPT_BY(setRecruitCostInfo, RecruitCostInfo, recruitCosts, record->getId())                                        \
    /* Monsters, buildings, models and maps */                                                                         \
    KEPT_BY(setBuildingInfo, BuildingInfo, buildings, record->getId())                                                 \
    KEPT_BY(setBuildingModelInfo, BuildingModelInfo, buildingModels, record->getId())                                  \
    TABLE(ModelInfo, models)                                                                                           \
    KEPT_BY(setModelCastellanInfo, ModelCastellanInfo, castellanModels, record->getId())                               \
    TABLE(MapInfo, maps)                                                                                               \
    /* Items, equipment and mounts */                                                                                  \
    TABLE(ItemInfo, items)                                                                                             \
    TABLE(EquipmentInfo, equipment)                                                                                    \
    KEPT_BY(setEquipmentSetInfo, EquipmentSetInfo, equipmentSets, record->getId())                                     \
    KEPT_BY(setRecipeInfo, RecipeInfo, recipes, record->getId())                                                       \
    TABLE(DropMapInfo, dropMaps)                                                                                       \
    TABLE(MountsInfo, mounts)                                                                                          \
    TABLE(MountsClassInfo, mountClasses)                                                                               \
    TABLE(MountsLevelInfo, mountLevels)                                                                                \
    /* Missions */                                                                                                     \
    TABLE(TopMissionInfo, chapters)                                                                                    \
    TABLE(MissionInfo, missions)                                                                                       \
    KEPT_BY(setMissionBuildingInfo, MissionBuildingInfo, missionBuildings, record->getMissionId())                     \
    KEPT_BY(setMissionChestInfo, MissionChestInfo, missionChests, record->getTopMissionId(), record->getGrade())       \
    /* Dungeons */                                                                                                     \
    TABLE(DungeonInfo, dungeons)                                                                                       \
    KEPT_BY(setDungeonBossInfo, DungeonMonsterInfo, dungeonBosses, record->getDungeonId())                             \
    /* Expedition, arena and team campaign */                                                                          \
    TABLE(ExpeditionMap, expeditionMaps)                                                                               \
    KEPT(setExpenditionShopList, ExpenditionShopList, expeditionShop)                                                  \
    KEPT(setCompaignShopList, CompaignShopList, arenaShop)                                                             \
    TABLE(CompaignLuckyReward, arenaLuckyRewards)                                                                      \
    LOADED(initAllCompaignRankReward, arenaRankRewards)                                                                \
    TABLE(TeamCompaignGain, teamCampaignGains)                                                                         \
    TABLE(TeamCompaignJudge, teamCampaignJudges)                                                                       \
    /* Guild */                                                                                                        \
    KEPT_BY(setGuildBaseInfo, GuildBaseInfo, guildLevels, record->getId())                                             \
    TABLE(GuildInvestInfo, guildInvestments)                                                                           \
    KEPT(setGuildShop, GuildShop, guildShop)                                                                           \
    TABLE(GuildShopItem, guildShopItems)                                                                               \
    TABLE(GuildTopDungeon, guildChapters)                                                                              \
    TABLE(GuildDungeon, guildDungeons)                                                                                 \
    TABLE(GuildBossInfo, guildBosses)                                                                                  \
    KEPT(setGuildDkp, MstGuildDkp, guildDkp)                                                                           \
    LOADED(initAllGuildDkp, guildDkp)                                                                                  \
    /* Guild campaign and league */                                                                                    \
    TABLE(GuildCompaignGain, guildCampaignGains)                                                                       \
    TABLE(GuildCompaignJudge, guildCampaignJudges)                                                                     \
    KEPT(setGuildCompaignShopList, GuildCompaignShopList, guildCampaignShop)                                           \
    KEPT_BY(setGuildLeagueFortress, GuildLeagueFortress, leagueFortresses, record->getId())                            \
    TABLE(GuildLeagueReward, leagueRewards)                                                                            \
    KEPT(setGuildLeagueShopList, GuildLeagueShopList, leagueShop)                                                      \
    /* Manor and fort */                                                                                               \
    TABLE(ManorHero, manorHeroes)                                                                                      \
    TABLE(MarketList, market)                                                                                          \
    TABLE(MinerInfo, miners)                                                                                           \
    TABLE(MinerTeamInfo, minerTeams)                                                                                   \
    LOADED(initAllSmithyDecomposeInfo, smithyDecompositions)                                                           \
    LOADED(initAllSmithyEnchantInfo, smithyEnchantments)                                                               \
    TABLE(MunitionStoreInfo, munitionStore)                                                                            \
    TABLE(ExplorationInfo, explorations)                                                                               \
    /* Tasks and rewards */                                                                                            \
    TABLE(DailyTaskInfo, dailyTasks)                                                                                   \
    TABLE(MainTaskInfo, mainTasks)                                                                                     \
    TABLE(SignUpInfo, signUpRewards)                                                                                   \
    TABLE(LevelRewardInfo, levelRewards)                                                                               \
    /* Shop, VIP and friends */                                                                                        \
    LOADED(initAllShopItemInfo, shopItems)                                                                             \
    TABLE(VipInfo, vipLevels)                                                                                          \
    /* Tips */                                                                                                         \
    TABLE(MstTipsInfo, playerTips)                                                                                     \
    LOADED(initAllTipsInfo, loadingTips)
