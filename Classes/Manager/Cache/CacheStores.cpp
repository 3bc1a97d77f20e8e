// The cache's own setters and whole-table loads, one for each store.

#include "Manager/Cache/MasterTables.h"

// Heroes and skills

void CacheManager::setHeroInfo(HeroInfo* record) {
    m_tables->heroes.set(record);
}

void CacheManager::initAllHeroInfo() {
    m_tables->heroes.load();
}

void CacheManager::setHeroAdvancedInfo(HeroAdvancedInfo* record) {
    m_tables->heroAdvances.set(record);
}

void CacheManager::initAllAdvancedInfo() {
    m_tables->heroAdvances.load();
}

void CacheManager::setHeroSold(HeroSold* record) {
    m_tables->heroSoldPrices.set(record);
}

void CacheManager::initAllHeroSoldInfo() {
    m_tables->heroSoldPrices.load();
}

void CacheManager::setHeroStarInfo(HeroStarInfo* record) {
    m_tables->heroStars.set(record);
}

void CacheManager::initAllHeroStarInfo() {
    m_tables->heroStars.load();
}

void CacheManager::setExpInfo(ExpInfo* record) {
    m_tables->experience.set(record);
}

void CacheManager::initAllExpInfo() {
    m_tables->experience.load();
}

void CacheManager::setOccupationCostInfo(OccupationCostInfo* record) {
    if (record) m_tables->occupationCosts.set(record, record->getLevel(), record->getStar());
}

void CacheManager::setOccupationGrowInfo(OccupationGrowInfo* record) {
    if (record) m_tables->occupationGrowth.set(record, record->getOccupationId(), record->getStar());
}

void CacheManager::setDestinyInfo(DestinyInfo* record) {
    if (record) m_tables->destinies.set(record, record->getId());
}

void CacheManager::setSkillInfo(SkillInfo* record) {
    m_tables->skills.set(record);
}

void CacheManager::initAllSkillInfo() {
    m_tables->skills.load();
}

void CacheManager::setCastellanSkillInfo(CastellanSkillInfo* record) {
    m_tables->castellanSkills.set(record);
}

void CacheManager::initAllCastellanSkillInfo() {
    m_tables->castellanSkills.load();
}

void CacheManager::setRecruitInfo(RecruitInfo* record) {
    if (record) m_tables->recruitLevels.set(record, record->getId());
}

void CacheManager::setRecruitCostInfo(RecruitCostInfo* record) {
    if (record) m_tables->recruitCosts.set(record, record->getId());
}

// Monsters, buildings, models and maps

void CacheManager::setBuildingInfo(BuildingInfo* record) {
    if (record) m_tables->buildings.set(record, record->getId());
}

void CacheManager::setBuildingModelInfo(BuildingModelInfo* record) {
    if (record) m_tables->buildingModels.set(record, record->getId());
}

void CacheManager::setModelInfo(ModelInfo* record) {
    m_tables->models.set(record);
}

void CacheManager::initAllModelInfo() {
    m_tables->models.load();
}

void CacheManager::setModelCastellanInfo(ModelCastellanInfo* record) {
    if (record) m_tables->castellanModels.set(record, record->getId());
}

void CacheManager::setMapInfo(MapInfo* record) {
    m_tables->maps.set(record);
}

void CacheManager::initAllMapInfo() {
    m_tables->maps.load();
}

// Items, equipment and mounts

void CacheManager::setItemInfo(ItemInfo* record) {
    m_tables->items.set(record);
}

void CacheManager::initAllItemInfo() {
    m_tables->items.load();
}

void CacheManager::setEquipmentInfo(EquipmentInfo* record) {
    m_tables->equipment.set(record);
}

void CacheManager::initAllEquipmentInfo() {
    m_tables->equipment.load();
}

void CacheManager::setEquipmentSetInfo(EquipmentSetInfo* record) {
    if (record) m_tables->equipmentSets.set(record, record->getId());
}

void CacheManager::setRecipeInfo(RecipeInfo* record) {
    if (record) m_tables->recipes.set(record, record->getId());
}

void CacheManager::setDropMapInfo(DropMapInfo* record) {
    m_tables->dropMaps.set(record);
}

void CacheManager::initAllDropMapInfo() {
    m_tables->dropMaps.load();
}

void CacheManager::setMountsInfo(MountsInfo* record) {
    m_tables->mounts.set(record);
}

