#pragma once

#include "Scene/Shared/Shop/MedalShopLayer.h"

/// The arena's medal shop, whose goods change every day.
class CompaignShopLayer : public MedalShopLayer {
public:
    CompaignShopLayer();

    void updateInfo() override;
    void activateCompaignShopCommitLayer(int slot, int goodsId) { activateCommitLayer(slot, goodsId); }

private:
    /// Every frame, until the shop state is gone.
    void updateCountDown(float dt);

    Label* m_countDown;
};

/// The shelves, the purchase dialog and the restock dialog are those every medal shop has.
using CompaignShopCell = SlotShopCell;
using CompaignShopCommitLayer = SlotShopCommitLayer;
using CompaignShopResetLayer = MedalShopResetLayer;
