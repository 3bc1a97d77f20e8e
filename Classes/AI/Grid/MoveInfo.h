#pragma once

#include "Prelude.h"

/// A route in progress.
struct MoveInfo {
    /// The point that the route was searched for; its last way point may differ where that is blocked.
    Vec2 targetPosition;
    /// What is left to walk, the next point first.
    std::vector<Vec2> wayPoints;
};
