#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

class EquipmentIcon;
class ItemIcon;

/// One of the shop's four cells of goods.
class ShopItem : public Sprite {
public:
    /// `onBuy` is given the id of the goods on show.
    explicit ShopItem(std::function<void(int goodsId)> onBuy);

    /// Null hides the cell.
    void updateInfo(const ShopItemInfo* goods);
    /// The goods of that id in the master data; an unknown id hides the cell.
    void updateInfo(int goodsId);
    /// The goods on show again, as the purchase records now count them.
    void updateInfo() { updateInfo(m_goodsId); }

    /// 0 before the first goods.
    int getShopItemId() const { return m_goodsId; }
    /// Hidden while the goods are equipment.
    ItemIcon* getItemIcon() const { return m_itemIcon; }

private:
    void buyTouched();
    void showIcon(const ShopItemInfo& goods);
    void describeRecharge(const ShopItemInfo& goods);
    void describeDailyLimit(const ShopItemInfo& goods);
    void describeVipLimit(const ShopItemInfo& goods);
    void describePrices(const ShopItemInfo& goods);
    void addLine(const std::string& text, int row, Color3 color);
    /// Gives the amount's label.
    Node* addPrice(const char* captionKey, int moneyType, int amount, int row);

    std::function<void(int)> m_onBuy;
    int m_goodsId = 0;
    ItemIcon* m_itemIcon;
    EquipmentIcon* m_equipmentIcon;
    Label* m_name;
    /// Holds the three lines under the name.
    Node* m_info;
    Node* m_recommendation;
    MenuItem* m_buyButton;
};
