/*
 * Runs an attack turn through an ordered list of steps: BossRoutine asks one after the other, and
 * the first that returns a decision ends the turn, so the steps behind it do not see it. Steps
 * that merely warn return kUndecided and leave the turn open. Time comes by a second path,
 * advance, which reaches the whole list whatever attempt did. Cool-downs are therefore counted
 * there and judged in attempt, where a timer goes back to 0 before the cast it allows.
 */
#include "AI/Boss/BossSteps.h"

#include "AI/Skill/SkillRules.h"

namespace {

bool always(const BossTurn&) {
    return true;
}

Once::Condition healthIn(HealthBand health) {
    return [health](const BossTurn& turn) { return health.contains(turn.healthShare()); };
}

// The deed keeps the pointer and not the text, so `line` must outlive the step, as a string
// literal does. It is spoken before the aim is resolved, even if that finds nobody.
Once::Deed casting(int skillId, Aim aim = {}, const char* line = nullptr) {
    return [=](BossTurn& turn) {
        turn.say(line);
        return turn.cast(skillId, aim);
    };
}

Once::Deed announcing(int skillId, float seconds) {
    return [=](BossTurn& turn) {
        turn.warnOfSkill(skillId, seconds);
        return kUndecided;
    };
}

}  // namespace

Decision BossRoutine::attempt(BossTurn& turn) {
    for (const auto& step : m_steps) {
        // Tests whether there is a decision, not its value: kNormalAttack holds 0 and still ends
        // the turn.
        if (const Decision decision = step->attempt(turn)) return decision;
    }
    return kUndecided;
}

void BossRoutine::advance(float dt) {
    for (const auto& step : m_steps) step->advance(dt);
}

void BossRoutine::clearValues() {
    for (const auto& step : m_steps) step->clearValues();
}

// Steps that happen once

Decision Once::attempt(BossTurn& turn) {
    if (m_done || !m_condition(turn)) return kUndecided;
    // Done whatever the deed returns: a warning answers kUndecided and must still not come again
    // on the next turn.
    m_done = true;
    return m_deed(turn);
}

Once enrage(const char* line) {
    return {&BossTurn::isEnrageDue, casting(kEnrageSkillId, {}, line)};
}

Once castOnce(int skillId) {
    return {always, casting(skillId)};
}

Once summonOnce(Minions minions) {
    return {always, [minions = std::move(minions)](BossTurn& turn) {
                turn.summon(minions);
                return kNormalAttack;
            }};
}

Once wakeMinions(HealthBand health, int firstId, int lastId, const char* line) {
    return {healthIn(health), [=](BossTurn& turn) {
                turn.say(line);
                turn.wake(firstId, lastId);
                return kNormalAttack;
            }};
}

Once healthWarning(HealthBand health, int skillId, int upperPercent, int lowerPercent) {
    return {healthIn(health), [=](BossTurn& turn) {
                turn.warnOfHealth(skillId, upperPercent, lowerPercent);
                return kUndecided;
            }};
}

// The warning leaves the turn open, so one big hit can bring both: with 40 and 30, a boss that
// drops from 45% to 25% between two turns warns and casts on the same one. At exactly 30% it does
// not cast yet.
HealthStep::HealthStep(int skillId, int warningPercent, int castPercent, Aim aim, const char* line)
    : m_steps(healthWarning(below(warningPercent), skillId, warningPercent, castPercent),
              Once(healthIn(below(castPercent)), casting(skillId, aim, line))) {}

ClockStep::ClockStep(int skillId, float second)
    : m_steps(Once(always, announcing(skillId, second)),
              Once([second](const BossTurn& turn) { return turn.second() > second; }, casting(skillId))) {}

// Roll

Roll& Roll::onlyWhile(HealthBand health) {
    m_health = health;
    return *this;
}

Roll& Roll::aimed(Aim aim) {
    m_aim = aim;
    return *this;
}

Roll& Roll::resting(float seconds) {
    m_coolDown = seconds;
    m_timer = seconds;
    return *this;
}

Decision Roll::attempt(BossTurn& turn) {
    // The draw is made before the rest is looked at, so a pass during the rest is lost and not
    // kept for later. With a highest draw of 24, 25 of the 100 draws pass.
    if (!m_health.contains(turn.healthShare()) || !rollAtMost(m_highestDraw) || m_timer < m_coolDown) return kUndecided;
    m_timer = 0;
    return turn.cast(m_skillId, m_aim);
}

// RepeatWhile

RepeatWhile& RepeatWhile::aimed(Aim aim) {
    m_aim = aim;
    return *this;
}

RepeatWhile& RepeatWhile::unannounced() {
    m_announced = false;
    return *this;
}

RepeatWhile& RepeatWhile::withOwnCoolDown() {
    m_ownCoolDown = true;
    return *this;
}

void RepeatWhile::clearValues() {
    m_timer = 0;
    // An own cool-down survives, but the timer is 0 now, so the first cast waits for it in full.
    if (!m_ownCoolDown) m_coolDown = 0;
}

Decision RepeatWhile::attempt(BossTurn& turn) {
    if (!m_health.contains(turn.healthShare()) || m_timer < m_coolDown) return kUndecided;
    m_timer = 0;
    const Decision decision = turn.cast(m_skillId, m_aim);
    if (m_announced && decision == m_skillId) turn.warnOfSkill(m_skillId, m_coolDown);
    return decision;
}

// Timed

