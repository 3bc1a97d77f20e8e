#pragma once

#include "Scene/Shared/Shop/MedalShopLayer.h"

/// Six goods for league money.
class GuildLeagueShopLayer : public MedalShopLayer {
public:
    GuildLeagueShopLayer();
};
