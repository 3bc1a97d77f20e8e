/*
 * Runs the scripted side of one monster: its routine of skills, its clock and its voice lines.
 * Set-up adopts the plan that fits the monster's id, each frame advances the clock and the step
 * timers, and each attack turn asks the routine for a skill. The voice reads the same clock and
 * the monster's health to find the lines that are due. Forgetting the old fight has to come before
 * a set-up, because it also drops the routine.
 */
#include "AI/Boss/BossScript.h"

#include "AI/Boss/BossLines.h"
#include "AI/Boss/BossRoutines.h"
#include "AI/Controller/BattleListener.h"
#include "AI/Entity/MonsterEntity.h"
#include "AI/Skill/SkillRules.h"
#include "Manager/AudioManager.h"
#include "Manager/CacheManager.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Battle/SkillInfo.h"

namespace {

constexpr float kDefaultEnrageSeconds = 15;

// YSLM rallies once: near death it gets back to this share of its health.
constexpr HealthBand kNearDeath = below(10);
constexpr float kRalliedShare = 0.8f;

// The tutorial's boss calls for three steps of the scripted battle, two by its clock and one by its health.
constexpr int kTutorialBossDungeonMonsterId = 2705;
constexpr float kGuideStep5Second = 17;
constexpr float kGuideStep7Second = 28;
constexpr HealthBand kGuideStep9Health = below(25);

bool isHealthRule(const VoiceRule& rule) {
    return rule.moment == VoiceRule::Moment::health;
}

}  // namespace

// The monster needs its info before any script method runs, since nearly all of them choose by
// this id or the guild one.
int BossScript::dungeonMonsterId() const {
    return m_monster.getMonsterInfo()->getDungeonMonsterId();
}

int BossScript::guildMonsterId() const {
    return m_monster.getMonsterInfo()->getGuildMonsterId();
}

// Set-up

void BossScript::resetBossSkillFlag() {
    // The boss clock is left running, so after a reset the lines whose second has already passed
    // are due again at once.
    m_routine.reset();
    m_spokenRules.clear();
    m_hasRallied = false;
}

void BossScript::initBossData() {
    adopt(findDungeonBossPlan(dungeonMonsterId()));
}

void BossScript::initGuildBossData() {
    adopt(findGuildBossPlan(guildMonsterId()));
}

void BossScript::adopt(const BossPlan* plan) {
    // A monster without a plan gets an empty routine and not an empty optional, which spares it a
    // new search at every attack turn.
    m_routine = plan ? plan->makeRoutine(Values::setUp) : BossRoutine();
}

void BossScript::adoptWithoutValues(const BossPlan* plan) {
    m_routine = plan ? plan->makeRoutineWithoutValues() : BossRoutine();
}

void BossScript::resetSkillValues() {
    // In other kinds of battle the routine stays unset here, and the next attack turn makes one
    // without values.
    resetBossSkillFlag();
    if (currentBattleType() == BattleType::dungeon) initBossData();
    if (currentBattleType() == BattleType::guildBoss) initGuildBossData();
}

// Attack turns

// A monster not marked as a boss whose id has a routine was not set up: its routine runs with all its values at 0.
SkillInfo* BossScript::calcBossSkill(EntityId& targetId) {
    if (!m_routine) adoptWithoutValues(findDungeonBossPlan(dungeonMonsterId()));
    return playTurn(getBossKBStartTime(), targetId);
}

SkillInfo* BossScript::calcGuildBossSkill(EntityId& targetId) {
    if (!m_routine) adoptWithoutValues(findGuildBossPlan(guildMonsterId()));
    return playTurn(getGuildBossKBStartTime(), targetId);
}

// Needs a routine in place, which both callers see to. An undecided turn and a chosen normal
// attack both come out as null, and they must be ruled out before the decision is read as a skill
// id.
SkillInfo* BossScript::playTurn(float enrageStart, EntityId& targetId) {
    BossTurn turn(m_monster, enrageStart, targetId);
    const Decision decision = m_routine->attempt(turn);
    if (decision == kUndecided || decision == kNormalAttack) return nullptr;
    return CacheManager::sharedInstance()->getSkillInfo(*decision);
}

float BossScript::getBossKBStartTime() const {
    const BossPlan* plan = findDungeonBossPlan(dungeonMonsterId());
    return plan && currentBattleType() == BattleType::dungeon ? plan->enrageStart : 0;
}

