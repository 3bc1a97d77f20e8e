/*
 * Checks how a hero's fighting values are worked out from its own record, growth, destinies,
 * equipment, mounts, manor hero and advance, and how its skills and duties behave. A test adds the
 * table rows and stored records it needs, creates a hero with addHero(), and passes it to
 * expectAttributes(), which recalculates and compares nine values. Because heroes, pieces and
 * mounts are looked up in the shared store, they must be stored before the recalculation.
 */
#include "Manager/DataManager.h"
#include "Model/Records.h"
#include "support/GameFixture.h"

using testing::ElementsAre;

namespace {

/// Minimum and maximum attack, defence, health, hit, parry, dodge, critical and attack speed.
using Attributes = std::array<float, 9>;

/// The fixture's hero at level 10 and occupation level 4, with nothing but its growth.
constexpr Attributes kGrown{50, 74, 48, 1600, 100, 50, 20, 40, 1000};

class PlayerHeroTest : public BareGameFixture {
protected:
    PlayerHeroTest() {
        // Growth for this occupation and star. The base columns count once per level and the
        // others once per occupation level, so at levels 10 and 4 the minimum attack is 10 + 2 *
        // 10 + 5 * 4 = 50 and health is 1000 + 50 * 10 + 25 * 4 = 1600. The values in kGrown
        // follow from this row.
        addRow("mst_occupation_grow", {{"id", 1},
                                       {"occupation_id", 2},
                                       {"star", 3},
                                       {"base_attack_point_min", 2},
                                       {"base_attack_point_max", 3},
                                       {"base_defence_point", 1},
                                       {"base_health_point", 50},
                                       {"attack_point_min", 5},
                                       {"attack_point_max", 6},
                                       {"defence_point", 2},
                                       {"health_point", 25}});
        addRows("mst_skill_info",
                {
                    {{"id", 101}, {"cool_down_second", 8}},
                    {{"id", 13701}, {"cool_down_second", 6}},
                    {{"id", 9301}, {"cool_down_second", 5}, {"trigger_type", 4}, {"skill_value", "[300]"}},
                });
        m_store.setPlayerInfo(fromJson<PlayerInfo>(R"({"id":2001,"gender":1})"), false);
    }

    /// A stored mage of three stars, with the members of `extra` added.
    PlayerHero* addHero(std::string_view extra = "{}") {
        JsonValue object = JsonValue::parse(R"({"id":1,"model_id":7,"monster_id":70,"occupation_id":2,"star":3,
            "level":10,"occupation_level":4,"attack_point_min":10,"attack_point_max":20,"defence_point":30,
            "health_point":1000,"hit_rate":100,"parry_rate":50,"dodge_rate":20,"critical_rate":40,
            "attack_speed":1000,"move_speed":90,"attack_distance":250})");
        // A malformed text fails right here, so a typing error in a test cannot pass as a hero
        // without extras.
        const JsonValue members = JsonValue::tryParse(extra).value();
        // Members of the same name replace the defaults, so a test can change the star or the id
        // as well as add equipment.
        for (const std::string& key : members.keys()) object.set(key, members[key]);
        PlayerHero* hero = PlayerHero::create(object);
        m_store.setPlayerHero(hero);
        return hero;
    }

    void addPiece(std::string_view json) { m_store.setPlayerEquipment(fromJson<PlayerEquipment>(json), false); }

