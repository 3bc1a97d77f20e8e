/*
 * Builds the SQL for the master tables and turns the rows that come back into model records. A DAO
 * method supplies the statement, the record type and any integer keys; one of two templates
 * formats the text, runs it through the shared DbManager and passes what it gets to the record's
 * create. Two GuildShopDao methods go to DbManager directly, because they need a single number and
 * not a record. Nothing is kept between calls, so asking the same thing twice reads the database
 * twice.
 */
#include "Dao/MasterDaos.h"

#include "Dao/DbManager.h"
#include "Model/Records.h"
#include "Util/DbRow.h"
#include "Util/StringUtil.h"

namespace {

// Record is named at the call because it appears in no parameter and cannot be deduced, while the
// key types are. The integral constraint keeps strings out, so a key needs no quoting in the SQL.
// With id 7, BuildingDao::queryById sends "SELECT * FROM mst_building_info WHERE id = 7".
template <class Record, std::integral... Keys>
Record* queryOne(std::string_view statement, Keys... keys) {
    const std::optional<DbRow> row = DbManager::sharedInstance()->queryRow(StringUtil::format(statement, keys...));
    // A missing row and a failed query both arrive as an empty optional, so a null result does not
    // tell them apart.
    return row ? Record::create(*row) : nullptr;
}

// An empty vector can mean an empty table, no matching row or a failed query. The arguments fill
// the placeholders from left to right, as in queryOne.
template <class Record, std::integral... Keys>
std::vector<Record*> queryList(std::string_view statement, Keys... keys) {
    std::vector<Record*> records;
    // queryRows returns its vector by value, and the loop keeps that temporary alive until it
    // ends, so binding row by reference is enough. The rows have all been fetched before the first
    // record is made.
    for (const DbRow& row : DbManager::sharedInstance()->queryRows(StringUtil::format(statement, keys...))) {
        // Appending keeps the order of the rows, so the ORDER BY of a statement is the order that
        // the caller sees.
        records.push_back(Record::create(row));
    }
    return records;
}

}  // namespace

// Each lookup runs on a connection of its own, so calling this in a loop pays the cost of opening
// one for every id.
BuildingInfo* BuildingDao::queryById(int id) {
    return queryOne<BuildingInfo>("SELECT * FROM mst_building_info WHERE id = %d", id);
}

BuildingModelInfo* BuildingModelDao::queryById(int id) {
    return queryOne<BuildingModelInfo>("SELECT * FROM mst_building_model_info WHERE id = %d", id);
}

// There are no keys here, yet the text still goes through the formatter. A literal percent sign
// added to such a statement, as in a LIKE pattern, would be taken as format syntax.
std::vector<CastellanSkillInfo*> CastellanSkillDao::queryAll() {
    return queryList<CastellanSkillInfo>("SELECT * FROM mst_castellan_skill_info");
}

std::vector<CompaignLuckyReward*> CompaignLuckyRewardDao::queryAll() {
    return queryList<CompaignLuckyReward>("SELECT * FROM mst_compaign_lucky_reward");
}

std::vector<CompaignRankReward*> CompaignRankRewardDao::queryAll() {
    return queryList<CompaignRankReward>("SELECT * FROM mst_compaign_rank_reward");
}

std::vector<CompaignShopList*> CompaignShopListDao::queryAll() {
    return queryList<CompaignShopList>("SELECT * FROM mst_compaign_shop_list");
}

std::vector<DailyTaskInfo*> DailyTaskDao::queryAll() {
    return queryList<DailyTaskInfo>("SELECT * FROM mst_daily_task_info");
}

// The %i here prints an int exactly as %d does. Both spellings occur in these statements and the
// difference has no meaning.
DestinyInfo* DestinyDao::queryById(int id) {
    return queryOne<DestinyInfo>("SELECT * FROM mst_destiny_info WHERE id = %i", id);
}

