#include "AI/Grid/RouteManager.h"

#include "Util/Util.h"

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

/// A* over the cells of a grid, with the memory of the searches before it, so that a search allocates nothing for
/// the cells it visits and keeps no more than the largest grid it was given needs.
///
/// The cell taken next is the open one with the smallest estimate of the whole way, and of those the one discovered
/// first; a cell that a cheaper way reaches keeps its place in that order. The search ends as soon as it discovers
/// the goal. All costs are even, so the open cells are kept in one list for each half estimate, each list in the
/// order of discovery, with a bit for each list that may hold cells. The lists need no sorting but for an improved
/// cell, which goes back among the cells of its new estimate by its number.
class RouteSearch {
public:
    /// The cells from `start` to `goal`, both included; empty when the goal is not reached. The start may be blocked
    /// or just off the grid.
    std::vector<GridCell> run(const Grid& grid, GridCell start, GridCell goal);

private:
    static constexpr std::int32_t kNone = -1;
    static constexpr int kListsInAWord = 64;

    struct Cell {
        /// Open or closed while the present search knows the cell; anything else is left from before.
        std::uint32_t stamp;
        std::int32_t cost;
        /// The cell before it on the way, and the step of `kGridSteps` from there; `kNone` for the start.
        std::int32_t parent;
        std::int32_t step;
        std::uint32_t number;
        /// The cells before and after it in the list of its estimate.
        std::int32_t previous;
        std::int32_t next;
        /// Of the way to it, in cells.
        std::int32_t length;
    };

    /// The open cells of one search, held in local variables while it runs.
    struct OpenLists {
        Cell* cells;
        std::int32_t* first;
        std::int32_t* last;
        std::uint64_t* filled;
        int count;
        int queued = 0;
        /// No list below the lowest and none above the highest holds a cell.
        int lowest = 0;
        int highest = 0;

        void append(int index, int list);
        void insertByNumber(int index, int list);
        void remove(int index, int list);
        /// The next cell to expand, taken off its list; `kNone` when no cell is open.
        int takeCheapest();
    };

    void begin(const Grid& grid);
    OpenLists openLists();
    void makeRoom(OpenLists& lists, int list);
    void finish(const OpenLists& lists);
    std::vector<GridCell> wayTo(int index, GridCell place) const;

    std::vector<Cell> m_cells;
    std::vector<std::int32_t> m_first;
    std::vector<std::int32_t> m_last;
    std::vector<std::uint64_t> m_filled;
    std::uint32_t m_open = 0;
    std::uint32_t m_closed = 0;
};

/// The bit of the step back along `step` of `kGridSteps`.
unsigned backFrom(int step) {
    constexpr int kHalfTurn = std::size(kGridSteps) / 2;
    return 1u << (step + kHalfTurn) % std::size(kGridSteps);
}

int calcH(GridCell place, GridCell goal) {
    return kStraightCost * (std::abs(place.x - goal.x) + std::abs(place.y - goal.y));
}

