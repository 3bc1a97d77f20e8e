// How buffs combine and end. What each kind changes is in SkillKindsTest.cpp; see SkillFixture.h for the figures.

#include "AI/Buff/BuffKinds.h"
#include "AI/Buff/BuffSystem.h"
#include "AI/State/MonsterStates.h"
#include "SkillFixture.h"

using namespace testing;

namespace {

// Ties each dose to its owner, the shared caster and a skill id. The fighters are laid out in the
// constructor, so they stand ready before a test body begins.
class Buffs : public SkillFixture {
protected:
    Buffs() { layOut(); }

    // The skill id is part of the origin, so a test that wants two doses of one kind side by side
    // passes different ids.
    void give(GameEntity* owner, const BuffDose& dose, int skillId = 1) {
        giveBuff(*owner, dose.createWithData({owner->getEntityId(), m_caster->getEntityId(), skillId}),
                 BodyPoint::feet);
    }

    static float attackOf(const GameEntity* fighter) { return stats(fighter).getRealAttackPointMin(); }
};

/// A buff made from its four ids alone, which counts its own starts and ends.
class Marker : public BuffNode {
public:
    // The 7 and 3 are the pair by which getRealBuff finds the marker, so two markers on one owner
    // share an origin.
    Marker(int ownerId, int* starts, int* ends) : BuffNode(ownerId, 0, 7, 3), m_starts(starts), m_ends(ends) {}
    void doStartAction() override { ++*m_starts; }
    void doUpdateAction(float /*dt*/) override {}
    void doEndAction() override { ++*m_ends; }

private:
    int* m_starts;
    int* m_ends;
};

TEST_F(Buffs, APlainBuffIsABuffThatTheNextOfItsOriginReplaces) {
    int starts = 0;
    int ends = 0;
    auto* first = make<Marker>(m_weak->getEntityId(), &starts, &ends);
    EXPECT_EQ(first->getClass(), BuffClass::buff);
    EXPECT_EQ(first->getType(), BuffHook::none);
    EXPECT_EQ(first->getBuffLayers(), 1);
    EXPECT_EQ(first->getFromSkillIdSub(), 3);
    m_weak->getBuffSystem()->addBuff(first);
    m_weak->getBuffSystem()->addBuff(make<Marker>(m_weak->getEntityId(), &starts, &ends));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1) << "superpose type 0: the first ends before the second starts";
    EXPECT_NE(m_weak->getRealBuff(7, 3), first);
}

// Of skill 1 only the later 60 stays, and skill 2 adds 5: 100 + 60 + 5 = 165. The replaced 50
// sends no removeBuff event; the two recorded are the expiry and the removal by hand.
TEST_F(Buffs, OfOneOriginReplaceEachOtherAndOthersAddUp) {
    give(m_weak, BuffNodeTTZR.with(50, 9));
    give(m_weak, BuffNodeTTZR.with(60, 1));
    give(m_weak, BuffNodeTTZR.with(5, 9), 2);
    EXPECT_EQ(attackOf(m_weak), 165);

    runEffects(1);
    EXPECT_EQ(attackOf(m_weak), 165) << "a buff that has run out ends in the next frame";
    runEffects(m_frame);
    EXPECT_EQ(attackOf(m_weak), 105);
    m_weak->removeBuff(2, 0);
    EXPECT_EQ(attackOf(m_weak), 100);
    EXPECT_THAT(m_screen->eventsOf("removeBuff"), ElementsAre("2 1 0", "2 2 0"));
}

// Skills 1 and 2 give them, yet the buff is found under 0 and 300, and the second gain replaces
// the first: 1200, where a sum would reach 1300.
TEST_F(Buffs, BothBloodlustsHaveOneOrigin) {
    give(m_weak, BuffNodeSX.with(100, 9), 1);
    give(m_weak, BuffNodeSX2.with(200, 9), 2);
    EXPECT_EQ(stats(m_weak).getRealAttackSpeed(), 1200);
    EXPECT_TRUE(m_weak->getRealBuff(0, 300));
}

// Four layers of 5 make 20, while steps of 10 with a limit of 3 stop at 30. clear() takes the
// attack back to 60, but the scale reached, 1 + 3 * 0.25, stays.
TEST_F(Buffs, LayersAreCarriedOver) {
    const auto fourTimes = [&](const BuffDose& dose) {
        return watch([&] {
            for (int layer = 0; layer < 4; ++layer) give(m_target, dose);
        });
    };
    EXPECT_EQ(fourTimes(BuffNodeHDZYJ.with(5, 2)), "target taken+20/2s");
    EXPECT_EQ(fourTimes(BuffNodeLXZTH.with(2.5f, 2)), "target -20");
    EXPECT_EQ(fourTimes(BuffNodeCZ.with(25, 10, 3)), "target attack+30/ever");
    m_target->getBuffSystem()->clear();
    EXPECT_EQ(attackOf(m_target), 60);
    EXPECT_EQ(m_target->getGameItem()->getScale(), 1.75f);
}

