#pragma once

// The steps of which boss routines are made. At each attack turn they are tried in order until one decides it.

#include "AI/Boss/BossTurn.h"
#include "AI/Boss/HealthBand.h"

/// One step, with all that it remembers of the fight.
class BossStep {
public:
    virtual ~BossStep() = default;
    virtual Decision attempt(BossTurn& turn) = 0;
    /// Called in every frame, also while the boss is idle.
    virtual void advance(float /*dt*/) {}
    /// Sets the values that the boss's set-up gives, its cool-downs, timers and burst sizes, to 0.
    virtual void clearValues() {}
};

/// The ordered steps of one boss in one fight.
class BossRoutine {
public:
    BossRoutine() = default;
    template <std::derived_from<BossStep>... Steps>
    BossRoutine(Steps... steps) : m_steps{std::make_shared<Steps>(std::move(steps))...} {}

    Decision attempt(BossTurn& turn);
    void advance(float dt);
    /// For a monster whose routine no set-up has given its values.
    void clearValues();

private:
    std::vector<std::shared_ptr<BossStep>> m_steps;
};

/// Does something at the first turn on which a condition holds.
class Once final : public BossStep {
public:
    using Condition = std::function<bool(const BossTurn&)>;
    using Deed = std::function<Decision(BossTurn&)>;

    Once(Condition condition, Deed deed) : m_condition(std::move(condition)), m_deed(std::move(deed)) {}
    Decision attempt(BossTurn& turn) override;

private:
    Condition m_condition;
    Deed m_deed;
    bool m_done = false;
};

Once enrage(const char* line = nullptr);
Once castOnce(int skillId);
Once summonOnce(Minions minions);
/// Wakes the monsters with those dungeon monster ids.
Once wakeMinions(HealthBand health, int firstId, int lastId, const char* line);
/// Shows the bar for a skill that comes when health has fallen from the upper to the lower percent.
Once healthWarning(HealthBand health, int skillId, int upperPercent, int lowerPercent);

/// Warns below one percent of health, and casts once below another.
class HealthStep final : public BossStep {
public:
    HealthStep(int skillId, int warningPercent, int castPercent, Aim aim = {}, const char* line = nullptr);
    Decision attempt(BossTurn& turn) override { return m_steps.attempt(turn); }
    void clearValues() override { m_steps.clearValues(); }

private:
    BossRoutine m_steps;
};

/// Announces a skill, and casts it once when the boss clock has passed that second.
class ClockStep final : public BossStep {
public:
    ClockStep(int skillId, float second);
    Decision attempt(BossTurn& turn) override { return m_steps.attempt(turn); }
    void clearValues() override { m_steps.clearValues(); }

private:
    BossRoutine m_steps;
};

/// Casts by chance: when a draw from 0 to 99 is at most `highestDraw`.
class Roll final : public BossStep {
public:
    Roll(int skillId, int highestDraw) : m_skillId(skillId), m_highestDraw(highestDraw) {}

    Roll& onlyWhile(HealthBand health);
    Roll& aimed(Aim aim);
    /// A draw that passes within so many seconds of the last one counts as failed.
    Roll& resting(float seconds);

    Decision attempt(BossTurn& turn) override;
    void advance(float dt) override { m_timer += dt; }
    void clearValues() override { m_coolDown = m_timer = 0; }

private:
    int m_skillId;
    int m_highestDraw;
    HealthBand m_health;
    Aim m_aim;
    float m_coolDown = 0;
    float m_timer = 0;
};

/// Casts whenever it is ready and health is in a band. It is ready from the start.
class RepeatWhile final : public BossStep {
public:
    RepeatWhile(HealthBand health, int skillId, float coolDown)
        : m_health(health), m_skillId(skillId), m_coolDown(coolDown), m_timer(coolDown) {}

    RepeatWhile& aimed(Aim aim);
    /// Without a count-down to the next cast.
    RepeatWhile& unannounced();
    /// The cool-down is the routine's own, not a value of the boss's set-up, so a boss without one still waits for it.
    RepeatWhile& withOwnCoolDown();

