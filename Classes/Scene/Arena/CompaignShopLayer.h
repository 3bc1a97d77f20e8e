#pragma once

#include "Scene/Shared/Shop/MedalShopLayer.h"

/// The arena's medal shop, whose goods change every day.
class CompaignShopLayer : public MedalShopLayer {
public:
    CompaignShopLayer();

    void updateInfo() override;
    void activateCompaignShopCommitLayer(int slot, int goodsId) { activateCommitLayer(slot, goodsId); }

private:
    Label* m_countDown;
};
