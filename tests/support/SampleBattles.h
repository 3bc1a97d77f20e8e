#pragma once

#include "support/BattleFixture.h"

#include <random>

/// Battles between the sample game's own heroes and monsters, with their real skills and models.
class SampleBattles : public BattleFixture {
protected:
    static constexpr int kTeamSize = 6;

    /// Begins a battle on a field with a few rocks; the seed decides who will fight in it.
    void prepareSample(BattleType type, std::uint32_t seed);
    /// Six random heroes in a column; `health` multiplies that of their templates.
    void addRandomTeam(BattleSide side, Vec2 front, int health = 1);
    /// A random monster of level 1 to 5.
    MonsterInfo* randomMonster();
    int pick(int count) { return static_cast<int>(m_dice() % count); }

private:
    std::mt19937 m_dice;
};
