#pragma once

#include "AI/Boss/BossSteps.h"

/// How one boss fights.
struct BossPlan {
    int monsterId;
    /// The boss clock's reading after which it enrages.
    float enrageStart;
    /// Makes the steps for a new fight.
    BossRoutine (*makeRoutine)();
};

/// Null for a monster without a script.
const BossPlan* findDungeonBossPlan(int dungeonMonsterId);
const BossPlan* findGuildBossPlan(int guildMonsterId);
