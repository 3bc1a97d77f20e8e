#pragma once

#include "Scene/Shared/Shop/MedalShopLayer.h"

class ExpeditionLayer;

/// The shop that takes the expedition's medals.
class ExpenditonShopLayer : public MedalShopLayer {
public:
    ExpenditonShopLayer();

    void activateExpenditonShopCommitLayer(int slot, int goodsId) { activateCommitLayer(slot, goodsId); }
    /// The map under the shop.
    void setExpenditonLayer(ExpeditionLayer* layer) { m_expeditionLayer = layer; }

private:
    ExpeditionLayer* m_expeditionLayer = nullptr;
};

/// The shelves, the purchase dialog and the restock dialog are those every medal shop has.
using ExpenditonShopCell = SlotShopCell;
using ExpenditonShopCommitLayer = SlotShopCommitLayer;
using ExpenditonShopResetLayer = MedalShopResetLayer;
