#pragma once

#include "Prelude.h"

class PlayerHero;

inline constexpr float BATTLE_SCALE_MIN = 0.8f;
inline constexpr float BATTLE_SCALE_MAX = 1.2f;
/// Map pixels a second at which the camera glides to a new leader.
inline constexpr float MAP_ADJUST_SPEED = 250;

/// The mission on whose map the tutorial battle is played.
inline constexpr int GUIDE_MISSION_ID = 1;
inline constexpr int kGuideDungeonId = 15;
inline constexpr int kGuideDungeonBossId = 2705;

/// The dungeons of the weekday event, which keep no progress and are entered from the hub.
constexpr bool isWeekdayDungeon(int dungeonId) {
    return dungeonId >= 16 && dungeonId <= 19;
}

/// The stars of a mission that was won with so many percent of the building's health.
int starsFor(float healthPercent);
/// The stars that the won screen lights: its middle star already shows at exactly half.
int litStarsFor(float healthPercent);

/// The zoom of a pinch whose fingers have moved `spread` pixels further apart.
float pinchScale(float startScale, float spread);

/// The nearest position at which the map covers the window; a map that is too small sits in the bottom left corner.
Vec2 clampMapPosition(Vec2 position, Size map, Size window);

/// The hero who ranks highest, the earliest among equals; null for none.
PlayerHero* leaderOf(const std::vector<PlayerHero*>& heroes);

/// Where a boss's warning bar goes, from the top middle of the screen: in columns of three.
Vec2 warningBarOffset(int index);
