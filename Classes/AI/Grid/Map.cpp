/*
 * Turns map files into battle maps. The text is parsed into a `MapFile`, whose side counts are
 * checked before any cell is read; the map then moves that grid into its `Grid` base and has its
 * view made from the tile counts. A change of manor level later swaps grid and size but not the
 * view.
 */
#include "AI/Grid/Map.h"

#include "AI/View/MapItem.h"
#include "Util/Json.h"

namespace {

constexpr int kManorLevels = 4;
/// Cells that a file leaves out are free, so that a few bytes could otherwise claim gigabytes of them.
constexpr int kLargestSide = 4096;

std::optional<MapFile> loadManor(int level) {
    return MapFile::load(fmt::format("manor{}", level));
}

/// A cell that the data leave out is free.
std::vector<std::uint8_t> readCells(const JsonValue& data, int columns, int rows) {
    std::vector<std::uint8_t> cells;
    // Yields exactly columns * rows cells, column by column as `Grid::indexOf` expects: with 3
    // rows a column of [1] becomes 1, 0, 0, and entries past the third are ignored. Without rows
    // the columns are not visited at all.
    for (int x = 0; rows > 0 && x < columns; ++x) {
        const std::vector<int> column = data[x].asInts();
        for (int y = 0; y < rows; ++y)
            cells.push_back(static_cast<std::uint8_t>(y < std::ssize(column) ? column[y] : 0));
    }
    return cells;
}

}  // namespace

std::optional<MapFile> MapFile::parse(std::string_view json) {
    const JsonValue root = JsonValue::parse(json);
    const int cellWidth = root["CellWidth"].asInt();
    const int columns = root["ColumnCount"].asInt();
    const int rows = root["RowCount"].asInt();
    // Cell lookups divide by the width, and a negative count would leave no room for the cells it claims.
    if (cellWidth <= 0 || columns < 0 || rows < 0 || columns > kLargestSide || rows > kLargestSide) return std::nullopt;

    return MapFile{.grid = Grid(cellWidth, columns, rows, readCells(root["CellData"], columns, rows)),
                   .size = {root["MapWidth"].asInt(), root["MapHeight"].asInt()},
                   .tilesAcross = root["MapTileW"].asInt(),
                   .tilesDown = root["MapTileH"].asInt()};
}

std::optional<MapFile> MapFile::load(std::string_view name) {
    const std::string path = fmt::format("image/map/{}.mem", name);
    std::optional<MapFile> file = parse(FileUtils::read(path).value_or(""));
    if (!file) logError("The map {} is missing or unusable", path);
    return file;
}

Map* Map::createWithData(const std::string& name, Vec2 startPoint) {
    Map* map = make<Map>();
    return map->initWithData(name, startPoint) ? map : nullptr;
}

Map* Map::createWithManorData(const std::string& name) {
    Map* map = make<Map>();
    return map->initWithManorData(name) ? map : nullptr;
}

Map::Map(std::string name, MapFile file, MapItem* item)
    : Grid(std::move(file.grid)), m_name(std::move(name)), m_size(file.size), m_item(item) {}

// The width of 1 keeps cell lookups from dividing by zero, and without cells every position counts
// as blocked.
Map::Map() : Grid(1, 0, 0, {}) {}

bool Map::initWithData(const std::string& name, Vec2 startPoint) {
    std::optional<MapFile> file = MapFile::load(name);
    if (!file) return false;
    m_item = MapItem::createWithData(name, file->tilesAcross, file->tilesDown, startPoint);
    m_name = name;
    m_size = file->size;
    // Assigns the base part alone, steps included, so the name, size and view set above stay.
    Grid::operator=(std::move(file->grid));
    return true;
}

bool Map::initWithManorData(const std::string& name) {
    std::optional<MapFile> file = loadManor(1);
    if (!file) return false;
    m_item = MapItem::createWithData(name, file->tilesAcross, file->tilesDown);
    m_name.clear();
    m_size = file->size;
    Grid::operator=(std::move(file->grid));
    return true;
}

Map::~Map() = default;

void Map::updateTile(bool async) {
    m_item->updateTile(async);
}

// A level out of range or an unusable file leaves the present grid and size in force. After a
// change, cell indices worked out earlier may point elsewhere, since they depend on the row count.
void Map::updateWithManorLevel(int level) {
    if (level < 1 || level > kManorLevels) return;
    if (std::optional<MapFile> file = loadManor(level)) {
        Grid::operator=(std::move(file->grid));
        // Only the grid has been moved out of the file, so its size can still be read.
        m_size = file->size;
    }
}
