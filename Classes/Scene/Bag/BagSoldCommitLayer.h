#pragma once

#include "Scene/Bag/MainBagLayer.h"

class CountLine;
class EquipmentIcon;
class ItemIcon;
class PriceLine;

/// Sells a chosen number of one item, or one piece of equipment, for coins.
class BagSoldCommitLayer : public DialogLayer {
public:
    explicit BagSoldCommitLayer(MainBagLayer* bag);

    /// `kind` is a `GoodsKind`, and `id` that of an item or of an owned piece. The count starts at 1.
    void updateInfo(int kind, int id);
    void updateInfo() { updateInfo(m_kind, m_id); }
    /// The bag that it refreshes.
    void setMainBagLayer(MainBagLayer* bag) { m_bag = bag; }

private:
    void addCounter();
    /// Shows an item or an equipment template, which have these columns in common.
    template <class Template>
    void showGoods(const Template& goods, int owned);
    void showCount();

    void plusTouched() { chooseCount(m_count < m_maxCount ? m_count + 1 : m_count); }
    void minusTouched() { chooseCount(m_count > 1 ? m_count - 1 : m_count); }
    /// Even to 0, when none is owned.
    void maxTouched() { chooseCount(m_maxCount); }
    void chooseCount(int count);

    void soldTouched();
    void soldItemSuccessed(const char* body);
    /// The network alert, without a re-send.
    static void apiFailed();
    void soldEquipmentSuccessed(const char* body);
    void finishSale(bool someLeft);

    Weak<MainBagLayer> m_bag;
    int m_kind = 0;
    int m_id = 0;
    int m_count = 1;
    int m_maxCount = 1;
    int m_unitPrice = 0;

    ItemIcon* m_itemIcon;
    EquipmentIcon* m_equipmentIcon;
    Label* m_name;
    CountLine* m_owned;
    Label* m_countLabel = nullptr;
    PriceLine* m_unitPriceLine;
    PriceLine* m_totalLine;
};
