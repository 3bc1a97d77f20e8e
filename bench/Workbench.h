#pragma once

#include "support/SampleBattles.h"

/// The game's services on the sample content, with the battles that the benchmarks fight.
class Workbench : public SampleBattles {
public:
    static constexpr float kFrameSeconds = 1.0f / 33;

    /// There is one, because the game's services can be set up only once in a process.
    static Workbench& shared();

    /// Six against six, to the end.
    void prepareArena(std::uint32_t seed);
    /// Six heroes against that many monsters on the first mission's map, all too sturdy to fall.
    void prepareMission(std::uint32_t seed, int monsterCount);
    /// Hands the mission to its real screen, which from then on steps it in each of the director's frames.
    void showMission();

    /// Steps the battle without a screen, and gives the seconds that were fought.
    float fight(float timeLimit);
    bool isEveryoneAlive() const;
    using SampleBattles::leave;

private:
    Workbench();

    void begin(BattleType type, std::uint32_t seed);
    Vec2 freePlaceNear(Vec2 center);
    void TestBody() override {}
};
