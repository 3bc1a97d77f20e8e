#pragma once

#include "AI/Boss/BossSteps.h"

/// Whether a routine is made by the boss's set-up, which gives it its values.
enum class Values { setUp, none };

/// How one boss fights.
struct BossPlan {
    int monsterId;
    /// The boss clock's reading after which it enrages.
    float enrageStart;
    /// Makes the steps for a new fight: with the values of the boss's set-up, or else with no draw for them.
    BossRoutine (*makeRoutine)(Values values);

    /// The routine of a monster that its set-up did not make a boss: all its values are 0.
    BossRoutine makeRoutineWithoutValues() const;
};

/// Null for a monster without a script.
const BossPlan* findDungeonBossPlan(int dungeonMonsterId);
const BossPlan* findGuildBossPlan(int guildMonsterId);
