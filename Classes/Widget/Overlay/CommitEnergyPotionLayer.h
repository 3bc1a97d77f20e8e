#pragma once

#include "Widget/Overlay/Overlay.h"

/// "Not enough energy": offers an energy potion.
class CommitEnergyPotionLayer : public Overlay {
public:
    static void CommitEnergyPotionOn();
};
