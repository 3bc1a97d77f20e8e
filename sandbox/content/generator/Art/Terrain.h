#pragma once

#include "Art/Canvas.h"
#include "Art/Theme.h"

namespace content {

/// A battle map as rows of letters, the top row first, stretched over a size in pixels.
class Terrain {
public:
    static constexpr char kGround = '.';
    static constexpr char kRoad = '=';
    static constexpr char kPaving = '+';
    static constexpr char kShade = ',';
    static constexpr char kWall = '#';
    static constexpr char kWater = '~';

    /// Takes the size, the theme and the quoted rows.
    explicit Terrain(Row& row);

    Extent size() const { return m_size; }
    /// The letter at a point of the picture; outside it, the nearest one.
    char at(Point point) const;
    Image draw() const;

private:
    /// Covers the letter's squares with one patch whose edge is ragged and stands out by `spread`.
    void patch(Canvas& canvas, char letter, Colour colour, double spread) const;
    void drawPaving(Canvas& canvas, Dice& dice) const;
    void drawDetails(Canvas& canvas, Dice& dice) const;
    void drawWalls(Canvas& canvas, Dice& dice) const;

    Extent m_size;
    const Theme& m_theme;
    double m_seed;
    std::vector<std::string> m_rows;
};

}  // namespace content
