/*
 * Holds the battle arithmetic and the choice of targets and places to results worked out by hand.
 * The damage tests script or fix the random rolls before each calculation, so the order in which
 * rolls are drawn is part of what they check. The targeting tests place fighters at exact points
 * and ask the rules directly, without running the battle, so the distances stay as written. Both
 * names stand for the same fixture and only group the tests.
 */
#include "AI/Rules/AttackPositionManager.h"
#include "AI/Rules/AttackPriorityManager.h"
#include "Model/Battle/BattleNumericalManager.h"
#include "Model/Item/EquipmentRecords.h"
#include "support/BattleFixture.h"

using namespace testing;

namespace {

using Formula = BattleFixture;
using Targeting = BattleFixture;

// The last two fields are left open. FieldsAre needs one matcher for each field, so a field added
// to the result needs another here.
auto isHit(int damage, bool critical, bool parried) {
    return FieldsAre(damage, critical, parried, _, _);
}

TEST_F(Formula, BattlePowerWeighsAttributesAndSkillLevels) {
    const char* attributes = R"("attack_point_max": 201, "attack_point_min": 100, "defence_point": 50,
        "health_point": 1000, "hit_rate": 7, "parry_rate": 3, "dodge_rate": 11, "critical_rate": 2)";
    // 100.5 + 40 + 20 + 80 + 7 + 15 + 11 + 10 = 283.5
    const auto* hero = fromJson<PlayerHero>(fmt::format(R"({{{}, "attack_speed": 700, "skill_id_1": 101,
        "skill_id_2": 205, "skill_id_3": 311, "skill_id_4": 412, "hidden_skill_id": 5001}})",
                                                        attributes));
    // The cast picks the overload that weighs attributes alone. The attack speed of 700 costs 100
    // here: 283.5 - 100, cut to 183. The equipment has no speed and keeps 283, and the hero
    // overload adds 2500 for skills.
    EXPECT_EQ(BattleNumericalManager::calcBattlePower(static_cast<const BattleNumericalModel*>(hero)), 183);
    EXPECT_EQ(BattleNumericalManager::calcBattlePower(hero), 183 + 100 + 600 + 1800);
    EXPECT_EQ(BattleNumericalManager::calcBattlePower(fromJson<PlayerEquipment>(fmt::format("{{{}}}", attributes))),
              283);
}

// The results fit 0.0075 * defence / (9 + 1.2 * level), with 2.2 in place of 1.2 above level 50
// and a cap of 0.8. For 1000 at level 50 that is 7.5 / 69; at level 51 the divisor jumps to 121.2.
// At level 10 the cap holds back 75 / 21.
TEST_F(Formula, DefenceCountsForLessAgainstHigherLevels) {
    EXPECT_FLOAT_EQ(BattleNumericalManager::calcDefenceDamageRate(10000, 60), 75.0f / 141);
    EXPECT_FLOAT_EQ(BattleNumericalManager::calcDefenceDamageRate(10000, 10), 0.8f);
    EXPECT_FLOAT_EQ(BattleNumericalManager::calcDefenceDamageRate(1000, 50), 7.5f / 69);
    EXPECT_FLOAT_EQ(BattleNumericalManager::calcDefenceDamageRate(1000, 51), 7.5f / 121.2f);
}

// The hit chance is (100 - 40) in 100, critical 200 and parry 300 in 1000. The second roll picks
// the attack from 101 to 201. A critical multiplies by 1.5 and a parry by 0.7, and the fraction is
// cut only at the end: 151 * 0.75 * 1.5 * 0.7 = 118.9, giving 118.
TEST_F(Formula, ANormalAttackRollsHitAttackCriticalAndParryInThatOrder) {
    const auto* attacker =
        monsterRecord({.attack = 101, .attackSpread = 100, .level = 10, .hit = 100, .critical = 200});
    const auto* defender = monsterRecord({.defence = 700, .dodge = 40, .parry = 300});  // stops a quarter
    const auto attack = [&](std::vector<double> rolls) {
        scriptRolls(std::move(rolls));
        return BattleNumericalManager::calcDamage(attacker, defender);
    };
    // After a miss the later rolls do not count, though a 0 would otherwise be both critical and
    // parried.
    EXPECT_THAT(attack({0.61, 0, 0, 0}), isHit(0, false, false));
    EXPECT_THAT(attack({0.59, 0, 0.21, 0.31}), isHit(75, false, false));
    EXPECT_THAT(attack({0.59, 1, 0.19, 0.31}), isHit(226, true, false));
    EXPECT_THAT(attack({0.59, 0.5, 0.21, 0.29}), isHit(79, false, true));
    EXPECT_THAT(attack({0.59, 0.5, 0.19, 0.29}), isHit(118, true, true));

    fixRolls(1);
    EXPECT_TRUE(BattleNumericalManager::calcIsHit(140, 40));
    fixRolls(0);
    EXPECT_FALSE(BattleNumericalManager::calcIsHit(40, 40));
}

