/*
 * Checks the route search, the moving of blocked ends, the places of a formation and the reading
 * of map files. The route search is held against PlainRoute, a slow twin built from RouteManager's
 * own helpers, whose whole routes are compared point by point and whose searches cell by cell, on
 * maps drawn from fixed seeds. The remaining tests state small maps and the exact points expected
 * from them. In the maps written as strings the last string is row 0, so y grows upwards.
 */
#include "AI/Grid/RouteManager.h"
#include "support/BattleFixture.h"

#include <random>

using namespace testing;

namespace {

class Route : public BattleFixture {
protected:
    // Half a cell in from the cell's corner. Cells outside the map work too, and the tests use
    // them for ends that lie off it.
    static Vec2 centre(int x, int y) { return Vec2(x + 0.5f, y + 0.5f) * kCellWidth; }
};

/// The route search step by step as it is meant, with lists that are scanned from the front: what the fast one must
/// agree with, ties included.
class PlainRoute {
public:
    explicit PlainRoute(const Grid& grid) : m_grid(grid) {}

    std::vector<Vec2> route(Vec2 start, Vec2 end) {
        // The end has to be moved before its cell is worked out below; otherwise the search would
        // head for the blocked cell.
        end = m_grid.adjustEndPosition(start, end);
        const GridCell startCell = m_grid.getXYOfPoint(start);
        const GridCell endCell = m_grid.getXYOfPoint(end);
        // This comes before the test for a free cell, so a start and end in one cell give a
        // straight line whether or not that cell is a wall.
        if (startCell == endCell) return {start, end};
        // Moving the end does not promise a free cell: on a map of nothing but walls it stays
        // where it was, and the route is empty.
        if (!m_grid.isXYThrough(endCell.x, endCell.y)) return {};
        const std::vector<GridCell> cells = search(startCell, endCell);
        if (cells.empty()) return {};
        return RouteManager::makePointSmooth(convertCellArrayToPointArray(cells, start, end), m_grid);
    }

    /// With the pieces that the search offers one step at a time.
    std::vector<GridCell> search(GridCell startCell, GridCell endCell) {
        // goalCell only says where the goal is. The cell that carries the chain of parents is the
        // one that the search itself puts in open, and that one is looked up at the end of each
        // round.
        const engine::Ref<RouteCell> start = RouteCell::create(), goalCell = RouteCell::create();
        start->setXY(startCell);
        goalCell->setXY(endCell);
        RouteManager::RouteCells open{start}, closed;
        engine::Ref<RouteCell> goal;
        while (!open.empty() && !goal) {
            // The Ref keeps the cell alive between its removal from open and its arrival in
            // closed.
            const engine::Ref<RouteCell> current = RouteManager::findMinFCell(open);
            std::erase_if(open, [&](const engine::Ref<RouteCell>& cell) { return cell.get() == current.get(); });
            closed.push_back(current);
            for (RouteCell* next :
                 RouteManager::findSurroundCellArray(current.get(), m_grid, start.get(), goalCell.get())) {
                if (RouteManager::checkRouteCellExistInArray(next, closed)) continue;
                RouteCell* known = RouteManager::checkRouteCellExistInArray(next, open);
                if (!known) {
                    open.emplace_back(next);
                } else if (next->getG() < known->getG()) {
                    // The known cell is changed where it stands, so its place in open, which
                    // settles ties, stays the same. The test is strict: an equally long way keeps
                    // the parent that was found first.
                    known->setG(next->getG());
                    known->setParentCell(current.get());
                }
            }
            // The search ends as soon as the goal enters open, not when it is taken out as the
            // cheapest. A cheaper way found later is therefore never seen, and the fast search
            // must stop just as early to agree.
            goal = RouteManager::checkRouteCellExistInArray(goalCell.get(), open);
        }
        std::vector<GridCell> way;
        // The parents lead from the goal back to the start, so each cell goes in at the front.
        // Without a goal the loop does not run and the way is empty.
        for (const RouteCell* cell = goal.get(); cell; cell = cell->getParentCell())
            way.insert(way.begin(), cell->getPlace());
        return way;
    }

private:
    std::vector<Vec2> convertCellArrayToPointArray(const std::vector<GridCell>& cells, Vec2 start, Vec2 end) const {
        std::vector<Vec2> points;
        // The start is added only when it differs from its cell's own point, so that no point
        // stands twice; the end is treated likewise below. The cells must not be empty, which
        // route() makes sure of.
        if (start != m_grid.getPointOfXY(cells.front().x, cells.front().y)) points.push_back(start);
        for (const auto [x, y] : cells) points.push_back(m_grid.getPointOfXY(x, y));
        if (end != points.back()) points.push_back(end);
        return points;
    }