    // Recalculates first, which changes the hero: its current health is filled up again. The real
    // values are compared with the enhanced ones exactly, so this does not suit a hero whose real
    // value is raised to a minimum.
    static void expectAttributes(PlayerHero* hero, const Attributes& expected) {
        hero->updateEnhanced();
        const Attributes enhanced{
            hero->getEnhancedAttackPointMin(), hero->getEnhancedAttackPointMax(), hero->getEnhancedDefencePoint(),
            hero->getEnhancedHealthPoint(),    hero->getEnhancedHitRate(),        hero->getEnhancedParryRate(),
            hero->getEnhancedDodgeRate(),      hero->getEnhancedCriticalRate(),   hero->getEnhancedAttackSpeed()};
        const Attributes real{hero->getRealAttackPointMin(), hero->getRealAttackPointMax(), hero->getRealDefencePoint(),
                              hero->getRealHealthPoint(),    hero->getRealHitRate(),        hero->getRealParryRate(),
                              hero->getRealDodgeRate(),      hero->getRealCriticalRate(),   hero->getRealAttackSpeed()};
        EXPECT_THAT(enhanced, testing::Pointwise(testing::FloatEq(), expected));
        EXPECT_EQ(real, enhanced);
        EXPECT_EQ(hero->getCurHealthPoint(), hero->getRealHealthPoint());
    }

    DataManager& m_store = *DataManager::sharedInstance();
};

}  // namespace

TEST_F(PlayerHeroTest, GrowsWithBothLevelsAndStartsAfreshEachTime) {
    PlayerHero* hero = addHero(R"({"skill_id_1":101})");
    expectAttributes(hero, kGrown);

    // Damage, a changed speed and a running cool-down are what a battle leaves behind. The next
    // recalculation must start from the record again and not build on them.
    hero->reduceHealthPoint(500);
    hero->setRealMoveSpeed(1);
    hero->getSkillArray().at(0)->resetCoolDownSecond();
    expectAttributes(hero, kGrown);
    EXPECT_EQ(hero->getRealMoveSpeed(), 90);
    EXPECT_TRUE(hero->getSkillArray().at(0)->isReady());
}

// Each reference points to something that does not exist: no growth row for star 9, no set,
// destiny, skill or manor hero 99, no stored piece 99. The hero keeps its bare record values, and
// the unknown skill is left out of the list.
TEST_F(PlayerHeroTest, MissingRowsAndPiecesContributeNothing) {
    addPiece(R"({"id":11,"equipment_id":1,"set_id":99})");
    m_store.setPlayerManorHero(fromJson<PlayerManorHero>(R"({"manor_hero_id":99})"));
    PlayerHero* hero = addHero(R"({"star":9,"is_castellan":1,"advance":2,"destiny_ids":"[99]","weapon_id":11,
                                   "head_id":99,"skill_id_1":99,"hidden_skill_id":99})");
    expectAttributes(hero, {10, 20, 30, 1000, 100, 50, 20, 40, 1000});
    EXPECT_TRUE(hero->getSkillArray().empty());
    EXPECT_FALSE(hero->canUseLeapSkill(0));

    // The real minimum attack has a floor of 1, while the enhanced one may be 0. Since the two
    // differ, expectAttributes() cannot be used here.
    hero->setAttackPointMin(0);
    hero->updateEnhanced();
    EXPECT_EQ(hero->getEnhancedAttackPointMin(), 0);
    EXPECT_EQ(hero->getRealAttackPointMin(), 1);
}

// Attack, defence and health destinies are percentages of the grown value, with equipment added
// afterwards: 48 * 1.25 + 50 = 110 defence, not 98 * 1.25. Parry and attack speed take the rate as
// a plain sum, 50 + 15 and 1000 + 250.
TEST_F(PlayerHeroTest, DestiniesNeedTheirModelsAndScaleOnlyTheGrownValue) {
    addRows("mst_destiny_info",
            {
                {{"id", 1}, {"type", 3}, {"rate", 25}, {"relevant_hero_2", 7}},
                {{"id", 2}, {"type", 4}, {"rate", 50}, {"relevant_hero_1", 7}, {"relevant_hero_4", 70}},
                {{"id", 3}, {"type", 6}, {"rate", 15}},
                {{"id", 4}, {"type", 9}, {"rate", 250}},
            });
    addPiece(R"({"id":11,"defence_point":50})");
    // The hero's own model 7 satisfies the first destiny. The second also needs model 70; having
    // 70 as its monster id does not count, so health stays at 1600.
    PlayerHero* hero = addHero(R"({"destiny_ids":"[1,2,3,4]","chest_id":11})");
    expectAttributes(hero, {50, 74, 48 * 1.25f + 50, 1600, 100, 65, 20, 40, 1250});

    // Now a hero of model 70 is owned, and health becomes 1600 * 1.5 = 2400.
    addHero(R"({"id":2,"model_id":70})");
    expectAttributes(hero, {50, 74, 48 * 1.25f + 50, 2400, 100, 65, 20, 40, 1250});
}

