/*
 * Runs the states of bosses that fight from their place, and the leap of a boss at a hero. A
 * standing boss that notices an intruder goes to the chase state, which does not walk but decides
 * on entry: attack the best hero in reach, turn to the barrage, or stand again. The attack state
 * returns to the chase when its target gets out of reach. A leap ends in a landing blow and then
 * also leads to a chase.
 */
#include "AI/State/BossStates.h"

#include "AI/Boss/BossScript.h"
#include "AI/Buff/BuffKinds.h"
#include "AI/Effect/HitEffectManager.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Item/GameItem.h"
#include "AI/Rules/AttackPriorityManager.h"
#include "AI/Skill/SkillManager.h"
#include "AI/Skill/SkillRules.h"
#include "AI/State/MonsterStates.h"
#include "Manager/CacheManager.h"
#include "Model/Battle/BattleNumericalManager.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Battle/SkillInfo.h"
#include "Util/RecordLists.h"

namespace {

/// The share of its health that an idle boss regains each second.
constexpr float kIdleRegeneration = 0.3f;

constexpr int kBarrageSkillId = 6911;
constexpr float kBarrageInterval = 1.5f;

/// Its values are those of the landing: percent of the attack, flat damage, seconds of stun.
constexpr int kLeapSkillId = 5011;
// At this distance or less the leap counts as landed.
constexpr float kLandingDistance = 10;

// Goes through all living heroes and keeps the one that wins each comparison. The first comparison
// is made against null, and null is the result if nobody is in reach.
HeroEntity* bestHeroInReach(const MonsterEntity& boss) {
    HeroEntity* best = nullptr;
    for (HeroEntity* hero : boss.getLivingHeroes()) {
        if (boss.isWithinReach(*hero) && AttackPriorityManager::compareAttackPriority(best, hero)) best = hero;
    }
    return best;
}

void forgetFight(MonsterEntity& boss) {
    boss.getBossScript().resetSkillValues();
    boss.setInBattle(false);
}

void landOn(GameEntity& target, MonsterEntity& boss) {
    const auto values = firstValues<3>(valuesOfSkill(kLeapSkillId));
    if (!values) return;
    const auto [percent, flat, stunSeconds] = *values;

    const float base = percentOf(boss.getMonsterInfo()->getRealAttackPoint(), percent);
    Hit hit =
        BattleNumericalManager::calcSkillDamage(base, flat, boss.getMonsterInfo(), target.getBattleNumericalModel());
    // The blow is dealt without a hit effect of its own.
    hit.effect = HitEffect::kNone;
    target.onAttack(hit, &boss);
    giveStun(target, stunSeconds, boss.getEntityId(), 0);

    // The hero's answer to the blow may have killed the boss.
    if (boss.isOutOfGame()) return;
    boss.changeState(MonsterChaseState::sharedInstance());
    boss.setTargetEntityId(target.getEntityId());
}

}  // namespace

StationaryStandState::StationaryStandState(std::string name, StationaryBoss boss)
    : MonsterState(std::move(name), Messaging::accepted), m_boss(boss) {}

/// Back from a chase that found nobody in reach, the boss waits: the global state tries again in the next frame.
void StationaryStandState::enter(MonsterEntity* boss) {
    const HeroEntity* intruder = findIntruder(*boss);
    // A hero can be near enough to be noticed and yet out of reach. The chase state then goes
    // straight back to standing, and without this check the two would hand the boss to each other
    // without end.
    const bool hasJustTried = dynamic_cast<StationaryChaseState*>(boss->getStateMachine().getPreviousState());
    if (intruder && !hasJustTried) return boss->chase(intruder->getEntityId());

    boss->playIdle();
    boss->setStandTime(0);
    // A hero who is still noticed keeps the fight going, even if out of reach.
    if (!intruder) forgetFight(*boss);
}

void StationaryStandState::execute(MonsterEntity* boss, float dt) {
    // Being in battle is checked first, so the fight is forgotten once and not in each idle frame.
    if (boss->getInBattle() && !findIntruder(*boss)) forgetFight(*boss);
    boss->setStandTime(boss->getStandTime() + dt);
    if (boss->getStandTime() < 1) return;
    // A boss with 1000 health regains 300 for each full second of standing; fractions are cut off.
    // The timer then restarts from 0, dropping what the frame ran over.
    boss->regainHealth(static_cast<int>(kIdleRegeneration * boss->getMonsterInfo()->getRealHealthPoint()));
    boss->setStandTime(0);
}

void StationaryStandState::exit(MonsterEntity* boss) {
    boss->getGameItem()->stopStand();
    boss->setStandTime(0);
}

const HeroEntity* StationaryStandState::findIntruder(const MonsterEntity& boss) const {
    return firstOf(boss.getLivingHeroes(), [&](const HeroEntity* hero) {
        // For `hk` the distance is measured between the edges of the bodies, for others between
        // the positions. With a warning distance of 300 and radii of 40 and 20, a hero 350 away is
        // noticed by `hk` only.
        const float bodies = m_boss == StationaryBoss::hk ? boss.getRadius() + hero->getRadius() : 0;
        return boss.distanceTo(*hero) < boss.getMonsterInfo()->getWarningDistance() + bodies;
    });
}

