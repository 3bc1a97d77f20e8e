/*
 * Shows a map either as a grid of tiles or as one picture, depending on which createWithData built
 * it. For a tiled map, updateTile works out the tile in the middle of the window, loads the
 * missing ones around it and drops the rest. m_tiles holds the indices wanted, loaded or not, and
 * preloadTileCallback checks it when a picture arrives.
 */
#include "AI/View/MapItem.h"

#include "Manager/DataManager.h"

namespace {
constexpr int kTileSide = 256;
/// How many tiles are kept on each side of the one in the middle of the window.
constexpr int kColumnReach = 3;
// Away from the map's edges this keeps 7 by 5 tiles, 1792 by 1280 units.
constexpr int kRowReach = 2;
constexpr int kGroundZ = -20000;
constexpr int kFirstTileTag = 1000;
constexpr int kManorTag = 10000;
}  // namespace

MapItem* MapItem::createWithData(const std::string& name, int columns, int rows, Vec2) {
    auto* map = make<MapItem>(name, columns, rows);
    map->updateTile(false);
    return map;
}

MapItem* MapItem::createWithData(const std::string& file, int columns, int rows) {
    auto* map = make<MapItem>(file, columns, rows);
    map->updateManor();
    return map;
}

MapItem::MapItem(std::string name, int columns, int rows) : m_name(std::move(name)), m_columns(columns), m_rows(rows) {}

void MapItem::updateTile(bool asynchronously) {
    // The map point in the middle of the window: in a window of 1136 by 640 with the node at
    // (-1000, -300) it is (1568, 620), so column 6, row 2.
    const Vec2 center = Director::shared().getWinSize().center() - getPosition();
    const int column = static_cast<int>(center.x / kTileSide);
    const int row = static_cast<int>(center.y / kTileSide);
    const int centerTile = row * m_columns + column;
    // Moving within one tile changes nothing. The initial value matches no tile, so the first call
    // gets past this.
    if (std::exchange(m_centerTile, centerTile) == centerTile) return;

    const std::set<int> window = tilesAround(column, row);
    TextureCache::setDefaultPixelFormat(PixelFormat::rgb565);
    for (const int index : window) {
        // The index is entered before its picture arrives, so a tile still loading is not
        // requested again.
        if (!m_tiles.insert(index).second) continue;
        if (asynchronously) {
            TextureCache::loadAsync(tileFile(index), this,
                                    [this, index](Texture* texture) { preloadTileCallback(index, texture); });
        } else {
            addTile(index);
        }
    }
    TextureCache::setDefaultPixelFormat(PixelFormat::rgba8888);

    if (DataManager::sharedInstance()->getBattleType() == BattleType::tutorial) return;
    // Walks a copy, because removeTile erases from m_tiles.
    for (const int index : std::set(m_tiles)) {
        if (!window.contains(index)) removeTile(index);
    }
}

std::set<int> MapItem::tilesAround(int column, int row) const {
    std::set<int> tiles;
    for (int y = std::max(0, row - kRowReach); y <= std::min(m_rows - 1, row + kRowReach); ++y) {
        for (int x = std::max(0, column - kColumnReach); x <= std::min(m_columns - 1, column + kColumnReach); ++x) {
            tiles.insert(y * m_columns + x);
        }
    }
    return tiles;
}

std::string MapItem::tileFile(int index) const {
    return fmt::format("image/map/{0}/{0}_{1:03}.jpg", m_name, index);
}

void MapItem::addTile(int index) {
    // With 20 columns, index 46 is column 6, row 2, at (1536, 512).
    const Vec2 corner(index % m_columns * kTileSide, index / m_columns * kTileSide);
    add(Sprite::create(tileFile(index)), corner, Anchor::bottomLeft, kGroundZ)->setTag(kFirstTileTag + index);
}

void MapItem::removeTile(int index) {
    removeChildByTag(kFirstTileTag + index);
    TextureCache::remove(tileFile(index));
    // For a tile still loading, this is what makes preloadTileCallback drop it.
    m_tiles.erase(index);
}

void MapItem::preloadTileCallback(int index, Texture* texture) {
    // A tile that has left the view meanwhile is dropped: added, it would stay as a sprite that nothing removes.
    if (!m_tiles.contains(index)) return TextureCache::remove(tileFile(index));
    // A tile that left the view and came back while it was loading arrives twice.
    if (texture && !getChildByTag(kFirstTileTag + index)) addTile(index);
}

void MapItem::updateManor() {
    removeChildByTag(kManorTag);
    // Here m_name is the path of the picture itself, not a part of the tile paths.
    m_mapSprite = add(Sprite::create(m_name), {}, Anchor::bottomLeft, kGroundZ);
    m_mapSprite->setTag(kManorTag);
}

void MapItem::changeManor(const std::string& file) {
    if (m_mapSprite) m_mapSprite->setPicture(file);
}