std::vector<GridCell> RouteSearch::run(const Grid& grid, GridCell start, GridCell goal) {
    if (start == goal) return {start};
    if (start.x < -1 || start.y < -1 || start.x > grid.getColCount() || start.y > grid.getRowCount()) return {};
    if (!grid.contains(goal.x, goal.y)) return {};
    begin(grid);
    const int stride = grid.getRowCount() + 2;
    int offsets[std::size(kGridSteps)];
    for (std::size_t i = 0; i < std::size(kGridSteps); ++i) offsets[i] = kGridSteps[i].x * stride + kGridSteps[i].y;
    const std::uint8_t* const steps = grid.getSteps().data();
    const int goalIndex = grid.indexOfSteps(goal.x, goal.y);
    const std::uint32_t open = m_open;
    const std::uint32_t closed = m_closed;
    OpenLists lists = openLists();
    Cell* const cells = lists.cells;
    std::uint32_t discovered = 0;

    int index = grid.indexOfSteps(start.x, start.y);
    cells[index] = {open, 0, kNone, kNone, discovered++, kNone, kNone, 1};
    GridCell place = start;
    // The way back to the cell before, which is closed: it need not be looked at.
    unsigned back = 0;
    bool found = false;
    while (!found) {
        Cell& from = cells[index];
        from.stamp = closed;
        // While only one new cell has been discovered it waits here: when no other cell is open, it is the next one.
        int lone = kNone;
        int loneList = 0;
        int loneStep = 0;
        GridCell lonePlace;
        bool several = false;
        for (unsigned free = steps[index] & ~back; free != 0; free &= free - 1) {
            const int i = std::countr_zero(free);
            const int to = index + offsets[i];
            Cell& reached = cells[to];
            if (reached.stamp == closed) continue;
            const int cost = from.cost + (i % 2 == 1 ? kDiagonalCost : kStraightCost);
            const GridCell toPlace{place.x + kGridSteps[i].x, place.y + kGridSteps[i].y};
            const int estimate = calcH(toPlace, goal);
            const int list = (cost + estimate) / 2;
            if (reached.stamp == open) {
                if (cost >= reached.cost) continue;
                lists.remove(to, (reached.cost + estimate) / 2);
                reached.cost = cost;
                reached.parent = index;
                reached.step = i;
                reached.length = from.length + 1;
                lists.insertByNumber(to, list);  // below its old list, so there is room
                continue;
            }
            // Its neighbours in a list are set when it joins one.
            reached.stamp = open;
            reached.cost = cost;
            reached.parent = index;
            reached.step = i;
            reached.number = discovered++;
            reached.length = from.length + 1;
            found = found || to == goalIndex;
            if (!several && lone == kNone) {
                lone = to;
                loneList = list;
                loneStep = i;
                lonePlace = toPlace;
                continue;
            }
            if (lone != kNone) {
                if (loneList >= lists.count) makeRoom(lists, loneList);
                lists.append(lone, loneList);
            }
            lone = kNone;
            several = true;
            if (list >= lists.count) makeRoom(lists, list);
            lists.append(to, list);
        }
        if (found) break;
        if (lone != kNone && lists.queued == 0) {
            index = lone;
            place = lonePlace;
            back = backFrom(loneStep);
            continue;
        }
        if (lone != kNone) {
            if (loneList >= lists.count) makeRoom(lists, loneList);
            lists.append(lone, loneList);
        }
        index = lists.takeCheapest();
        if (index == kNone) break;
        place = {index / stride - 1, index % stride - 1};
        back = backFrom(cells[index].step);
    }
    finish(lists);
    return found ? wayTo(goalIndex, goal) : std::vector<GridCell>();
}

void RouteSearch::begin(const Grid& grid) {
    const std::size_t cells = grid.getSteps().size();
    if (m_cells.size() < cells || m_closed >= std::numeric_limits<std::uint32_t>::max() - 2) {
        m_cells.assign(std::max(cells, m_cells.size()), Cell{});
        m_closed = 0;
    }
    m_open = m_closed + 1;
    m_closed = m_open + 1;
}

RouteSearch::OpenLists RouteSearch::openLists() {
    return {m_cells.data(), m_first.data(), m_last.data(), m_filled.data(), static_cast<int>(m_first.size())};
}

void RouteSearch::makeRoom(OpenLists& lists, int list) {
    const std::size_t count = std::max<std::size_t>(list + 1, 2 * m_first.size());
    m_first.resize(count, kNone);
    m_last.resize(count, kNone);
    m_filled.resize(count / kListsInAWord + 1, 0);
    const OpenLists grown = openLists();
    lists.first = grown.first;
    lists.last = grown.last;
    lists.filled = grown.filled;
    lists.count = grown.count;
}

/// Leaves every list empty for the next search.
void RouteSearch::finish(const OpenLists& lists) {
    for (int word = 0; word <= lists.highest / kListsInAWord && word < std::ssize(m_filled); ++word) {
        for (std::uint64_t bits = m_filled[word]; bits != 0; bits &= bits - 1)
            m_first[word * kListsInAWord + std::countr_zero(bits)] = kNone;
        m_filled[word] = 0;
    }
}

void RouteSearch::OpenLists::append(int index, int list) {
    Cell& cell = cells[index];
    cell.next = kNone;
    if (first[list] == kNone) {
        cell.previous = kNone;
        first[list] = index;
        filled[list / kListsInAWord] |= std::uint64_t{1} << (list % kListsInAWord);
    } else {
        cell.previous = last[list];
        cells[cell.previous].next = index;
    }
    last[list] = index;
    lowest = std::min(lowest, list);
    highest = std::max(highest, list);
    ++queued;
}

/// A list is in the order of discovery; an improved cell goes before the first one discovered after it.
void RouteSearch::OpenLists::insertByNumber(int index, int list) {
    int after = first[list];
    while (after != kNone && cells[after].number < cells[index].number) after = cells[after].next;
    if (after == kNone) return append(index, list);
    Cell& cell = cells[index];
    cell.next = after;
    cell.previous = cells[after].previous;
    if (cell.previous == kNone) {
        first[list] = index;
    } else {
        cells[cell.previous].next = index;
    }
    cells[after].previous = index;
    lowest = std::min(lowest, list);
    ++queued;
}

void RouteSearch::OpenLists::remove(int index, int list) {
    const Cell& cell = cells[index];
    if (cell.previous == kNone) {
        first[list] = cell.next;
    } else {
        cells[cell.previous].next = cell.next;
    }
    if (cell.next == kNone) {
        last[list] = cell.previous;
    } else {
        cells[cell.next].previous = cell.previous;
    }
    --queued;
}