StationaryChaseState::StationaryChaseState(std::string name, StationaryBoss boss)
    : MonsterState(std::move(name), Messaging::accepted), m_boss(boss) {}

void StationaryChaseState::enter(MonsterEntity* boss) {
    if (const HeroEntity* hero = bestHeroInReach(*boss)) {
        boss->setTargetEntityId(hero->getEntityId());
        boss->changeState(MonsterAttackState::sharedInstance());
        boss->setInBattle(true);
    } else if (m_boss == StationaryBoss::hyzw && currentBattleType() == BattleType::guildBoss) {
        boss->changeState(HYZWMonsterSkillState::sharedInstance());
    } else {
        boss->stand();
    }
}

StationaryAttackState::StationaryAttackState(std::string name, StationaryBoss boss)
    : MonsterState(std::move(name), Messaging::accepted), m_boss(boss) {}

void StationaryAttackState::execute(MonsterEntity* boss, float /*dt*/) {
    const GameEntity* target = boss->getLivingTarget();
    if (!target) return boss->dropTarget();
    // An attack under way is finished before the reach is looked at again.
    if (boss->isAttacking()) return;
    if (!boss->isAttackingStand()) boss->startAttackingStand();
    // The reach counts only while `getEnterAttackSecond` is below 0; otherwise the boss goes on to
    // strike even if the target has stepped away.
    if (boss->getEnterAttackSecond() < 0 && !boss->isWithinReach(*target))
        return boss->changeState(MonsterChaseState::sharedInstance());
    strikeWhenDue(*boss, *target, m_boss == StationaryBoss::hyzw ? GuildSkills::used : GuildSkills::unused);
}

void StationaryAttackState::exit(MonsterEntity* boss) {
    boss->stopFighting();
    // The chase state chooses by priority anew, so the next target need not be the same hero.
    boss->setTargetEntityId(kNoEntity);
}

void HYZWMonsterSkillState::enter(MonsterEntity* boss) {
    boss->getGameItem()->playStandAction();
}

void HYZWMonsterSkillState::execute(MonsterEntity* boss, float dt) {
    m_timer += dt;
    // The interval holds back the whole decision, not just the barrage: a hero who comes into
    // reach is noticed only when it is over.
    if (m_timer < kBarrageInterval) return;
    m_timer = 0;

    const std::vector<HeroEntity*> heroes = boss->getLivingHeroes();
    if (heroes.empty()) return boss->dropTarget();
    if (const HeroEntity* hero = bestHeroInReach(*boss)) {
        boss->setTargetEntityId(hero->getEntityId());
        return boss->changeState(MonsterChaseState::sharedInstance());
    }
    const SkillInfo* barrage = CacheManager::sharedInstance()->getSkillInfo(kBarrageSkillId);
    // The skill is cast once for each living hero, wherever they stand.
    for (const HeroEntity* hero : heroes) SkillManager::playSkill(barrage, boss->getEntityId(), hero->getEntityId());
}

BossLeapState::BossLeapState(const std::string& initials)
    : MonsterState(initials + "MonsterLeapState", Messaging::accepted), m_initials(initials) {}

void BossLeapState::enter(MonsterEntity* boss) {
    const std::vector<HeroEntity*> candidates = filtered(boss->getLivingHeroes(), [boss](const HeroEntity* hero) {
        // `min` is the smallest positive normal float, not a negative number, so this leaves out
        // just the heroes who stand on the boss's own spot, towards whom there is no direction to
        // leap.
        return boss->distanceTo(*hero) > std::numeric_limits<float>::min();
    });
    if (candidates.empty()) return boss->stand();
    // The last in the order of the list, which need not be the nearest or the farthest. Only the
    // id is kept, as the hero may be gone before the landing.
    boss->setLeapTargetId(candidates.back()->getEntityId());
}

void BossLeapState::execute(MonsterEntity* boss, float dt) {
    logInfo("{}MonsterAttackState::execute", m_initials);
    GameEntity* target = findLivingFighter(boss->getLeapTargetId());
    if (!target) return boss->dropTarget();
    // Checked before moving, so a hero who is already this close is hit without a step.
    if (boss->distanceTo(*target) <= kLandingDistance) return landOn(*target, *boss);

    const float step = kLeapSpeed * dt;
    boss->runToward(target->getPosition() - boss->getPosition());
    // Plays the trail once for each full stretch covered and carries the rest over. From 0, a step
    // of two and a half stretches plays it twice and keeps half a stretch for the next frame.
    for (m_trailDistance += step; m_trailDistance > kLeapTrailStep; m_trailDistance -= kLeapTrailStep)
        SkillManager::playSkill85(boss->getEntityId(), target->getEntityId());
    boss->stepToward(target->getPosition(), step);
}