void CacheManager::initAllMountsInfo() {
    m_tables->mounts.load();
}

void CacheManager::setMountsClassInfo(MountsClassInfo* record) {
    m_tables->mountClasses.set(record);
}

void CacheManager::initAllMountsClassInfo() {
    m_tables->mountClasses.load();
}

void CacheManager::setMountsLevelInfo(MountsLevelInfo* record) {
    m_tables->mountLevels.set(record);
}

void CacheManager::initAllMountsLevelInfo() {
    m_tables->mountLevels.load();
}

// Missions

void CacheManager::setTopMissionInfo(TopMissionInfo* record) {
    m_tables->chapters.set(record);
}

void CacheManager::initAllTopMissionInfo() {
    m_tables->chapters.load();
}

void CacheManager::setMissionInfo(MissionInfo* record) {
    m_tables->missions.set(record);
}

void CacheManager::initAllMissionInfo() {
    m_tables->missions.load();
}

void CacheManager::setMissionBuildingInfo(MissionBuildingInfo* record) {
    if (record) m_tables->missionBuildings.set(record, record->getMissionId());
}

void CacheManager::setMissionChestInfo(MissionChestInfo* record) {
    if (record) m_tables->missionChests.set(record, record->getTopMissionId(), record->getGrade());
}

// Dungeons

void CacheManager::setDungeonInfo(DungeonInfo* record) {
    m_tables->dungeons.set(record);
}

void CacheManager::initAllDungeonInfo() {
    m_tables->dungeons.load();
}

void CacheManager::setDungeonBossInfo(DungeonMonsterInfo* record) {
    if (record) m_tables->dungeonBosses.set(record, record->getDungeonId());
}

// Expedition, arena and team campaign

void CacheManager::setExpeditionMap(ExpeditionMap* record) {
    m_tables->expeditionMaps.set(record);
}

void CacheManager::initAllExpeditionMap() {
    m_tables->expeditionMaps.load();
}

void CacheManager::setExpenditionShopList(ExpenditionShopList* record) {
    m_tables->expeditionShop.set(record);
}

void CacheManager::setCompaignShopList(CompaignShopList* record) {
    m_tables->arenaShop.set(record);
}

void CacheManager::setCompaignLuckyReward(CompaignLuckyReward* record) {
    m_tables->arenaLuckyRewards.set(record);
}

void CacheManager::initAllCompaignLuckyReward() {
    m_tables->arenaLuckyRewards.load();
}

void CacheManager::initAllCompaignRankReward() {
    m_tables->arenaRankRewards.load();
}

void CacheManager::setTeamCompaignGain(TeamCompaignGain* record) {
    m_tables->teamCampaignGains.set(record);
}

void CacheManager::initAllTeamCompaignGain() {
    m_tables->teamCampaignGains.load();
}

void CacheManager::setTeamCompaignJudge(TeamCompaignJudge* record) {
    m_tables->teamCampaignJudges.set(record);
}

void CacheManager::initAllTeamCompaignJudge() {
    m_tables->teamCampaignJudges.load();
}

// Guild

void CacheManager::setGuildBaseInfo(GuildBaseInfo* record) {
    if (record) m_tables->guildLevels.set(record, record->getId());
}

void CacheManager::setGuildInvestInfo(GuildInvestInfo* record) {
    m_tables->guildInvestments.set(record);
}

void CacheManager::initAllGuildInvestInfo() {
    m_tables->guildInvestments.load();
}

void CacheManager::setGuildShop(GuildShop* record) {
    m_tables->guildShop.set(record);
}

void CacheManager::setGuildShopItem(GuildShopItem* record) {
    m_tables->guildShopItems.set(record);
}

void CacheManager::initAllGuildShopItem() {
    m_tables->guildShopItems.load();
}

void CacheManager::setGuildTopDungeon(GuildTopDungeon* record) {
    m_tables->guildChapters.set(record);
}

void CacheManager::initAllGuildTopDungeon() {
    m_tables->guildChapters.load();
}

void CacheManager::setGuildDungeon(GuildDungeon* record) {
    m_tables->guildDungeons.set(record);
}

void CacheManager::initAllGuildDungeon() {
    m_tables->guildDungeons.load();
}

void CacheManager::setGuildBossInfo(GuildBossInfo* record) {
    m_tables->guildBosses.set(record);
}

void CacheManager::initAllGuildBossInfo() {
    m_tables->guildBosses.load();
}

