/*
 * Checks which database DbManager::initTables settles on, the packaged one or the installed copy,
 * and what queries return for odd rows and empty tables. The constructor moves the filled database
 * into the resources, so a test starts with nothing installed; addRow then fills a new installed
 * file, and initTables decides whether that file stays.
 */
#include "Dao/DbManager.h"

#include "Dao/MasterDaos.h"
#include "Manager/CacheManager.h"
#include "Model/Records.h"
#include "Util/Util.h"
#include "support/GameFixture.h"

#include <filesystem>

namespace {

class DbManagerTest : public BareGameFixture {
protected:
    /// Leaves a packaged database that holds item 1, and no installed one.
    DbManagerTest() {
        addRow("mst_item_info", {{"id", 1}, {"name", "packaged"}});
        std::filesystem::rename(m_installed, writeResource("sql/data.sqlite", ""));
    }

    // Item rows tell the copies apart only while the installed file has none of its own.
    static bool runsOnThePackagedCopy() {
        DbManager::sharedInstance()->initTables();
        return !ItemDao::queryAll().empty();
    }

    const std::string m_installed = FileUtils::getWritablePath() + "data.sqlite";
};

}  // namespace

TEST_F(DbManagerTest, FirstLaunchInstallsAndPreloads) {
    DbManager::sharedInstance()->initTables();
    EXPECT_EQ(FileUtils::read(m_installed)->find("packaged"), std::string::npos) << "the file is encrypted";

    // With the file gone, item 1 has to come from what initTables put into the cache.
    Util::deleteFile(m_installed);
    EXPECT_NE(CacheManager::sharedInstance()->getItemInfo(1), nullptr);
}

TEST_F(DbManagerTest, OnlyAReadableVersionAbove3030Stays) {
    addRow("mst_db_info", {{"version", 3031}});
    addRow("mst_db_info", {{"id", 2}});
    EXPECT_FALSE(runsOnThePackagedCopy());

    addRow("mst_db_info", {{"version", 3030}});
    EXPECT_TRUE(runsOnThePackagedCopy());

    m_folder.write("writable/data.sqlite", std::string(2048, 'x'));
    EXPECT_TRUE(runsOnThePackagedCopy());
}

TEST_F(DbManagerTest, AFailedCopyLeavesNoOutdatedDataAndARetryPreloads) {
    // This file has no version row and so counts as outdated. With the packaged one moved away,
    // even its own item must no longer be read.
    addRows("mst_item_info", {{{"id", 1}}});
    const std::string packaged = FileUtils::fullPath("sql/data.sqlite");
    std::filesystem::rename(packaged, packaged + ".away");
    EXPECT_FALSE(runsOnThePackagedCopy());

    std::filesystem::rename(packaged + ".away", packaged);
    EXPECT_TRUE(DbManager::sharedInstance()->initTables());
    Util::deleteFile(m_installed);
    EXPECT_NE(CacheManager::sharedInstance()->getItemInfo(1), nullptr);
}

TEST_F(DbManagerTest, RowsKeepOnlyIntegersAndTexts) {
    const auto row = DbManager::sharedInstance()->queryRow("SELECT 7 AS i, 'x' AS t, 1.5 AS r, NULL AS n, x'00' AS b");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getInt("i"), 7);
    EXPECT_EQ(row->getString("t"), "x");
    EXPECT_FALSE(row->has("r") || row->has("n") || row->has("b"));
}

TEST_F(DbManagerTest, TheThreeQueryShapesAndTheirEmptyResults) {
    EXPECT_EQ(RecruitDao::queryById(5), nullptr);
    EXPECT_TRUE(DungeonMonsterDao::queryByDungeonId(1).empty());
    EXPECT_EQ(GuildShopDao::getMaxStorage(), 0);

    addRows("mst_recruit_info", {{{"id", 5}, {"level", 4}}, {{"id", 6}, {"level", 5}}});
    addRows("mst_guild_shop", {{{"id", 4}, {"storage", 8}}, {{"id", 3}, {"storage", 8}}, {{"id", 2}, {"storage", 6}}});
    // The argument is matched with level, not id: 5 finds the row with id 6.
    EXPECT_EQ(RecruitDao::queryById(5)->getId(), 6);
    EXPECT_EQ(GuildShopDao::getMaxStorage(), 8);
    // Ids 4 and 3 both store 8 and the smaller is returned; no row stores 7, which gives 1.
    EXPECT_EQ(GuildShopDao::getOpenLevel(8), 3);
    EXPECT_EQ(GuildShopDao::getOpenLevel(7), 1);

    Settings::setString("KEY_DATABASE_KEY", "a different key!");
    EXPECT_TRUE(GuildShopDao::queryAll().empty());
}
