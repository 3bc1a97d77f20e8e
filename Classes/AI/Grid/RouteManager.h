#pragma once

#include "AI/Grid/Grid.h"
#include "Util/MoveDirection.h"

/// A cell that a search has reached, with the cost of the way to it and the cell before it on that way. `route`
/// keeps its cells in a form of its own; this is the search's node as its pieces below hand it out.
class RouteCell : public Object {
public:
    static RouteCell* create();
    bool init() { return true; }

    RouteCell* getParentCell() const { return m_parentCell; }
    void setParentCell(RouteCell* parent) { m_parentCell = parent; }
    int getX() const { return m_iX; }
    int getY() const { return m_iY; }
    void setXY(GridCell place);
    GridCell getPlace() const { return {m_iX, m_iY}; }
    /// The cost of the way from the start.
    int getG() const { return m_iG; }
    void setG(int cost) { m_iG = cost; }
    /// The estimate of the way on to the goal.
    int getH() const { return m_iH; }
    void setH(int estimate) { m_iH = estimate; }
    int getF() const { return m_iG + m_iH; }
    /// Logs the cell's place, for debugging.
    void dump() const;

private:
    Ref<RouteCell> m_parentCell;
    int m_iX = 0;
    int m_iY = 0;
    int m_iG = 0;
    int m_iH = 0;
};

/// Finds ways across the grid, and the places behind a leader.
class RouteManager {
public:
    using RouteCells = std::vector<Ref<RouteCell>>;

    /// How many places the formation behind a leader has.
    static constexpr int kFormationPlaces = 5;

    /// The way points from `start` to `end`, both included; empty when there is no way. A blocked end is moved to a
    /// nearby free cell first.
    static std::vector<Vec2> route(const Grid& grid, Vec2 start, Vec2 end);
    /// The A* search of `route` alone: the cells from `start` to `goal`, both included, or none when the goal cannot
    /// be reached. The start may be blocked or just off the grid.
    static std::vector<GridCell> searchCells(const Grid& grid, GridCell start, GridCell goal);
    // The pieces of the search, one step at a time.

    /// The free neighbours of `cell` in the order of `kGridSteps`, each a new cell with `cell` as its parent. A
    /// diagonal one counts only when both cells beside the step are free as well.
    static RouteCells findSurroundCellArray(RouteCell* cell, const Grid& grid, const RouteCell* startCell,
                                            const RouteCell* goalCell);
    /// The first of the cells with the smallest whole estimate, or null.
    static RouteCell* findMinFCell(const RouteCells& cells);
    /// The first of the cells at the same place, or null.
    static RouteCell* checkRouteCellExistInArray(const RouteCell* cell, const RouteCells& cells);
    /// The start, the middle of each cell and the end, each only where it is not the point before it.
    static std::vector<Vec2> convertCellArrayToPointArray(const std::vector<GridCell>& cells, const Grid& grid,
                                                          Vec2 start, Vec2 end);

    /// Keeps a way point only where the straight line beyond it is blocked.
    static std::vector<Vec2> makePointSmooth(const std::vector<Vec2>& points, const Grid& grid);
    /// `count` places behind a leader; empty unless `count` is 1 to 5. Blocked places are left out and the last
    /// usable one, or the leader's own, is repeated instead.
    static std::vector<Vec2> findSurroundCellArrayForMinorHero(const Grid& grid, Vec2 centre, MoveDirection facing,
                                                               int count);
};