    Decision attempt(BossTurn& turn) override;
    void advance(float dt) override { m_timer += dt; }
    void clearValues() override;

private:
    HealthBand m_health;
    int m_skillId;
    float m_coolDown;
    float m_timer;
    Aim m_aim;
    bool m_announced = true;
    bool m_ownCoolDown = false;
};

/// Starts a count-down at the first turn that reaches it, and casts whenever that has run out.
class Timed final : public BossStep {
public:
    Timed(int skillId, float coolDown) : m_skillIds{skillId}, m_coolDown(coolDown) {}

    /// The count-down waits for that health.
    Timed& from(HealthBand health);
    /// At that health the count-down stops for good; a cast that is already due still comes.
    Timed& until(HealthBand health);
    /// The first cast comes when the count-down starts.
    Timed& castingAtOnce();
    /// The timer must exceed the cool-down, not only reach it.
    Timed& strictly();
    /// Casts on so many turns in a row.
    Timed& inBurstsOf(int casts);
    /// Takes turns with a second skill.
    Timed& alternatingWith(int skillId);
    Timed& aimed(Aim aim);
    /// The next count-down is shown even when the aim finds nobody to cast at.
    Timed& announcedAlways();
    /// These steps are tried after the count-down has started, and before it is looked at.
    Timed& yieldingTo(BossRoutine steps);

    Decision attempt(BossTurn& turn) override;
    void advance(float dt) override;
    void clearValues() override;

private:
    enum class Phase { waiting, running, stopped };

    bool isDue() const { return m_strict ? m_timer > m_coolDown : m_timer >= m_coolDown; }
    void announce(BossTurn& turn) const { turn.warnOfSkill(m_skillIds.front(), m_coolDown); }
    Decision fire(BossTurn& turn);

    std::vector<int> m_skillIds;  ///< the next one first
    float m_coolDown;
    HealthBand m_start;
    std::optional<HealthBand> m_stop;
    bool m_castsAtOnce = false;
    bool m_strict = false;
    bool m_announcedAlways = false;
    /// Casts on firing; a burst step that casts none only counts down.
    int m_burstSize = 1;
    bool m_bursts = false;
    Aim m_aim;
    BossRoutine m_precedingSteps;

    Phase m_phase = Phase::waiting;
    float m_timer = 0;
    int m_pendingCasts = 0;
};

/// Starts a count-down at the first turn that reaches it, and calls minions whenever that has been exceeded.
class Summons final : public BossStep {
public:
    enum class Times { once, repeatedly };

    Summons(Minions minions, float coolDown, Times times = Times::repeatedly)
        : m_minions(std::move(minions)), m_coolDown(coolDown), m_times(times) {}

    Decision attempt(BossTurn& turn) override;
    void advance(float dt) override;
    void clearValues() override { m_coolDown = m_timer = 0; }

private:
    Minions m_minions;
    float m_coolDown;
    Times m_times;
    bool m_started = false;
    bool m_finished = false;
    float m_timer = 0;
};

/// One skill on one timer in two modes: single casts at another hero while the boss has more than half its health, and
/// from its first turn at half or less, slower bursts. Each mode that runs advances the timer, so while both do, it
/// runs twice as fast.
class SinglesThenBursts final : public BossStep {
public:
    SinglesThenBursts(int skillId, float singleCoolDown, float burstCoolDown, int burstSize)
        : m_skillId(skillId), m_singleCoolDown(singleCoolDown), m_burstCoolDown(burstCoolDown), m_burstSize(burstSize),
          m_coolDown(singleCoolDown) {}

    Decision attempt(BossTurn& turn) override;
    void advance(float dt) override;
    void clearValues() override;

private:
    enum class Singles { waiting, running, over };

    int m_skillId;
    float m_singleCoolDown;
    float m_burstCoolDown;
    int m_burstSize;

    Singles m_singles = Singles::waiting;
    bool m_burstsRun = false;
    float m_coolDown;
    float m_timer = 0;
    int m_pendingCasts = 0;
};
