// The row `map`: a battle map's grid file, its tiles and its overview picture.

#include "Art/Terrain.h"
#include "Output/Encoding.h"

namespace content {
namespace {

// A tile holds 256 / 32 = 8 cells along each side, so a map of whole tiles has whole cells too,
// and the integer divisions in describeGrid lose nothing.
constexpr int kTileSide = 256;
constexpr int kCellSide = 32;
constexpr double kOverviewWidth = 200;

// The grid file stores these as numbers: free is 0, blocked 1 and shaded 2. Changing their order
// changes the file.
enum class Cell { free, blocked, shaded };

Cell cellOf(char letter) {
    if (letter == Terrain::kWall || letter == Terrain::kWater) return Cell::blocked;
    return letter == Terrain::kShade ? Cell::shaded : Cell::free;
}

std::string describeGrid(const Terrain& terrain) {
    const int width = int(terrain.size().width);
    const int height = int(terrain.size().height);
    Json::Value grid;
    grid["MapWidth"] = width;
    grid["MapHeight"] = height;
    grid["CellWidth"] = kCellSide;
    grid["ColumnCount"] = width / kCellSide;
    grid["RowCount"] = height / kCellSide;
    grid["MapTileW"] = width / kTileSide;
    grid["MapTileH"] = height / kTileSide;
    for (int x = 0; x < width / kCellSide; ++x) {
        Json::Value& column = grid["CellData"][x];
        for (int y = 0; y < height / kCellSide; ++y) {
            // The terrain is sampled at the middle of the cell, and rows count from the greatest y
            // down. With a height of 512, row 0 looks at y=496 and row 15 at y=16.
            column.append(int(cellOf(terrain.at({(x + 0.5) * kCellSide, height - (y + 0.5) * kCellSide}))));
        }
    }
    return toJson(grid);
}

Image drawOverview(const Image& picture) {
    const Image overview = picture.scaled(kOverviewWidth, kOverviewWidth * picture.height() / picture.width());
    // The wider stroke goes first, so that the narrower bronze one leaves ink showing beside it.
    Canvas(overview).rectangle(overview.box()).stroke(kInk, 6).stroke(kBronze, 4);
    return overview;
}

Files makeMap(const std::string& name, const Terrain& terrain) {
    const Image picture = terrain.draw();
    Files files = {{fmt::format("image/map/{}.mem", name), describeGrid(terrain)},
                   {fmt::format("image/map/mini_{}.png", name), toPng(drawOverview(picture))}};
    int index = 0;
    // Tiles are numbered from the strip with the greatest y, left to right, like the rows of the
    // grid. On a 512 by 512 map, 000 is cut at (0, 256), 001 at (256, 256) and 002 at (0, 0).
    for (double y = picture.height() - kTileSide; y >= 0; y -= kTileSide) {
        for (double x = 0; x < picture.width(); x += kTileSide) {
            files.push_back({fmt::format("image/map/{0}/{0}_{1:03}.jpg", name, index++),
                             toJpeg(picture.cropped({x, y, kTileSide, kTileSide}))});
        }
    }
    return files;
}

class Maps : public Topic {
public:
    using Topic::Topic;

    bool read(const std::string& kind, Row& row) override {
        if (kind != "map") return false;
        const std::string name = Plan::takePath(row);
        const std::string recipe = row.spelling();
        const Terrain terrain(row);
        row.finish();
        // makeMap relies on this. At a height of 600 its loop would stop after y=344 and y=88, and
        // the strip above would be in no tile.
        if (int(terrain.size().width) % kTileSide != 0 || int(terrain.size().height) % kTileSide != 0) {
            row.fail(fmt::format("a map's sides are multiples of {}", kTileSide));
        }
        if (!m_plan.claim("map " + name, row)) return true;
        // Packs reads this set when it finishes, and lists the map as packaged unless a pack row
        // has taken it.
        m_plan.resources["map"].insert(name);
        m_plan.jobs.push_back({fmt::format("image/map/{}.mem", name), recipe, [=] { return makeMap(name, terrain); }});
        m_plan.previews.push_back({row.place(), name, [terrain] { return terrain.draw(); }});
        return true;
    }
};

}  // namespace

std::unique_ptr<Topic> makeMaps(Plan& plan) {
    return std::make_unique<Maps>(plan);
}

}  // namespace content
