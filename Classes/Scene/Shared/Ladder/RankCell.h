#pragma once

#include "Prelude.h"

/// A row of a ranking. It shows its rank: a picture for the first ten, a number for the rest.
class RankCell : public Sprite {
public:
    /// The rank's picture is `rankPrefix`, the number and ".png"; a rank without one is a number at `numberScale`.
    /// Its words stand `rise` above its middle line.
    RankCell(const std::string& background, int rank, float numberScale, const char* rankPrefix = "compaign_rank_",
             float rise = 0);

    static bool hasPicture(int rank) { return rank >= 1 && rank <= 10; }

    /// Shows that rank alone, in place of all that the row showed.
    void updateInfo(int rank);

    /// The name, after the VIP level if there is one.
    void showPlayer(const std::string& name, int vipLevel);
    /// A point on the row's line of words.
    Vec2 column(float x) const { return {x, getHeight() / 2 + m_rise}; }

private:
    std::string m_rankPrefix;
    float m_numberScale;
    float m_rise;
};
