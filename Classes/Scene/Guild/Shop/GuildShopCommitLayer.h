#pragma once

#include "Model/Fwd.h"
#include "Scene/Shared/Shop/SlotShopParts.h"

class GuildShopLayer;

/// Confirms a purchase in the guild's shop.
class GuildShopCommitLayer : public SlotShopCommitLayer {
public:
    explicit GuildShopCommitLayer(GuildShopLayer* screen);
    /// The shop, whose stock a purchase replaces.
    void setGuildShopLayer(GuildShopLayer* screen);

    /// Without an entry nothing changes.
    void updateInfo(GuildShopInfo* entry, GuildShopRecord* purchases);

private:
    /// The network alert, without a re-send.
    static void apiFailed();
    void buy();
    void buyItemSuccessed(const char* body);

    Weak<GuildShopLayer> m_screen;
    Ref<GuildShopInfo> m_entry;
    Ref<GuildShopRecord> m_purchases;
};