int RouteSearch::OpenLists::takeCheapest() {
    if (queued == 0) return kNone;
    while (first[lowest] == kNone) {
        // The bit of an emptied list is cleared only here.
        int word = lowest / kListsInAWord;
        filled[word] &= ~(std::uint64_t{1} << (lowest % kListsInAWord));
        std::uint64_t bits = filled[word] & (~std::uint64_t{0} << (lowest % kListsInAWord));
        while (bits == 0) bits = filled[++word];
        lowest = word * kListsInAWord + std::countr_zero(bits);
    }
    const int index = first[lowest];
    const int next = cells[index].next;
    first[lowest] = next;
    if (next != kNone) cells[next].previous = kNone;
    --queued;
    return index;
}

/// Back from the goal, step by step.
std::vector<GridCell> RouteSearch::wayTo(int index, GridCell place) const {
    std::vector<GridCell> way(m_cells[index].length);
    for (auto cell = way.rbegin();;) {
        *cell = place;
        if (++cell == way.rend()) return way;
        const Cell& reached = m_cells[index];
        place = {place.x - kGridSteps[reached.step].x, place.y - kGridSteps[reached.step].y};
        index = reached.parent;
    }
}

thread_local RouteSearch t_search;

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

RouteCell* RouteCell::create() {
    return make<RouteCell>();
}

void RouteCell::setXY(GridCell place) {
    m_iX = place.x;
    m_iY = place.y;
}

void RouteCell::dump() const {
    const std::string line(52, '=');
    logInfo("{}", line);
    logInfo("m_iX: {}", m_iX);
    logInfo("m_iY: {}", m_iY);
    logInfo("{}", line);
}

RouteManager::RouteCells RouteManager::findSurroundCellArray(RouteCell* cell, const Grid& grid,
                                                             const RouteCell* /*startCell*/,
                                                             const RouteCell* goalCell) {
    const GridCell from = cell->getPlace();
    const auto isFree = [&](int i) {
        const GridCell step = kGridSteps[(i + std::size(kGridSteps)) % std::size(kGridSteps)];
        return grid.isXYThrough(from.x + step.x, from.y + step.y);
    };
    RouteCells found;
    for (int i = 0; i < std::ssize(kGridSteps); ++i) {
        const bool diagonal = i % 2 == 1;
        if (!isFree(i) || (diagonal && !(isFree(i - 1) && isFree(i + 1)))) continue;
        RouteCell* next = RouteCell::create();
        next->setXY({from.x + kGridSteps[i].x, from.y + kGridSteps[i].y});
        next->setParentCell(cell);
        next->setG(cell->getG() + (diagonal ? kDiagonalCost : kStraightCost));
        next->setH(calcH(next->getPlace(), goalCell->getPlace()));
        found.emplace_back(next);
    }
    return found;
}

RouteCell* RouteManager::findMinFCell(const RouteCells& cells) {
    RouteCell* least = nullptr;
    for (RouteCell* cell : cells) {
        if (!least || cell->getF() < least->getF()) least = cell;
    }
    return least;
}

RouteCell* RouteManager::checkRouteCellExistInArray(const RouteCell* cell, const RouteCells& cells) {
    for (RouteCell* other : cells) {
        if (other->getPlace() == cell->getPlace()) return other;
    }
    return nullptr;
}

std::vector<Vec2> RouteManager::convertCellArrayToPointArray(const std::vector<GridCell>& cells, const Grid& grid,
                                                             Vec2 start, Vec2 end) {
    std::vector<Vec2> points{start};
    const auto append = [&points](Vec2 point) {
        if (point != points.back()) points.push_back(point);
    };
    for (const auto [x, y] : cells) append(grid.getPointOfXY(x, y));
    append(end);
    return points;
}

std::vector<Vec2> RouteManager::route(const Grid& grid, Vec2 start, Vec2 end) {
    end = grid.adjustEndPosition(start, end);
    const GridCell startCell = grid.getXYOfPoint(start);
    const GridCell endCell = grid.getXYOfPoint(end);
    if (startCell == endCell) return {start, end};
    if (!grid.isXYThrough(endCell.x, endCell.y)) return {};

    const std::vector<GridCell> cells = searchCells(grid, startCell, endCell);
    if (cells.empty()) return {};
    return makePointSmooth(convertCellArrayToPointArray(cells, grid, start, end), grid);
}

std::vector<GridCell> RouteManager::searchCells(const Grid& grid, GridCell start, GridCell goal) {
    return t_search.run(grid, start, goal);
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
    // The centre alone would leave the callers that take the place at a hero's index reading past the end.
    const Vec2 lastUsable = places.empty() ? centre : places.back();
    places.resize(count, lastUsable);
    return places;
}
