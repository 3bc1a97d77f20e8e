#pragma once

#include "Scene/Shared/Shop/MedalShopLayer.h"

class GuildLeagueLayer;

/// Six goods for league money.
class GuildLeagueShopLayer : public MedalShopLayer {
public:
    GuildLeagueShopLayer();

    /// A purchase then redraws that league screen's top bar.
    void setGuildLeagueLayer(GuildLeagueLayer* screen);

    void activateGuildLeagueShopCommitLayer(int slot, int goodsId) { activateCommitLayer(slot, goodsId); }
};

/// The shelves and the purchase dialog are those every medal shop has.
using GuildLeagueShopCell = SlotShopCell;
using GuildLeagueShopCommitLayer = SlotShopCommitLayer;
