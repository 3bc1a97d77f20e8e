#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

class ItemIcon;

/// One slot of the guild's shop.
class GuildShopCell : public Sprite {
public:
    GuildShopCell();

    /// Once, on a new cell: without an entry the slot (counted from 1) is locked; with one it shows the goods and the
    /// player's purchases if there are any.
    void updateInfo(int slot, GuildShopInfo* entry, GuildShopRecord* purchases);

    /// Null for a locked slot.
    GuildShopInfo* getGuildShopInfo() const { return m_entry; }
    GuildShopRecord* getGuildShopRecord() const { return m_purchases; }

private:
    void lock(int slot);
    void showGoods(const GuildShopItem& goods);
    /// A caption and the empty label of its amount, which turns red once it has run out.
    Label* addAmount(const char* captionKey, Vec2 place, Color3 color);

    Ref<GuildShopInfo> m_entry;
    Ref<GuildShopRecord> m_purchases;
    ItemIcon* m_icon;
    /// The two captions and the coin, which a locked slot hides.
    std::vector<Node*> m_captions;
    Label* m_name = nullptr;
    Label* m_left = nullptr;
    Label* m_stock = nullptr;
    Label* m_price = nullptr;
};
