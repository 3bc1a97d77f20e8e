#pragma once

#include "Prelude.h"

/// The picture of a map. A battle map is cut into tiles, of which only those around the middle of the window are
/// kept; the manor's map is one picture.
class MapItem : public Node {
public:
    /// A tiled map, with the first tiles loaded. The start point is not used.
    static MapItem* createWithData(const std::string& name, int columns, int rows, Vec2 start);
    /// A map that is the one picture `file`.
    static MapItem* createWithData(const std::string& file, int columns, int rows);

    MapItem(std::string name, int columns, int rows);

    /// Brings the tiles in line with the node's position. The tutorial battle keeps the tiles that leave the view.
    void updateTile(bool asynchronously);

    void updateManor();
    void changeManor(const std::string& file);
    Sprite* getMapSprite() const { return m_mapSprite; }

private:
    std::set<int> tilesAround(int column, int row) const;
    std::string tileFile(int index) const;
    void addTile(int index);
    void removeTile(int index);
    void preloadTileCallback(int index, Texture* texture);

    std::string m_name;
    int m_columns;
    int m_rows;
    int m_centerTile = std::numeric_limits<int>::min();
    /// On screen or on their way.
    std::set<int> m_tiles;
    Sprite* m_mapSprite = nullptr;
};