TEST_F(PlayerHeroTest, TheCastellansGenderChoosesAmongTheAttackDestinies) {
    addRows("mst_destiny_info", {
                                    {{"id", 1}, {"type", 1}, {"rate", 50}},
                                    {{"id", 2}, {"type", 2}, {"rate", 50}},
                                    {{"id", 3}, {"type", 10}, {"rate", 100}},
                                    {{"id", 4}, {"type", 11}, {"rate", 100}},
                                });
    // The rates add up before they are applied: a factor of 1.5 means that 50 per cent is in
    // force, 2.0 means 100 and 2.5 means 150. Gender matters only when the castellan flag is
    // exactly 1, so 2 behaves like 0, and gender 0 is treated like 1.
    const struct {
        int castellan, gender;
        float factor;
    } cases[] = {{1, 1, 1.5f}, {1, 0, 1.5f}, {1, 2, 2.0f}, {0, 2, 2.5f}, {2, 1, 2.5f}};
    for (const auto& [castellan, gender, factor] : cases) {
        SCOPED_TRACE(fmt::format("castellan {}, gender {}", castellan, gender));
        m_store.getPlayerInfo()->setGender(gender);
        PlayerHero* hero = addHero(fmt::format(R"({{"destiny_ids":"[1,2,3,4]","is_castellan":{}}})", castellan));
        expectAttributes(hero, {50 * factor, 74 * factor, 48, 1600, 100, 50, 20, 40, 1000});
    }
}

TEST_F(PlayerHeroTest, EquipmentIsEnchantedAndSetsCountDifferentPieces) {
    // Thresholds are counted in different equipment ids. Four worn pieces belong to set 5, but 12
    // and 13 share an id, so it counts three: the bonuses for two and three pieces apply, and the
    // 999 for four does not.
    addRow(
        "mst_equipment_set_info",
        {{"id", 5}, {"effect", R"({"2":{"type":7,"value":4},"3":{"type":1,"value":30},"4":{"type":3,"value":999}})"}});
    // Both pieces of this set are worn, yet its effect of type 10 must leave the nine values
    // alone.
    addRow("mst_equipment_set_info", {{"id", 6}, {"effect", R"({"2":{"type":10,"value":999}})"}});
    addPiece(
        R"({"id":11,"equipment_id":1,"set_id":5,"enchant_flag":2,"health_point":101,"attack_point_min":90,"hit_rate":10,"critical_rate":5,"judge":8})");
    addPiece(R"({"id":12,"equipment_id":2,"set_id":5,"attack_speed":100,"judge":7})");
    addPiece(R"({"id":13,"equipment_id":2,"set_id":5,"attack_speed":100})");
    addPiece(R"({"id":14,"equipment_id":3,"set_id":5})");
    addPiece(R"({"id":15,"equipment_id":4,"set_id":6})");
    addPiece(R"({"id":16,"equipment_id":5,"set_id":6})");
    PlayerHero* hero =
        addHero(R"({"weapon_id":11,"off_hand_id":12,"shoulder_id":13,"leg_id":15,"feet_id":16,"jewelry_id":14})");

    // The enchanted weapon adds 116 for its 90 attack and 131 for its 101 health, about thirty per
    // cent more, while its hit and critical rates stay at 10 and 5. The duplicate piece is ignored
    // by the set but still adds its own speed, hence 1000 + 100 + 100.
    expectAttributes(hero, {50 + 116, 74 + 30, 48, 1600 + 131, 110, 50, 24, 45, 1200});
    // Six pieces are worn, so this count is not simply the number of filled slots.
    EXPECT_EQ(hero->getEquipmentCount(), 1);
}

