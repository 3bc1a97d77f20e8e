#pragma once

#include "AI/Boss/HealthBand.h"
#include "Prelude.h"

/// A line that a boss speaks once in a fight, as soon as its moment has come.
struct VoiceRule {
    enum class Moment { clock, health, enrage };

    Moment moment;
    const char* key;
    /// The boss clock must be past it.
    float second = 0;
    HealthBand health;
    /// The key names a background track to change to, and no line.
    bool music = false;
};

/// What one boss says by itself. The lines that go with a cast belong to its routine.
struct BossLines {
    /// 0 where the boss has no such fight.
    int dungeonMonsterId;
    int guildMonsterId;
    std::vector<VoiceRule> rules;
    const char* deathLine = nullptr;
};

/// Null for a silent monster.
const BossLines* findDungeonBossLines(int dungeonMonsterId);
const BossLines* findGuildBossLines(int guildMonsterId);