std::vector<DropMapInfo*> DropMapDao::queryAll() {
    return queryList<DropMapInfo>("SELECT * FROM mst_drop_map_info");
}

DungeonInfo* DungeonDao::queryById(int id) {
    return queryOne<DungeonInfo>("SELECT * FROM mst_dungeon_info WHERE id = %i", id);
}

// Sorts by top dungeon first and by sort_order within it. ASC is attached to the second column,
// but ascending is the default for the first as well. Rows with the pairs (2, 1), (1, 2) and (1,
// 1) come back as (1, 1), (1, 2), (2, 1).
std::vector<DungeonInfo*> DungeonDao::queryAll() {
    return queryList<DungeonInfo>("SELECT * FROM mst_dungeon_info ORDER BY top_dungeon_id, sort_order ASC");
}

// Returns the bosses along with the other monsters, since is_boss is not part of the condition.
std::vector<DungeonMonsterInfo*> DungeonMonsterDao::queryByDungeonId(int dungeonId) {
    return queryList<DungeonMonsterInfo>("SELECT * FROM mst_dungeon_monster_info WHERE dungeon_id = %d", dungeonId);
}

// Reads the same table as queryByDungeonId, narrowed to rows whose is_boss is 1. If a dungeon had
// several such rows, one would be returned, and with no ORDER BY the statement does not fix which.
DungeonMonsterInfo* DungeonMonsterDao::queryBossByDungeonId(int dungeonId) {
    return queryOne<DungeonMonsterInfo>("SELECT * FROM mst_dungeon_monster_info WHERE dungeon_id = %i AND is_boss = 1",
                                        dungeonId);
}

EquipmentInfo* EquipmentDao::queryById(int id) {
    return queryOne<EquipmentInfo>("SELECT * FROM mst_equipment_info WHERE id = %i", id);
}

std::vector<EquipmentInfo*> EquipmentDao::queryAll() {
    return queryList<EquipmentInfo>("SELECT * FROM mst_equipment_info");
}

EquipmentSetInfo* EquipmentSetDao::queryById(int id) {
    return queryOne<EquipmentSetInfo>("SELECT * FROM mst_equipment_set_info WHERE id = %d", id);
}

// Sorted by id, so a caller may walk the list upwards without sorting it again.
std::vector<ExpInfo*> ExpDao::queryAll() {
    return queryList<ExpInfo>("SELECT * FROM mst_exp_info ORDER BY id ASC");
}

std::vector<ExpeditionMap*> ExpeditionMapDao::queryAll() {
    return queryList<ExpeditionMap>("SELECT * FROM mst_expedition_map_info");
}

// The type is spelled Expendition but the table expedition. The SQL must keep the table's
// spelling, or the query fails and the list is empty.
std::vector<ExpenditionShopList*> ExpenditionShopListDao::queryAll() {
    return queryList<ExpenditionShopList>("SELECT * FROM mst_expedition_shop_list");
}

std::vector<ExplorationInfo*> ExplorationDao::queryAll() {
    return queryList<ExplorationInfo>("SELECT * FROM mst_exploration");
}

GuildBaseInfo* GuildBaseDao::queryById(int id) {
    return queryOne<GuildBaseInfo>("SELECT * FROM mst_guild_base_info WHERE id = %i", id);
}

std::vector<GuildBossInfo*> GuildBossDao::queryAll() {
    return queryList<GuildBossInfo>("SELECT * FROM mst_guild_boss_info");
}

// This table name ends in _gain_reward, while the team counterpart is plain
// mst_team_compaign_gain. The names cannot be derived from one another.
std::vector<GuildCompaignGain*> GuildCompaignGainDao::queryAll() {
    return queryList<GuildCompaignGain>("SELECT * FROM mst_guild_compaign_gain_reward");
}

std::vector<GuildCompaignJudge*> GuildCompaignJudgeDao::queryAll() {
    return queryList<GuildCompaignJudge>("SELECT * FROM mst_guild_compaign_judge_reward");
}

