// The look-ups of CacheManager that go straight to one store.

#include "Manager/Cache/MasterTables.h"

// Heroes and skills

std::vector<HeroInfo*> CacheManager::getHeroArray() {
    return m_tables->heroes.all();
}

std::vector<HeroAdvancedInfo*> CacheManager::getHeroAdvancedArray() {
    return m_tables->heroAdvances.all();
}

HeroSold* CacheManager::getHeroSold(int id) {
    return m_tables->heroSoldPrices.get(id);
}

HeroStarInfo* CacheManager::getHeroStarInfo(int id) {
    return m_tables->heroStars.get(id);
}

// The level doubles as the row's id: getCurLevelByExp reports getId() of these same rows as the
// level.
ExpInfo* CacheManager::getExpInfo(int level) {
    return m_tables->experience.get(level);
}

// getCurLevelByExp walks this list and stops at the first row whose hero threshold is above the
// experience, so its answer depends on the rows coming in rising order of level.
std::vector<ExpInfo*> CacheManager::getAllExpInfo() {
    return m_tables->experience.all();
}

// The pair has to be given in the order in which setOccupationCostInfo keeps it, level before
// star. Both are ints, so swapped arguments still compile but name another row: level 3 with star
// 5 is not level 5 with star 3.
OccupationCostInfo* CacheManager::getOccupationCostInfo(int level, int star) {
    return m_tables->occupationCosts.get(level, star);
}

// Keyed as setOccupationGrowInfo keeps it: the occupation first, then the star.
OccupationGrowInfo* CacheManager::getOccupationGrowInfo(int occupationId, int star) {
    return m_tables->occupationGrowth.get(occupationId, star);
}

DestinyInfo* CacheManager::getDestinyInfo(int id) {
    return m_tables->destinies.get(id);
}

SkillInfo* CacheManager::getSkillInfo(int id) {
    // Id 0 is answered with null before the store is asked, so it never causes a look-up.
    return id == 0 ? nullptr : m_tables->skills.get(id);
}

CastellanSkillInfo* CacheManager::getCastellanSkillInfo(int id) {
    return m_tables->castellanSkills.get(id);
}

// The argument is a recruit level, not a row id, because setRecruitInfo keeps each record under
// its getLevel().
RecruitInfo* CacheManager::getRecruitInfo(int level) {
    return m_tables->recruitLevels.get(level);
}

RecruitCostInfo* CacheManager::getRecruitCostInfo(int id) {
    return m_tables->recruitCosts.get(id);
}

// Monsters, buildings, models and maps

MonsterInfo* CacheManager::getMonsterInfo(int id) {
    return m_tables->monsters.get(id);
}

void CacheManager::setMonsterInfo(MonsterInfo* monster) {
    // The key is read from the record itself, so null has to be turned away before getId() is
    // called. A null record leaves the store as it was.
    if (monster) m_tables->monsters.set(monster, monster->getId());
}

BuildingInfo* CacheManager::getBuildingInfo(int id) {
    return m_tables->buildings.get(id);
}

BuildingModelInfo* CacheManager::getBuildingModelInfo(int id) {
    return m_tables->buildingModels.get(id);
}

ModelInfo* CacheManager::getModelInfo(int id) {
    return m_tables->models.get(id);
}

ModelCastellanInfo* CacheManager::getModelCastellanInfo(int id) {
    return m_tables->castellanModels.get(id);
}

MapInfo* CacheManager::getMapInfo(int id) {
    return m_tables->maps.get(id);
}

// Items, equipment and mounts

ItemInfo* CacheManager::getItemInfo(int id) {
    return m_tables->items.get(id);
}

EquipmentInfo* CacheManager::getEquipmentInfo(int id) {
    return m_tables->equipment.get(id);
}

EquipmentSetInfo* CacheManager::getEquipmentSetInfo(int id) {
    return m_tables->equipmentSets.get(id);
}

RecipeInfo* CacheManager::getRecipeInfo(int id) {
    return m_tables->recipes.get(id);
}

DropMapInfo* CacheManager::getDropMapInfo(int id) {
    return m_tables->dropMaps.get(id);
}

MountsInfo* CacheManager::getMountsInfo(int id) {
    return m_tables->mounts.get(id);
}

MountsClassInfo* CacheManager::getMountsClassInfo(int id) {
    return m_tables->mountClasses.get(id);
}

MountsLevelInfo* CacheManager::getMountsLevelInfo(int type, int level) {
    // Type and level are folded into one key. A pair that hasMountLevelKey refuses gives null at
    // once, so no key is ever built from it here.
    return hasMountLevelKey(type, level) ? m_tables->mountLevels.get(mountLevelKey(type, level)) : nullptr;
}

// Missions

TopMissionInfo* CacheManager::getTopMissionInfo(int id) {
    return m_tables->chapters.get(id);
}

