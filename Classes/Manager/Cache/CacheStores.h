#pragma once

/// The master-data cache's own stores, one line each, in the order of their topics: `KEPT(setter, Record, store)` keeps
/// a record under the key that its table gives it, `KEPT_BY(setter, Record, store, key...)` under the key that its
/// query is asked with, and `LOADED(load, store)` reads a whole table into its store. The cache declares and defines
/// its setters and loads from this one list.
#define CACHE_STORES(KEPT, KEPT_BY, LOADED)                                                                            \
    /* Heroes and skills */                                                                                            \
    KEPT(setHeroInfo, HeroInfo, heroes)                                                                                \
    LOADED(initAllHeroInfo, heroes)                                                                                    \
    KEPT(setHeroAdvancedInfo, HeroAdvancedInfo, heroAdvances)                                                          \
    LOADED(initAllAdvancedInfo, heroAdvances)                                                                          \
    KEPT(setHeroSold, HeroSold, heroSoldPrices)                                                                        \
    LOADED(initAllHeroSoldInfo, heroSoldPrices)                                                                        \
    KEPT(setHeroStarInfo, HeroStarInfo, heroStars)                                                                     \
    LOADED(initAllHeroStarInfo, heroStars)                                                                             \
    KEPT(setExpInfo, ExpInfo, experience)                                                                              \
    LOADED(initAllExpInfo, experience)                                                                                 \
    KEPT_BY(setOccupationCostInfo, OccupationCostInfo, occupationCosts, record->getLevel(), record->getStar())         \
    KEPT_BY(setOccupationGrowInfo, OccupationGrowInfo, occupationGrowth, record->getOccupationId(), record->getStar()) \
    KEPT_BY(setDestinyInfo, DestinyInfo, destinies, record->getId())                                                   \
    KEPT(setSkillInfo, SkillInfo, skills)                                                                              \
    LOADED(initAllSkillInfo, skills)                                                                                   \
    KEPT(setCastellanSkillInfo, CastellanSkillInfo, castellanSkills)                                                   \
    LOADED(initAllCastellanSkillInfo, castellanSkills)                                                                 \
    KEPT_BY(setRecruitInfo, RecruitInfo, recruitLevels, record->getId())                                               \
    KEPT_BY(setRecruitCostInfo, RecruitCostInfo, recruitCosts, record->getId())                                        \
    /* Monsters, buildings, models and maps */                                                                         \
    KEPT_BY(setBuildingInfo, BuildingInfo, buildings, record->getId())                                                 \
    KEPT_BY(setBuildingModelInfo, BuildingModelInfo, buildingModels, record->getId())                                  \
    KEPT(setModelInfo, ModelInfo, models)                                                                              \
    LOADED(initAllModelInfo, models)                                                                                   \
    KEPT_BY(setModelCastellanInfo, ModelCastellanInfo, castellanModels, record->getId())                               \
    KEPT(setMapInfo, MapInfo, maps)                                                                                    \
    LOADED(initAllMapInfo, maps)                                                                                       \
    /* Items, equipment and mounts */                                                                                  \
    KEPT(setItemInfo, ItemInfo, items)                                                                                 \
    LOADED(initAllItemInfo, items)                                                                                     \
    KEPT(setEquipmentInfo, EquipmentInfo, equipment)                                                                   \
    LOADED(initAllEquipmentInfo, equipment)                                                                            \
    KEPT_BY(setEquipmentSetInfo, EquipmentSetInfo, equipmentSets, record->getId())                                     \
    KEPT_BY(setRecipeInfo, RecipeInfo, recipes, record->getId())                                                       \
    KEPT(setDropMapInfo, DropMapInfo, dropMaps)                                                                        \
    LOADED(initAllDropMapInfo, dropMaps)                                                                               \
    KEPT(setMountsInfo, MountsInfo, mounts)                                                                            \
    LOADED(initAllMountsInfo, mounts)                                                                                  \
    KEPT(setMountsClassInfo, MountsClassInfo, mountClasses)                                                            \
    LOADED(initAllMountsClassInfo, mountClasses)                                                                       \
    KEPT(setMountsLevelInfo, MountsLevelInfo, mountLevels)                                                             \
    LOADED(initAllMountsLevelInfo, mountLevels)                                                                        \
    /* Missions */                                                                                                     \
    KEPT(setTopMissionInfo, TopMissionInfo, chapters)                                                                  \
    LOADED(initAllTopMissionInfo, chapters)                                                                            \
    KEPT(setMissionInfo, MissionInfo, missions)                                                                        \
    LOADED(initAllMissionInfo, missions)                                                                               \
    KEPT_BY(setMissionBuildingInfo, MissionBuildingInfo, missionBuildings, record->getMissionId())                     \
    KEPT_BY(setMissionChestInfo, MissionChestInfo, missionChests, record->getTopMissionId(), record->getGrade())       \
    /* Dungeons */                                                                                                     \
    KEPT(setDungeonInfo, DungeonInfo, dungeons)                                                                        \
    LOADED(initAllDungeonInfo, dungeons)                                                                               \
    KEPT_BY(setDungeonBossInfo, DungeonMonsterInfo, dungeonBosses, record->getDungeonId())                             \
    /* Expedition, arena and team campaign */                                                                          \
    KEPT(setExpeditionMap, ExpeditionMap, expeditionMaps)                                                              \
    LOADED(initAllExpeditionMap, expeditionMaps)                                                                       \
    KEPT(setExpenditionShopList, ExpenditionShopList, expeditionShop)                                                  \
    KEPT(setCompaignShopList, CompaignShopList, arenaShop)                                                             \
    KEPT(setCompaignLuckyReward, CompaignLuckyReward, arenaLuckyRewards)                                               \
    LOADED(initAllCompaignLuckyReward, arenaLuckyRewards)                                                              \
    LOADED(initAllCompaignRankReward, arenaRankRewards)                                                                \
    KEPT(setTeamCompaignGain, TeamCompaignGain, teamCampaignGains)                                                     \
    LOADED(initAllTeamCompaignGain, teamCampaignGains)                                                                 \
    KEPT(setTeamCompaignJudge, TeamCompaignJudge, teamCampaignJudges)                                                  \
    LOADED(initAllTeamCompaignJudge, teamCampaignJudges)                                                               \
    /* Guild */                                                                                                        \
    KEPT_BY(setGuildBaseInfo, GuildBaseInfo, guildLevels, record->getId())                                             \
    KEPT(setGuildInvestInfo, GuildInvestInfo, guildInvestments)                                                        \
    LOADED(initAllGuildInvestInfo, guildInvestments)                                                                   \
    KEPT(setGuildShop, GuildShop, guildShop)                                                                           \
    KEPT(setGuildShopItem, GuildShopItem, guildShopItems)                                                              \
    LOADED(initAllGuildShopItem, guildShopItems)                                                                       \
    KEPT(setGuildTopDungeon, GuildTopDungeon, guildChapters)                                                           \
    LOADED(initAllGuildTopDungeon, guildChapters)                                                                      \
    KEPT(setGuildDungeon, GuildDungeon, guildDungeons)                                                                 \
    LOADED(initAllGuildDungeon, guildDungeons)                                                                         \
    KEPT(setGuildBossInfo, GuildBossInfo, guildBosses)                                                                 \
    LOADED(initAllGuildBossInfo, guildBosses)                                                                          \
    KEPT(setGuildDkp, MstGuildDkp, guildDkp)                                                                           \
    LOADED(initAllGuildDkp, guildDkp)                                                                                  \
    /* Guild campaign and league */                                                                                    \
    KEPT(setGuildCompaignGain, GuildCompaignGain, guildCampaignGains)                                                  \
    LOADED(initAllGuildCompaignGain, guildCampaignGains)                                                               \
    KEPT(setGuildCompaignJudge, GuildCompaignJudge, guildCampaignJudges)                                               \
    LOADED(initAllGuildCompaignJudge, guildCampaignJudges)                                                             \
    KEPT(setGuildCompaignShopList, GuildCompaignShopList, guildCampaignShop)                                           \
    KEPT_BY(setGuildLeagueFortress, GuildLeagueFortress, leagueFortresses, record->getId())                            \
    KEPT(setGuildLeagueReward, GuildLeagueReward, leagueRewards)                                                       \
    LOADED(initAllGuildLeagueReward, leagueRewards)                                                                    \
    KEPT(setGuildLeagueShopList, GuildLeagueShopList, leagueShop)                                                      \
    /* Manor and fort */                                                                                               \
    KEPT(setManorHero, ManorHero, manorHeroes)                                                                         \
    LOADED(initAllManorHero, manorHeroes)                                                                              \
    KEPT(setMarketList, MarketList, market)                                                                            \
    LOADED(initAllMarketList, market)                                                                                  \
    KEPT(setMinerInfo, MinerInfo, miners)                                                                              \
    LOADED(initAllMinerInfo, miners)                                                                                   \
    KEPT(setMinerTeamInfo, MinerTeamInfo, minerTeams)                                                                  \
    LOADED(initAllMinerTeamInfo, minerTeams)                                                                           \
    LOADED(initAllSmithyDecomposeInfo, smithyDecompositions)                                                           \
    LOADED(initAllSmithyEnchantInfo, smithyEnchantments)                                                               \
    KEPT(setMunitionStoreInfo, MunitionStoreInfo, munitionStore)                                                       \
    LOADED(initAllMunitionStoreInfo, munitionStore)                                                                    \
    KEPT(setExplorationInfo, ExplorationInfo, explorations)                                                            \
    LOADED(initAllExplorationInfo, explorations)                                                                       \
    /* Tasks and rewards */                                                                                            \
    KEPT(setDailyTaskInfo, DailyTaskInfo, dailyTasks)                                                                  \
    LOADED(initAllDailyTaskInfo, dailyTasks)                                                                           \
    KEPT(setMainTaskInfo, MainTaskInfo, mainTasks)                                                                     \
    LOADED(initAllMainTaskInfo, mainTasks)                                                                             \
    KEPT(setSignUpInfo, SignUpInfo, signUpRewards)                                                                     \
    LOADED(initAllSignUpInfo, signUpRewards)                                                                           \
    KEPT(setLevelRewardInfo, LevelRewardInfo, levelRewards)                                                            \
    LOADED(initAllLevelRewardInfo, levelRewards)                                                                       \
    /* Shop, VIP and friends */                                                                                        \
    LOADED(initAllShopItemInfo, shopItems)                                                                             \
    KEPT(setVipInfo, VipInfo, vipLevels)                                                                               \
    LOADED(initAllVipInfo, vipLevels)                                                                                  \
    /* Tips */                                                                                                         \
    KEPT(setMstTipsInfo, MstTipsInfo, playerTips)                                                                      \
    LOADED(initAllMstTipsInfo, playerTips)                                                                             \
    LOADED(initAllTipsInfo, loadingTips)