std::vector<GuildCompaignShopList*> GuildCompaignShopListDao::queryAll() {
    return queryList<GuildCompaignShopList>("SELECT * FROM mst_guild_compaign_shop_list");
}

std::vector<GuildDungeon*> GuildDungeonDao::queryAll() {
    return queryList<GuildDungeon>("SELECT * FROM mst_guild_dungeon_info");
}

std::vector<GuildInvestInfo*> GuildInvestDao::queryAll() {
    return queryList<GuildInvestInfo>("SELECT * FROM mst_guild_invest_info");
}

// The table is mst_guild_fortress, without the "league" that the type and the other two guild
// league tables carry.
GuildLeagueFortress* GuildLeagueFortressDao::queryById(int id) {
    return queryOne<GuildLeagueFortress>("SELECT * FROM mst_guild_fortress WHERE id = %i", id);
}

std::vector<GuildLeagueReward*> GuildLeagueRewardDao::queryAll() {
    return queryList<GuildLeagueReward>("SELECT * FROM mst_guild_league_reward");
}

std::vector<GuildLeagueShopList*> GuildLeagueShopListDao::queryAll() {
    return queryList<GuildLeagueShopList>("SELECT * FROM mst_guild_league_shop_list");
}

std::vector<GuildShop*> GuildShopDao::queryAll() {
    return queryList<GuildShop>("SELECT * FROM mst_guild_shop");
}

// The aggregate is computed by SQLite, so no GuildShop records are built for it. Without a result
// the maximum counts as 0.
int GuildShopDao::getMaxStorage() {
    return DbManager::sharedInstance()->queryScalar("SELECT max(storage) FROM mst_guild_shop").value_or(0);
}

// Finds the lowest id whose storage equals the given value exactly. With rows (id 1, storage 5),
// (id 2, storage 5) and (id 3, storage 8), storage 5 gives 1 and storage 8 gives 3.
int GuildShopDao::getOpenLevel(int storage) {
    const std::string sql =
        StringUtil::format("select id from mst_guild_shop where storage = %d order by id limit 1", storage);
    // No row for that storage gives 1, the same answer as a real match at id 1. In the example
    // above, storage 6 matches nothing and gives 1.
    return DbManager::sharedInstance()->queryScalar(sql).value_or(1);
}

std::vector<GuildShopItem*> GuildShopItemDao::queryAll() {
    return queryList<GuildShopItem>("SELECT * FROM mst_guild_shop_item");
}

std::vector<GuildTopDungeon*> GuildTopDungeonDao::queryAll() {
    return queryList<GuildTopDungeon>("SELECT * FROM mst_guild_top_dungeon_info");
}

std::vector<HeroAdvancedInfo*> HeroAdvancedDao::queryAll() {
    return queryList<HeroAdvancedInfo>("SELECT * FROM mst_hero_advance");
}

// Groups the heroes by occupation, with rising star inside each group. Code that takes neighbours
// in the list as one occupation depends on this sort.
std::vector<HeroInfo*> HeroDao::queryAll() {
    return queryList<HeroInfo>("SELECT * FROM mst_hero_info order by occupation_id, star");
}

HeroSold* HeroSoldDao::queryById(int id) {
    return queryOne<HeroSold>("SELECT * FROM mst_hero_sold_info WHERE id = %d", id);
}

std::vector<HeroSold*> HeroSoldDao::queryAll() {
    return queryList<HeroSold>("SELECT * FROM mst_hero_sold_info");
}

std::vector<HeroStarInfo*> HeroStarDao::queryAll() {
    return queryList<HeroStarInfo>("SELECT * FROM mst_hero_star");
}

std::vector<ItemInfo*> ItemDao::queryAll() {
    return queryList<ItemInfo>("SELECT * FROM mst_item_info");
}

std::vector<LevelRewardInfo*> LevelRewardDao::queryAll() {
    return queryList<LevelRewardInfo>("SELECT * FROM mst_level_reward_info");
}