std::vector<TopMissionInfo*> CacheManager::getTopMissionInfoArray() {
    return m_tables->chapters.all();
}

MissionInfo* CacheManager::getMissionInfo(int id) {
    return m_tables->missions.get(id);
}

// setMissionBuildingInfo keeps the record under its mission's id, so this takes the id of the
// mission and not one of the building.
MissionBuildingInfo* CacheManager::getMissionBuildingInfo(int missionId) {
    return m_tables->missionBuildings.get(missionId);
}

// The chapter's id comes first and the grade second, as in setMissionChestInfo; each grade of a
// chapter has a chest entry of its own.
MissionChestInfo* CacheManager::getMissionChestInfo(int topMissionId, int grade) {
    return m_tables->missionChests.get(topMissionId, grade);
}

std::vector<MissionMonsterInfo*> CacheManager::getMissionMonsterArray(int missionId) {
    // This goes to the data access class at every call and keeps nothing in m_tables, so a caller
    // that needs the list repeatedly should hold on to it.
    return MissionMonsterDao::queryByMissionId(missionId);
}

// Dungeons

DungeonInfo* CacheManager::getDungeonInfo(int id) {
    return m_tables->dungeons.get(id);
}

// The key is the dungeon's id, under which setDungeonBossInfo keeps the record, so the store has
// room for one boss per dungeon. The full list of a dungeon's monsters comes from
// getDungeonMonsterArray.
DungeonMonsterInfo* CacheManager::getDungeonBossInfo(int dungeonId) {
    return m_tables->dungeonBosses.get(dungeonId);
}

std::vector<DungeonMonsterInfo*> CacheManager::getDungeonMonsterArray(int dungeonId) {
    // Queried anew at every call, like the monsters of a mission; CacheManager::reset has nothing
    // to clear for it in m_tables.
    return DungeonMonsterDao::queryByDungeonId(dungeonId);
}

// Expedition, arena and team campaign

ExpeditionMap* CacheManager::getExpeditionMap(int id) {
    return m_tables->expeditionMaps.get(id);
}

std::vector<ExpeditionMap*> CacheManager::getExpeditionMapArray() {
    return m_tables->expeditionMaps.all();
}

ExpenditionShopList* CacheManager::getExpenditionShopList(int id) {
    return m_tables->expeditionShop.get(id);
}

void CacheManager::initAllExpenditionShopList() {
    // CACHE_STORES lists this store as KEPT only, which generates the setter but no load, so the
    // load is defined here. Changing that entry to TABLE would define this method a second time.
    m_tables->expeditionShop.load();
}

CompaignShopList* CacheManager::getCompaignShopList(int id) {
    return m_tables->arenaShop.get(id);
}

void CacheManager::initAllCompaignShopList() {
    // Defined by hand for the same reason as the expedition shop's load: the list has only a KEPT
    // entry for arenaShop.
    m_tables->arenaShop.load();
}

// The rank is the key itself and has to match exactly, whereas getCompaignRankRewardByRank
// searches bands of ranks.
CompaignLuckyReward* CacheManager::getCompaignLuckyRewardByRank(int rank) {
    return m_tables->arenaLuckyRewards.get(rank);
}

TeamCompaignGain* CacheManager::getTeamCompaignGain(int id) {
    return m_tables->teamCampaignGains.get(id);
}

std::vector<TeamCompaignJudge*> CacheManager::getAllTeamCompaignJudge() {
    return m_tables->teamCampaignJudges.all();
}

TeamCompaignJudge* CacheManager::getTeamCompaignJudge(const std::string& judge) {
    // The key is text, not a number. The look-up goes through stored() and requests no load
    // itself, so the judges should be in the store beforehand, through initAllTeamCompaignJudge or
    // getAllTeamCompaignJudge.
    return m_tables->teamCampaignJudges.stored().find(judge);
}

// Guild

GuildBaseInfo* CacheManager::getGuildBaseInfo(int id) {
    return m_tables->guildLevels.get(id);
}

GuildInvestInfo* CacheManager::getGuildInvestInfo(int id) {
    return m_tables->guildInvestments.get(id);
}

std::vector<GuildInvestInfo*> CacheManager::getAllGuildInvestInfo() {
    return m_tables->guildInvestments.all();
}

int CacheManager::getOpenLevel(int storage) {
    // Asked of the data access class at every call. Unlike the maximum storage, which
    // getMaxStorage remembers, the answer is not kept here.
    return GuildShopDao::getOpenLevel(storage);
}

GuildShopItem* CacheManager::getGuildShopItem(int id) {
    return m_tables->guildShopItems.get(id);
}

GuildTopDungeon* CacheManager::getGuildTopDungeon(int id) {
    return m_tables->guildChapters.get(id);
}

std::vector<GuildTopDungeon*> CacheManager::getAllGuildTopDungeon() {
    return m_tables->guildChapters.all();
}

