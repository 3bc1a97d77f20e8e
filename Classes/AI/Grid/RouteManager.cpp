#include "AI/Grid/RouteManager.h"

#include "Util/Util.h"

#include <queue>

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

/// Clockwise from straight up, so the odd ones are diagonal. Ties between routes depend on this order.
constexpr GridCell kNeighbours[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
constexpr int kNeighbourCount = std::size(kNeighbours);

/// One A* search. Of equally promising cells it expands the one discovered first, and it stops as soon as it
/// discovers the goal.
class Search {
public:
    Search(const Grid& grid, GridCell goal)
        : m_grid(grid), m_goal(goal), m_numbers(grid.getMapData().size(), kNone), m_open(std::greater<>(), reserved()) {
        m_cells.reserve(m_numbers.size());
    }

    /// The cells from `start` to the goal; empty when there is no way. The start may be blocked or off the grid.
    std::vector<GridCell> run(GridCell start) {
        m_cells.push_back({start});
        if (m_grid.contains(start.x, start.y)) numberOf(start) = 0;
        m_open.push(candidate(0, 0));
        while (!m_open.empty() && numberOf(m_goal) == kNone) {
            const int cheapest = numberIn(m_open.top());
            m_open.pop();
            if (!m_cells[cheapest].closed) expand(cheapest);
        }
        return wayTo(numberOf(m_goal));
    }

private:
    static constexpr int kNone = -1;

    /// A discovered cell, known by its number in the order of discovery.
    struct RouteCell {
        GridCell place;
        int parent = kNone;
        int cost = 0;
        bool closed = false;
    };
    /// The estimated cost of the whole way through a cell above that cell's number, so that one comparison orders
    /// them as the pair would. Both are at least 0.
    using Candidate = std::uint64_t;
    static Candidate candidate(int estimate, int number) {
        constexpr int kNumberBits = 32;
        return static_cast<Candidate>(estimate) << kNumberBits | static_cast<std::uint32_t>(number);
    }
    static int numberIn(Candidate candidate) { return static_cast<int>(static_cast<std::uint32_t>(candidate)); }

    /// Room for each cell once, so that a search over most of the grid need not grow it.
    std::vector<Candidate> reserved() const {
        std::vector<Candidate> room;
        room.reserve(m_numbers.size());
        return room;
    }

    int& numberOf(GridCell place) { return m_numbers[m_grid.indexOf(place.x, place.y)]; }

    int calcH(GridCell place) const {
        return kStraightCost * (std::abs(place.x - m_goal.x) + std::abs(place.y - m_goal.y));
    }

    /// A diagonal step never cuts a corner.
    void expand(int number) {
        m_cells[number].closed = true;
        const RouteCell from = m_cells[number];
        for (int i = 0; i < kNeighbourCount; ++i) {
            const GridCell to{from.place.x + kNeighbours[i].x, from.place.y + kNeighbours[i].y};
            if (!m_grid.isXYThrough(to.x, to.y)) continue;
            const bool diagonal = i % 2 == 1;
            if (diagonal && !(m_grid.isXYThrough(to.x, from.place.y) && m_grid.isXYThrough(from.place.x, to.y)))
                continue;
            offer({to, number, from.cost + (diagonal ? kDiagonalCost : kStraightCost)});
        }
    }

    /// A cheaper way to an open cell queues it again; its dearer entry is skipped when it comes up.
    void offer(const RouteCell& reached) {
        int& number = numberOf(reached.place);
        if (number == kNone) {
            number = static_cast<int>(m_cells.size());
            m_cells.push_back(reached);
        } else if (!m_cells[number].closed && reached.cost < m_cells[number].cost) {
            m_cells[number] = reached;
        } else {
            return;
        }
        m_open.push(candidate(reached.cost + calcH(reached.place), number));
    }

    std::vector<GridCell> wayTo(int number) const {
        std::vector<GridCell> way;
        for (; number != kNone; number = m_cells[number].parent) way.push_back(m_cells[number].place);
        std::reverse(way.begin(), way.end());
        return way;
    }

    const Grid& m_grid;
    GridCell m_goal;
    std::vector<int> m_numbers;
    std::vector<RouteCell> m_cells;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> m_open;
};

std::vector<Vec2> convertCellArrayToPointArray(const std::vector<GridCell>& cells, const Grid& grid, Vec2 start,
                                               Vec2 end) {
    std::vector<Vec2> points{start};
    const auto append = [&points](Vec2 point) {
        if (point != points.back()) points.push_back(point);
    };
    for (const auto [x, y] : cells) append(grid.getPointOfXY(x, y));
    append(end);
    return points;
}

/// In map pixels, as seen from the leader.
struct FormationPlace {
    float behind;
    float aside;
};

std::vector<FormationPlace> formationOf(int count) {
    constexpr FormationPlace kNearLeft{86.6f, 50};
    constexpr FormationPlace kNearRight{86.6f, -50};
    constexpr FormationPlace kFarLeft{173.2f, 100};
    constexpr FormationPlace kFarRight{173.2f, -100};
    constexpr FormationPlace kRear{173.2f, 0};
    switch (count) {
    case 1: return {kRear};
    case 2: return {kNearLeft, kNearRight};
    case 3: return {kNearLeft, kNearRight, kRear};
    case 4: return {kNearLeft, kNearRight, kFarLeft, kFarRight};
    default: return {kNearLeft, kNearRight, kFarLeft, kFarRight, kRear};
    }
}

}  // namespace

std::vector<Vec2> RouteManager::route(const Grid& grid, Vec2 start, Vec2 end) {
    end = grid.adjustEndPosition(start, end);
    const GridCell startCell = grid.getXYOfPoint(start);
    const GridCell endCell = grid.getXYOfPoint(end);
    if (startCell == endCell) return {start, end};
    if (!grid.isXYThrough(endCell.x, endCell.y)) return {};

    const std::vector<GridCell> cells = Search(grid, endCell).run(startCell);
    if (cells.empty()) return {};
    return makePointSmooth(convertCellArrayToPointArray(cells, grid, start, end), grid);
}

std::vector<Vec2> RouteManager::makePointSmooth(const std::vector<Vec2>& points, const Grid& grid) {
    if (points.size() <= 2) return points;
    std::vector<Vec2> kept{points.front()};
    for (std::size_t i = 2; i < points.size(); ++i) {
        if (!grid.isThrough(kept.back(), points[i])) kept.push_back(points[i - 1]);
    }
    kept.push_back(points.back());
    return kept;
}

std::vector<Vec2> RouteManager::findSurroundCellArrayForMinorHero(const Grid& grid, Vec2 centre, MoveDirection facing,
                                                                  int count) {
    if (count < 1 || count > kFormationPlaces) return {};
    const Vec2 back = (-Util::getPointOfDirection(facing)).normalized();
    const Vec2 side(back.y, -back.x);

    std::vector<Vec2> places;
    for (const auto [behind, aside] : formationOf(count)) {
        const Vec2 place = centre + back * behind + side * aside;
        if (grid.isPositionThrough(place)) places.push_back(place);
    }
    const Vec2 lastUsable = places.empty() ? centre : places.back();
    places.resize(count, lastUsable);
    return places;
}
