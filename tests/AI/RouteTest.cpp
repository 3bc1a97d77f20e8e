#include "AI/Grid/RouteManager.h"
#include "support/BattleFixture.h"

#include <random>

using namespace testing;

namespace {

class Route : public BattleFixture {
protected:
    static Vec2 centre(int x, int y) { return Vec2(x + 0.5f, y + 0.5f) * kCellWidth; }
};

/// The search in its plainest form, with lists that are scanned: what the fast one must agree with, ties included.
std::vector<Vec2> searchPlainly(const Grid& grid, GridCell start, GridCell goal) {
    struct Step {
        std::vector<GridCell> way;
        int cost;
    };
    const GridCell offsets[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    const auto endOf = [](const Step& step) { return step.way.back(); };
    const auto estimate = [&](const Step& step) {
        return step.cost + 10 * (std::abs(endOf(step).x - goal.x) + std::abs(endOf(step).y - goal.y));
    };
    std::vector<Step> open{{{start}, 0}};
    std::vector<GridCell> closed;
    while (!open.empty() && std::ranges::find(open, goal, endOf) == open.end()) {
        const auto cheapest = std::ranges::min_element(open, {}, estimate);
        const Step from = *cheapest;
        open.erase(cheapest);
        closed.push_back(endOf(from));
        const auto neighbour = [&](int i) {
            return GridCell{endOf(from).x + offsets[i % 8].x, endOf(from).y + offsets[i % 8].y};
        };
        const auto isFree = [&](int i) { return grid.isXYThrough(neighbour(i).x, neighbour(i).y); };
        for (int i = 0; i < 8; ++i) {
            if (!isFree(i) || (i % 2 == 1 && !(isFree(i - 1) && isFree(i + 1)))) continue;
            if (std::ranges::count(closed, neighbour(i)) > 0) continue;
            Step next{from.way, from.cost + (i % 2 == 1 ? 14 : 10)};
            next.way.push_back(neighbour(i));
            const auto known = std::ranges::find(open, neighbour(i), endOf);
            if (known == open.end()) {
                open.push_back(next);
            } else if (next.cost < known->cost) {
                *known = next;
            }
        }
    }
    if (open.empty()) return {};
    std::vector<Vec2> points;
    for (const auto [x, y] : std::ranges::find(open, goal, endOf)->way) points.push_back(grid.getPointOfXY(x, y));
    return RouteManager::makePointSmooth(points, grid);
}

TEST_F(Route, KeepsOnlyTheWayPointsThatItNeeds) {
    const Grid corner = gridOf({"....", ".#.."});
    EXPECT_THAT(RouteManager::route(corner, {1, 2}, {30, 5}), ElementsAre(Vec2(1, 2), Vec2(30, 5)));
    EXPECT_THAT(RouteManager::route(corner, {1, 40}, {120, 50}), ElementsAre(Vec2(1, 40), Vec2(120, 50)));
    EXPECT_THAT(RouteManager::route(corner, centre(0, 0), centre(1, 1)),
                ElementsAre(centre(0, 0), centre(0, 1), centre(1, 1)));
    EXPECT_THAT(RouteManager::route(corner, centre(4, 1), centre(2, 1)), Not(IsEmpty())) << "from just off the map";
    EXPECT_THAT(RouteManager::route(gridOf({".#.", ".#."}), centre(0, 0), centre(2, 0)), IsEmpty());
}

TEST_F(Route, AgreesWithThePlainSearchOnRandomMazes) {
    constexpr int kSide = 16;
    std::mt19937 random(7);
    int found = 0;
    for (int maze = 0; maze < 300; ++maze) {
        std::vector<std::uint8_t> cells(kSide * kSide);
        for (std::uint8_t& cell : cells) cell = random() % 4 == 0 ? MAP_CELL_BLOCK : MAP_CELL_THROUGH;
        const Grid grid(kCellWidth, kSide, kSide, cells);
        const GridCell start{int(random() % kSide), int(random() % kSide)};
        const GridCell goal{int(random() % kSide), int(random() % kSide)};
        if (start == goal || !grid.isXYThrough(goal.x, goal.y)) continue;

        const std::vector<Vec2> route = RouteManager::route(grid, centre(start.x, start.y), centre(goal.x, goal.y));
        ASSERT_EQ(route, searchPlainly(grid, start, goal)) << "maze " << maze;
        found += !route.empty();
    }
    EXPECT_GT(found, 100);
}

TEST_F(Route, ABlockedEndMovesToTheFreeCellNearestTheStart) {
    const Grid grid = gridOf({"###", ".#~", "###"});
    EXPECT_EQ(grid.adjustEndPosition(centre(2, 0), centre(1, 1)), centre(2, 1));
    EXPECT_EQ(grid.adjustEndPosition(centre(1, 0), centre(1, 1)), centre(0, 1)) << "the left one wins a tie";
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
    EXPECT_THAT(places(field, {300, 200}, 2), ElementsAre(near(213.4f, 250), near(213.4f, 150)));
    EXPECT_THAT(places(field, {300, 200}, 6), IsEmpty());

    const Grid corridor = gridOf({"............"});
    EXPECT_THAT(places(corridor, {300, 10}, 3), AllOf(SizeIs(3), Each(near(126.8f, 10))));
    EXPECT_THAT(places(corridor, {300, 10}, 4), AllOf(SizeIs(4), Each(near(300, 10))));
}

TEST_F(Route, AMapFileIsReadByColumnsAndRefusedWhenUnsound) {
    const auto parse = [](int cellWidth, const char* cells) {
        return MapFile::parse(
            fmt::format(R"({{"CellWidth": {}, "ColumnCount": 2, "RowCount": 2, "CellData": {}}})", cellWidth, cells));
    };
    const Grid grid = parse(32, "[[0, 257], [2, 0]]").value().grid;
    EXPECT_FALSE(grid.isPositionThrough({31.9f, 32}));
    EXPECT_TRUE(grid.isPositionShaded({32, 31.9f}) && grid.isPositionThrough({32, 31.9f}));
    EXPECT_TRUE(grid.isPositionThrough({-10, 5}));
    EXPECT_FALSE(grid.isPositionThrough({64, 5}));

    EXPECT_FALSE(parse(0, "[[0, 0], [0, 0]]"));
    EXPECT_FALSE(parse(32, "[[0, 0], [0]]"));
    EXPECT_FALSE(parse(32, "[[0, 0]]"));
    EXPECT_EQ(Map::createWithData("nowhere", {}), nullptr);
}

}  // namespace