// The blow must land before runEffects(2) lets the one-second buff end. Exposed, 101 damage
// becomes 151.5, cut to 151. Each end leaves 7 attack behind, so 100 + 3 * 7 = 121.
TEST_F(Buffs, EachAwakeningExposesAndThenLeavesALayer) {
    for (int round = 0; round < 3; ++round) {
        give(m_caster, BuffNodeHX1.with(1, 150, 7));
        m_caster->onAttack({.damage = 101}, m_target);
        runEffects(2);
    }
    EXPECT_EQ(healthOf(m_caster), 9000 - 3 * 151);
    EXPECT_EQ(attackOf(m_caster), 121);
}

// The lower end loses only 29 of the 50 before it meets the floor of 1, while the upper end loses
// all 50. Handing 50 back to both would lift the lower one to 51.
TEST_F(Buffs, AFlooredAttackGetsBackOnlyWhatItLost) {
    stats(m_target).setRealAttackPointMin(30);
    give(m_target, BuffNodeCFS.with(50, 1));
    EXPECT_EQ(attackOf(m_target), 1);
    EXPECT_EQ(stats(m_target).getRealAttackPointMax(), 10);
    runEffects(2);
    EXPECT_EQ(attackOf(m_target), 30);
    EXPECT_EQ(stats(m_target).getRealAttackPointMax(), 60);
}

// 100 + 50 - 140 is 10, so the ending gain can take back only 9 of its 50. The other 41 must be
// settled when the loss ends, or 1 + 140 would leave 141.
TEST_F(Buffs, AGainThatEndsAtTheFloorLeavesNoSurplus) {
    give(m_weak, BuffNodeTTZR.with(50, 1));
    give(m_weak, BuffNodeCFS.with(140, 3), 2);
    EXPECT_EQ(attackOf(m_weak), 10);
    runEffects(2);
    EXPECT_EQ(attackOf(m_weak), 1);
    runEffects(2);
    EXPECT_EQ(attackOf(m_weak), 100);
}

// The first 5000 kills, so the second damaging buff lands no blow. The gain of 50 had 9 seconds to
// run but is gone after 3, because death ends it too.
TEST_F(Buffs, ATickMayKillItsOwner) {
    give(m_weak, BuffNodeTTZR.with(50, 9), 1);
    give(m_weak, BuffNodeZS.with(5000, 9, 1), 2);
    give(m_weak, BuffNodeZD.with(5000, 9, 1), 3);
    runEffects(3);
    EXPECT_TRUE(m_weak->isOutOfGame());
    EXPECT_THAT(amountsOn(m_weak, Impact::buffDamage), ElementsAre(5000));
    EXPECT_EQ(attackOf(m_weak), 100);
}

// The cap is 0.625 of a full health of 10000. Once it has run out a heal counts whole again: 6250
// + 3000 = 9250.
TEST_F(Buffs, TheHealingCapHoldsHealthAtItsShare) {
    give(m_weak, BuffNodeLXZTL.with(0.625f, 1));
    m_weak->onHeal(3000, m_caster, false);
    m_weak->onHeal(3000, m_caster, false);
    EXPECT_EQ(healthOf(m_weak), 6250);
    runEffects(2);
    m_weak->onHeal(3000, m_caster, false);
    EXPECT_EQ(healthOf(m_weak), 9250);
}

TEST_F(Buffs, AHaloLastsUntilItsSourceIsCleared) {
    give(m_weak, BuffNodeGWZG.with(40));
    kill(m_caster, m_target);
    run(1);
    EXPECT_EQ(attackOf(m_weak), 140);
    run(2);
    EXPECT_EQ(attackOf(m_weak), 100);
}

TEST_F(Buffs, HeroesRefuseStunsAndDungeonBossesIgnoreThemAndSlows) {
    const int nodes = countNodes(*m_weak->getGameItem());
    give(m_weak, BuffNodeXY.with(1));
    EXPECT_EQ(countNodes(*m_weak->getGameItem()), nodes);
    EXPECT_THAT(m_screen->eventsOf("addBuff"), IsEmpty());

    // Each round prepares a new battle, so the caster is added again before give() reads its id.
    for (const BattleType type : {BattleType::dungeon, BattleType::guildBoss}) {
        prepare(type);
        m_caster = addHero({100, 100});
        MonsterEntity* boss = addBoss(1, {900, 100});
        start();
        give(boss, BuffNodeXY.with(1), 1);
        give(boss, BuffNodeJS.with(50, 1), 2);
        const bool affected = type == BattleType::guildBoss;
        EXPECT_EQ(boss->isInState(MonsterVertigoState::sharedInstance()), affected);
        EXPECT_EQ(stats(boss).getRealMoveSpeed(), affected ? 150 : 200);
        runEffects(2);
        // The guild boss returns to the chase after its stun; the dungeon boss was never stunned,
        // so nothing has put it into that state.
        EXPECT_EQ(boss->isInState(MonsterChaseState::sharedInstance()), affected);
        EXPECT_EQ(stats(boss).getRealMoveSpeed(), 200);
    }
}

}  // namespace
