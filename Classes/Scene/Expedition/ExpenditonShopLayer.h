#pragma once

#include "Scene/Shared/Shop/MedalShopLayer.h"

/// The shop that takes the expedition's medals.
class ExpenditonShopLayer : public MedalShopLayer {
public:
    ExpenditonShopLayer();
};
