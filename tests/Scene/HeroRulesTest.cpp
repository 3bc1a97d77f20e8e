/*
 * Checks the hero rules as plain calls, with no screen built: a test puts rows into the master
 * tables or records into playerData(), calls a rule and compares its result. Rules that take no
 * player, such as canRaiseAnySkill(), read the one the fixture stores, so a change to that record
 * alters later answers within the same test. Rows must be in place before the rule that reads them
 * runs. Most figures sit on either side of a limit, so moving one by a single unit can change what
 * is proved.
 */
#include "Scene/Hero/HeroRules.h"

#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Hero/Sale/SaleRules.h"
#include "Widget/HeroParts.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Goods item(int id, int count) {
    return {GoodsKind::item, id, count};
}

class HeroRules : public BareGameFixture {
protected:
    // Members are initialised before the constructor body, so m_player is already parsed when it
    // is stored. The store and the member share one object: setGender() on the member later
    // changes what the rules see.
    HeroRules() { playerData()->setPlayerInfo(m_player, false); }

    Ref<PlayerInfo> m_player = fromJson<PlayerInfo>(R"({"player_level": 20, "gender": 1, "coin": 100})");
};

TEST_F(HeroRules, LimitsFollowThePlayersLevel) {
    EXPECT_EQ(heroLimit(9), 25);
    EXPECT_EQ(heroLimit(10), 99);
    EXPECT_EQ(openFormationCards(29), 4);
    EXPECT_EQ(openFormationCards(30), 5);

    const PlayerHero* castellan = fromJson<PlayerHero>(R"({"is_castellan": 1})");
    // The lock depends on both the castellan flag and the level: 44 is locked, 45 is open, and a
    // hero without the flag is open even at level 1.
    EXPECT_TRUE(isDestinyLocked(*castellan, 44));
    EXPECT_FALSE(isDestinyLocked(*castellan, 45));
    EXPECT_FALSE(isDestinyLocked(*PlayerHero::create(), 1));
}

TEST_F(HeroRules, TheFormationIsSentAsABracketedList) {
    EXPECT_EQ(formationText({12, 7, 33}), "[12,7,33]");
    EXPECT_EQ(formationText({}), "[]");
}

TEST_F(HeroRules, TheEnhanceCostSaysWhyThereIsNone) {
    // The second and third arguments multiply to the ceiling: 3 * 10 = 30, so 29 has a price and
    // 30 has none. 1200 also stands at its ceiling of 3 * 400 but reads MAX, so that case wins
    // over the dashes.
    EXPECT_EQ(enhanceCostText(29, 3, 10, 1200), "1,200");
    EXPECT_EQ(enhanceCostText(30, 3, 10, 1200), "---");
    EXPECT_EQ(enhanceCostText(1200, 3, 400, 1200), "MAX");
    EXPECT_EQ(enhanceCostText(29, 3, 10, std::nullopt), "N/A");
}

TEST_F(HeroRules, OnlyAFreeWearableAndStrictlyBetterPieceIsMarked) {
    const auto addPiece = [](int id, int slot, int judge, int level, int occupation, int heroId = 0) {
        auto* piece = PlayerEquipment::create();
        piece->setId(id);
        piece->setType(slot);
        piece->setJudge(judge);
        piece->setRequireLevel(level);
        piece->setOccupationContent({occupation});
        piece->setHeroId(heroId);
        playerData()->setPlayerEquipment(piece, false);
    };
    // Each rejected piece fails for one reason: 1 is worn by the hero, 2 only equals its judge of
    // 10, 3 needs level 21, 4 is for occupation 2, and 5 is worn by hero 8. Piece 6 passes at
    // exactly level 20, and its judge of 1 beats an empty slot.
    addPiece(1, EquipmentSlot::weapon, 10, 1, 1, 7);
    addPiece(2, EquipmentSlot::weapon, 10, 1, 1);
    addPiece(3, EquipmentSlot::head, 10, 21, 1);
    addPiece(4, EquipmentSlot::chest, 10, 1, 2);
    addPiece(5, EquipmentSlot::leg, 10, 1, 1, 8);
    addPiece(6, EquipmentSlot::feet, 1, 20, 1);
    const PlayerHero* hero = fromJson<PlayerHero>(R"({"id": 7, "occupation_id": 1, "weapon_id": 1})");
    EXPECT_THAT(slotsWithBetterPiece(*hero, 20), ElementsAre(EquipmentSlot::feet));
}

TEST_F(HeroRules, TheEquipmentDetailGoesBesideItsIconAndStaysOnScreen) {
    const auto center = [](Vec2 icon, float topMargin, std::optional<float> roomAtLeft) {
        return DetailPlacement{{icon - Vec2(40, 40), {80, 80}}, {300, 400}, {0, 0, 1136, 640}, topMargin, roomAtLeft}
            .center();
    };
    // The icon reaches 40 points each way and the panel is 300 by 400. To the right, 200 + 40 +
    // 150 = 390. To the left, 800 - 40 - 150 = 610, with the top edge at 410 + 200 = 610, which is
    // 30 below 640. In the last case 410 would put the left edge at 260, so a limit of 280 moves
    // the centre to 430.
    EXPECT_EQ(center({200, 500}, 10, {}), Vec2(390, 300));
    EXPECT_EQ(center({800, 300}, 30, 0), Vec2(610, 410));
    EXPECT_EQ(center({600, 330}, 30, 280), Vec2(430, 210));
}

