/*
 * Checks that the sample database and its files fit together, using the game's own records and
 * lookups. Some tables are read whole through their classes and others are compared by columns
 * only, and after that the ids in one table are looked for in another. The last tests follow
 * heroes, items and missions through the master data to their skills, pictures, goods and maps.
 * Helpers report problems as expectations that name the table or owner, so one run can list many
 * faults in the data.
 */
#include "AI/Grid/Map.h"
#include "Dao/DbManager.h"
#include "Dao/MasterDaos.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Widget/Icon/PictureRequest.h"
#include "support/GameFixture.h"

namespace {

class SampleGame : public GameFixture {
protected:
    /// The different numbers in a column. A query that fails is a failure, and not an empty list.
    static std::vector<int> select(const std::string& column, const std::string& from) {
        // The alias gives the result one fixed name, so the loop below can read it whatever column
        // was asked for. `from` is pasted in as it is and may carry a WHERE clause.
        const std::string sql = fmt::format("SELECT DISTINCT {} AS found FROM {}", column, from);
        // A count gives a row even when the query finds nothing, so having no scalar means that
        // the SQL did not run. This has to be EXPECT, because ASSERT cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(DbManager::sharedInstance()->queryScalar(fmt::format("SELECT count(*) FROM ({})", sql))) << sql;
        std::vector<int> numbers;
        for (const DbRow& row : DbManager::sharedInstance()->queryRows(sql)) numbers.push_back(row.getInt("found"));
        return numbers;
    }

    /// The table has every column that the record reads, as an integer or a text as the record expects it.
    template <class Row>
    static void expectColumns(const char* table) {
        std::map<std::string, std::string> types;
        for (const DbRow& column : DbManager::sharedInstance()->queryRows(fmt::format("PRAGMA table_info({})", table)))
            types[column.getString("name")] = column.getString("type");
        // A record made from an empty row is enough to ask which columns it reads. A column that
        // the table lacks gets an empty type from the map, which matches neither name and so
        // fails. Columns that no record reads are not reported.
        for (const auto& [name, isText] : Row::create(DbRow())->columns())
            EXPECT_EQ(types[name], isText ? "TEXT" : "INTEGER") << table << "." << name;
    }

    template <class Dao>
    static void expectAllRead(const char* table) {
        const auto records = Dao::queryAll();
        // Row ids are unique, so the distinct ones number as many as the rows. A smaller list of
        // records means that rows were lost in reading.
        EXPECT_EQ(records.size(), select("rowid", table).size()) << table;
        // The record type is taken from the elements of the list, so a DAO and its record cannot
        // be paired wrongly here.
        expectColumns<std::remove_pointer_t<typename decltype(records)::value_type>>(table);
    }

