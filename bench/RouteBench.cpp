// The route search beside the A* of a general graph library, on the same grids with the same costs and estimate.

#include "AI/Grid/Map.h"
#include "AI/Grid/RouteManager.h"
#include "Manager/Stores.h"
#include "Measuring.h"
#include "Model/Mode/MissionRecords.h"
#include "Workbench.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

namespace {

/// The grid as a graph of its enterable cells, with an edge for each step that a route may take, and that library's
/// A*, which stops when it examines the goal.
class GraphSearch {
public:
    explicit GraphSearch(const Grid& grid)
        : m_grid(grid), m_graph(grid.getMapData().size()), m_parents(boost::num_vertices(m_graph)),
          m_costs(boost::num_vertices(m_graph)) {
        for (int x = 0; x < grid.getColCount(); ++x) {
            for (int y = 0; y < grid.getRowCount(); ++y) {
                if (!grid.isXYThrough(x, y)) continue;
                const std::uint8_t steps = grid.getSteps()[grid.indexOfSteps(x, y)];
                for (int i = 0; i < static_cast<int>(std::size(kGridSteps)); ++i) {
                    if ((steps >> i & 1) == 0) continue;
                    boost::add_edge(grid.indexOf(x, y), grid.indexOf(x + kGridSteps[i].x, y + kGridSteps[i].y),
                                    i % 2 == 1 ? 14 : 10, m_graph);
                }
            }
        }
    }

    /// Whether the goal was reached.
    bool run(GridCell start, GridCell goal) {
        try {
            boost::astar_search(
                m_graph, vertexOf(start), Estimate(*this, goal),
                boost::visitor(StopAt(vertexOf(goal))).predecessor_map(m_parents.data()).distance_map(m_costs.data()));
        } catch (const Arrived&) {
            return true;
        }
        return false;
    }

private:
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, int>>;
    using Vertex = Graph::vertex_descriptor;
    struct Arrived {};

    struct Estimate : boost::astar_heuristic<Graph, int> {
        Estimate(const GraphSearch& search, GridCell goal) : search(search), goal(goal) {}
        int operator()(Vertex vertex) const {
            const auto [x, y] = search.cellOf(vertex);
            return 10 * (std::abs(x - goal.x) + std::abs(y - goal.y));
        }
        const GraphSearch& search;
        GridCell goal;
    };

    struct StopAt : boost::default_astar_visitor {
        explicit StopAt(Vertex goal) : goal(goal) {}
        void examine_vertex(Vertex vertex, const Graph&) const {
            if (vertex == goal) throw Arrived();
        }
        Vertex goal;
    };

    Vertex vertexOf(GridCell cell) const { return m_grid.indexOf(cell.x, cell.y); }
    GridCell cellOf(Vertex vertex) const {
        const int rows = m_grid.getRowCount();
        return {static_cast<int>(vertex) / rows, static_cast<int>(vertex) % rows};
    }

    const Grid& m_grid;
    Graph m_graph;
    std::vector<Vertex> m_parents;
    std::vector<int> m_costs;
};

constexpr int kSide = 100;

/// The goal in the far corner is walled in, so that both searches visit the whole grid.
Grid walledInGoal() {
    std::vector<std::uint8_t> cells(kSide * kSide, MAP_CELL_THROUGH);
    for (const int wall : {kSide * kSide - 2, kSide * (kSide - 1) - 1}) cells[wall] = MAP_CELL_BLOCK;
    return Grid(32, kSide, kSide, cells);
}

/// Walls on every other column, open at the top and the bottom by turns: the way runs up and down each free column.
Grid serpentine() {
    std::vector<std::uint8_t> cells(kSide * kSide, MAP_CELL_THROUGH);
    for (int x = 1; x < kSide; x += 2) {
        const int gap = x % 4 == 1 ? kSide - 1 : 0;
        for (int y = 0; y < kSide; ++y) cells[x * kSide + y] = y == gap ? MAP_CELL_THROUGH : MAP_CELL_BLOCK;
    }
    return Grid(32, kSide, kSide, cells);
}

/// The enterable cell first met from `cell` going along the diagonal by `step`.
GridCell enterableFrom(const Grid& grid, GridCell cell, int step) {
    while (!grid.isXYThrough(cell.x, cell.y)) cell = {cell.x + step, cell.y + step};
    return cell;
}

/// Both searches by turns, so that a change in the machine's load meets both alike; the medians of each.
void compare(benchmark::State& state, const std::string& name, const Grid& grid, GridCell start, GridCell goal) {
    GraphSearch library(grid);
    const bool reachable = !RouteManager::searchCells(grid, start, goal).empty();
    if (library.run(start, goal) != reachable) state.SkipWithError("the searches disagree");
    std::vector<double> ours;
    std::vector<double> theirs;
    while (state.KeepRunning()) {
        ours.push_back(millisecondsOf([&] { benchmark::DoNotOptimize(RouteManager::searchCells(grid, start, goal)); }));
        theirs.push_back(millisecondsOf([&] { benchmark::DoNotOptimize(library.run(start, goal)); }));
    }
    state.counters[name] = median(ours);
    state.counters[name + "Library"] = median(theirs);
    state.counters[name + "Ratio"] = median(ours) / median(theirs);
}

void routeBesideLibrary(benchmark::State& state) {
    const Grid walled = walledInGoal();
    compare(state, "walledIn", walled, {0, 0}, {kSide - 1, kSide - 1});
}

void mazeBesideLibrary(benchmark::State& state) {
    const Grid maze = serpentine();
    compare(state, "maze", maze, {0, 0}, enterableFrom(maze, {kSide - 1, kSide - 1}, -1));
}

void battleMapBesideLibrary(benchmark::State& state) {
    Workbench::shared();
    const std::optional<MapFile> file = MapFile::load(masterData()->getMissionInfo(1)->getMapName());
    if (!file) return state.SkipWithError("no map");
    const Grid& grid = file->grid;
    compare(state, "battleMap", grid, enterableFrom(grid, {0, 0}, 1),
            enterableFrom(grid, {grid.getColCount() - 1, grid.getRowCount() - 1}, -1));
}

}  // namespace

BENCHMARK(routeBesideLibrary)->Iterations(200);
BENCHMARK(mazeBesideLibrary)->Iterations(1000);
BENCHMARK(battleMapBesideLibrary)->Iterations(2000);
