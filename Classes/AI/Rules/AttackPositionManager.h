#pragma once

#include "Prelude.h"

class GameEntity;
class Grid;

/// Chooses the point from which an attacker strikes.
class AttackPositionManager {
public:
    /// Appends the ring around a fighter of that radius, as unit vectors, and answers how many it added.
    static int calcAttackPosition(float radius, std::vector<Vec2>& positions);
    static Vec2 selectAttackPosition(GameEntity* target, GameEntity* attacker, const Grid& grid);

private:
    /// Claims the nearest free, passable place of the target's ring; the first place when there is none.
    static Vec2 selectAttackPositionShort(GameEntity* target, GameEntity* attacker, const Grid& grid);
    /// The nearest spot within reach that does not crowd another attacking hero. Monsters shoot from where they are.
    static Vec2 selectAttackPositionLong(GameEntity* target, GameEntity* attacker);
};
