#pragma once

#include "Prelude.h"

/// A route in progress.
class MoveInfo {
public:
    /// `point` is the point that the route was searched for; its last way point may differ where that is blocked.
    static MoveInfo createWithData(Vec2 point, std::vector<Vec2> points) { return MoveInfo(point, std::move(points)); }

    Vec2 getTargetPosition() const { return m_targetPosition; }
    /// What is left to walk, the next point first.
    std::vector<Vec2>& getMovePointArray() { return m_movePointArray; }
    const std::vector<Vec2>& getMovePointArray() const { return m_movePointArray; }

private:
    MoveInfo(Vec2 point, std::vector<Vec2> points) : m_targetPosition(point), m_movePointArray(std::move(points)) {}

    Vec2 m_targetPosition;
    std::vector<Vec2> m_movePointArray;
};
