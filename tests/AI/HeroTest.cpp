// Heroes: their blows, their states and their team.

#include "AI/Buff/BuffKinds.h"
#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Effect/HitEffectManager.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Item/GameItem.h"
#include "AI/Message/MessageDispatcher.h"
#include "AI/State/HeroStates.h"
#include "AI/View/MapItem.h"
#include "support/BattleFixture.h"

using namespace testing;

namespace {

/// Stays where it is and does no harm to speak of.
const Stats kPost{.health = 1000000, .attack = 1, .reach = 0, .moveSpeed = 0};

// Stages small battles around heroes and reads back what the fighters did. A battle test calls
// prepare for a battle type, places its fighters, calls start, and then moves time on with run,
// runUntil or step. Outcomes are read from the fighters themselves, from the blows recorded in
// m_impacts and from the events the screen took down. Fighters go in between prepare and start,
// and a test that loops over cases calls prepare again for each, so pointers are fetched anew in
// each round.
class Hero : public BattleFixture {
protected:
    // Gives access to the team orders and taps, which the tests send through the battle and not to
    // a single hero.
    BaseBattleEntity& battle() const { return battleAs<BaseBattleEntity>(); }

    // Picks one fighter's blows out of the shared record by entity id and keeps them in the order
    // they were recorded. The result is empty if it has not struck.
    std::vector<float> timesOfBlowsBy(const GameEntity* attacker) const {
        std::vector<float> times;
        for (const Impact& impact : m_impacts) {
            if (impact.from == attacker->getEntityId()) times.push_back(impact.time);
        }
        return times;
    }
};

// Four events are expected from the calls below: the blow of 0 and the blow from the dead monster
// leave none.
TEST_F(Hero, TakesBlowsByItsDamagePercentAndOnlyFromTheLiving) {
    prepare(BattleType::mission);
    HeroEntity* hero = addHero({100, 100}, {.health = 1000});
    MonsterEntity* monster = addMonster({900, 900});
    start();

    hero->onAttack({0}, monster);
    // From here damage counts for 125 percent: the blow of 100 costs 125 and leaves 875, and the
    // buff's 40 costs 50 and leaves 825. Buff damage to a hero is scaled like a blow.
    hero->changeDamagePercent(25);
    hero->onAttack({100}, monster);
    hero->onBuffDamage(40, kNoEntity);
    // This takes the percent below -100. The blow then costs nothing, and does not heal, but it is
    // still reported, which is why 825 appears twice.
    hero->changeDamagePercent(-175);
    hero->onAttack({100}, monster);
    hero->changeDamagePercent(150);
    // 825 + 500 would be 1325; the heal stops at the full 1000.
    hero->onHeal(500, nullptr, false);
    kill(monster, hero);
    hero->onAttack({100}, monster);
    EXPECT_THAT(m_screen->eventsOf("updateBloodInfo"), ElementsAre("1 875", "1 825", "1 825", "1 1000"));
}

TEST_F(Hero, RefusesAStunWithoutATrace) {
    prepare(BattleType::mission);
    HeroEntity* hero = addHero({100, 100});
    start();
    // Counted after the start, so that parts the hero already carries are not taken for a stun
    // effect.
    const std::size_t parts = hero->getGameItem()->getChildren().size();
    giveStun(*hero, 5, kNoEntity, 101);
    EXPECT_THAT(hero->getGameItem()->getChildren(), SizeIs(parts));
    EXPECT_THAT(m_screen->events, IsEmpty());
}

TEST_F(Hero, ClosesInAndStrikesAtItsAttackSpeedWhenTheSwingEnds) {
    prepare(BattleType::mission);
    HeroEntity* hero = addHero({300, 500}, {.reach = 100, .attackSpeed = 800, .moveSpeed = 32});
    const MonsterEntity* monster = addMonster({500, 500}, kPost);
    start();
    ASSERT_TRUE(runUntil([&] { return hero->isAttacking(); }));
    // The hero halts 135 from the target, though its reach is 100: it has walked from 300 to 365.
    EXPECT_FLOAT_EQ(hero->distanceTo(*monster), 135);

    // The first blow lands half a second after the attack state is entered, and the others follow
    // 1000 / 800 = 1.25 seconds apart: 0.5, 1.75, 3. Running for 3.1 seconds just takes in the
    // third.
    const float began = m_time;
    run(3.1f);
    EXPECT_THAT(timesOfBlowsBy(hero), ElementsAre(began + 0.5f, began + 1.75f, began + 3));

    // Moving the item directly shifts the target without making it walk, which a speed of 0 would
    // prevent. From 365 the gap becomes 140 and the hero stays; at 506 it is 141, and the hero
    // closes in again to 135, not merely to 140. The slack keeps it from shuffling after each
    // small move.
    monster->getGameItem()->setPositionX(505);
    run(1);
    EXPECT_EQ(hero->getPosition().x, 365) << "at 140 the target is still within reach";
    monster->getGameItem()->setPositionX(506);
    run(1);
    EXPECT_FLOAT_EQ(hero->distanceTo(*monster), 135);
}

/// The blow is rolled for a target that is dying, though it can do it no harm.
TEST_F(Hero, AMeleeStrikeAtADyingTargetIsStillRolled) {
    prepare(BattleType::mission);
    HeroEntity* hero = addHero({300, 500}, {.reach = 100});
    MonsterEntity* monster = addMonster({420, 500}, kPost);
    start();
    ASSERT_TRUE(runUntil([&] { return hero->isAttacking(); }));
    // The target dies once the swing has begun and before the counting source is set, so draws
    // made by the killing itself are not counted.
    kill(monster, hero);
    int draws = 0;
    // A constant middle value keeps the outcome fixed while the number of draws is taken.
    Random::setSource([&] {
        ++draws;
        return Random::kMax / 2;
    });
    // The result is kept and checked only after the source is reset. A failing ASSERT_TRUE returns
    // from the test at once, and would leave behind a source that refers to the local counter.
    const bool struck = runUntil([&] { return !hero->isAttacking(); });
    Random::setSource({});
    ASSERT_TRUE(struck);
    EXPECT_GT(draws, 0);
}

/// A hero halves the size a hit effect is made at, and a monster sets it against its own scale below 1, so the big
/// fire burst stays 1.4 times the size of the fire on both.
TEST_F(Hero, AHitEffectIsHalvedOnAHeroAndCounterScaledOnAMonster) {
    // The sizes follow from a base of 1 for the fire and 1.4 for the big one: times 0.5 on the
    // hero, unchanged on the full-size monster, and divided by 0.5 on the small one, so 1.4 gives
    // 0.7, 1.4 and 2.8.
    const struct {
        int effect;
        float onHero, onMonster, onSmallMonster;
    } rows[] = {
        {HitEffect::kFire, 0.5f, 1, 2},
        {HitEffect::kBigFire, 0.7f, 1.4f, 2.8f},
    };
    for (const auto& [effect, onHero, onMonster, onSmallMonster] : rows) {
        SCOPED_TRACE(effect);
        prepare(BattleType::mission);
        HeroEntity* hero = addHero({300, 300});
        MonsterEntity* monster = addMonster({900, 300}, kPost);
        // A scale of 50 means half size, so the effect has to be doubled to look the same on it.
        MonsterEntity* small = addMonster({900, 600}, {.health = 1000000, .reach = 0, .moveSpeed = 0, .scale = 50});
        start();
        // Returns the scale of the first burst found on the fighter, or 0 if it carries none, so 0
        // also serves below as the sign that the burst is gone. Both effects use the same picture
        // and differ in scale alone.
        const auto burstOn = [](const GameEntity* fighter) {
            for (const auto& part : fighter->getGameItem()->getChildren()) {
                const auto* armature = dynamic_cast<const Armature*>(part.get());
                if (armature && armature->getPictureName() == "fireboo") {
                    EXPECT_FLOAT_EQ(armature->getScaleY(), armature->getScaleX());
                    return armature->getScaleX();
                }
            }
            return 0.0f;
        };
        hero->onAttack({.damage = 1, .effect = effect}, monster);
        for (MonsterEntity* target : {monster, small}) target->onAttack({.damage = 1, .effect = effect}, hero);
        EXPECT_FLOAT_EQ(burstOn(hero), onHero);
        EXPECT_FLOAT_EQ(burstOn(monster), onMonster);
        EXPECT_FLOAT_EQ(burstOn(small), onSmallMonster);
        EXPECT_TRUE(runUntil([&] { return burstOn(monster) == 0; }, 5)) << "the burst leaves once it has played";
    }
}

TEST_F(Hero, ShowsOneHitEffectAtATimeAndTheNextAsSoonAsItHasPlayed) {
    prepare(BattleType::mission);
    HeroEntity* hero = addHero({300, 300});
    MonsterEntity* monster = addMonster({900, 300}, kPost);
    start();
    // Hands out owning references, so an effect in the list outlives its removal from the hero.
    const auto effectsOn = [&] {
        std::vector<engine::Ref<Armature>> effects;
        for (const auto& part : hero->getGameItem()->getChildren()) {
            if (auto* armature = dynamic_cast<Armature*>(part.get());
                armature && armature->getPictureName() == "iceboo")
                effects.emplace_back(armature);
        }
        return effects;
    };
    // Two blows in a row, with no time between them, must leave a single effect.
    hero->onAttack({.damage = 1, .effect = HitEffect::kIce}, monster);
    hero->onAttack({.damage = 1, .effect = HitEffect::kIce}, monster);
    const std::vector first = effectsOn();
    ASSERT_THAT(first, SizeIs(1));
    // Held here as the frame's release pool holds it until the frame ends.
    ASSERT_TRUE(runUntil([&] { return !first[0]->getParent(); }, 5));
    // The played effect is still alive in the list above, but has no parent any more. A new one
    // must appear all the same, so what counts is whether the old one is still attached, not
    // whether it still exists.
    hero->onAttack({.damage = 1, .effect = HitEffect::kIce}, monster);
    EXPECT_THAT(effectsOn(), SizeIs(1));
}

// The first hero and the first archer are within range where they are put and do not move; those
// who come second have to find places of their own.
TEST_F(Hero, LaterAttackersSpreadOutAndGiveTheirPlacesBack) {
    prepare(BattleType::mission);
    const Stats archer{.reach = 200, .projectile = 1};
    const HeroEntity* first = addHero({430, 500});
    const HeroEntity* second = addHero({300, 500});
    const HeroEntity* firstArcher = addHero({400, 600}, archer);
    const HeroEntity* secondArcher = addHero({400, 600}, archer);
    const MonsterEntity* monster = addMonster({500, 500}, kPost);
    start();
    run(5);
    EXPECT_EQ(first->getPosition(), Vec2(430, 500));
    EXPECT_NEAR(second->distanceTo(*monster), 75, 0.01);
    EXPECT_GT(second->distanceTo(*first), 50);
    EXPECT_EQ(firstArcher->getPosition(), Vec2(400, 600));
    // The second archer shares the first one's spot and steps back by (-30, 30), straight away
    // from the monster. It is then about 184 from it, still inside its reach of 200, so it can go
    // on shooting.
    EXPECT_EQ(secondArcher->getPosition(), Vec2(370, 630));
    EXPECT_THAT(timesOfBlowsBy(secondArcher), Not(IsEmpty()));

    // Walking off must free the places held around the monster, or later attackers would find them
    // taken.
    battle().moveTeamToPointInMap({1900, 1900});
    run(4);
    EXPECT_FALSE(monster->hasAttackPositionUsed());
}

TEST_F(Hero, WithoutARouteItStrikesFromWhereItStandsOrStaysPut) {
    // The third column is wall from top to bottom, so the hero on the left has no way to the
    // monster on the right, 62 away.
    prepare(BattleType::statistics, {"..#...", "..#...", "..#...", "..#...", "..#..."});
    HeroEntity* hero = addHero({50, 80}, {.reach = 30});
    MonsterEntity* monster = addMonster({112, 80}, kPost);
    start();
    // Marks places 2 to 6 as taken, with the monster itself as the holder, so the hero cannot be
    // given one of them.
    for (const int taken : {2, 3, 4, 5, 6}) monster->setAttackPositionEntityId(taken, monster->getEntityId());
    hero->setTargetEntityId(monster->getEntityId());
    hero->changeStateTo(HeroRole::attack);
    run(2);
    EXPECT_THAT(timesOfBlowsBy(hero), SizeIs(2));

    // The first point can be reached and the second lies beyond the wall. The later order replaces
    // the earlier one even though it cannot be carried out: the hero ends up standing where it
    // was.
    battle().moveTeamToPointInMap({10, 10});
    battle().moveTeamToPointInMap({170, 80});
    run(1);
    EXPECT_EQ(hero->getPosition(), Vec2(50, 80));
    EXPECT_EQ(hero->getCurrentStateName(), "HeroStandState");
}

/// A map whose cell (1, 1) is walled in.
const std::vector<std::string> kPocket{"........", "........", "###.....", "#.#.....", "###....."};

/// In a two-team battle its attack places on the enemy lie beyond a wall: it walks on along the route it had and waits
/// a second there.
TEST_F(Hero, AgainstHeroesWithoutARouteToItsPlaceItWalksOnAlongTheRouteItHas) {
    prepare(BattleType::arena, kPocket);
    // The hero stands inside the walled cell. Rows of the map are listed from the top, so cell (1,
    // 1) is the gap in the last string but one.
    HeroEntity* hero = addHero({48, 40}, {.reach = 30, .moveSpeed = 100});
    HeroEntity* enemy = addOpponent({200, 48}, kPost);
    start();
    // With place 0 held by the enemy itself, the hero is not the first attacker and has to look
    // for a place to walk to.
    enemy->setAttackPositionEntityId(0, enemy->getEntityId());
    // The old route has to be set before the state changes. It stays within the pocket and is 20
    // long, so at a speed of 100 it takes 0.2 seconds.
    hero->setMoveInfo(MoveInfo::createWithData({}, {{48, 60}}));
    hero->setTargetEntityId(enemy->getEntityId());
    hero->changeStateTo(HeroRole::attack);
    EXPECT_TRUE(hero->isAdjustingAttackPosition());
    run(0.4f);
    EXPECT_EQ(hero->getPosition(), Vec2(48, 60));
    EXPECT_FALSE(hero->isAdjustingAttackPosition());
    // The wait counts down: after 0.4 seconds, 0.2 of them spent walking, about 0.8 of the second
    // is left.
    EXPECT_GT(hero->getEnterAttackSecond(), 0.5f);
}

TEST_F(Hero, AFollowerThatHasNoPlaceYetKeepsItsRoute) {
    prepare(BattleType::mission);
    addHero({300, 300});
    HeroEntity* follower = addHero({500, 300});
    start();
    follower->setMoveInfo(MoveInfo::createWithData({}, {{600, 300}}));
    // A zero position stands for having no place in the line yet. Entering the follow state must
    // then not swap the route for one to the map's origin.
    follower->setFollowTargetPosition({});
    follower->changeState(HeroFollowState::sharedInstance());
    ASSERT_TRUE(follower->getMoveInfo());
    EXPECT_THAT(follower->getMoveInfo()->getMovePointArray(), ElementsAre(Vec2(600, 300)));
}

TEST_F(Hero, FollowsAWalkingLeaderOnceTheModesLeashIsTaut) {
    const std::pair<BattleType, float> leashes[] = {
        {BattleType::mission, 280}, {BattleType::dungeon, 100}, {BattleType::statistics, 0}};
    for (const auto& [type, leash] : leashes) {
        prepare(type);
        const HeroEntity* leader = addHero({300, 1000}, {.moveSpeed = 128});
        // The follower cannot move, so the leader's distance from the start is also the length of
        // the leash between them.
        const HeroEntity* follower = addHero({300, 1000}, {.moveSpeed = 0});
        addBoss(1, {1900, 100}, kPost);
        start();
        step();
        battle().moveTeamToPointInMap({1500, 1000});
        ASSERT_TRUE(runUntil([&] { return follower->isInState(HeroFollowState::sharedInstance()); }));
        // The leash must be exceeded, not just reached. The leader covers 4 in a frame, so at
        // exactly 280 nothing happens and the follower reacts at 284; with a leash of 0 it reacts
        // at the leader's first step.
        EXPECT_EQ(leader->getPosition().x - 300, leash + 4);
    }
}

TEST_F(Hero, NotesThatItHasJustFollowedUntilItSetsOutAfterAMonster) {
    prepare(BattleType::mission);
    addHero({300, 1000}, {.moveSpeed = 300});
    const HeroEntity* follower = addHero({300, 1000}, {.moveSpeed = 300});
    addMonster({1200, 1000}, kPost);
    start();
    step();
    battle().moveTeamToPointInMap({1000, 1000});
    ASSERT_TRUE(runUntil([&] { return follower->isInState(HeroFollowState::sharedInstance()); }));
    // The note is made on leaving the follow state, not on entering it, and is cleared once the
    // hero chases.
    EXPECT_FALSE(follower->getJustExitedFollow());
    ASSERT_TRUE(runUntil([&] { return !follower->isInState(HeroFollowState::sharedInstance()); }));
    EXPECT_TRUE(follower->getJustExitedFollow());
    ASSERT_TRUE(runUntil([&] { return follower->isInState(HeroChaseState::sharedInstance()); }));
    EXPECT_FALSE(follower->getJustExitedFollow());
}

TEST_F(Hero, AFullTeamLinesUpByRankAndTheSixthFindsItsWayBack) {
    prepare(BattleType::statistics);
    addHero({300, 1000});
    const HeroEntity* priest = addHero({300, 1000}, {.occupation = Occupation::priest});
    const HeroEntity* firstMage = addHero({300, 1000}, {.occupation = Occupation::mage});
    const HeroEntity* secondMage = addHero({300, 1000}, {.occupation = Occupation::mage});
    addHero({300, 1000}, {.occupation = Occupation::hunter});
    const HeroEntity* sixth = addHero({1900, 100});
    start();
    run(0.5f);
    // Far from the others, the sixth hero first makes its way to the team in a state of its own,
    // and stops about 310 short of the leader.
    EXPECT_EQ(sixth->getCurrentStateName(), "HeroApproachState");
    ASSERT_TRUE(runUntil([&] { return sixth->isInState(HeroStandState::sharedInstance()); }));
    EXPECT_NEAR(sixth->getPosition().distance({300, 1000}), 310, 10);

    // The order leads diagonally from (300, 1000), which sets the direction the line is measured
    // from.
    battle().moveTeamToPointInMap({900, 1600});
    run(15);
    // The leader faces up and right, so the places lie down and left of it.
    EXPECT_LT(sixth->getPosition().distance({803.4f, 1574.1f}), 1);
    // The sixth hero stands 100 from the leader and the mages 200, each 30 degrees off the line
    // straight behind it. The priest stands midway between the mages: 706.8 and 848.2 average
    // 777.5. Joining last does not put the sixth at the back.
    EXPECT_LT(firstMage->getPosition().distance({706.8f, 1548.2f}), 1);
    EXPECT_LT(secondMage->getPosition().distance({848.2f, 1406.8f}), 1);
    EXPECT_LT(priest->getPosition().distance({777.5f, 1477.5f}), 1);
}

TEST_F(Hero, LeapsAtADistantMonsterAndStunsItForAMoment) {
    prepare(BattleType::mission);
    const HeroEntity* hero = addHero({300, 500}, {.hiddenSkill = 5001});
    // The monster is 300 away, just under the 301 set here.
    hero->getPlayerHero()->getHiddenSkill()->setSkillValue({301});
    const MonsterEntity* monster = addMonster({600, 500}, kPost);
    start();
    ASSERT_TRUE(runUntil([&] { return hero->isInState(HeroLeapState::sharedInstance()); }, 1));
    run(4 * m_frame);
    // In four frames the hero has covered 125 of the way, so it is seen in flight and not simply
    // put down at its target.
    EXPECT_FLOAT_EQ(hero->getPosition().x, 425);
    ASSERT_TRUE(runUntil([&] { return hero->isInState(HeroAttackState::sharedInstance()); }, 0.25f));
    EXPECT_EQ(monster->getStateMachine().getCurrentState()->getStateName(), "MonsterVertigoState");
    // The stun is brief: a quarter of a second later the monster fights, and has turned on the
    // hero that leapt at it.
    run(0.25f);
    EXPECT_TRUE(monster->isFighting());
    EXPECT_EQ(monster->getTargetEntity(), hero);
}

TEST_F(Hero, ALeaderThatBurnsToDeathHandsOverAndTakesItsHaloAlong) {
    prepare(BattleType::arena);
    // The halo belongs to the leader, but the priest carries its buff as well, as checked below
    // before the fire starts.
    HeroEntity* leader = addHero({100, 100}, {.health = 50, .skills = {2901}});
    const HeroEntity* priest = addHero({100, 200}, {.occupation = Occupation::priest});
    const HeroEntity* hunter = addHero({100, 300}, {.occupation = Occupation::hunter});
    addOpponent({1900, 1900});
    start();
    m_screen->fighting = false;
    ASSERT_TRUE(priest->getRealBuff(2901, 0));

    // The burn alone must kill: unlike a monster, a hero can die of buff damage.
    giveBuff(*leader, BuffNodeZS.with(100, 5, 1).createWithData({leader->getEntityId(), 0, 1101}), BodyPoint::feet);
    run(1.25f);
    EXPECT_TRUE(leader->isDying());
    EXPECT_FALSE(leader->isLeader());
    // The lead goes to the hunter, although the priest joined the team earlier.
    EXPECT_TRUE(hunter->isLeader());
    EXPECT_FALSE(priest->getRealBuff(2901, 0));
    // With the halo gone, the attack is back at 100: the buff's effect has to be undone and not
    // just its entry removed.
    EXPECT_EQ(priest->getPlayerHero()->getRealAttackPointMin(), 100);
}

TEST_F(Hero, AHaloThatASurvivorSharesComesBackOnceTheDeathHasPlayed) {
    prepare(BattleType::statistics);
    HeroEntity* first = addHero({100, 100}, {.skills = {2901}});
    const HeroEntity* second = addHero({100, 200}, {.skills = {2901}});
    MonsterEntity* monster = addMonster({1900, 1900}, kPost);
    start();
    // Both heroes own the halo, yet the death of one strips it from the survivor at first. It
    // returns later without a new skill being played.
    kill(first, monster);
    EXPECT_FALSE(second->getRealBuff(2901, 0));
    run(5);
    EXPECT_TRUE(second->getRealBuff(2901, 0));
}

TEST_F(Hero, OnlySomeKindsOfSkillAreAnnounced) {
    prepare(BattleType::mission);
    HeroEntity* hero = addHero({100, 100}, {.skills = {2001, 2201}});
    start();
    // Both skills are played, but a single announcement is expected.
    for (SkillInfo* skill : hero->getPlayerHero()->getSkillArray()) hero->playSkill(skill);
    EXPECT_THAT(m_screen->eventsOf("showSkill"), ElementsAre("1 " + hero->getSkillInfo(2000)->getName()));
}

TEST_F(Hero, ATapChoosesTheMonsterInFrontOrElseThePlaceToWalkTo) {
    prepare(BattleType::statistics);
    const HeroEntity* hero = addHero({100, 100});
    const MonsterEntity* behind = addMonster({500, 340}, kPost);
    // The front monster stands lower on the map and is half as big, so at the height of the taps
    // it covers a narrower strip than the one behind.
    const MonsterEntity* front = addMonster({500, 300}, {.moveSpeed = 0, .scale = 50});
    start();
    step();
    const Vec2 scroll(-50, -20);
    // With the map scrolled, a touch differs from the place it means by this offset. Each tap adds
    // it, and the battle has to take it off again.
    m_map->getMapItem()->setPosition(scroll);
    const auto arrowOf = [](const MonsterEntity* monster) {
        return monster->getGameItem()->getChildByTag(SELECT_MONSTER_ARROW_TAG);
    };

    // 9 to the side of both monsters hits both, and the front one wins. At 11 the half-size one is
    // missed and the one behind is chosen; at 21 both are missed, and the tap becomes a place to
    // walk to.
    battle().touchAtPoint(Vec2(509, 349) + scroll);
    EXPECT_EQ(hero->getTargetEntity(), front);
    ASSERT_TRUE(arrowOf(front));
    // The arrow is doubled to make up for the monster's half size.
    EXPECT_EQ(arrowOf(front)->getScale(), 2);

    battle().touchAtPoint(Vec2(511, 349) + scroll);
    EXPECT_EQ(hero->getTargetEntity(), behind);
    EXPECT_TRUE(arrowOf(behind) && !arrowOf(front));

    battle().touchAtPoint(Vec2(521, 349) + scroll);
    run(5);
    EXPECT_EQ(hero->getPosition(), Vec2(521, 349));
}

/// Takes down the extra information of the messages that it gets.
struct Mailbox : BaseEntity {
    Mailbox() : BaseEntity(EntityType::team) {}
    // The leading :: is needed because using namespace testing brings in a Message of GoogleTest's
    // own.
    bool handleMessage(const ::Message& message) override {
        // Messages carry a bare pointer, so this cast has to match what the sender passes: the
        // address of a single char.
        letters += *static_cast<char*>(message.getExtraInfo());
        return true;
    }
    std::string letters;
};

TEST_F(Hero, MessagesArriveInOrderAlsoAcrossMidnightButNotAtTheDead) {
    MessageDispatcher* post = MessageDispatcher::sharedInstance();
    const engine::Ref<Mailbox> mailbox = make<Mailbox>();
    // The messages point into this string, so it must stay alive and unchanged until the last one
    // has been delivered.
    std::string letters = "abcde";
    const auto send = [&](float delay, BaseEntity* receiver, int letter) {
        post->dispatchMessage(delay, nullptr, receiver, MessageType::fromTeam, &letters[letter]);
    };
    const auto deliveredAfter = [&](double seconds) {
        Clock::advance(seconds);
        post->dispatchDelayedMessage();
        return mailbox->letters;
    };
    // Midnight falls 3 seconds into the test. The letter d, due after 5, has a due time on the
    // next day and must come neither early nor never.
    setClock(kMidnight - 3);
    // Sent out of order on purpose: delivery goes by due time, and b and c, which are due
    // together, keep the order they were sent in.
    send(5, mailbox, 3);
    send(1, mailbox, 1);
    send(1, mailbox, 2);
    send(0, mailbox, 0);
    // Nothing keeps this mailbox, so draining the pool destroys it before its message is due. The
    // dispatcher has to pass over it without touching the receiver.
    send(1, make<Mailbox>(), 4);
    ReleasePool::drain();

    // A delay of 1 is not yet over after exactly 1 second, so b and c arrive with the next call.
    EXPECT_EQ(deliveredAfter(1), "a");
    EXPECT_EQ(deliveredAfter(1), "abc");
    EXPECT_EQ(deliveredAfter(2), "abc");
    EXPECT_EQ(deliveredAfter(2), "abcd");
}

}  // namespace
