/*
 * Converts between map points and cells and answers what can be walked on. A cell outside the grid
 * counts as blocked, so neighbours and ring cells are tested without a bounds check of their own.
 * The steps out of each cell are worked out once, in the constructor, from the finished cell data,
 * and route searches then read that table.
 */
#include "AI/Grid/Grid.h"

#include "Util/Util.h"

Grid::Grid(int cellWidth, int columns, int rows, std::vector<std::uint8_t> cells)
    : m_cellWidth(cellWidth), m_columns(columns), m_rows(rows), m_cells(std::move(cells)) {
    m_steps.reserve(static_cast<std::size_t>(columns + 2) * (rows + 2));
    // This order must match `indexOfSteps`: with 3 rows a column takes 5 entries, so cell (0, 0)
    // is entry 1 * 5 + 0 + 1 = 6.
    for (int x = -1; x <= columns; ++x) {
        for (int y = -1; y <= rows; ++y) m_steps.push_back(stepsFrom(x, y));
    }
}

std::uint8_t Grid::stepsFrom(int x, int y) const {
    std::uint8_t steps = 0;
    for (int i = 0; i < static_cast<int>(std::size(kGridSteps)); ++i) {
        const GridCell to{x + kGridSteps[i].x, y + kGridSteps[i].y};
        const bool diagonal = i % 2 == 1;
        // For the step (1, 1) from (4, 4) the cells (5, 5), (5, 4) and (4, 5) must all be
        // enterable.
        if (isXYThrough(to.x, to.y) && (!diagonal || (isXYThrough(to.x, y) && isXYThrough(x, to.y)))) steps |= 1 << i;
    }
    return steps;
}

GridCell Grid::getXYOfPoint(Vec2 point) const {
    return {static_cast<int>(point.x) / m_cellWidth, static_cast<int>(point.y) / m_cellWidth};
}

Vec2 Grid::getPointOfXY(int x, int y) const {
    return Vec2(x + 0.5f, y + 0.5f) * m_cellWidth;
}

bool Grid::isPositionThrough(Vec2 point) const {
    const auto [x, y] = getXYOfPoint(point);
    return isXYThrough(x, y);
}

bool Grid::isPositionShaded(Vec2 point) const {
    const auto [x, y] = getXYOfPoint(point);
    // The bounds check must come first, since the index of a cell outside would miss the data or
    // hit another cell.
    return contains(x, y) && m_cells[indexOf(x, y)] == MAP_CELL_SHADE;
}

bool Grid::isThrough(Vec2 from, Vec2 to) const {
    const GridCell a = getXYOfPoint(from);
    const GridCell b = getXYOfPoint(to);
    const auto [left, right] = std::minmax(a.x, b.x);
    const auto [bottom, top] = std::minmax(a.y, b.y);
    // Only blocked cells in the box spanned by both ends get the costlier test against the
    // segment.
    for (int x = left; x <= right; ++x) {
        for (int y = bottom; y <= top; ++y) {
            if (isXYThrough(x, y)) continue;
            const Rect square(x * m_cellWidth, y * m_cellWidth, m_cellWidth, m_cellWidth);
            if (Util::isRectIntersectWithSegment(square, from, to)) return false;
        }
    }
    return true;
}

Vec2 Grid::adjustEndPosition(Vec2 start, Vec2 end) const {
    if (isPositionThrough(end)) return end;
    const GridCell centre = getXYOfPoint(end);
    // The farthest ring that can still meet the grid, even when the centre lies outside it.
    const int lastRing = std::max({centre.x, m_columns - centre.x, centre.y, m_rows - centre.y});
    for (int ring = 1; ring <= lastRing; ++ring) {
        if (const auto cell = findInRing(centre, ring, getXYOfPoint(start))) return getPointOfXY(cell->x, cell->y);
    }
    return end;
}

/// Of equally near cells the first wins, column by column from the left and from the bottom up.
std::optional<GridCell> Grid::findInRing(GridCell centre, int ring, GridCell near) const {
    std::optional<GridCell> nearest;
    float shortest = 0;
    for (int dx = -ring; dx <= ring; ++dx) {
        // The outer columns are walked whole, the others only at both ends: in ring 2, dx = -2
        // visits five cells, dx = 0 only dy = -2 and 2.
        const int stride = std::abs(dx) == ring ? 1 : 2 * ring;
        for (int dy = -ring; dy <= ring; dy += stride) {
            const GridCell cell{centre.x + dx, centre.y + dy};
            if (!isXYThrough(cell.x, cell.y)) continue;
            const float distance = Vec2(cell.x - near.x, cell.y - near.y).lengthSquared();
            if (!nearest || distance < shortest) {
                nearest = cell;
                shortest = distance;
            }
        }
    }
    return nearest;
}