LevelUpRewardInfo* LevelUpRewardDao::queryById(int id) {
    return queryOne<LevelUpRewardInfo>("SELECT * FROM mst_level_up_reward_info WHERE id = %i", id);
}

std::vector<MainTaskInfo*> MainTaskDao::queryAll() {
    return queryList<MainTaskInfo>("SELECT * FROM mst_main_task");
}

std::vector<ManorHero*> ManorHeroDao::queryAll() {
    return queryList<ManorHero>("SELECT * FROM mst_manor_hero");
}

MapInfo* MapDao::queryById(int id) {
    return queryOne<MapInfo>("SELECT * FROM mst_map_info WHERE id = %i", id);
}

std::vector<MapInfo*> MapDao::queryAll() {
    return queryList<MapInfo>("SELECT * FROM mst_map_info");
}

std::vector<MarketList*> MarketListDao::queryAll() {
    return queryList<MarketList>("SELECT * FROM mst_market_list");
}

std::vector<MinerInfo*> MinerDao::queryAll() {
    return queryList<MinerInfo>("SELECT * FROM mst_miner_info");
}

std::vector<MinerTeamInfo*> MinerTeamDao::queryAll() {
    return queryList<MinerTeamInfo>("SELECT * FROM mst_miner_team_info");
}

// Selects on mission_id and not on the table's own id. One record comes back even if several rows
// share the mission.
MissionBuildingInfo* MissionBuildingDao::queryByMissionId(int missionId) {
    return queryOne<MissionBuildingInfo>("SELECT * FROM mst_mission_building_info WHERE mission_id = %d", missionId);
}

// Both keys are ints, so swapping them would compile and quietly read another row. For top mission
// 3 and grade 2 the condition is "top_mission_id = 3 AND grade = 2".
MissionChestInfo* MissionChestDao::queryByTopMissionIdAndGrade(int topMissionId, int grade) {
    return queryOne<MissionChestInfo>("SELECT * FROM mst_mission_chest_info WHERE top_mission_id = %d AND grade = %d",
                                      topMissionId, grade);
}

std::vector<MissionInfo*> MissionDao::queryAll() {
    return queryList<MissionInfo>("SELECT * FROM mst_mission_info ORDER BY id ASC");
}

// The statement has no ORDER BY, so a caller that needs the monsters in a given sequence has to
// sort them.
std::vector<MissionMonsterInfo*> MissionMonsterDao::queryByMissionId(int missionId) {
    return queryList<MissionMonsterInfo>("SELECT * FROM mst_mission_monster_info WHERE mission_id = %d", missionId);
}

ModelCastellanInfo* ModelCastellanDao::queryById(int id) {
    return queryOne<ModelCastellanInfo>("SELECT * FROM mst_model_castellan_info WHERE id = %d", id);
}

ModelInfo* ModelDao::queryById(int id) {
    return queryOne<ModelInfo>("SELECT * FROM mst_model_info WHERE id = %d", id);
}

std::vector<ModelInfo*> ModelDao::queryAll() {
    return queryList<ModelInfo>("SELECT * FROM mst_model_info");
}

MonsterInfo* MonsterDao::queryById(int id) {
    return queryOne<MonsterInfo>("SELECT * FROM mst_monster_info WHERE id = %d", id);
}

std::vector<MountsClassInfo*> MountsClassDao::queryAll() {
    return queryList<MountsClassInfo>("SELECT * FROM mst_mounts_class_info");
}

std::vector<MountsInfo*> MountsDao::queryAll() {
    return queryList<MountsInfo>("SELECT * FROM mst_mounts_info");
}

std::vector<MountsLevelInfo*> MountsLevelDao::queryAll() {
    return queryList<MountsLevelInfo>("SELECT * FROM mst_mounts_level_info");
}

std::vector<MstGuildDkp*> MstGuildDkpDao::queryAll() {
    return queryList<MstGuildDkp>("SELECT * FROM mst_guild_dkp");
}