TEST_F(PlayerHeroTest, MountsManorHeroesAndAdvanceReachOnlyTheirOwnHeroes) {
    addRow("mst_mounts_class_info", {{"id", 1}, {"level_enhance", 4}});
    addRows(
        "mst_mounts_info",
        {
            {{"id", 1}, {"grade", 1}, {"enhance_type", 2}, {"enhance_info", R"([{"type":10,"base":100,"grow":5}])"}},
            {{"id", 2}, {"grade", 1}, {"enhance_type", 5}, {"enhance_info", R"([{"type":9,"base":500}])"}},
            {{"id", 3}, {"grade", 1}, {"enhance_type", 1}, {"enhance_info", R"([{"type":4,"base":999}])"}},
        });
    // Adds 7 to the minimum attack of the castellan alone, which is why 50 becomes 57 in the
    // second check.
    addRow("mst_manor_hero", {{"id", 1}, {"att_id", 11}, {"att_value", 7}});
    // The row for the hero's exact advance is used on its own. If the rows were summed, the 999
    // health of advance 1 would show up in the third check.
    addRows("mst_hero_advance", {
                                    {{"id", 1}, {"occupation", 2}, {"star", 3}, {"advance", 1}, {"health_point", 999}},
                                    {{"id", 2},
                                     {"occupation", 2},
                                     {"star", 3},
                                     {"advance", 2},
                                     {"attack_min", 1},
                                     {"attack_max", 2},
                                     {"defence_point", 3},
                                     {"health_point", 4}},
                                });
    preloadCache();
    for (const int id : {1, 2, 3})
        m_store.setPlayerMounts(
            fromJson<PlayerMounts>(R"({"mounts_id":)" + std::to_string(id) + R"(,"level":3,"mclass":2})"));
    // The mounts must be stored before this call. The first one then gives 100 + 5 * 11 = 155
    // maximum attack, where 11 is its level 3 plus 4 for each of its 2 classes.
    m_store.updateMountsEnhance();
    m_store.setPlayerManorHero(fromJson<PlayerManorHero>(R"({"manor_hero_id":1})"));

    // All three heroes gain the 155 of the first mount. The 500 attack speed of the second reaches
    // just the castellan, and the 999 health of the third reaches none of them.
    expectAttributes(addHero(), {50, 74 + 155, 48, 1600, 100, 50, 20, 40, 1000});
    expectAttributes(addHero(R"({"is_castellan":1})"), {57, 74 + 155, 48, 1600, 100, 50, 20, 40, 1500});
    expectAttributes(addHero(R"({"advance":2})"), {51, 76 + 155, 51, 1604, 100, 50, 20, 40, 1000});
}

TEST_F(PlayerHeroTest, ACloneFightsAtTheSameLevelAndBaseReachWithSkillsOfItsOwn) {
    PlayerHero* hero = addHero(R"({"skill_id_2":101,"hidden_skill_id":9301})");
    hero->updateEnhanced();
    // Puts the original's hidden skill on cool-down, so that the last check can tell a skill made
    // afresh from one that is shared or copied with its state.
    hero->getHiddenSkill()->resetCoolDownSecond();

    PlayerHero* clone = hero->clone();

    EXPECT_EQ(static_cast<BattleNumericalModel*>(clone)->getLevel(), 10);
    // A clone has no current health until it is recalculated, which expectAttributes() does on the
    // next line.
    EXPECT_EQ(clone->getCurHealthPoint(), 0);
    expectAttributes(clone, kGrown);
    EXPECT_EQ(clone->getAttackDistance(), 250);
    // The base reach is copied, but the real one is still 0 even after the recalculation.
    EXPECT_EQ(clone->getRealAttackDistance(), 0);
    ASSERT_EQ(clone->getSkillArray().size(), 1u);
    EXPECT_NE(clone->getSkillArray()[0].get(), hero->getSkillArray()[0].get());
    EXPECT_TRUE(clone->getHiddenSkill()->isReady());
}

