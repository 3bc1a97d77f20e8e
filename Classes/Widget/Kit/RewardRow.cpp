/*
 * Turns lists of goods into icons and lays them out under one node. `slotsOf` and `goodsOf`
 * flatten a reward's numbered slots into such a list, `goodsIcon` makes the icon of one entry, and
 * `setGoods` rebuilds the whole row from the list.
 */
#include "Widget/Kit/RewardRow.h"

#include "Manager/Stores.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Util/Codes.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/IconTips.h"

namespace ui {
BaseIcon* goodsIcon(const Goods& goods) {
    const bool isEquipment = goods.type == GoodsKind::equipment;
    // Every kind other than equipment gets an item icon. The cast gives both branches of the
    // conditional one type.
    BaseIcon* icon = isEquipment ? static_cast<BaseIcon*>(EquipmentIcon::create(goods.id)) : ItemIcon::create(goods.id);
    if (goods.count > (isEquipment ? 1 : 0)) icon->setCount(goods.count);
    return icon;
}

std::string goodsPicture(const Goods& goods) {
    if (goods.type == GoodsKind::item) {
        if (const ItemInfo* item = masterData()->getItemInfo(goods.id)) return pictures::item(item->getIconNum());
    } else if (goods.type == GoodsKind::equipment) {
        if (const EquipmentInfo* piece = masterData()->getEquipmentInfo(goods.id))
            return pictures::plainEquipment(piece->getIconNum());
    }
    return {};
}

std::vector<Goods> goodsOf(const FiveItemReward& reward) {
    std::vector<Goods> slots = slotsOf(reward);
    // `slotsOf` drops only the id 0, so negative ids are still there to be removed.
    std::erase_if(slots, [](const Goods& slot) { return slot.id < 1; });
    return slots;
}

std::vector<Goods> slotsOf(const FiveItemReward& reward) {
    std::vector<Goods> slots;
    for (int slot = 1; slot <= FiveItemReward::kSlots; ++slot) {
        if (reward.getItemId(slot) != 0)
            slots.push_back({GoodsKind::item, reward.getItemId(slot), reward.getItemCount(slot)});
    }
    return slots;
}

}  // namespace ui

RewardRow* RewardRow::create(const std::vector<Goods>& goods, Style style) {
    auto* row = make<RewardRow>(style);
    row->setGoods(goods);
    return row;
}

RewardRow* RewardRow::create(const std::vector<Goods>& goods) {
    return create(goods, Style());
}

void RewardRow::setGoods(const std::vector<Goods>& goods) {
    // The exchange empties `m_icons` first, so the member keeps no pointer to a removed icon.
    for (Node* icon : std::exchange(m_icons, {})) icon->removeFromParent();

    const int count = static_cast<int>(goods.size());
    // An empty list without a limit gives 0 columns, which is harmless because the loop that
    // divides by it does not run.
    const int columns = m_style.columns > 0 ? m_style.columns : count;
    for (int i = 0; i < count; ++i) {
        // Counts the icons of this row, so that a short last row is centred by itself: with 7
        // goods in 3 columns, icon 6 gets min(3, 7 - 6) = 1 and lies at x 0, while full rows start
        // at -94 with the default spacing.
        const int inThisRow = std::min(columns, count - i / columns * columns);
        const Vec2 first(m_style.centered ? ui::centeredOffset(0, inThisRow, m_style.spacing) : 0, 0);
        const Vec2 position = ui::gridPosition(i, columns, first, {m_style.spacing, m_style.spacing});
        m_icons.push_back(ui::place(this, ui::goodsIcon(goods[i]), position).scale(m_style.iconScale));
        // Comes after `goodsIcon`, which sets no count for an item with 0 or for a single piece of
        // equipment.
        if (m_style.everyCount) m_icons.back()->setCount(goods[i].count);
        if (m_style.tips) m_style.tips->attach(m_icons.back());
    }
}
