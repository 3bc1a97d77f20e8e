#pragma once

#include "Model/Fwd.h"
#include "Widget/Icon/BaseIcon.h"

/// The icon of an item.
class ItemIcon : public BaseIcon {
public:
    /// The items that stand for the two currencies.
    static constexpr int kCoinItem = 17;
    static constexpr int kDiamondItem = 18;

    static ItemIcon* create();
    static ItemIcon* create(int itemId);
    static ItemIcon* create(const ItemInfo* item);
    static ItemIcon* create(const PlayerItem* owned);
    ItemIcon();

    virtual int getItemId() const { return m_itemId; }
    virtual void setItemId(int itemId) { m_itemId = itemId; }
    /// Null only forgets the id.
    virtual void updateInfo(const ItemInfo* item);
    /// Also shows the count.
    virtual void updateInfo(const PlayerItem* owned);

    /// For a currency only the need is written.
    void setCurAndNeed(int cur, int need) override;
    void updateInfo() override;
    void updateInfo(int itemId) override;

private:
    int m_itemId = 0;
};