TEST_F(PlayerHeroTest, ALeapIsSpentWhenUsedAndACriticalBlowReadiesOnlyItsKinds) {
    PlayerHero* hero = addHero(R"({"skill_id_1":101,"skill_id_4":13701,"hidden_skill_id":9301})");
    // The skill value 300 is an exclusive limit: 300 is too far and 299 is near enough. Asking has
    // a side effect, as a successful answer spends the leap and the same question then fails. A
    // refused one does not spend it.
    EXPECT_FALSE(hero->canUseLeapSkill(300));
    EXPECT_TRUE(hero->canUseLeapSkill(299));
    EXPECT_FALSE(hero->canUseLeapSkill(299));

    const auto coolDowns = [&] {
        return std::array{hero->getSkillArray().at(0)->getNextCoolDownSecond(),
                          hero->getSkillArray().at(1)->getNextCoolDownSecond(),
                          hero->getHiddenSkill()->getNextCoolDownSecond()};
    };
    // The loop starts the two listed skills at 8 and 6 seconds. The hidden skill is already
    // cooling down from 5, because the leap above spent it, so one second later the three stand at
    // 7, 5 and 4.
    for (SkillInfo* skill : hero->getSkillArray()) skill->resetCoolDownSecond();
    hero->updateSkillCoolDownSecond(1, false);
    EXPECT_THAT(coolDowns(), ElementsAre(7, 5, 4));
    hero->updateSkillCoolDownSecond(1.5f, true);
    // On a critical blow skill 13701 is first set to 0 and then loses the elapsed 1.5 like the
    // others, which gives -1.5 instead of 5 - 1.5 = 3.5.
    EXPECT_THAT(coolDowns(), ElementsAre(5.5f, -1.5f, 2.5f));
}

TEST_F(PlayerHeroTest, IsEngagedInTheFormationATeamOrATripUnderWay) {
    std::vector<PlayerHero*> heroes;
    for (const int id : {1, 2, 3, 4}) heroes.push_back(addHero(fmt::format(R"({{"id":{}}})", id)));
    // Heroes 8 and 9 are not owned at this point, so the formation contains two ids without a
    // hero.
    m_store.getPlayerInfo()->setFightFormation({8, 9, 1});
    // The first text is not a list and must not keep the next formation, with hero 2, from being
    // read.
    m_store.setPlayerTeamCompaign(fromJson<PlayerTeamCompaign>(R"({"formation_2":"oops","formation_3":"[2]"})"), false);
    m_store.setPlayerExploration(fromJson<PlayerExploration>(R"({"id":1,"status":1,"formation":"[3]"})"));
    m_store.setPlayerExploration(fromJson<PlayerExploration>(R"({"id":2,"status":2,"formation":"[4]"})"));

    // isBattle() looks at the player's own formation and so holds for hero 1 alone. isOnBattle()
    // also counts the team and a trip of status 1, which adds heroes 2 and 3; the trip of status 2
    // leaves hero 4 free.
    for (const PlayerHero* hero : heroes) {
        EXPECT_EQ(hero->isBattle(), hero->getId() == 1) << hero->getId();
        EXPECT_EQ(hero->isOnBattle(), hero->getId() != 4) << hero->getId();
    }
    // Hero 9 comes into being after the queries above. If they had merely skipped the unknown ids,
    // 9 would now be back in the formation; they removed them from the stored list.
    addHero(R"({"id":9})");
    EXPECT_THAT(m_store.getPlayerInfo()->getFightFormation(), ElementsAre(1))
        << "a lost hero leaves the formation for good";
}
