#pragma once

#include "Scene/Shared/Shop/MedalShopLayer.h"

/// The shop that takes the expedition's medals.
class ExpenditonShopLayer : public MedalShopLayer {
public:
    ExpenditonShopLayer();

    void activateExpenditonShopCommitLayer(int slot, int goodsId) { activateCommitLayer(slot, goodsId); }
};

/// The shelves, the purchase dialog and the restock dialog are those every medal shop has.
using ExpenditonShopCell = SlotShopCell;
using ExpenditonShopCommitLayer = SlotShopCommitLayer;
using ExpenditonShopResetLayer = MedalShopResetLayer;