// A dodge of 500 parries at a roll of 0.4, while a parry rate of 1000 does nothing. From a base of
// 105, a parry leaves 73.5, cut to 73, and a critical makes 157.5, cut to 157. Heals share the
// critical rule.
TEST_F(Formula, ASkillIsParriedByTheDodgeRateAndNeverDoesLessThanOne) {
    const auto* caster = monsterRecord({.critical = 200});
    const auto* nimble = monsterRecord({.dodge = 500});
    const auto* guarded = monsterRecord({.parry = 1000});
    scriptRolls({0, 0.9, 0.4});
    EXPECT_THAT(BattleNumericalManager::calcSkillDamage(100, 5, caster, nimble), isHit(73, false, true));
    scriptRolls({0, 0.1, 0.4});
    EXPECT_THAT(BattleNumericalManager::calcSkillDamage(100, 5, caster, guarded), isHit(157, true, false));
    fixRolls(0.9);
    EXPECT_EQ(BattleNumericalManager::calcSkillDamage(0.7f, 0, caster, guarded).damage, 1);
    EXPECT_EQ(BattleNumericalManager::calcSkillHeal(100, 5, caster).amount, 105);
    fixRolls(0.1);
    EXPECT_EQ(BattleNumericalManager::calcSkillHeal(100, 5, caster).amount, 157);
}

TEST_F(Targeting, HeroesRankByOccupationThenPowerAndAboveTheBuilding) {
    prepare(BattleType::mission);
    GameEntity* mage = addHero({}, {.attack = 9000, .occupation = Occupation::mage});
    GameEntity* hunter = addHero({}, {.occupation = Occupation::hunter});
    HeroEntity* skilled = addHero({}, {.occupation = Occupation::hunter, .skills = {111}});
    HeroEntity* stronger = addHero({}, {.attack = 102, .occupation = Occupation::hunter});
    GameEntity* building = addBuilding({}, 1);
    GameEntity* monster = addMonster({});

    // The result is true when the second ranks above the first. The mage's 9000 attack does not
    // lift it over a hunter, and equal ranks give false. Between entities a skill adds nothing, so
    // 102 attack beats it; between records the skill wins.
    const std::tuple<GameEntity*, GameEntity*, bool> cases[] = {
        {mage, hunter, true},     {hunter, mage, false},  {hunter, skilled, false}, {skilled, stronger, true},
        {nullptr, monster, true}, {building, mage, true}, {mage, building, false},  {monster, mage, false}};
    for (const auto& [first, second, secondRanksAbove] : cases)
        EXPECT_EQ(AttackPriorityManager::compareAttackPriority(first, second), secondRanksAbove);
    EXPECT_TRUE(AttackPriorityManager::compareAttackPriority(stronger->getPlayerHero(), skilled->getPlayerHero()))
        << "records count their skills";
}

TEST_F(Targeting, AHeroTakesTheNearestMonsterNearItsLeaderAndAMonsterTheLastHeroInSight) {
    prepare(BattleType::mission);
    HeroEntity* leader = addHero({500, 500});
    HeroEntity* scout = addHero({900, 500});
    // This one is 21 from the scout but 421 from the leader, and is refused; the next, 419 from
    // the leader, is accepted. The watcher then wins at 500 from the scout against about 579.
    MonsterEntity* beyond = addMonster({921, 500});
    MonsterEntity* within = addMonster({500, 919});
    MonsterEntity* watcher = addMonster({400, 500}, {.warningDistance = 461});
    start();
    EXPECT_EQ(AttackPriorityManager::selectTargetMonter(scout, {beyond}), nullptr);
    EXPECT_EQ(AttackPriorityManager::selectTargetMonter(scout, {beyond, within}), within);
    EXPECT_EQ(AttackPriorityManager::selectTargetMonter(scout, {beyond, within, watcher}), watcher);

    // The scout wins by its place in the list, although the leader is nearer. It stands 500 away,
    // and 461 reaches it while 460 does not, so sight goes about 40 beyond the warning distance.
    EXPECT_EQ(AttackPriorityManager::selectTargetHero(watcher, {leader, scout}), scout);
    watcher->getMonsterInfo()->setWarningDistance(460);
    EXPECT_EQ(AttackPriorityManager::selectTargetHero(watcher, {leader, scout}), leader);
}

TEST_F(Targeting, MeleeAttackersTakeTheNearestFreePlaceOfTheRing) {
    std::vector<Vec2> ring{Vec2(0, 1)};
    EXPECT_EQ(AttackPositionManager::calcAttackPosition(40, ring), 10) << "appended to what the array holds";
    EXPECT_THAT(ring, SizeIs(11));
    prepare(BattleType::mission);
    MonsterEntity* target = addMonster({500, 500});
    HeroEntity* hero = addHero({100, 499});
    // Each call claims a place, so the order of the checks below matters. The hero stands one unit
    // below the target's height, which settles the tie between the two places beside (425, 500):
    // 75 * cos 45 degrees = 53.03, hence 446.97.
    const auto claimsNear = [&](Vec2 place) { return target->getNextAttackingPosition(hero).distance(place) < 0.1f; };

    EXPECT_TRUE(claimsNear({425, 500}));
    EXPECT_TRUE(claimsNear({446.97f, 446.97f}));
    target->removeAttackingEntity(hero);
    EXPECT_TRUE(claimsNear({425, 500}));
    for (int taken = 2; taken < 8; ++taken) target->getNextAttackingPosition(hero);
    EXPECT_TRUE(claimsNear({575, 500})) << "a full ring gives its first place";
}

}  // namespace
