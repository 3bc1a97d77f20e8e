// Projectiles, hit effects and floating numbers.

#include "AI/Effect/BNLGenerator.h"
#include "AI/Effect/HitEffectManager.h"
#include "AI/Projectile/AttackRemoteManager.h"
#include "SkillFixture.h"

using namespace testing;

namespace {

class BattleEffects : public SkillFixture {
protected:
    BattleEffects() { layOut(); }

    // The damage of 77 and the two flags come back unchanged in the impact, which is how the tests
    // recognise a blow from here.
    void shoot(int attackEffect) {
        AttackRemoteManager::attackRemote(attackEffect, m_caster->getEntityId(), m_target->getEntityId(), 77, true,
                                          false);
    }

    static std::size_t projectileCount() { return AttackRemoteNodeManager::sharedInstance()->count(); }
};

/// Counts its steps; its first step may end another effect and start one that is over from the start.
class Probe : public SteppedEffect {
public:
    void doUpdateAction(float) override {
        ++steps;
        if (ends) ends->stop();
        // The exchange clears the pointer, so the effect is added on the first step only.
        if (list && starts) list->add(std::exchange(starts, nullptr));
    }
    void stop() { finish(); }

    int steps = 0;
    Probe* ends = nullptr;
    EffectList* list = nullptr;
    Probe* starts = nullptr;
};

// During the first walk "first" stops "ended", which is still to come, and appends "started",
// which is over already. Both must get their step all the same.
TEST(EffectWalk, StepsEveryEffectOnceOverOrNotAlsoThoseStartedOnTheWay) {
    EffectList list;
    const engine::Ref<Probe> first = make<Probe>(), ended = make<Probe>(), started = make<Probe>();
    started->stop();
    first->ends = ended.get();
    first->list = &list;
    first->starts = started.get();
    list.add(first.get());
    list.add(ended.get());

    list.step(0.1f);
    EXPECT_EQ(first->steps, 1);
    EXPECT_EQ(ended->steps, 1);
    EXPECT_EQ(started->steps, 1);
    // Walking removes nothing; the sweep drops the two that are over and returns their number.
    EXPECT_EQ(list.sweep(), 2);
    list.step(0.1f);
    EXPECT_EQ(first->steps, 2);
    // The sum is still the one step each from the first walk, so swept effects get no more.
    EXPECT_EQ(ended->steps + started->steps, 2);
}

TEST_F(BattleEffects, EveryProjectileWaitsFliesAndDeliversItsBlow) {
    struct Flight {
        float wait;
        float speed;
        int hitEffect;
    };
    // Ids that do not appear here, such as 0, 14 to 26 and 38, must deliver no blow at all.
    const std::map<int, Flight> flights{{1, {0.15f, 500, 16}},  {2, {0.15f, 500, 17}},  {3, {0.3f, 500, 16}},
                                        {4, {0.1f, 500, 18}},   {5, {0.3f, 500, 16}},   {6, {0.3f, 500, 15}},
                                        {7, {0.3f, 500, 20}},   {8, {0.3f, 500, 30}},   {9, {0.3f, 500, 20}},
                                        {10, {0.15f, 700, 15}}, {11, {0.15f, 750, 15}}, {12, {0.3f, 500, 20}},
                                        {13, {0.3f, 500, 35}},  {27, {0.3f, 500, 33}},  {28, {0, 500, 32}},
                                        {29, {0.3f, 500, 20}},  {36, {0.3f, 500, 20}},  {37, {0.3f, 500, 20}}};
    // The gap that layOut() has to leave between caster and target for the times below to fit.
    constexpr float kDistance = 550;
    for (int id = 0; id <= 38; ++id) {
        SCOPED_TRACE(id);
        layOut();
        const int nodes = countNodes(*m_screen);
        shoot(id);
        // The slowest flights take 0.3 + 550 / 500 = 1.4 seconds, which leaves time for the hit
        // effect to end as well.
        runEffects(4);
        // Projectile and hit effect must both have left the screen again.
        EXPECT_EQ(countNodes(*m_screen), nodes);
        ASSERT_EQ(m_impacts.size(), flights.count(id));
        if (m_impacts.empty()) continue;
        const Impact& impact = m_impacts.front();
        // For id 11 that is 0.15 + 550 / 750, about 0.88 seconds. One frame of tolerance is
        // allowed, as a blow can land only on a step.
        EXPECT_NEAR(impact.time, flights.at(id).wait + kDistance / flights.at(id).speed, m_frame);
        EXPECT_THAT(impact.hit, FieldsAre(77, true, false, flights.at(id).hitEffect, false));
    }
    EXPECT_THAT(missingEffects(), IsEmpty());
}

TEST_F(BattleEffects, AProjectileFollowsItsTargetAndIsLostWithIt) {
    shoot(11);
    // Projectile 11 needs about 0.88 seconds for the usual distance, so it is still in the air
    // when the target moves.
    runEffects(0.5f);
    m_target->getGameItem()->setPosition({600, 1800});
    runEffects(2);
    EXPECT_THAT(amountsOn(m_target), ElementsAre(77));

    shoot(11);
    kill(m_target, m_caster);
    runEffects(2 * m_frame);
    EXPECT_EQ(projectileCount(), 0u);
    // The one 77 is from the first shot. Other amounts may stand beside it, since the killing blow
    // can leave its own.
    EXPECT_THAT(amountsOn(m_target), Contains(77).Times(1));
}

TEST_F(BattleEffects, HitEffectsGoByIdAndDefaultToTheSpark) {
    // An empty name stands for no effect, because a null effect is read as "" below. Ids left out,
    // among them -2 and 36 at the ends of the range, must give the default picture.
    const std::map<int, std::string> own{
        {16, "fireboo"},    {17, "iceboo"},  {18, "lightboo"}, {20, "duboo"}, {30, "holyboo"}, {31, "yinbo_hit"},
        {33, "yingmo_hit"}, {34, "rockboo"}, {35, "fireboo"},  {32, ""},      {-1, ""}};
    for (int id = -2; id <= 36; ++id) {
        const Armature* effect = HitEffectManager::getHitEffect(id);
        EXPECT_EQ(effect ? effect->getPictureName() : "", own.contains(id) ? own.at(id) : "pthitboo") << id;
        if (effect) {
            // Id 35 shares its picture with 16 and differs from it only in size.
            EXPECT_EQ(effect->getScale(), id == 35 ? 1.4f : 1) << id;
        }
    }
    EXPECT_THAT(missingEffects(), IsEmpty());
}

TEST_F(BattleEffects, AMonsterSoundsOneBlowInHalfASecond) {
    std::vector<std::size_t> heard;
    // The blows fall at 0, 0.25 and 0.5 seconds: the second is silent, and the third sounds
    // because the half second is over.
    for (int blow = 0; blow < 3; ++blow) {
        m_target->onAttack({.damage = 1, .effect = HitEffect::kFire}, m_caster);
        heard.push_back(m_sounds.size());
        m_target->updateGame(0.25f);
    }
    EXPECT_THAT(heard, ElementsAre(1, 1, 2));
}

TEST_F(BattleEffects, LabelsSpreadOverFivePlacesWhichTheyFreeAgain) {
    const engine::Ref<BNLGenerator> numbers = BNLGenerator::create(nullptr, 100, 200);
    Node* view = m_screen->add(make<Node>());
    const Node* word = view->add(numbers->generateMiss());
    const Node* number = view->add(numbers->generateHeroNumber(true, 5));
    // Makes six labels in all, one more than there are places, so at least two have to share.
    for (int more = 0; more < 4; ++more) view->addChild(numbers->generateMonsterNumber(true, true, 5));

    std::vector<Vec2> places;
    for (const Node* label : view->getChildren()) places.push_back(label->getPosition());
    EXPECT_EQ(word->getPosition(), Vec2(0, 100));
    // These four and the word's own place are the five. The sixth label's place is left open.
    EXPECT_THAT(places, IsSupersetOf({Vec2(-30, 80), Vec2(30, 120), Vec2(-30, 120), Vec2(30, 80)}));
    EXPECT_FLOAT_EQ(word->getScale(), 0.175f);
    EXPECT_FLOAT_EQ(number->getScale(), 0.4f);

    runEffects(0.85f);
    EXPECT_THAT(view->getChildren(), SizeIs(1));
    // While one label is left the index must not start over; it does once the last has gone,
    // within 1.15 seconds.
    EXPECT_GT(numbers->getPositionIndex(), 0);
    runEffects(0.3f);
    EXPECT_EQ(numbers->getPositionIndex(), 0);
}

}  // namespace