TEST_F(HeroRules, TheSkillMarkerNeedsAnAffordableStep) {
    // The player has 100 coins. Step 203 costs 101, and 304 has no cost and does not count as a
    // step. Row 110 costs exactly 100 but matters only after the gender changes.
    addRows("mst_castellan_skill_info", {{{"id", 110}, {"cost", 100}}, {{"id", 203}, {"cost", 101}}, {{"id", 304}}});
    addRow("mst_skill_info", {{"id", 702}, {"level", 2}, {"level_up_need", 3}});
    playerData()->setPlayerManorSkill(fromJson<PlayerManorSkill>(R"({"skill_id_2": 202, "skill_id_3": 303})"));
    const PlayerHero* castellan = fromJson<PlayerHero>(R"({"is_castellan": 1})");
    EXPECT_FALSE(canRaiseAnySkill(*castellan));
    m_player->setGender(Gender::female);
    EXPECT_TRUE(canRaiseAnySkill(*castellan));

    addRow("mst_skill_info", {{"id", 703}, {"level", 3}, {"level_up_need", 0}});
    EXPECT_TRUE(canRaiseAnySkill(*fromJson<PlayerHero>(R"({"skill_id_1": 703})")));

    const PlayerHero* hero = fromJson<PlayerHero>(R"({"skill_id_4": 702})");
    for (const int cards : {2, 3}) {
        playerData()->setPlayerItem(fromJson<PlayerItem>(fmt::format(R"({{"item_id": 22, "item_count": {}}})", cards)));
        EXPECT_EQ(canRaiseAnySkill(*hero), cards == 3);
    }
}

TEST_F(HeroRules, ADestinysRateIsReadByItsAttribute) {
    writeTexts({{"STRING_ATTR_CRITICAL", "Critical"}, {"STRING_ATTR_HIT", "Hit"}, {"STRING_ATTR_HEALTH", "Health"}});
    // The same rate of 50 reads three ways: tenths of a percent for type 8, a flat number for type
    // 5 and whole percent for type 4.
    EXPECT_EQ(ui::destinyEffect(*fromJson<DestinyInfo>(R"({"type": 8, "rate": 50})")), "Critical + 5%");
    EXPECT_EQ(ui::destinyEffect(*fromJson<DestinyInfo>(R"({"type": 5, "rate": 50})")), "Hit + 50");
    EXPECT_EQ(ui::destinyEffect(*fromJson<DestinyInfo>(R"({"type": 4, "rate": 50})")), "Health + 50%");
}

TEST_F(HeroRules, ASaleReturnsCoinsAndTheLargestPotionsFirst) {
    addRow("mst_occupation_cost", {{"id", 1}, {"level", 4}, {"star", 5}, {"cost_sum", 10000}});
    addRows("mst_item_info", {{{"id", 90}, {"type_value", R"({"count":500})"}},
                              {{"id", 73}, {"type_value", R"({"count":100})"}},
                              {{"id", 32}, {"type_value", R"({"count":10})"}}});
    preloadCache();
    const PlayerHero* hero = fromJson<PlayerHero>(R"({"star": 5, "occupation_level": 4, "level_exp": 1000})");
    const SaleReturns plain = SaleReturns::of(*hero, false);
    EXPECT_EQ(plain.summon, 10);
    EXPECT_EQ(plain.coins, 37500);
    // The potions are filled greedily from the largest: 500 + 100 + 5 * 10 = 650 points, out of a
    // level_exp of 1000.
    EXPECT_THAT(plain.potions, ElementsAre(item(90, 1), item(73, 1), item(32, 5)));
    EXPECT_EQ(SaleReturns::of(*hero, true).coins, 38500);
    EXPECT_EQ(SaleReturns::of(*fromJson<PlayerHero>(R"({"star": 15})"), false).coins, 0);
}

TEST_F(HeroRules, APlainSaleKeepsEachSkillsLastCards) {
    for (const int level : {1, 2, 3})
        addRow("mst_skill_info", {{"id", 700 + level}, {"level", level}, {"level_up_need", 2 * level}});
    const auto cards = [](int skillId, bool senior) {
        return SaleReturns::of(*fromJson<PlayerHero>(fmt::format(R"({{"skill_id_1": {}}})", skillId)), senior)
            .skillCards;
    };
    // A row's level_up_need pays for the step to the next level, so reaching level 3 took 2 cards
    // of item 21 and 4 of item 22, plus one of item 20. A plain sale drops the last entry, and a
    // skill still at level 1 gives nothing even in a senior sale.
    EXPECT_THAT(cards(701, true), IsEmpty());
    EXPECT_THAT(cards(702, false), ElementsAre(item(20, 1)));
    EXPECT_THAT(cards(702, true), ElementsAre(item(20, 1), item(21, 2)));
    EXPECT_THAT(cards(703, false), ElementsAre(item(20, 1), item(21, 2)));
    EXPECT_THAT(cards(703, true), ElementsAre(item(20, 1), item(21, 2), item(22, 4)));
}

TEST_F(HeroRules, ASaleReturnsWhatTheAdvanceStepsTook) {
    for (const int step : {1, 2, 3}) {
        addRow("mst_hero_advance", {{"id", step},
                                    {"occupation", 1},
                                    {"star", 4},
                                    {"advance", step},
                                    {"item_id", 40},
                                    {"item_count", 5 * step},
                                    {"contract_count", step}});
    }
    const SaleReturns returns =
        SaleReturns::of(*fromJson<PlayerHero>(R"({"occupation_id": 1, "star": 4, "advance": 2})"), true);
    // Only the steps already taken count: 5 + 10 = 15 items, without the third step's 15. The
    // cards are the 1 + 2 contracts and one more.
    EXPECT_EQ(returns.advanceItems, item(40, 15));
    EXPECT_EQ(returns.heroCards, 4);
}

}  // namespace
