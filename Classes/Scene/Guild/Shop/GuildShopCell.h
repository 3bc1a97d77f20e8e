#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

class ItemIcon;

/// One slot of the guild's shop.
class GuildShopCell : public Sprite {
public:
    /// A locked slot; they count from 1.
    explicit GuildShopCell(int slot);
    /// A stocked one, with the player's purchases if there are any.
    GuildShopCell(GuildShopInfo* entry, GuildShopRecord* purchases);

    /// Null for a locked slot.
    GuildShopInfo* getGuildShopInfo() const { return m_entry; }
    GuildShopRecord* getGuildShopRecord() const { return m_purchases; }

private:
    GuildShopCell();

    void showGoods(const GuildShopItem& goods);
    /// A caption and the empty label of its amount, which turns red once it has run out.
    Label* addAmount(const char* captionKey, Vec2 place, Color3 color);

    Ref<GuildShopInfo> m_entry;
    Ref<GuildShopRecord> m_purchases;
    ItemIcon* m_icon;
    Label* m_name = nullptr;
    Label* m_left = nullptr;
    Label* m_stock = nullptr;
    Label* m_price = nullptr;
};
