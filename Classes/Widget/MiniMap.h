#pragma once

#include "Prelude.h"

/// A small overview of a map with a moving marker. It stays empty for a map that has no overview picture.
class MiniMap : public Node {
public:
    static MiniMap* create(const std::string& name, Vec2 position, Size mapSize, bool flag = false);

    MiniMap(const std::string& name, Vec2 position, Size mapSize, bool flag);

    /// Puts up the picture and the marker for a map position; it succeeds without a picture too. The flag is kept
    /// and has no effect.
    virtual bool init(const std::string& name, Vec2 position, Size mapSize, bool flag);

    void updateMapPosition(Vec2 position);
    bool getFlag() const { return m_flag; }

private:
    Node* m_marker = nullptr;
    float m_mapScale = 1;
    bool m_flag = false;
};
