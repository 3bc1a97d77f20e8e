// Monsters: waves, groups, patrols, and the bosses that have states of their own.

#include "AI/Controller/DefenceBattles.h"
#include "AI/Entity/MonsterCreatorEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Item/GameItem.h"
#include "AI/Skill/SkillManager.h"
#include "AI/State/MonsterStates.h"
#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Mode/MissionRecords.h"
#include "support/BattleFixture.h"

using namespace testing;

namespace {

/// A hero that stays where it is put and reaches nobody.
const Stats kBystander{.health = 10000000, .reach = -100, .moveSpeed = 0};

// Puts monsters into staged battles and follows their states, targets, positions and health. The
// helpers build what single monsters lack: groups that share an id, and patrols with a route. As
// with the heroes, fighters are placed between prepare and start, after which time is moved on by
// hand. States are entered either by letting the battle run or directly with changeState, in which
// case routes, targets and taken places must be set first, since the state reads them on entry.
class Monster : public BattleFixture {
protected:
    // States are compared by name, which also tells apart the bosses' own states, whose names
    // begin with the boss's initials.
    static std::string stateOf(const MonsterEntity* monster) {
        return monster->getStateMachine().getCurrentState()->getStateName();
    }

    MonsterEntity* addToGroup(int groupId, Vec2 position, const Stats& stats = {}) {
        MonsterInfo* record = monsterRecord(stats);
        // The group is set on the record before the monster is made from it.
        record->setGroupId(groupId);
        return addMonster(position, record);
    }