// Reads mst_player_tips_info, whereas TipsDao reads mst_tips_info. The two are separate tables
// with separate record types.
std::vector<MstTipsInfo*> MstTipsDao::queryAll() {
    return queryList<MstTipsInfo>("SELECT * FROM mst_player_tips_info");
}

std::vector<MunitionStoreInfo*> MunitionStoreDao::queryAll() {
    return queryList<MunitionStoreInfo>("SELECT * FROM mst_munition_store");
}

// Level and star together pick the row, and the arguments must stay in the order of the
// placeholders.
OccupationCostInfo* OccupationCostDao::queryByLevelAndStar(int level, int star) {
    return queryOne<OccupationCostInfo>("SELECT * FROM mst_occupation_cost WHERE level = %d and star = %d", level,
                                        star);
}

// Takes the occupation as its first key, unlike the cost lookup above, which selects by level and
// star alone.
OccupationGrowInfo* OccupationGrowDao::queryByOccupationIdAndStar(int occupationId, int star) {
    return queryOne<OccupationGrowInfo>("SELECT * FROM mst_occupation_grow WHERE occupation_id = %d and star = %d",
                                        occupationId, star);
}

RecipeInfo* RecipeDao::queryById(int id) {
    return queryOne<RecipeInfo>("SELECT * FROM mst_recipe_info WHERE id = %i", id);
}

RecruitCostInfo* RecruitCostDao::queryById(int id) {
    return queryOne<RecruitCostInfo>("SELECT * FROM mst_recruit_cost_info WHERE id = %i", id);
}

// Despite the method's name the condition is on the level column. Passing a row id would select by
// the wrong column.
RecruitInfo* RecruitDao::queryById(int level) {
    return queryOne<RecruitInfo>("SELECT * FROM mst_recruit_info WHERE level = %i", level);
}

std::vector<ShopItemInfo*> ShopItemDao::queryAll() {
    return queryList<ShopItemInfo>("SELECT * FROM mst_shop_item_info ORDER BY id ASC");
}

std::vector<SignUpInfo*> SignUpDao::queryAll() {
    return queryList<SignUpInfo>("SELECT * FROM mst_sign_up_info");
}

SkillInfo* SkillDao::queryById(int id) {
    return queryOne<SkillInfo>("SELECT * FROM mst_skill_info WHERE id = %d", id);
}

// Sorted by id, as are the shop item, mission, top mission and exp lists. Most of the other lists
// leave the order to the table.
std::vector<SkillInfo*> SkillDao::queryAll() {
    return queryList<SkillInfo>("SELECT * FROM mst_skill_info ORDER BY id ASC");
}

std::vector<SmithyDecomposeInfo*> SmithyDecomposeDao::queryAll() {
    return queryList<SmithyDecomposeInfo>("SELECT * FROM mst_smithy_decompose_info");
}

std::vector<SmithyEnchantInfo*> SmithyEnchantDao::queryAll() {
    return queryList<SmithyEnchantInfo>("SELECT * FROM mst_smithy_enchant_info");
}

std::vector<TeamCompaignGain*> TeamCompaignGainDao::queryAll() {
    return queryList<TeamCompaignGain>("SELECT * FROM mst_team_compaign_gain");
}

std::vector<TeamCompaignJudge*> TeamCompaignJudgeDao::queryAll() {
    return queryList<TeamCompaignJudge>("SELECT * FROM mst_team_compaign_judge");
}

std::vector<TipsInfo*> TipsDao::queryAll() {
    return queryList<TipsInfo>("SELECT * FROM mst_tips_info");
}

std::vector<TopMissionInfo*> TopMissionDao::queryAll() {
    return queryList<TopMissionInfo>("SELECT * FROM mst_top_mission_info ORDER BY id ASC");
}

std::vector<VipInfo*> VipDao::queryAll() {
    return queryList<VipInfo>("SELECT * FROM mst_vip_info");
}