Timed& Timed::from(HealthBand health) {
    m_start = health;
    return *this;
}

Timed& Timed::until(HealthBand health) {
    m_stop = health;
    return *this;
}

Timed& Timed::castingAtOnce() {
    m_castsAtOnce = true;
    return *this;
}

Timed& Timed::strictly() {
    m_strict = true;
    return *this;
}

Timed& Timed::inBurstsOf(int casts) {
    m_burstSize = casts;
    m_bursts = true;
    return *this;
}

Timed& Timed::alternatingWith(int skillId) {
    m_skillIds.push_back(skillId);
    return *this;
}

Timed& Timed::aimed(Aim aim) {
    m_aim = aim;
    return *this;
}

Timed& Timed::announcedAlways() {
    m_announcedAlways = true;
    return *this;
}

Timed& Timed::yieldingTo(BossRoutine steps) {
    m_precedingSteps = std::move(steps);
    return *this;
}

Decision Timed::attempt(BossTurn& turn) {
    if (m_phase == Phase::waiting && m_start.contains(turn.healthShare())) {
        m_phase = Phase::running;
        if (m_castsAtOnce) return fire(turn);
        announce(turn);
    }
    // Stopping freezes the timer and does not clear it, so a cast already due still passes isDue
    // below; fire then sets it to 0, where it stays.
    if (m_phase == Phase::running && m_stop && m_stop->contains(turn.healthShare())) m_phase = Phase::stopped;

    if (const Decision decision = m_precedingSteps.attempt(turn)) return decision;
    if (isDue()) return fire(turn);
    if (m_pendingCasts == 0) return kUndecided;
    --m_pendingCasts;
    return turn.cast(m_skillIds.front(), m_aim);
}

Decision Timed::fire(BossTurn& turn) {
    const int skillId = m_skillIds.front();
    // Moves the next skill to the front before announce reads it: {5, 7} becomes {7, 5}, so 5 is
    // cast and 7 announced.
    std::ranges::rotate(m_skillIds, m_skillIds.begin() + 1);
    m_timer = 0;
    if (m_burstSize == 0) {
        announce(turn);
        return kUndecided;
    }
    // A burst of 3 casts now and leaves 2 for the next turns that get past the due check; a burst
    // of 1 leaves none.
    m_pendingCasts = m_burstSize - 1;
    const Decision decision = turn.cast(skillId, m_aim);
    if (decision == skillId || m_announcedAlways) announce(turn);
    return decision;
}

void Timed::advance(float dt) {
    if (m_phase == Phase::running) m_timer += dt;
    m_precedingSteps.advance(dt);
}

void Timed::clearValues() {
    m_coolDown = m_timer = 0;
    // Only a size given by inBurstsOf is a set-up value; other steps keep their single cast.
    if (m_bursts) m_burstSize = 0;
    m_pendingCasts = 0;
    m_precedingSteps.clearValues();
}

// Summons

Decision Summons::attempt(BossTurn& turn) {
    if (!m_started) {
        m_started = true;
        turn.warnOfSummons(m_coolDown);
    }
    // The count-down must be exceeded, so the turn that starts it cannot summon even with a
    // cool-down of 0.
    if (m_finished || m_timer <= m_coolDown) return kUndecided;
    m_timer = 0;
    turn.summon(m_minions);
    m_finished = m_times == Times::once;
    if (!m_finished) turn.warnOfSummons(m_coolDown);
    return kNormalAttack;
}

void Summons::advance(float dt) {
    if (m_started) m_timer += dt;
}

// SinglesThenBursts

Decision SinglesThenBursts::attempt(BossTurn& turn) {
    const bool weakened = atMost(50).contains(turn.healthShare());
    if (!m_burstsRun && weakened) {
        m_burstsRun = true;
        // The timer is not reset, so time gathered by the single casts counts towards the first
        // burst.
        m_coolDown = m_burstCoolDown;
        turn.warnOfSkill(m_skillId, m_coolDown);
    }
    if (m_burstsRun && m_timer >= m_coolDown) {
        m_timer = 0;
        turn.warnOfSkill(m_skillId, m_coolDown);
        m_pendingCasts = m_burstSize;
    }
    if (m_pendingCasts >= 1) {
        --m_pendingCasts;
        return turn.cast(m_skillId, {Aim::Choice::livingHero, Aim::Otherwise::normalAttack});
    }
    if (m_singles == Singles::waiting && !weakened) {
        m_singles = Singles::running;
        m_coolDown = m_singleCoolDown;
        turn.warnOfSkill(m_skillId, m_coolDown);
    }
    // Not reached while burst casts are pending, so the single mode can outlast the drop by a
    // burst. Once over it does not return, even if the boss heals above half.
    if (m_singles == Singles::running && weakened) m_singles = Singles::over;
    if (m_singles != Singles::running || m_timer < m_coolDown) return kUndecided;
    m_timer = 0;
    turn.warnOfSkill(m_skillId, m_coolDown);
    return turn.cast(m_skillId, {Aim::Choice::preferablyOtherLivingHero});
}

void SinglesThenBursts::clearValues() {
    m_singleCoolDown = m_burstCoolDown = m_coolDown = m_timer = 0;
    m_burstSize = m_pendingCasts = 0;
}

void SinglesThenBursts::advance(float dt) {
    if (m_burstsRun) m_timer += dt;
    if (m_singles == Singles::running) m_timer += dt;
}
