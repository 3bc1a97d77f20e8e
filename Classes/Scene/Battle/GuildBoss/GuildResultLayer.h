#pragma once

#include "Scene/Battle/Result/DamageResultLayer.h"

/// The result of the battle against a guild's boss: the heroes' damage, won or lost, and who struck the last blow.
class GuildResultLayer : public DamageResultLayer {
public:
    static void GuildResultOn(bool won, int bossId, const DamageTally& tally, std::function<void()> onReturn);
    GuildResultLayer(bool won, int bossId, const DamageTally& tally, std::function<void()> onReturn);
};
