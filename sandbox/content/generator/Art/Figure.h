#pragma once

#include "Art/Canvas.h"

namespace content {

/// A fighter who faces right: an emoji head on a drawn body, or a whole emoji beast.
class Figure {
public:
    /// Takes the look from the row.
    explicit Figure(Row& row);

    /// Draws the moment `time` (0 to 1) of the pose "stand", "run", "attack", "cast", "die" or "appear".
    void draw(Canvas& canvas, Point feet, double height, const std::string& pose, double time) const;
    static bool isPose(const std::string& pose);

private:
    struct Stance;

    static Stance stanceAt(const std::string& pose, double time);
    void drawPerson(Canvas& canvas, Box box, const Stance& stance) const;
    void drawLegs(Canvas& canvas, Box box, double stride) const;
    void drawClothes(Canvas& canvas, Box box) const;
    void drawArm(Canvas& canvas, Box box, double degrees) const;

    std::string m_emoji;
    Colour m_colour;
    std::string m_build;
    std::string m_weapon;
    std::string m_mount;
    bool m_hasShield;
};

}  // namespace content