float BossScript::getGuildBossKBStartTime() const {
    const BossPlan* plan = findGuildBossPlan(guildMonsterId());
    return plan && currentBattleType() == BattleType::guildBoss ? plan->enrageStart : 0;
}

float BossScript::getBossKBLastTime() const {
    const auto values = firstValues<4>(valuesOfSkill(kEnrageSkillId));
    return values ? static_cast<float>(values->back()) : kDefaultEnrageSeconds;
}

// Frames

void BossScript::updateBossData(float dt) {
    // The clock moves first, so the tutorial checks see this frame's time.
    advance(dt);
    if (dungeonMonsterId() == kYSLMDungeonMonsterId) rallyWhenNearDeath();
    if (dungeonMonsterId() == kTutorialBossDungeonMonsterId) driveTutorial();
}

void BossScript::updateGuildBossData(float dt) {
    advance(dt);
}

void BossScript::advance(float dt) {
    // The clock stands still outside battle, while the step timers below go on.
    if (m_monster.getInBattle()) m_battleSecond += dt;
    if (m_routine) m_routine->advance(dt);
}

void BossScript::rallyWhenNearDeath() {
    // One knocked straight to nothing is dying: healing it would show a full bar and its rally line after its death.
    if (m_hasRallied || m_monster.isOutOfGame() || !kNearDeath.contains(healthShareOf(m_monster))) return;
    m_hasRallied = true;
    // With a full health of 5000, a boss that has dropped to 400, or 8 percent, goes back up to
    // 4000. The flag set above keeps this from happening again until the script is reset.
    statsOf(m_monster).setCurHealthPoint(kRalliedShare * statsOf(m_monster).getRealHealthPoint());
    m_voice.playBossSound("djt2");
}

void BossScript::driveTutorial() {
    BattleListener& screen = m_monster.getListener();
    // Calls a step only while the guide stands at the one before it. Step 7 therefore waits for a
    // flag of 6 even when second 28 has passed.
    const auto callWhenNext = [&screen](int step) {
        if (screen.getGuideFlag() == step - 1) screen.guideBattleStep(step);
    };
    if (m_battleSecond >= kGuideStep5Second) callWhenNext(5);
    if (m_battleSecond >= kGuideStep7Second) callWhenNext(7);
    if (kGuideStep9Health.contains(healthShareOf(m_monster))) callWhenNext(9);
}

// Voice

void BossScript::processBossSound(float) {
    speakDueLines(findDungeonBossLines(dungeonMonsterId()));
}

void BossScript::processGuildBossSound(float) {
    speakDueLines(findGuildBossLines(guildMonsterId()));
}

void BossScript::speakDueLines(const BossLines* lines) {
    if (!lines) return;
    // A row with any health rule speaks at most one line a frame. Monster 441 at half health
    // greets with "djt4" first and says "djt1" in the next frame.
    const bool oneLineAFrame = std::ranges::any_of(lines->rules, isHealthRule);
    for (const VoiceRule& rule : lines->rules) {
        // The due test must come first, as the insert marks the rule as spoken. The other way
        // round, every rule would be used up in the first frame without a sound.
        if (!isDue(rule) || !m_spokenRules.insert(&rule).second) continue;
        if (rule.music) {
            AudioManager::stopBackgroundMusic();
            AudioManager::playBackgroundMusic(rule.key);
        } else {
            m_voice.playBossSound(rule.key);
        }
        if (oneLineAFrame) return;
    }
}

bool BossScript::isDue(const VoiceRule& rule) const {
    if (isHealthRule(rule)) return rule.health.contains(healthShareOf(m_monster));
    // The comparison is strict, so a clock at 0 makes no timed line due.
    return m_battleSecond > (rule.moment == VoiceRule::Moment::enrage ? getBossKBStartTime() : rule.second);
}

void BossScript::playBossDieSound() {
    const BossLines* lines = findDungeonBossLines(dungeonMonsterId());
    // A boss without a death line still reaches this call, with null.
    m_voice.interruptWith(lines ? lines->deathLine : nullptr);
}

void BossScript::playGuildBossDieSound() {
    const BossLines* lines = findGuildBossLines(guildMonsterId());
    m_voice.interruptWith(lines ? lines->deathLine : nullptr);
}