    /// The first member leads.
    std::vector<MonsterEntity*> addPatrol(int members, Vec2 from, const char* route) {
        std::vector<MonsterEntity*> patrol;
        for (int id = 1; id <= members; ++id) {
            // The -1 in leader_flag marks the leader; the other members get 1.
            const auto* placement = DungeonMonsterInfo::create(
                DbRow{{"id", id}, {"leader_flag", id == 1 ? -1 : 1}, {"patrol_info", route}});
            patrol.push_back(addMonster(from, {.moveSpeed = 128}));
            patrol.back()->getMonsterInfo()->setIsLeader(true);
            // The group is registered from the placement before the monster's id is added to it,
            // and processed once, when all members are in.
            m_monsters->addMonsterPartrolGroup(placement);
            m_monsters->addMonsterIdToPartrolGroup(placement, patrol.back()->getEntityId());
        }
        m_monsters->processPartrolGroup();
        return patrol;
    }
};

TEST_F(Monster, WavesComeByTheTimetableInRanksOfAtMostSeven) {
    prepare(BattleType::mission);
    addBuilding({100, 1000}, 1000);
    addHero({100, 100});
    addWaves({1800, 1000}, {.moveSpeed = 0}, 9, 1, 2, 3);
    addWaves({1500, 1000}, {.moveSpeed = 0}, 2, 2, 2, 3);
    start();
    // Just before and just after the 2 seconds at which the first monsters are due.
    run(1.9f);
    EXPECT_TRUE(m_monsters->isEmpty());
    run(0.2f);
    const std::vector<MonsterEntity*> monsters = m_monsters->getMonsterEntityArray();
    // The wave of 2 comes whole, but of the 9 only 7 come at once. The wave added last stands
    // first in the list.
    ASSERT_THAT(monsters, SizeIs(2 + 7));
    // Two monsters stand 30 to either side of their starting point, 60 apart, so neither is on the
    // point itself.
    EXPECT_LT(monsters[0]->getPosition().distance({1487.33f, 1027.19f}), 0.1f);
    EXPECT_LT(monsters[1]->getPosition().distance({1512.67f, 972.81f}), 0.1f);
    EXPECT_EQ(monsters[2]->getPosition(), Vec2(1800, 1000));
    // Seven have one in the middle, on the starting point. The outermost is three gaps of 60 away,
    // which makes 180.
    EXPECT_NEAR(monsters[8]->distanceTo(*monsters[2]), 180, 0.01);

    run(2.8f);
    EXPECT_THAT(m_screen->eventsOf("addWaveInfo"), ElementsAre("2"));
    run(10);
    EXPECT_THAT(m_screen->eventsOf("addWaveInfo"), ElementsAre("2", "1"));
}

TEST_F(Monster, AWaveWithoutARecordBringsNobodyButCounts) {
    prepare(BattleType::mission);
    addHero({100, 100});
    start();
    // This creator is made by hand, so the test hands it its battle and calls its updates itself.
    // No record exists for the monster id.
    auto* spawner = make<MonsterCreatorEntity>(std::vector{
        MissionMonsterInfo::create(DbRow{{"monster_id", 987654}, {"refresh_count", 3}, {"refresh_times", 1}})});
    spawner->setBaseBattleEntity(&battleAs<DefenceBattleEntity>());
    spawner->updateGame(1);
    spawner->updateGame(1);
    EXPECT_TRUE(m_monsters->isEmpty());
    // The wave has to count as done though nobody came, or a battle that waits for all monsters
    // would never end.
    EXPECT_TRUE(spawner->hasAllMonsterCreated());
}

TEST_F(Monster, TurnsFromTheBuildingOnWhoeverOutranksItsTarget) {
    for (const int monsterId : {1, GUIDE_TSC_MONSTER_ID}) {
        prepare(BattleType::tutorial);
        GameEntity* building = addBuilding({200, 500}, 100000);
        GameEntity* warrior = addHero({1900, 1900}, kBystander);
        GameEntity* mage = addHero({1900, 1800}, {.moveSpeed = 0, .occupation = Occupation::mage});
        MonsterEntity* monster = addMonster({600, 500});
        // The id is changed before the start. Under the guide's id the same blows must leave the
        // monster on the building.
        monster->getMonsterInfo()->setId(monsterId);
        start();
        // Strikes the monster, lets one step pass and tells whom it is after.
        const auto targetAfter = [&](int damage, GameEntity* attacker) {
            monster->onAttack({damage}, attacker);
            step();
            return monster->getTargetEntity();
        };
        run(1);
        const bool stubborn = monsterId == GUIDE_TSC_MONSTER_ID;
        // A blow without damage draws no attention. After that a mage outranks the building and a
        // warrior outranks the mage, but the mage cannot win the monster back from the warrior.
        EXPECT_EQ(targetAfter(0, mage), building);
        EXPECT_EQ(targetAfter(1, mage), stubborn ? building : mage);
        EXPECT_EQ(targetAfter(1, warrior), stubborn ? building : warrior);
        EXPECT_EQ(targetAfter(1, mage), stubborn ? building : warrior);
    }
}

TEST_F(Monster, BuffDamageIgnoresThePercentAndNeverKills) {
    prepare(BattleType::mission);
    HeroEntity* hero = addHero({1900, 1900});
    MonsterEntity* monster = addMonster({500, 500}, {.health = 1000});
    start();
    monster->changeDamagePercent(50);
    monster->onAttack({100}, hero);
    monster->onBuffDamage(100, kNoEntity);
    // The blow costs 100 + 50 percent = 150, the buff its plain 100: 1000 - 250 = 750. Scaled like
    // the blow, the buff would have left 700.
    EXPECT_EQ(healthOf(monster), 750);
    monster->onBuffDamage(5000, kNoEntity);
    run(1);
    EXPECT_FALSE(monster->isOutOfGame());
    // A blow of 1 is now enough, which shows that the 5000 did count and was only stopped short of
    // killing.
    monster->onAttack({1}, hero);
    EXPECT_TRUE(monster->isDying());
}

TEST_F(Monster, InADungeonOnlyThoseOnScreenKeepWatchAndAGroupRisesAsOne) {
    prepare(BattleType::dungeon);
    const HeroEntity* tank = addHero({100, 1200}, kBystander);
    HeroEntity* archer = addHero({150, 1200}, kBystander);
    addBoss(1, {1900, 1900});
    // The watcher and the monster at 1146 are placed 16 apart, on either side of the screen's
    // edge. Both would notice the heroes by distance, since 3000 is more than the gap to them, so
    // what differs is being on screen.
    const MonsterEntity* watcher = addToGroup(1, {1130, 300}, {.warningDistance = 3000});
    const MonsterEntity* watchersMate = addToGroup(1, {1800, 300});
    const MonsterEntity* offScreen = addToGroup(2, {1146, 300}, {.warningDistance = 3000});
    MonsterEntity* offScreensMate = addToGroup(2, {1800, 400});
    // Hidden by hand, so that a monster seen later must have been shown by waking up.
    for (MonsterEntity* monster : m_monsters->getMonsterEntityArray()) monster->setVisible(false);
    start();
    run(0.7f);
    // The mate stands well off screen and rises only because its group does.
    EXPECT_TRUE(watcher->isFighting() && watchersMate->isFighting() && watchersMate->isVisible());
    EXPECT_TRUE(offScreen->isIdle() && !offScreen->isVisible());

    offScreensMate->onAttack({1}, archer);
    // The group rises within the blow itself: no time passes before the check.
    EXPECT_TRUE(offScreen->isFighting());
    // Its target is the first hero, neither the archer who struck its mate nor the nearer of the
    // two.
    EXPECT_EQ(offScreen->getTargetEntity(), tank);
}

TEST_F(Monster, APatrolWalksBackAndForthAtHalfSpeedUntilItsLeaderIsGone) {
    prepare(BattleType::dungeon);
    HeroEntity* hero = addHero({1900, 100});
    addBoss(1, {1900, 1900});
    const auto patrol = addPatrol(8, {400, 1000}, R"([{"x":464,"y":1000},{"x":528,"y":1000},{"x":656,"y":1000}])");
    start();
    std::vector<float> places;
    for (int second = 0; second < 8; ++second) {
        run(1);
        places.push_back(patrol[0]->getPosition().x);
    }
    // At half of 128 the leader makes 64 a second. It turns at the last point, 656, and on the way
    // back at 464, the first point of the route, not at 400 where it set out.
    EXPECT_THAT(places, ElementsAre(464, 528, 592, 656, 592, 528, 464, 528));
    EXPECT_EQ(m_monsters->getPartrolFollowMonsterCount(1), 7);
    EXPECT_EQ(patrol[3]->getFollowTargetEntityId(), patrol[0]->getEntityId());
    EXPECT_NE(patrol[4]->getFollowTargetPosition(), patrol[5]->getFollowTargetPosition());
    // The followers' places repeat: the seventh follower shares the place of the fifth.
    EXPECT_EQ(patrol[7]->getFollowTargetPosition(), patrol[5]->getFollowTargetPosition());

    kill(patrol[0], hero);
    // Without its leader the patrol gives up the route and stands.
    run(2);
    EXPECT_EQ(stateOf(patrol[1]), "MonsterStandState");
}

TEST_F(Monster, TheFirstOfATeamWalksWhereTheTeamIsSent) {
    prepare(BattleType::statistics);
    addHero({100, 100});
    const MonsterEntity* first = addMonster({900, 900});
    const MonsterEntity* second = addMonster({900, 1000});
    start();
    m_monsters->moveTeamToPointInMap({1300, 900});
    run(1);
    // Half the way of 400 is done after one second, and the rest by the end of the third. Only the
    // first monster takes the order; the second does not stir.
    EXPECT_EQ(first->getPosition(), Vec2(1100, 900));
    run(2);
    EXPECT_EQ(first->getPosition(), Vec2(1300, 900));
    EXPECT_EQ(stateOf(first), "MonsterStandState");
    EXPECT_EQ(second->getPosition(), Vec2(900, 1000));
}

/// A map whose cell (1, 1) is walled in.
const std::vector<std::string> kPocket{"........", "........", "###.....", "#.#.....", "###....."};

/// Its attack places on the hero all lie beyond a wall: it walks on along the route it had, and waits a second there.
TEST_F(Monster, WithoutARouteToItsAttackPlaceItWalksOnAlongTheRouteItHas) {
    prepare(BattleType::statistics, kPocket);
    HeroEntity* hero = addHero({200, 48}, kBystander);
    MonsterEntity* monster = addMonster({48, 40}, {.reach = 30, .moveSpeed = 100});
    start();
    // As the hero holds place 0 itself, the monster is not its first attacker and must look for
    // another place, which no route reaches from the pocket.
    hero->setAttackPositionEntityId(0, hero->getEntityId());
    // The way left is 20 long, 0.2 seconds at this speed. After 0.4 seconds the monster has
    // arrived and has about 0.8 of its second's wait left.
    monster->setMoveInfo(MoveInfo::createWithData({}, {{48, 60}}));
    monster->setTargetEntityId(hero->getEntityId());
    monster->changeState(MonsterAttackState::sharedInstance());
    EXPECT_TRUE(monster->isAdjustingAttackPosition());
    run(0.4f);
    EXPECT_EQ(monster->getPosition(), Vec2(48, 60));
    EXPECT_FALSE(monster->isAdjustingAttackPosition());
    EXPECT_GT(monster->getEnterAttackSecond(), 0.5f);
}

/// Sent back to the attack state as its target's first attacker, it still walks to the place it had set off for.
TEST_F(Monster, LeavingTheAttackStateOnTheWayToItsPlaceKeepsTheWay) {
    prepare(BattleType::statistics);
    HeroEntity* hero = addHero({500, 500}, kBystander);
    MonsterEntity* monster = addMonster({300, 500}, {.reach = 30, .moveSpeed = 100});
    start();
    hero->setAttackPositionEntityId(0, hero->getEntityId());
    monster->setTargetEntityId(hero->getEntityId());
    monster->changeState(MonsterAttackState::sharedInstance());
    ASSERT_TRUE(monster->isAdjustingAttackPosition());
    // Remembered before the interruption, to be compared with where the monster ends up.
    const Vec2 place = monster->getAttackPosition();
    monster->changeState(MonsterVertigoState::sharedInstance());
    // Freeing place 0 would make the monster the first attacker on its return, with no need to
    // look for a place. The way it had begun must win over that.
    hero->setAttackPositionEntityId(0, kNoEntity);
    monster->changeState(MonsterAttackState::sharedInstance());
    EXPECT_TRUE(monster->isAdjustingAttackPosition());
    run(2);
    EXPECT_LT(monster->getPosition().distance(place), 1);
}

/// A monster sent where no route leads keeps the route it had; one that never had a route stays where it is.
TEST_F(Monster, SentWhereNoRouteLeadsItKeepsTheRouteItHad) {
    prepare(BattleType::statistics, kPocket);
    addHero({200, 120}, kBystander);
    MonsterEntity* walker = addMonster({48, 40}, {.moveSpeed = 100});
    MonsterEntity* idler = addMonster({40, 40}, {.moveSpeed = 100});
    start();
    // Only the walker gets a route, and it ends inside the pocket. The target below lies outside,
    // so no new route can be found for either.
    walker->setMoveInfo(MoveInfo::createWithData({}, {{48, 60}}));
    for (MonsterEntity* monster : {walker, idler}) {
        monster->setTargetPosition({150, 80});
        monster->changeState(MonsterMoveState::sharedInstance());
    }
    run(1);
    EXPECT_EQ(walker->getPosition(), Vec2(48, 60));
    EXPECT_EQ(stateOf(walker), "MonsterStandState");
    EXPECT_EQ(idler->getPosition(), Vec2(40, 40));
    // The idler never arrives anywhere, so it stays in the move state, whereas the walker finishes
    // its route and stands.
    EXPECT_EQ(stateOf(idler), "MonsterMoveState");
}

TEST_F(Monster, AStationaryBossHoldsOutAgainstAHeroItCannotReachAndRecoversAlone) {
    const std::pair<int, std::string> bosses[] = {{1267, "HK"}, {2223, "HYZW"}};
    for (const auto& [id, initials] : bosses) {
        prepare(BattleType::dungeon);
        HeroEntity* hero = addHero({570, 300}, kBystander);
        MonsterEntity* boss = addBoss(id, {500, 300}, {.warningDistance = 300});
        start();
        run(1);
        EXPECT_EQ(stateOf(boss), initials + "MonsterAttackState");
        // Takes the boss down to 1000, so that the recovery can be seen.
        boss->onAttack({9000}, hero);

        // 200 away, the hero is out of the boss's reach but inside its warning distance of 300.
        // The boss neither follows nor recovers, and the battle goes on.
        hero->getGameItem()->setPositionX(700);
        run(3);
        EXPECT_EQ(stateOf(boss), initials + "MonsterStandState");
        EXPECT_EQ(boss->getPosition(), Vec2(500, 300));
        EXPECT_TRUE(boss->getInBattle());
        EXPECT_EQ(healthOf(boss), 1000);

        // 1000 away is beyond the warning distance. The boss first leaves the battle, and about a
        // second after the hero has gone it regains 3000, 30 percent of the 10000 it had before
        // the blow.
        hero->getGameItem()->setPositionX(1500);
        run(0.9f);
        EXPECT_FALSE(boss->getInBattle());
        EXPECT_EQ(healthOf(boss), 1000);
        run(0.2f);
        EXPECT_EQ(healthOf(boss), 4000);
    }
}

TEST_F(Monster, TheGuildsStationaryBossBombardsEveryoneWhoKeepsAway) {
    prepare(BattleType::guildBoss);
    const HeroEntity* near = addHero({700, 300}, kBystander);
    // 500 away, this hero is even outside the warning distance of 300, and is still bombarded.
    const HeroEntity* far = addHero({1000, 300}, kBystander);
    const MonsterEntity* boss = addBoss(20061, {500, 300}, {.warningDistance = 300});
    SkillManager::preloadSkillEffect(6911);
    start();
    run(1.4f);
    // The skill is under way, but nothing has landed yet.
    EXPECT_EQ(stateOf(boss), "HYZWMonsterSkillState");
    EXPECT_THAT(m_impacts, IsEmpty());
    run(1.8f);
    // The effects are run on their own before the blows are counted, and each hero must have been
    // hit twice.
    runEffects(5);
    EXPECT_THAT(amountsOn(near), SizeIs(2));
    EXPECT_THAT(amountsOn(far), SizeIs(2));

    // One hero coming close, 70 away, is enough to bring the boss back to plain attacks.
    near->getGameItem()->setPositionX(570);
    run(1.5f);
    EXPECT_EQ(stateOf(boss), "HYZWMonsterAttackState");
}

TEST_F(Monster, ALeapingBossLandsOnTheLastHero) {
    SkillInfo* leap = masterData()->getSkillInfo(5011);
    // The first two values add up to the blow expected below: 200 + 30 = 230.
    leap->setSkillValue({200, 30, 2});
    for (const int id : {1441, 3800}) {
        prepare(BattleType::dungeon);
        addHero({900, 1500}, kBystander);
        const HeroEntity* last = addHero({1000, 1500}, kBystander);
        MonsterEntity* boss = addBoss(id, {1000, 1000});
        start();
        step();
        // No target is named, so the boss picks one itself: the hero added last.
        boss->playSkill(leap, kNoEntity);
        run(0.5f);
        EXPECT_EQ(boss->getPosition(), last->getPosition());
        // The boss is on the spot before its blow is counted; the damage is checked one step
        // later.
        step();
        EXPECT_THAT(amountsOn(last), ElementsAre(230));
        EXPECT_EQ(stateOf(boss), "MonsterChaseState");
        EXPECT_EQ(boss->getTargetEntity(), last);
    }
}

TEST_F(Monster, ALeapingBossThatIsKilledByTheAnswerToItsLandingStaysDead) {
    // The hero's answering skill is worth 100, exactly the boss's health, so the landing costs the
    // boss its life.
    addRow("mst_skill_info", {{"id", 1499}, {"trigger_type", 2}, {"rate", 100}, {"skill_value", "[100,0]"}});
    prepare(BattleType::dungeon);
    addHero({1000, 1500}, {.moveSpeed = 0, .skills = {1499}});
    MonsterEntity* boss = addBoss(1441, {1000, 1000}, {.health = 100});
    start();
    step();
    boss->playSkill(masterData()->getSkillInfo(5011), kNoEntity);
    EXPECT_EQ(run(1), BattleResult::won);
    // After a landing the boss goes on to chase, as in the test above. Here that change must not
    // happen, or it would pull a dying boss back into the fight.
    EXPECT_TRUE(boss->isDying());
}

}  // namespace