GuildDungeon* CacheManager::getGuildDungeon(int id) {
    return m_tables->guildDungeons.get(id);
}

// getGuildDungeonByBossId and getTitleByTopDungeonId take the first match in this list, so its
// order decides which row they give when several fit.
std::vector<GuildDungeon*> CacheManager::getAllGuildDungeon() {
    return m_tables->guildDungeons.all();
}

GuildBossInfo* CacheManager::getGuildBossInfo(int id) {
    return m_tables->guildBosses.get(id);
}

// Guild campaign and league

std::vector<GuildCompaignGain*> CacheManager::getAllGuildCompaignGain() {
    return m_tables->guildCampaignGains.all();
}

std::vector<GuildCompaignJudge*> CacheManager::getAllGuildCompaignJudge() {
    return m_tables->guildCampaignJudges.all();
}

GuildCompaignShopList* CacheManager::getGuildCompaignShopList(int id) {
    return m_tables->guildCampaignShop.get(id);
}

void CacheManager::initAllGuildCompaignShopList() {
    // guildCampaignShop also has just a KEPT entry in CACHE_STORES, so its load is written out
    // here.
    m_tables->guildCampaignShop.load();
}

GuildLeagueFortress* CacheManager::getGuildLeagueFortress(int id) {
    return m_tables->leagueFortresses.get(id);
}

const IdMap<GuildLeagueReward>& CacheManager::getGuildLeagueRewardDict() {
    // The caller gets a read-only reference to the store's own map and not a copy, so later
    // changes to the store show through it. Copy what has to stay fixed.
    return m_tables->leagueRewards.filled();
}

GuildLeagueShopList* CacheManager::getGuildLeagueShopList(int id) {
    return m_tables->leagueShop.get(id);
}

void CacheManager::initAllGuildLeagueShopList() {
    // Written out because leagueShop, too, has only a KEPT entry.
    m_tables->leagueShop.load();
}

// Manor and fort

ManorHero* CacheManager::getManorHero(int id) {
    return m_tables->manorHeroes.get(id);
}

std::vector<ManorHero*> CacheManager::getManoHeroArray() {
    return m_tables->manorHeroes.all();
}

MarketList* CacheManager::getMarketList(int id) {
    return m_tables->market.get(id);
}

MinerInfo* CacheManager::getMinerInfo(int id) {
    return m_tables->miners.get(id);
}

std::vector<MinerTeamInfo*> CacheManager::getMinerTeamInfoArray() {
    return m_tables->minerTeams.all();
}

std::vector<MunitionStoreInfo*> CacheManager::getMunitionStoreArray() {
    return m_tables->munitionStore.all();
}

ExplorationInfo* CacheManager::getExplorationInfo(int id) {
    return m_tables->explorations.get(id);
}

// Tasks and rewards

DailyTaskInfo* CacheManager::getDailyTaskInfo(int id) {
    return m_tables->dailyTasks.get(id);
}

MainTaskInfo* CacheManager::getMainTaskInfo(int id) {
    return m_tables->mainTasks.get(id);
}

std::vector<MainTaskInfo*> CacheManager::getMainTaskArray() {
    return m_tables->mainTasks.all();
}

std::vector<SignUpInfo*> CacheManager::getSignUpInfoArray() {
    return m_tables->signUpRewards.all();
}

std::vector<LevelRewardInfo*> CacheManager::getLevelRewardInfoArray() {
    return m_tables->levelRewards.all();
}

LevelUpRewardInfo* CacheManager::getLevelUpRewardInfo(int id) {
    // This record comes straight from the data access class at every call and has no store in
    // m_tables.
    return LevelUpRewardDao::queryById(id);
}

// Shop, VIP and friends

ShopItemInfo* CacheManager::getShopItemInfo(int id) {
    return m_tables->shopItems.get(id);
}

// The table is loaded first: its first load would otherwise put back, or over, what the server decided.
void CacheManager::setShopItemInfo(ShopItemInfo* item) {
    // A null item is ignored before the table is touched, so it does not cause a load either.
    if (item) m_tables->shopItems.filled().set(item->getId(), item);
}

void CacheManager::removeShopItemInfo(int id) {
    // filled() matters here as well: removing from a store that is still unloaded would find
    // nothing, and the load after it would bring the row in.
    m_tables->shopItems.filled().remove(id);
}

VipInfo* CacheManager::getVipInfo(int vipLevel) {
    // The VIP level itself is the key, so no search through the levels is needed.
    return m_tables->vipLevels.get(vipLevel);
}

std::vector<VipInfo*> CacheManager::getVipInfoArray() {
    return m_tables->vipLevels.all();
}

// Tips

MstTipsInfo* CacheManager::getMstTipsInfo(int id) {
    return m_tables->playerTips.get(id);
}

std::vector<MstTipsInfo*> CacheManager::getMstTipsInfoArray() {
    return m_tables->playerTips.all();
}
