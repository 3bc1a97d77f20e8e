#pragma once

#include "Prelude.h"

/// A small overview of a map with a moving marker. It stays empty for a map that has no overview picture.
class MiniMap : public Node {
public:
    /// The flag has no effect.
    static MiniMap* create(const std::string& name, Vec2 position, Size mapSize, bool flag = false);

    MiniMap(const std::string& name, Vec2 position, Size mapSize);

    void updateMapPosition(Vec2 position);

private:
    Node* m_marker = nullptr;
    float m_mapScale = 1;
};
