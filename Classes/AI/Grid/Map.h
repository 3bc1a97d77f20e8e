#pragma once

#include "AI/Grid/Grid.h"

class MapItem;

/// What a grid map file holds.
struct MapFile {
    Grid grid;
    Size size;
    int tilesAcross = 0;
    int tilesDown = 0;

    /// Empty for a text that is no map, has no cell width, or a count below 0 or above 4096; cells that it leaves out
    /// are free.
    static std::optional<MapFile> parse(std::string_view json);
    /// Reads "image/map/NAME.mem"; a failure is logged.
    static std::optional<MapFile> load(std::string_view name);
};

/// The map of a battle: its grid, and the view to which fighters and effects are added.
class Map : public Object, public Grid {
public:
    /// Null when the map file is missing or unusable.
    static Map* createWithData(const std::string& name, Vec2 startPoint);
    /// The first manor's grid under the picture of that name; null when the map file is unusable.
    static Map* createWithManorData(const std::string& name);
    Map(std::string name, MapFile file, MapItem* item);
    /// An empty map without a view, for `initWithData` or `initWithManorData`.
    Map();
    ~Map() override;

    /// Takes the grid of the battle map of that name and makes its view; false when the map file is missing or
    /// unusable, which leaves the map as it was.
    bool initWithData(const std::string& name, Vec2 startPoint);
    /// Takes the first manor's grid under the picture of that name; the map has no name.
    bool initWithManorData(const std::string& name);

    const std::string& getMapName() const { return m_name; }
    MapItem* getMapItem() const { return m_item; }
    /// In pixels.
    Size getMapSize() const { return m_size; }

    /// Brings the picture's tiles in line with what is on the screen.
    void updateTile(bool async);
    /// Takes the grid of a manor of level 1 to 4; the view stays.
    void updateWithManorLevel(int level);

private:
    std::string m_name;
    Size m_size;
    Ref<MapItem> m_item;
};
