/*
 * Checks the rules for a player's mounts: how a class raises the level limit and bonuses, how a
 * bonus is written, and how lists are ordered. Apart from the bonus texts, which work on a given
 * map, the tests put rows into the master tables and the player's state into playerData, then ask
 * the rules. That data has to be in place before OwnedMount::find or a sort reads it.
 */
#include "Scene/Mount/MountRules.h"

#include "Manager/Stores.h"
#include "Model/Records.h"
#include "support/GameFixture.h"

namespace {

using MountRules = BareGameFixture;
using testing::ElementsAre;

TEST_F(MountRules, EachClassRaisesTheLevelLimitAndTheBonuses) {
    addRow("mst_mounts_info",
           {{"id", 1}, {"grade", 3}, {"level_limit", 20}, {"enhance_info", R"([{"type":3,"base":7,"grow":2}])"}});
    // The class row is found by the mount's grade, 3. Class 1 adds 10 to the limit of 20, and 5
    // levels' growth to the bonus: 7 + 2 * (20 + 5) = 57.
    addRow("mst_mounts_class_info", {{"id", 3}, {"level_limit_add", 10}, {"level_enhance", 5}});
    playerData()->setPlayerMounts(fromJson<PlayerMounts>(R"({"id": 9, "mounts_id": 1, "level": 20, "mclass": 1})"));

    const OwnedMount mount = OwnedMount::find(1);
    ASSERT_TRUE(mount.isComplete());
    EXPECT_EQ(mount.levelLimit(), 30);
    EXPECT_EQ(mount.bonuses(), (AttributeBonuses{{AttributeType::defence, 57}}));
    EXPECT_FALSE(OwnedMount::find(2).isComplete());
}

TEST_F(MountRules, AHugeClassOrLevelFromTheServerMakesTheLargestLimitAndBonusInsteadOfOverflowing) {
    addRow("mst_mounts_info", {{"id", 1},
                               {"grade", 3},
                               {"level_limit", 20},
                               {"level_up_type", 1},
                               {"enhance_info", R"([{"type":3,"base":7,"grow":2}])"}});
    addRow("mst_mounts_class_info", {{"id", 3}, {"level_limit_add", 10}, {"level_enhance", 5}});
    // Both 20 + 10 * class and 7 + 2 * level leave the range of int here, so each must stop at the
    // maximum. The level then equals the capped limit and counts as having reached it.
    playerData()->setPlayerMounts(
        fromJson<PlayerMounts>(R"({"id": 9, "mounts_id": 1, "level": 2147483647, "mclass": 2147483647})"));

    const OwnedMount mount = OwnedMount::find(1);
    EXPECT_EQ(mount.levelLimit(), std::numeric_limits<int>::max());
    EXPECT_TRUE(mount.isAtLevelLimit());
    EXPECT_EQ(mount.bonuses(), (AttributeBonuses{{AttributeType::defence, std::numeric_limits<int>::max()}}));
    EXPECT_EQ(mount.levelRow(1), nullptr);
}

TEST_F(MountRules, BonusesAreWrittenByTheirAttribute) {
    // A critical bonus is divided by ten and loses its remainder, so 25 reads 2%. An attribute
    // without an entry reads as two dashes.
    const AttributeBonuses bonuses{{3, 25}, {8, 25}, {10, 40}, {2, 6}, {11, 9}};
    EXPECT_EQ(mountBonusText(bonuses, AttributeType::defence), "+25");
    EXPECT_EQ(mountBonusText(bonuses, AttributeType::critical), "+2%");
    EXPECT_EQ(mountBonusText(bonuses, AttributeType::health), "--");
    EXPECT_EQ(mountBonusText(bonuses, AttributeType::attackMax), "+40");
    EXPECT_EQ(mountBonusText(bonuses, AttributeType::attackMin), "+6");
}

TEST_F(MountRules, TheRiddenMountAndTheCastellanComeFirst) {
    for (const int grade : {3, 4, 5})
        addRow("mst_mounts_info", {{"id", grade}, {"grade", grade}, {"model_id_m", 1}, {"model_id_f", 10 * grade}});
    // Model 30 is the model_id_f of mount 3, which makes 3 the ridden one. It leads despite its
    // lowest grade, and the others follow by falling grade.
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"player_model": 30})"), false);
    std::vector mounts{4, 3, 5};
    std::ranges::sort(mounts, mountsSort);
    EXPECT_THAT(mounts, ElementsAre(3, 5, 4));

    // Occupation 5 goes first, and the rest rise from 1.
    std::vector occupations{3, 5, 1};
    std::ranges::sort(occupations, mountsStatisticsSort);
    EXPECT_THAT(occupations, ElementsAre(5, 1, 3));
}

}  // namespace