    static void expectGoodsExist(const std::vector<Goods>& list, const std::string& where) {
        for (const Goods& goods : list) {
            // The kind decides where the id is looked up: equipment has its own table, and any
            // other kind is taken for an item. A count of zero or less fails even if the thing
            // exists.
            const bool exists = goods.type == GoodsKind::equipment ? masterData()->getEquipmentInfo(goods.id) != nullptr
                                                                   : masterData()->getItemInfo(goods.id) != nullptr;
            EXPECT_TRUE(exists && goods.count > 0) << where << " names " << goods.id;
        }
    }
};

// The table names are written out because they do not follow from the class names: TipsDao goes
// with mst_tips_info, but MstTipsDao with mst_player_tips_info. A table is covered only if it is
// listed.
TEST_F(SampleGame, EveryRowOfTheTablesReadWholeBecomesARecord) {
    expectAllRead<CastellanSkillDao>("mst_castellan_skill_info");
    expectAllRead<CompaignLuckyRewardDao>("mst_compaign_lucky_reward");
    expectAllRead<CompaignRankRewardDao>("mst_compaign_rank_reward");
    expectAllRead<CompaignShopListDao>("mst_compaign_shop_list");
    expectAllRead<DailyTaskDao>("mst_daily_task_info");
    expectAllRead<DropMapDao>("mst_drop_map_info");
    expectAllRead<DungeonDao>("mst_dungeon_info");
    expectAllRead<EquipmentDao>("mst_equipment_info");
    expectAllRead<ExpDao>("mst_exp_info");
    expectAllRead<ExpeditionMapDao>("mst_expedition_map_info");
    expectAllRead<ExpenditionShopListDao>("mst_expedition_shop_list");
    expectAllRead<ExplorationDao>("mst_exploration");
    expectAllRead<GuildBossDao>("mst_guild_boss_info");
    expectAllRead<GuildCompaignGainDao>("mst_guild_compaign_gain_reward");
    expectAllRead<GuildCompaignJudgeDao>("mst_guild_compaign_judge_reward");
    expectAllRead<GuildCompaignShopListDao>("mst_guild_compaign_shop_list");
    expectAllRead<GuildDungeonDao>("mst_guild_dungeon_info");
    expectAllRead<GuildInvestDao>("mst_guild_invest_info");
    expectAllRead<GuildLeagueRewardDao>("mst_guild_league_reward");
    expectAllRead<GuildLeagueShopListDao>("mst_guild_league_shop_list");
    expectAllRead<GuildShopDao>("mst_guild_shop");
    expectAllRead<GuildShopItemDao>("mst_guild_shop_item");
    expectAllRead<GuildTopDungeonDao>("mst_guild_top_dungeon_info");
    expectAllRead<HeroAdvancedDao>("mst_hero_advance");
    expectAllRead<HeroDao>("mst_hero_info");
    expectAllRead<HeroSoldDao>("mst_hero_sold_info");
    expectAllRead<HeroStarDao>("mst_hero_star");
    expectAllRead<ItemDao>("mst_item_info");
    expectAllRead<LevelRewardDao>("mst_level_reward_info");
    expectAllRead<MainTaskDao>("mst_main_task");
    expectAllRead<ManorHeroDao>("mst_manor_hero");
    expectAllRead<MapDao>("mst_map_info");
    expectAllRead<MarketListDao>("mst_market_list");
    expectAllRead<MinerDao>("mst_miner_info");
    expectAllRead<MinerTeamDao>("mst_miner_team_info");
    expectAllRead<MissionDao>("mst_mission_info");
    expectAllRead<ModelDao>("mst_model_info");
    expectAllRead<MountsClassDao>("mst_mounts_class_info");
    expectAllRead<MountsDao>("mst_mounts_info");
    expectAllRead<MountsLevelDao>("mst_mounts_level_info");
    expectAllRead<MstGuildDkpDao>("mst_guild_dkp");
    expectAllRead<MstTipsDao>("mst_player_tips_info");
    expectAllRead<MunitionStoreDao>("mst_munition_store");
    expectAllRead<ShopItemDao>("mst_shop_item_info");
    expectAllRead<SignUpDao>("mst_sign_up_info");
    expectAllRead<SkillDao>("mst_skill_info");
    expectAllRead<SmithyDecomposeDao>("mst_smithy_decompose_info");
    expectAllRead<SmithyEnchantDao>("mst_smithy_enchant_info");
    expectAllRead<TeamCompaignGainDao>("mst_team_compaign_gain");
    expectAllRead<TeamCompaignJudgeDao>("mst_team_compaign_judge");
    expectAllRead<TipsDao>("mst_tips_info");
    expectAllRead<TopMissionDao>("mst_top_mission_info");
    expectAllRead<VipDao>("mst_vip_info");
}

// These are named by record and not by DAO, and only their columns are compared, so a row that
// fails to load would not show here.
TEST_F(SampleGame, TheTablesReadByKeyHaveTheColumnsOfTheirRecords) {
    expectColumns<BuildingInfo>("mst_building_info");
    expectColumns<BuildingModelInfo>("mst_building_model_info");
    expectColumns<DestinyInfo>("mst_destiny_info");
    expectColumns<DungeonMonsterInfo>("mst_dungeon_monster_info");
    expectColumns<EquipmentSetInfo>("mst_equipment_set_info");
    expectColumns<GuildBaseInfo>("mst_guild_base_info");
    expectColumns<GuildLeagueFortress>("mst_guild_fortress");
    expectColumns<LevelUpRewardInfo>("mst_level_up_reward_info");
    expectColumns<MissionBuildingInfo>("mst_mission_building_info");
    expectColumns<MissionChestInfo>("mst_mission_chest_info");
    expectColumns<MissionMonsterInfo>("mst_mission_monster_info");
    expectColumns<ModelCastellanInfo>("mst_model_castellan_info");
    expectColumns<MonsterInfo>("mst_monster_info");
    expectColumns<OccupationCostInfo>("mst_occupation_cost");
    expectColumns<OccupationGrowInfo>("mst_occupation_grow");
    expectColumns<RecipeInfo>("mst_recipe_info");
    expectColumns<RecruitCostInfo>("mst_recruit_cost_info");
    expectColumns<RecruitInfo>("mst_recruit_info");
}

TEST_F(SampleGame, ColumnsNameOnlyRowsThatExist) {
    // Each entry is a table, its column and the table whose id the column must match, all without
    // the mst_ prefix. Where the column is itself "id", the two tables share their key: a hero
    // must also be a monster, and must have a row in hero_sold_info.
    const std::array<const char*, 3> references[] = {
        {"monster_info", "model_id", "model_info"},
        {"monster_info", "hidden_skill_id", "skill_info"},
        {"hero_info", "id", "monster_info"},
        {"hero_info", "id", "hero_sold_info"},
        {"hero_sold_info", "item_id", "item_info"},
        {"hero_advance", "item_id", "item_info"},
        {"hero_star", "item_id", "item_info"},
        {"expedition_shop_list", "item_id", "item_info"},
        {"team_compaign_judge", "item_id_2", "item_info"},
        {"destiny_info", "relevant_hero_1", "model_info"},
        {"destiny_info", "relevant_hero_2", "model_info"},
        {"destiny_info", "relevant_hero_3", "model_info"},
        {"equipment_info", "set_id", "equipment_set_info"},
        {"level_up_reward_info", "item_id_3", "item_info"},
        {"mission_info", "top_mission_id", "top_mission_info"},
        {"mission_monster_info", "monster_id", "monster_info"},
        {"mission_building_info", "building_id", "building_info"},
        {"building_info", "model_id", "building_model_info"},
        {"dungeon_monster_info", "monster_id", "monster_info"},
        {"guild_boss_info", "monster_id", "monster_info"},
        {"guild_compaign_shop_list", "item_id", "item_info"},
        {"guild_dungeon_info", "top_dungeon_id", "guild_top_dungeon_info"},
        {"guild_league_shop_list", "item_id", "item_info"},
        {"guild_shop_item", "item_id", "item_info"},
        {"drop_map_info", "id", "item_info"},
        {"daily_task_info", "item_id", "item_info"},
        {"main_task", "item_id_2", "item_info"},
        {"sign_up_info", "item_id_3", "item_info"},
        {"level_reward_info", "item_id_3", "item_info"},
    };
    for (const auto& [table, column, target] : references) {
        // Zero stands for no reference and is left out. The first entry looks for values of
        // model_id in mst_monster_info that are not 0 and not among the ids of mst_model_info.
        // What remains is dangling, so the right answer is an empty list, and a failure prints the
        // ids at fault.
        const std::string dangling =
            fmt::format("mst_{0} WHERE {1} != 0 AND {1} NOT IN (SELECT id FROM mst_{2})", table, column, target);
        EXPECT_THAT(select(column, dangling), testing::IsEmpty()) << table << "." << column;
    }
}

TEST_F(SampleGame, HeroesHaveTheirSkillsDestiniesGrowthAndPictures) {
    // Heroes and monsters share one table; a row counts as a hero here if it has a major skill.
    for (const int id : select("id", "mst_monster_info WHERE major_skill_id != 0")) {
        const MonsterInfo* hero = masterData()->getMonsterInfo(id);
        // Adds the hero's name to any failure in this pass, as the checks below print little more
        // than an id.
        SCOPED_TRACE(hero->getName());
        for (const int skill : hero->getSkillContent()) EXPECT_TRUE(masterData()->getSkillInfo(skill)) << skill;
        for (const int destiny : hero->getDestinyIds()) EXPECT_TRUE(masterData()->getDestinyInfo(destiny)) << destiny;
        // Growth is looked up by occupation and star together, so each pair that occurs among the
        // heroes needs a row of its own.
        EXPECT_TRUE(masterData()->getOccupationGrowInfo(hero->getOccupationId(), hero->getStar()));
        // Each entry is a function that turns a model id into a path. The files only have to
        // exist; they are not decoded.
        for (const auto picture : {pictures::portrait, pictures::body, pictures::roundPortrait})
            EXPECT_TRUE(FileUtils::exists(picture(hero->getModelId())));
    }
}

TEST_F(SampleGame, ItemsOpenAndConvertIntoThingsThatExist) {
    for (const ItemInfo* item : ItemDao::queryAll()) {
        const JsonValue value = JsonValue::parse(item->getTypeValue());
        std::vector<Goods> named;
        // Goods may be listed in the value itself or under "require" or "prizes". All three places
        // are gathered, so the test need not know which kind of item uses which.
        for (const JsonValue& list : {value, value["require"], value["prizes"]}) {
            for (const JsonValue& entry : list) named.push_back(Goods::fromJson(entry));
        }
        // Both of these are optional, and they are dereferenced only when present.
        if (item->getAssembleInfo()) named.push_back(*item->getAssembleInfo());
        if (item->getDisassembleInfo()) named.push_back(*item->getDisassembleInfo());
        if (item->getType() == ItemKind::recipe) {
            const RecipeInfo* recipe = masterData()->getRecipeInfo(value["valuel"].asInt());
            // An ASSERT, because the next line reads the recipe. A missing one therefore ends the
            // whole test, and later items go unchecked.
            ASSERT_TRUE(recipe) << item->getName();
            // The product joins the list with the kind that the recipe gives it, so it may be
            // looked up as equipment or as an item.
            named.push_back({recipe->getProductType(), recipe->getProductId(), recipe->getProductCount()});
        }
        expectGoodsExist(named, item->getName());
    }
}

TEST_F(SampleGame, MissionsStandOnOpenGroundAndGiveThingsThatExist) {
    // Keeps each map for the whole test, so missions that share one do not load it again.
    std::map<std::string, Ref<Map>> maps;
    for (const MissionInfo* mission : MissionDao::queryAll()) {
        SCOPED_TRACE(mission->getId());
        // The first look at a name inserts an empty reference, and being bound to it, the line
        // below stores the new map in the table. The map is created with the starting point of the
        // first mission that uses it; later missions check their own points against the same map.
        Ref<Map>& map = maps[mission->getMapName()];
        if (!map) map = Map::createWithData(mission->getMapName(), mission->getInitPosition());
        EXPECT_TRUE(map->isPositionThrough(mission->getInitPosition()));

        const MissionBuildingInfo* building = masterData()->getMissionBuildingInfo(mission->getId());
        // Has to come before the loop over the waves, which reads the building's position.
        ASSERT_TRUE(building);
        for (const MissionMonsterInfo* wave : masterData()->getMissionMonsterArray(mission->getId())) {
            // Tested from where the wave appears to the building, using the positions as stored,
            // without the shift that the balance tests apply.
            EXPECT_TRUE(map->isThrough(Vec2(wave->getPositionX(), wave->getPositionY()),
                                       Vec2(building->getPositionX(), building->getPositionY())));
        }
        expectGoodsExist(mission->getRewardPool(), "the mission");
        const MissionChestInfo* chest =
            masterData()->getMissionChestInfo(mission->getTopMissionId(), mission->getGrade());
        ASSERT_TRUE(chest);
        expectGoodsExist(chest->getReward(), "its chest");
    }
    // Stands after the loop because at() throws if the map of mission 1 has not been loaded by
    // then.
    EXPECT_TRUE(maps.at(masterData()->getMissionInfo(1)->getMapName())->isThrough({2698, 1439}, {2862, 1610}))
        << "the tutorial's two marks";
}

}  // namespace
