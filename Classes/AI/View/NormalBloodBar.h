#pragma once

#include "AI/View/BloodBar.h"

enum class BLOOD_BAR_TYPE { bigGreen = 0, smallGreen = 1, bigRed = 2, smallRed = 3, building = 4 };

/// The health bar over a figure on the map.
class NormalBloodBar : public BloodBar {
public:
    /// A current value of 0 means full.
    static NormalBloodBar* create(BLOOD_BAR_TYPE kind, float maximum, float current);
    NormalBloodBar(BLOOD_BAR_TYPE kind, float maximum, float current);

    /// Adds the occupation's flag left of the bar; an unknown occupation has none.
    void setOccupationId(int occupationId);
};