    const Grid& m_grid;
};

TEST_F(Route, ACellWeighsItsWayAndLogsItsPlace) {
    const engine::Ref<RouteCell> cell = RouteCell::create();
    cell->setXY({3, 7});
    cell->setG(24);
    cell->setH(50);
    EXPECT_EQ(cell->getF(), 74);
    std::vector<std::string> lines;
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    cell->dump();
    // The sink writes to a local vector, so it must be taken away before the test ends.
    engine::setLogSink(nullptr);
    const std::string rule(52, '=');
    EXPECT_THAT(lines, ElementsAre(rule, "m_iX: 3", "m_iY: 7", rule));
}

TEST_F(Route, KeepsOnlyTheWayPointsThatItNeeds) {
    // The wall is at column 1 of row 0. Going from (0,0) to (1,1) diagonally would cut its corner,
    // so the way keeps the point at (0,1), while the two routes before that one need only their
    // ends.
    const Grid corner = gridOf({"....", ".#.."});
    EXPECT_THAT(RouteManager::route(corner, {1, 2}, {30, 5}), ElementsAre(Vec2(1, 2), Vec2(30, 5)));
    EXPECT_THAT(RouteManager::route(corner, {1, 40}, {120, 50}), ElementsAre(Vec2(1, 40), Vec2(120, 50)));
    EXPECT_THAT(RouteManager::route(corner, centre(0, 0), centre(1, 1)),
                ElementsAre(centre(0, 0), centre(0, 1), centre(1, 1)));
    EXPECT_THAT(RouteManager::route(corner, centre(4, 1), centre(2, 1)), Not(IsEmpty())) << "from just off the map";
    // The walls fill the whole middle column, so neither side can reach the other.
    EXPECT_THAT(RouteManager::route(gridOf({".#.", ".#."}), centre(0, 0), centre(2, 0)), IsEmpty());
}

/// Mazes, open fields with a few walls, goals walled in, and ends anywhere: on free cells, inside walls, just off the
/// map and beyond it.
TEST_F(Route, AgreesWithThePlainSearchOnRandomMaps) {
    // The fixed seed makes the maps the same in every run, so the map number in a failure message
    // is enough to find the map again.
    std::mt19937 random(31);
    const auto below = [&](int bound) { return static_cast<int>(random() % bound); };
    int found = 0;
    int unreachable = 0;
    for (int map = 0; map < 3000; ++map) {
        const int columns = 1 + below(30);
        const int rows = 1 + below(30);
        // Map 0 has no walls, map 1 has 5 in 100, map 2 has 25, map 3 has 40, and then it starts
        // over.
        const int walls = std::array{0, 5, 25, 40}[map % 4];
        std::vector<std::uint8_t> cells(columns * rows);
        for (std::uint8_t& cell : cells)
            cell = below(100) < walls ? MAP_CELL_BLOCK : below(6) == 0 ? MAP_CELL_SHADE : 0;
        // Whole numbers from two cells before the map to just under two cells past it. With 10
        // cells across that is from -2 to almost 12 cell widths.
        const auto point = [&](int cellsAcross) {
            return static_cast<float>(below((cellsAcross + 4) * kCellWidth) - 2 * kCellWidth);
        };
        const Vec2 start(point(columns), point(rows));
        const Vec2 end(point(columns), point(rows));
        // Every seventh map has the cells around the goal walled up. The goal's cell comes from a
        // grid built just for this, and the grid under test is built only afterwards, from the
        // changed cells.
        if (map % 7 == 0) {
            const GridCell goal = Grid(kCellWidth, columns, rows, cells).getXYOfPoint(end);
            for (const GridCell step : kGridSteps) {
                const GridCell wall{goal.x + step.x, goal.y + step.y};
                // The goal may lie off the map, so each neighbour is checked before it is used as
                // an index. Cells are stored column by column: with 5 rows, cell (2,3) is number 2
                // * 5 + 3 = 13.
                if (wall.x >= 0 && wall.x < columns && wall.y >= 0 && wall.y < rows) cells[wall.x * rows + wall.y] = 1;
            }
        }
        const Grid grid(kCellWidth, columns, rows, cells);

        const std::vector<Vec2> route = RouteManager::route(grid, start, end);
        ASSERT_EQ(route, PlainRoute(grid).route(start, end))
            << "map " << map << ", from " << start.x << "," << start.y << " to " << end.x << "," << end.y;
        found += !route.empty();
        unreachable += route.empty();
    }
    // Agreement means little if nearly all routes come out alike, so both outcomes must turn up
    // often.
    EXPECT_GT(found, 1000);
    EXPECT_GT(unreachable, 300);
}

TEST_F(Route, TheSearchAgreesCellForCellOnAMaze) {
    constexpr int kSide = 60;
    std::vector<std::uint8_t> cells(kSide * kSide);
    std::mt19937 random(5);
    for (std::uint8_t& cell : cells) cell = random() % 3 == 0 ? MAP_CELL_BLOCK : 0;
    const Grid grid(kCellWidth, kSide, kSide, cells);
    int found = 0;
    for (int search = 0; search < 200; ++search) {
        const GridCell start{static_cast<int>(random() % kSide), static_cast<int>(random() % kSide)};
        const GridCell goal{static_cast<int>(random() % kSide), static_cast<int>(random() % kSide)};
        // These are the cases that PlainRoute::route settles before it searches, so the bare
        // search is not asked about them. A start inside a wall is let through.
        if (start == goal || !grid.isXYThrough(goal.x, goal.y)) continue;
        const std::vector<GridCell> way = RouteManager::searchCells(grid, start, goal);
        ASSERT_EQ(way, PlainRoute(grid).search(start, goal)) << "search " << search;
        found += !way.empty();
    }
    EXPECT_GT(found, 50);
}

TEST_F(Route, ABlockedEndMovesToTheFreeCellNearestTheStart) {
    const Grid grid = gridOf({"###", ".#~", "###"});
    // The two free cells are (0,1) and (2,1), left and right of the blocked middle. From (2,0) the
    // right one is nearer; from (1,0) both are equally far.
    EXPECT_EQ(grid.adjustEndPosition(centre(2, 0), centre(1, 1)), centre(2, 1));
    EXPECT_EQ(grid.adjustEndPosition(centre(1, 0), centre(1, 1)), centre(0, 1)) << "the left one wins a tie";
    // An end far off to the right lands on (2,1), although the start's own cell (0,1) is free and
    // nearer to the start.
    EXPECT_EQ(grid.adjustEndPosition(centre(0, 1), centre(40, 1)), centre(2, 1));
    EXPECT_EQ(gridOf({"##"}).adjustEndPosition({}, {40, 5}), Vec2(40, 5));
    EXPECT_THAT(RouteManager::route(gridOf({"##"}), {}, {40, 5}), IsEmpty());
}

TEST_F(Route, TheFormationAlwaysHasAsManyPlacesAsAsked) {
    const auto near = [](float x, float y) {
        return Truly([=](Vec2 place) { return place.distance({x, y}) < 0.01f; });
    };
    const auto places = [](const Grid& grid, Vec2 leader, int count) {
        return RouteManager::findSurroundCellArrayForMinorHero(grid, leader, MoveDirection::right, count);
    };
    const Grid field = gridOf(std::vector(12, std::string(12, '.')));
    // The leader faces right, so the places lie behind him at smaller x: 100 away at 30 degrees to
    // either side, which is 86.6 back and 50 up or down. The upper one comes first.
    EXPECT_THAT(places(field, {300, 200}, 2), ElementsAre(near(213.4f, 250), near(213.4f, 150)));
    EXPECT_THAT(places(field, {300, 200}, 6), IsEmpty());

    const Grid corridor = gridOf({"............"});
    // In a single row there is no room to either side, so all three share the spot two ranks back,
    // at 300 - 2 * 86.6 = 126.8. Four of them all get the leader's own spot.
    EXPECT_THAT(places(corridor, {300, 10}, 3), AllOf(SizeIs(3), Each(near(126.8f, 10))));
    EXPECT_THAT(places(corridor, {300, 10}, 4), AllOf(SizeIs(4), Each(near(300, 10))));
}

TEST_F(Route, AMapFileIsReadByColumnsWithTheCellsItLeavesOutFree) {
    const auto parse = [](int cellWidth, const char* cells) {
        return MapFile::parse(
            fmt::format(R"({{"CellWidth": {}, "ColumnCount": 2, "RowCount": 2, "CellData": {}}})", cellWidth, cells));
    };
    // The outer list holds columns, so 257 is column 0, row 1, and counts as a wall. The 2 is
    // column 1, row 0, which is shaded but can be walked on.
    const Grid grid = parse(32, "[[0, 257], [2, 0]]").value().grid;
    EXPECT_FALSE(grid.isPositionThrough({31.9f, 32}));
    EXPECT_TRUE(grid.isPositionShaded({32, 31.9f}) && grid.isPositionThrough({32, 31.9f}));
    // Ten to the left of the map still passes, while 64, the first x beyond two columns of 32,
    // does not.
    EXPECT_TRUE(grid.isPositionThrough({-10, 5}));
    EXPECT_FALSE(grid.isPositionThrough({64, 5}));

    EXPECT_FALSE(parse(0, "[[0, 0], [0, 0]]"));
    // The second column has only its row 0, a wall; the row left out is free. A column left out
    // altogether, or no cell data at all, is free likewise.
    const Grid shortColumn = parse(32, "[[1, 1], [1]]").value().grid;
    EXPECT_FALSE(shortColumn.isXYThrough(1, 0));
    EXPECT_TRUE(shortColumn.isXYThrough(1, 1));
    EXPECT_TRUE(parse(32, "[[1, 1]]").value().grid.isXYThrough(1, 0));
    EXPECT_TRUE(MapFile::parse(R"({"CellWidth": 32, "ColumnCount": 2, "RowCount": 2})").value().grid.isXYThrough(1, 1));
    EXPECT_FALSE(MapFile::parse(R"({"CellWidth": 32, "ColumnCount": 5000, "RowCount": 2})"));
    EXPECT_EQ(Map::createWithData("nowhere", {}), nullptr);
}

}  // namespace
