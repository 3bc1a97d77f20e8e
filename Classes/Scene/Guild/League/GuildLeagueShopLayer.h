#pragma once

#include "Scene/Shared/Shop/MedalShopLayer.h"

/// Six goods for league money.
class GuildLeagueShopLayer : public MedalShopLayer {
public:
    GuildLeagueShopLayer();

    void activateGuildLeagueShopCommitLayer(int slot, int goodsId) { activateCommitLayer(slot, goodsId); }
};

/// The shelves and the purchase dialog are those every medal shop has.
using GuildLeagueShopCell = SlotShopCell;
using GuildLeagueShopCommitLayer = SlotShopCommitLayer;
