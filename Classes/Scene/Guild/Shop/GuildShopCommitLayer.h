#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class GuildShopLayer;
class ItemIcon;

/// Confirms a purchase in the guild's shop.
class GuildShopCommitLayer : public DialogLayer {
public:
    explicit GuildShopCommitLayer(GuildShopLayer* screen);

    /// Without an entry nothing changes.
    void updateInfo(GuildShopInfo* entry, GuildShopRecord* purchases);

private:
    void addPriceRow();
    void commitTouched();
    void buyItemSuccessed(const char* body);

    Weak<GuildShopLayer> m_screen;
    Ref<GuildShopInfo> m_entry;
    Ref<GuildShopRecord> m_purchases;
    ItemIcon* m_icon;
    Label* m_name;
    Label* m_owned;
    Label* m_description;
    Label* m_price = nullptr;
};
