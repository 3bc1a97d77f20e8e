#pragma once

#include "Prelude.h"

inline constexpr std::uint8_t MAP_CELL_THROUGH = 0;
inline constexpr std::uint8_t MAP_CELL_BLOCK = 1;
/// Passable; figures standing there are drawn faint.
inline constexpr std::uint8_t MAP_CELL_SHADE = 2;

/// A column and a row of the grid, which may lie outside it.
struct GridCell {
    int x = 0;
    int y = 0;

    bool operator==(const GridCell&) const = default;
};

/// The eight neighbours of a cell, clockwise from straight up, so that the odd ones are diagonal. Routes step to them
/// in this order, and ties between routes depend on it.
inline constexpr GridCell kGridSteps[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

/// The square cells of a battle map, and what can be walked on.
class Grid {
public:
    /// `cells` holds one column after the other, each from the bottom up. The cell width must be positive.
    Grid(int cellWidth, int columns, int rows, std::vector<std::uint8_t> cells);

    int getCellWidth() const { return m_cellWidth; }
    int getCellHeight() const { return m_cellWidth; }
    int getColCount() const { return m_columns; }
    int getRowCount() const { return m_rows; }
    const std::vector<std::uint8_t>& getMapData() const { return m_cells; }

    /// Coordinates are truncated toward zero, so a point just left of or below the map counts as its edge.
    GridCell getXYOfPoint(Vec2 point) const;
    /// The centre of a cell.
    Vec2 getPointOfXY(int x, int y) const;
    bool contains(int x, int y) const { return x >= 0 && x < m_columns && y >= 0 && y < m_rows; }
    /// Where a cell of the grid lies in the map data.
    int indexOf(int x, int y) const { return x * m_rows + y; }

    bool isXYThrough(int x, int y) const { return contains(x, y) && m_cells[indexOf(x, y)] != MAP_CELL_BLOCK; }
    bool isPositionThrough(Vec2 point) const;
    bool isPositionShaded(Vec2 point) const;
    /// Whether the straight line touches no edge of a cell that cannot be entered.
    bool isThrough(Vec2 from, Vec2 to) const;
    /// `end` if it can be entered or nothing can. Otherwise the centre of an enterable cell in the nearest ring around
    /// it, the one closest to `start`.
    Vec2 adjustEndPosition(Vec2 start, Vec2 end) const;

    /// For each cell of the grid and of the ring just outside it, one column after the other, the neighbours that a
    /// route may step to: bit i stands for `kGridSteps[i]`. A neighbour must be enterable, and a diagonal one also
    /// both cells beside the step, so that no route cuts a corner.
    const std::vector<std::uint8_t>& getSteps() const { return m_steps; }
    /// Where a cell of the grid or of the ring around it lies in `getSteps()`.
    int indexOfSteps(int x, int y) const { return (x + 1) * (m_rows + 2) + y + 1; }

private:
    std::optional<GridCell> findInRing(GridCell centre, int ring, GridCell near) const;
    std::uint8_t stepsFrom(int x, int y) const;

    int m_cellWidth;
    int m_columns;
    int m_rows;
    std::vector<std::uint8_t> m_cells;
    std::vector<std::uint8_t> m_steps;
};