void CacheManager::setGuildDkp(MstGuildDkp* record) {
    m_tables->guildDkp.set(record);
}

void CacheManager::initAllGuildDkp() {
    m_tables->guildDkp.load();
}

// Guild campaign and league

void CacheManager::setGuildCompaignGain(GuildCompaignGain* record) {
    m_tables->guildCampaignGains.set(record);
}

void CacheManager::initAllGuildCompaignGain() {
    m_tables->guildCampaignGains.load();
}

void CacheManager::setGuildCompaignJudge(GuildCompaignJudge* record) {
    m_tables->guildCampaignJudges.set(record);
}

void CacheManager::initAllGuildCompaignJudge() {
    m_tables->guildCampaignJudges.load();
}

void CacheManager::setGuildCompaignShopList(GuildCompaignShopList* record) {
    m_tables->guildCampaignShop.set(record);
}

void CacheManager::setGuildLeagueFortress(GuildLeagueFortress* record) {
    if (record) m_tables->leagueFortresses.set(record, record->getId());
}

void CacheManager::setGuildLeagueReward(GuildLeagueReward* record) {
    m_tables->leagueRewards.set(record);
}

void CacheManager::initAllGuildLeagueReward() {
    m_tables->leagueRewards.load();
}

void CacheManager::setGuildLeagueShopList(GuildLeagueShopList* record) {
    m_tables->leagueShop.set(record);
}

// Manor and fort

void CacheManager::setManorHero(ManorHero* record) {
    m_tables->manorHeroes.set(record);
}

void CacheManager::initAllManorHero() {
    m_tables->manorHeroes.load();
}

void CacheManager::setMarketList(MarketList* record) {
    m_tables->market.set(record);
}

void CacheManager::initAllMarketList() {
    m_tables->market.load();
}

void CacheManager::setMinerInfo(MinerInfo* record) {
    m_tables->miners.set(record);
}

void CacheManager::initAllMinerInfo() {
    m_tables->miners.load();
}

void CacheManager::setMinerTeamInfo(MinerTeamInfo* record) {
    m_tables->minerTeams.set(record);
}

void CacheManager::initAllMinerTeamInfo() {
    m_tables->minerTeams.load();
}

void CacheManager::initAllSmithyDecomposeInfo() {
    m_tables->smithyDecompositions.load();
}

void CacheManager::initAllSmithyEnchantInfo() {
    m_tables->smithyEnchantments.load();
}

void CacheManager::setMunitionStoreInfo(MunitionStoreInfo* record) {
    m_tables->munitionStore.set(record);
}

void CacheManager::initAllMunitionStoreInfo() {
    m_tables->munitionStore.load();
}

void CacheManager::setExplorationInfo(ExplorationInfo* record) {
    m_tables->explorations.set(record);
}

void CacheManager::initAllExplorationInfo() {
    m_tables->explorations.load();
}

// Tasks and rewards

void CacheManager::setDailyTaskInfo(DailyTaskInfo* record) {
    m_tables->dailyTasks.set(record);
}

void CacheManager::initAllDailyTaskInfo() {
    m_tables->dailyTasks.load();
}

void CacheManager::setMainTaskInfo(MainTaskInfo* record) {
    m_tables->mainTasks.set(record);
}

void CacheManager::initAllMainTaskInfo() {
    m_tables->mainTasks.load();
}

void CacheManager::setSignUpInfo(SignUpInfo* record) {
    m_tables->signUpRewards.set(record);
}

void CacheManager::initAllSignUpInfo() {
    m_tables->signUpRewards.load();
}

void CacheManager::setLevelRewardInfo(LevelRewardInfo* record) {
    m_tables->levelRewards.set(record);
}

void CacheManager::initAllLevelRewardInfo() {
    m_tables->levelRewards.load();
}

// Shop, VIP and friends

void CacheManager::initAllShopItemInfo() {
    m_tables->shopItems.load();
}

void CacheManager::setVipInfo(VipInfo* record) {
    m_tables->vipLevels.set(record);
}

void CacheManager::initAllVipInfo() {
    m_tables->vipLevels.load();
}

// Tips

void CacheManager::setMstTipsInfo(MstTipsInfo* record) {
    m_tables->playerTips.set(record);
}

void CacheManager::initAllMstTipsInfo() {
    m_tables->playerTips.load();
}

void CacheManager::initAllTipsInfo() {
    m_tables->loadingTips.load();
}
