#pragma once

#include "AI/BattleTypes.h"
#include "Prelude.h"

class GameEntity;
class MonsterEntity;

/// Every boss enrages with this skill.
inline constexpr int kEnrageSkillId = 8600;

/// What a step makes of an attack turn: the id of the skill to cast, or one of the two below.
using Decision = std::optional<int>;
/// The turn is left to the later steps.
inline constexpr Decision kUndecided = std::nullopt;
/// The turn is used up, and the boss only strikes.
inline constexpr Decision kNormalAttack = 0;

/// Whom a skill is cast at.
struct Aim {
    enum class Choice {
        currentTarget,
        anyHero,
        livingHero,
        /// Never the current target.
        otherHero,
        /// The current target only if it is alone; never the last hero while the current target is another.
        preferablyOtherHero,
        preferablyOtherLivingHero,
        /// Of the living; the first of equals.
        farthestHero,
    };
    /// What becomes of the turn when the choice finds nobody.
    enum class Otherwise { castAtTarget, normalAttack, nextStep };

    Choice choice = Choice::currentTarget;
    Otherwise otherwise = Otherwise::castAtTarget;
};

/// A monster that a boss calls into the battle.
struct Minion {
    int monsterId;
    Vec2 position;
    /// Whether the position counts from the boss instead of from the map's corner.
    bool besideBoss = false;
};
using Minions = std::vector<Minion>;

/// 1 at full health.
float healthShareOf(const MonsterEntity& monster);

/// One attack turn of a boss: all that the steps of its routine may know and do.
class BossTurn {
public:
    BossTurn(MonsterEntity& boss, float enrageStart, EntityId& targetId)
        : m_boss(boss), m_enrageStart(enrageStart), m_targetId(targetId) {}

    float healthShare() const { return healthShareOf(m_boss); }
    /// The boss clock.
    float second() const;
    bool isEnrageDue() const { return second() > m_enrageStart; }

    /// Decides on the skill, unless the aim finds nobody and says otherwise.
    Decision cast(int skillId, Aim aim);
    /// Queues a voice line; null is none.
    void say(const char* line);

    void warnOfSkill(int skillId, float seconds);
    void warnOfSummons(float seconds);
    void warnOfHealth(int skillId, int upperPercent, int lowerPercent);

    void summon(const Minions& minions);
    /// Sends the monsters with those dungeon monster ids after the boss's target.
    void wake(int firstId, int lastId);

private:
    GameEntity* choose(Aim::Choice choice) const;

    MonsterEntity& m_boss;
    float m_enrageStart;
    EntityId& m_targetId;
};
