// Each mode from its set-up to its end.

#include "AI/Controller/DefenceBattles.h"
#include "AI/Controller/DungeonBattleEntity.h"
#include "AI/Controller/TwoTeamBattles.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Item/GameItem.h"
#include "AI/Projectile/AttackRemoteManager.h"
#include "AI/State/HeroStates.h"
#include "AI/View/MapItem.h"
#include "Manager/Stores.h"
#include "support/BattleFixture.h"

using namespace testing;
using enum BattleResult;

namespace {

// Falls at the third blow of 100, the damage that a hero with default stats deals in these tests.
const Stats kWeak{.health = 300, .attack = 10};

class BattleModes : public BattleFixture {
protected:
    // Gives what follows the event's name, one entry per event in order: "addBattleCount 1 100" is
    // found as "1 100".
    std::vector<std::string> told(std::string_view event) const { return m_screen->eventsOf(event); }
};

TEST_F(BattleModes, ADefenceIsWonWhenTheLastWaveHasBeenCleared) {
    // Both types must behave alike. The counts below start from nothing each time, so they rely on
    // prepare() giving an empty list of events.
    for (const BattleType type : {BattleType::mission, BattleType::tutorial}) {
        prepare(type);
        addBuilding({200, 500}, 5000);
        const HeroEntity* hero = addHero({400, 500});
        addWaves({1200, 500}, kWeak, 2, 2, 0, 5);
        start();
        EXPECT_EQ(battleAs<DefenceBattleEntity>().getAllGroupCount(), 2);

        m_screen->fighting = false;
        run(3);
        EXPECT_TRUE(m_monsters->isEmpty()) << "no wave comes during the opening";

        m_screen->fighting = true;
        // Two waves of two monsters make four kills.
        ASSERT_TRUE(runUntil([this] { return told("addKillCount").size() == 4; }));
        // The battle is not won at the last kill but when the body has faded. The two checks lie
        // 0.1 seconds before that moment and 0.2 after it.
        EXPECT_EQ(run(kAnimationSeconds + kFadeSeconds - 0.1f), running) << "the last death is still playing";
        EXPECT_EQ(run(0.3f), won);
        EXPECT_THAT(told("addWaveInfo"), ElementsAre("1", "1"));
        EXPECT_THAT(told("addKillCount"), Each("1 1"));
        EXPECT_EQ(hero->getCurrentStateName(), "HeroStandState");
    }
}

TEST_F(BattleModes, AWaveIsShownOnlyWhileTheBattleTypeIsTheControllers) {
    for (const auto& [type, other] :
         {std::pair{BattleType::mission, BattleType::tutorial}, std::pair{BattleType::tutorial, BattleType::mission}}) {
        prepare(type);
        addBuilding({200, 500}, 5000);
        addHero({400, 500});
        start();
        auto& battle = battleAs<DefenceBattleEntity>();
        // The controller stays the one made for the first type while the stored type changes, so
        // the first group must go unannounced and only the second is told.
        playerData()->setBattleType(other);
        battle.addCreateMonsterGroup(1);
        playerData()->setBattleType(type);
        battle.addCreateMonsterGroup(2);
        EXPECT_THAT(told("addWaveInfo"), ElementsAre("2"));
    }
}

TEST_F(BattleModes, AFallenBuildingOfAnyModelLeadsToTheDefeatScreenOnce) {
    for (const int modelId : {10000, 10001, 7}) {
        prepare(BattleType::mission);
        addBuilding({200, 500}, 250, modelId);
        // Stands far from the building, so that nobody defends it.
        addHero({1800, 1800});
        addWaves({900, 500}, {}, 1);
        start();
        ASSERT_EQ(run(30), lost);
        // Blows of 100 against 250 health: the last takes only the 50 that are left, and the value
        // stops at 0.
        EXPECT_THAT(told("updateBuildBloodInfo"), ElementsAre("150", "50", "0"));
        EXPECT_TRUE(m_monsters->getMonsterEntityArray().front()->isIdle());

        // The building has fallen already, so this second death must not bring a second defeat
        // screen.
        m_building->die();
        runEffects(0.4f);
        // The screen is told only after the collapse has played, not within its first 0.4 seconds.
        EXPECT_THAT(told("ancientBloomCallback"), IsEmpty());
        runEffects(10);
        EXPECT_THAT(told("ancientBloomCallback"), SizeIs(1)) << modelId;
        EXPECT_EQ(m_building->getStateMachine().getCurrentState()->getStateName(), "AncientDeadState");
        // Model 7 ends with a single child, where 10000 and 10001 have two.
        EXPECT_THAT(m_building->getGameItem()->getChildren(), SizeIs(modelId == 7 ? 1 : 2)) << "the body and the ruin";
    }
}

TEST_F(BattleModes, EveryBattleAgainstMonstersIsLostWithTheLastHero) {
    using enum BattleType;
    for (const BattleType type : {tutorial, mission, dungeon, guildBoss}) {
        prepare(type);
        addHero({400, 400}, kWeak);
        addHero({400, 450}, kWeak);
        // The boss stands about 200 away from the heroes, well within its warning distance, so it
        // attacks without an order.
        addBoss(1, {600, 400}, {.warningDistance = 500});
        start();
        EXPECT_EQ(run(60), lost) << static_cast<int>(type);
        // Only the tutorial and the mission report fallen heroes, one event for each of the two.
        EXPECT_THAT(told("setDeath"), SizeIs(type == tutorial || type == mission ? 2 : 0));
    }
}

TEST_F(BattleModes, ADungeonIsWonWithItsBossAndReportsTheKillsThatCount) {
    prepare(BattleType::dungeon);
    HeroEntity* hero = addHero({300, 300});
    // Ordinary monsters are placed 1200 away from the hero, so that they die only by the kill()
    // calls; the boss stands 200 away. The placement id is the number that the kill events carry.
    const auto place = [this](int placementId, int groupId, bool isBoss) {
        MonsterInfo* record = monsterRecord(kWeak);
        record->setDungeonMonsterId(placementId);
        record->setGroupId(groupId);
        record->setIsBoss(isBoss);
        return addMonster({isBoss ? 500 : 1500, 300}, record);
    };
    MonsterEntity* ordinary = place(11, 0, false);
    MonsterEntity* summoned = place(12, 0, false);
    MonsterEntity* inTutorial = place(13, 0, false);
    MonsterEntity* guard = place(14, 7, false);
    const MonsterEntity* survivor = place(15, 7, false);
    MonsterEntity* boss = place(16, 7, true);
    summoned->setIsSummoned(true);
    // Has to follow the placements, since the group is made up of monsters that exist by then:
    // guard, survivor and boss share group 7.
    m_monsters->processBossGroup();
    start();

    for (MonsterEntity* victim : {ordinary, summoned, guard}) kill(victim, hero);
    // Switched on only after the first three kills, so that the fourth alone falls under the
    // tutorial.
    m_screen->guideBattle = true;
    kill(inTutorial, hero);
    run(2);
    EXPECT_TRUE(boss->isIdle()) << "before the tutorial's first lesson heroes pick no target";

    // With the tutorial on, an order is the only thing that sets the hero on the boss.
    battleAs<BaseBattleEntity>().attackMonster(boss);
    EXPECT_EQ(run(30), won);
    // Of the four kills only the ordinary one counts: the summoned monster, the boss's guard and
    // the one killed during the tutorial are not reported.
    EXPECT_THAT(told("killMonster"), ElementsAre("1 11"));
    EXPECT_THAT(told("killBoss"), ElementsAre("1 16"));
    EXPECT_THAT(told("showBossBloodBar"), SizeIs(1));
    // The boss has 300 health and takes three blows of 100, which also explains the three battle
    // counts.
    EXPECT_THAT(told("updateBossBloodInfo"), ElementsAre("200", "100", "0"));
    EXPECT_THAT(told("addBattleCount"), ElementsAre("1 100", "1 100", "1 100"));
    EXPECT_THAT(told("hideBossBloodBar"), SizeIs(1));
    // The dungeon is won although a monster of the boss's group is still alive.
    EXPECT_TRUE(survivor->isIdle());
}

TEST_F(BattleModes, FourDungeonsReportOnlyTheirBoss) {
    // Tries both sides of each border: 15 and 20 report the ordinary kill as well, 16 and 19 do
    // not. The ids between, 17 and 18, are not tried.
    for (const int dungeonId : {15, 16, 19, 20}) {
        m_dungeonId = dungeonId;
        prepare(BattleType::dungeon);
        HeroEntity* hero = addHero({300, 300});
        const std::vector victims{addMonster({900, 300}), addBoss(1, {900, 400})};
        start();
        for (MonsterEntity* victim : victims) kill(victim, hero);
        EXPECT_THAT(told("killMonster"), SizeIs(dungeonId == 15 || dungeonId == 20 ? 1 : 0)) << dungeonId;
        EXPECT_THAT(told("killBoss"), SizeIs(1));
    }
}

TEST_F(BattleModes, InADungeonHeroesRecoverAndHurryOnlyBetweenFights) {
    prepare(BattleType::dungeon);
    HeroEntity* hero = addHero({300, 300});
    // At a speed of 1 and from so far away the boss cannot reach the hero during the test, so no
    // blow disturbs the health figures.
    MonsterEntity* boss = addBoss(1, {1900, 1900}, {.moveSpeed = 1});
    start();
    hero->onAttack({5000}, boss);

    run(2);
    // From 5000 left after the blow, two seconds of rest at 1000 each give 7000.
    EXPECT_EQ(healthOf(hero), 7000);
    EXPECT_EQ(hero->getPlayerHero()->getRealMoveSpeed(), 400);

    // The chase alone counts as a fight. One more recovery of 1000 still comes through before it
    // stops, and the speed falls back from 400 to 200.
    boss->chase(hero->getEntityId());
    run(5);
    EXPECT_EQ(healthOf(hero), 8000) << "the fight is noticed at the next full second";
    EXPECT_EQ(hero->getPlayerHero()->getRealMoveSpeed(), 200);
    EXPECT_THAT(told("addBuff"), ElementsAre("1 0 1"));
    EXPECT_THAT(told("removeBuff"), ElementsAre("1 0 1"));
}

TEST_F(BattleModes, AFallenLeaderComesBackAfterAMinuteAndCanFallAgain) {
    prepare(BattleType::dungeon);
    HeroEntity* priest = addHero({100, 100}, {.occupation = Occupation::priest});
    const HeroEntity* warrior = addHero({300, 300});
    // Stands apart from the warrior, so that the point between the two differs from either hero's
    // own place.
    addHero({400, 500}, {.occupation = Occupation::mage});
    MonsterEntity* boss = addBoss(1, {1900, 1900});
    start();
    HeroTeamEntity* team = warrior->getHeroTeamEntity();
    // Taken before the first death and compared after the last revival, to catch any node left on
    // the map.
    const std::size_t figures = m_map->getMapItem()->getChildren().size();

    // The second round shows that a revived hero dies, waits and returns just as the first time.
    for (int life = 0; life < 2; ++life) {
        kill(priest, boss);
        run(kAnimationSeconds + kFadeSeconds - 0.1f);
        EXPECT_TRUE(findHero(priest->getEntityId())) << "the death plays out";
        ASSERT_TRUE(runUntil([&] { return !findHero(priest->getEntityId()); }, 1));

        // The minute is measured from the moment the hero left the registry: still out after 60.25
        // seconds, back by 60.75.
        run(60.25f);
        EXPECT_TRUE(priest->isOutOfGame());
        run(0.5f);
        EXPECT_FALSE(priest->isOutOfGame());
        // Halfway between the warrior at (300, 300) and the mage at (400, 500).
        EXPECT_EQ(priest->getPosition(), Vec2(350, 400));
        EXPECT_EQ(healthOf(priest), 10000);
        // The quicker speed that dungeon heroes have between fights, so the return starts no
        // fight.
        EXPECT_EQ(priest->getPlayerHero()->getRealMoveSpeed(), 400);
        // The death faded the body out, so the revival has to make it visible again.
        EXPECT_EQ(priest->getGameItem()->getBodySprite()->getOpacity(), 255);
        // Leadership passed to the warrior and does not go back to the priest.
        EXPECT_TRUE(warrior->isLeader());
        EXPECT_THAT(team->getAllHeroEntityArray(), SizeIs(3));
    }
    run(5);
    EXPECT_THAT(m_map->getMapItem()->getChildren(), SizeIs(figures)) << "the revival's light is gone";
}

TEST_F(BattleModes, AGuildBossFallsOnlyByTheServersWord) {
    prepare(BattleType::guildBoss);
    addHero({300, 300});
    MonsterEntity* boss = addBoss(1, {500, 300}, kWeak);
    start();
    EXPECT_EQ(run(10), running);
    EXPECT_EQ(healthOf(boss), 300);
    // More than three blows of 100 would have killed a boss of 300, yet its health is untouched:
    // the blows are counted but take nothing away.
    EXPECT_THAT(told("addBattleCount"), AllOf(SizeIs(Gt(3)), Each("1 100")));

    // The argument is the health that is left, as the bar's "120" and "0" show, not the damage
    // dealt.
    boss->onSocketAttackCallBack(120);
    EXPECT_EQ(step(), running);
    boss->onSocketAttackCallBack(0);
    EXPECT_EQ(step(), won);
    EXPECT_THAT(told("updateBossBloodInfo"), ElementsAre("120", "0"));

    // Lets the death play to its end first, since the late notice has to meet a boss that is
    // already dead.
    runEffects(kAnimationSeconds + m_frame);
    boss->onSocketAttackCallBack(0);
    EXPECT_TRUE(boss->isDead()) << "a later notice does not start the death again";
}

TEST_F(BattleModes, TheStatisticsBattleCountsDamageAndNeverEnds) {
    prepare(BattleType::statistics);
    addHero({300, 300});
    MonsterEntity* dummy = addMonster({500, 300}, kWeak);
    start();
    // The dummy is only 200 away, so the lack of blows comes from the missing order and not from
    // the distance.
    run(3);
    EXPECT_THAT(m_impacts, IsEmpty()) << "here heroes wait for an order";

    battleAs<BaseBattleEntity>().attackMonster(dummy);
    EXPECT_EQ(run(60), running);
    EXPECT_TRUE(dummy->isDead());
    // Looks at the whole list of events: neither the dummy's death nor an end of the battle may be
    // reported, only the three blows.
    EXPECT_THAT(m_screen->events, ElementsAre("addBattleCount 1 100", "addBattleCount 1 100", "addBattleCount 1 100"));
}

TEST_F(BattleModes, TwoTeamsWaitForTheSignalAndFightUntilOneIsGone) {
    // The words are parts of the state names compared below, so their spelling has to match the
    // code's.
    const std::pair<BattleType, std::string> modes[] = {{BattleType::arena, "Compaign"},
                                                        {BattleType::expedition, "Expedition"},
                                                        {BattleType::guildLeague, "GuildLeague"},
                                                        {BattleType::guildCampaign, "GuildCompaign"}};
    for (const auto& [type, word] : modes) {
        // The side that is to lose gets the weak stats, and so each mode is played to both
        // results.
        for (const BattleResult outcome : {won, lost}) {
            prepare(type);
            const HeroEntity* hero = addHero({300, 300}, outcome == won ? Stats() : kWeak);
            addHero({300, 400}, outcome == won ? Stats() : kWeak);
            addOpponent({900, 300}, outcome == won ? kWeak : Stats());
            addOpponent({900, 400}, outcome == won ? kWeak : Stats());
            start();
            // Holds the signal back; after two seconds the hero must still be in the standing
            // state of its own mode.
            m_screen->fighting = false;
            run(2);
            EXPECT_EQ(hero->getCurrentStateName(), "Hero" + word + "StandState");

            m_screen->fighting = true;
            EXPECT_EQ(run(60), outcome);
            // A further update after the end must repeat the result rather than go back to
            // running.
            EXPECT_EQ(m_battle->updateGame(0), outcome) << "the screen asks once more";
            // Entity ids follow the order of placing: 1 and 2 are the player's heroes, 3 and 4 the
            // opponents.
            EXPECT_THAT(told("setDeath"), outcome == won ? ElementsAre("3", "4") : ElementsAre("1", "2"));
        }
    }
}

TEST_F(BattleModes, ATeamCampaignGoesToWhoeverWinsTwoRounds) {
    // Each letter is a round, W for one that the player wins. "WLL" is lost in the third round
    // with one win against two, while "WW" needs no third.
    const std::pair<std::string, BattleResult> matches[] = {{"WW", won}, {"LL", lost}, {"WLL", lost}, {"LWW", won}};
    for (const auto& [rounds, outcome] : matches) {
        const auto addPair = [this](char round) {
            // The letter decides which side is weak, so the result of a round is settled before it
            // starts.
            addHero({300, 300}, round == 'W' ? Stats() : kWeak);
            addOpponent({600, 300}, round == 'W' ? kWeak : Stats());
        };
        prepare(BattleType::teamCampaign);
        addPair(rounds[0]);
        start();
        auto& match = battleAs<TeamCompaignBattleEntity>();
        // Plays every round but the last. Each of these must end as roundOver, as nobody has two
        // wins yet.
        for (std::size_t next = 1; next < rounds.size(); ++next) {
            ASSERT_EQ(run(60), roundOver) << rounds;
            EXPECT_EQ(match.isWin(), rounds[next - 1] == 'W');
            // The order matters: the old round is closed, one step passes between rounds, and only
            // then are the new pair placed and handed over as teams.
            match.nextRound();
            EXPECT_EQ(step(), betweenRounds);
            addPair(rounds[next]);
            match.updateEntity(formTeam(BattleSide::player), formTeam(BattleSide::opponent));
        }
        EXPECT_EQ(run(60), outcome) << rounds;
        EXPECT_EQ(match.getRound(), std::ssize(rounds));
        EXPECT_EQ(match.getWinTimes(), std::ranges::count(rounds, 'W'));
        // Told once for each change of round, so a match of two rounds has one and a match of
        // three has two.
        EXPECT_THAT(told("updateBattleManu"), SizeIs(rounds.size() - 1));
    }
}

/// Its heroes leave the registry at once; a shot still on its way stays until the next round's first steps drop it.
TEST_F(BattleModes, ARoundCutShortTakesItsHeroesOffAndItsShotsFallNextRound) {
    prepare(BattleType::teamCampaign);
    // The two sides stand 700 apart, within this reach of 900, so they shoot without walking
    // first.
    const Stats archer{.reach = 900, .projectile = 1};
    HeroEntity* leader = addHero({300, 300}, archer);
    addHero({300, 400}, archer);
    HeroEntity* opponent = addOpponent({1000, 300}, archer);
    start();
    // Projectile 1 waits 0.15 seconds and flies at 500, so over 700 it is on its way for about 1.5
    // seconds. After half a second the shots cannot have landed.
    run(0.5f);
    // The round is then cut off with one hero dying and the others alive, and none of them may
    // stay in the registry.
    kill(leader, opponent);
    ASSERT_GT(AttackRemoteNodeManager::sharedInstance()->count(), 0);

    auto& match = battleAs<TeamCompaignBattleEntity>();
    match.nextRound();
    for (const GameEntity* hero : m_fighters) EXPECT_FALSE(findHero(hero->getEntityId()));
    EXPECT_GT(AttackRemoteNodeManager::sharedInstance()->count(), 0);
    EXPECT_EQ(step(), betweenRounds);
    // The step between rounds does not touch the shots either.
    EXPECT_GT(AttackRemoteNodeManager::sharedInstance()->count(), 0);

    // The new pair is placed without the archers' stats, so the count below is about the old
    // shots.
    addHero({300, 300});
    addOpponent({1000, 300});
    match.updateEntity(formTeam(BattleSide::player), formTeam(BattleSide::opponent));
    // Two steps of the new round have to be enough to drop the shots whose heroes are gone.
    step();
    step();
    EXPECT_EQ(AttackRemoteNodeManager::sharedInstance()->count(), 0);
}

}  // namespace
