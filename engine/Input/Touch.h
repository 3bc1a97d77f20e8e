#pragma once

#include "engine/Base/Geometry.h"
#include "engine/Base/Object.h"

#include <vector>

namespace engine {

/// One finger, the same object from down to up. Locations are world (design) coordinates, y up.
class Touch : public Object {
public:
    Touch(int id, Vec2 location) : m_id(id), m_start(location), m_location(location) {}

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getStartLocation() const { return m_start; }
    /// How far the finger is from where it came down, in a straight line.
    float getDistanceFromStart() const { return m_location.distance(m_start); }

    void moveTo(Vec2 location) { m_location = location; }

private:
    int m_id;
    Vec2 m_start;
    Vec2 m_location;
};

using Touches = std::vector<Ref<Touch>>;

}  // namespace engine
