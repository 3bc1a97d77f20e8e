#pragma once

#include "AI/Grid/Grid.h"
#include "Util/MoveDirection.h"

/// Finds ways across the grid, and the places behind a leader.
class RouteManager {
public:
    /// How many places the formation behind a leader has.
    static constexpr int kFormationPlaces = 5;

    /// The way points from `start` to `end`, both included; empty when there is no way. A blocked end is moved to a
    /// nearby free cell first.
    static std::vector<Vec2> route(const Grid& grid, Vec2 start, Vec2 end);
    /// The A* search of `route` alone: the cells from `start` to `goal`, both included, or none when the goal cannot
    /// be reached. The start may be blocked or just off the grid.
    static std::vector<GridCell> searchCells(const Grid& grid, GridCell start, GridCell goal);
    /// Keeps a way point only where the straight line beyond it is blocked.
    static std::vector<Vec2> makePointSmooth(const std::vector<Vec2>& points, const Grid& grid);
    /// `count` places behind a leader; empty unless `count` is 1 to 5. Blocked places are left out and the last
    /// usable one, or the leader's own, is repeated instead.
    static std::vector<Vec2> findSurroundCellArrayForMinorHero(const Grid& grid, Vec2 centre, MoveDirection facing,
                                                               int count);
};
