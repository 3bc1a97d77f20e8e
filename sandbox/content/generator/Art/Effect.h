#pragma once

#include "Art/Canvas.h"

namespace content {

/// Where a picture of an effect is at one moment. Here y points up, as in the game.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = scaleX;
    /// Clockwise degrees.
    double rotation = 0;
    double opacity = 1;
};

struct Keyframe {
    /// A fraction of the movement.
    double time;
    Pose pose;
};

/// One moving picture.
struct Track {
    Image picture;
    std::vector<Keyframe> keys;
    /// The bone that the game may turn; empty for none.
    std::string bone;
};

struct Movement {
    std::string name;
    double seconds;
    bool loops;
    std::vector<Track> tracks;
};

/// Makes a movement from the row's parts, which "+" separates.
Movement makeMovement(Row row);

/// Draws the movement as it looks at a fraction of its length.
void drawMoment(Canvas& canvas, const Movement& movement, Point origin, double time);

}  // namespace content
