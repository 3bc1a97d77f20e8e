/*
 * Fills an icon from an item's master record or from the player's own stock of it. The id of the
 * item on show is kept, both to skip redrawing the same item and to recognise the currencies when
 * a need is written.
 */
#include "Widget/Icon/ItemIcon.h"

#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"

namespace {

template <class Source>
ItemIcon* iconOf(Source source) {
    ItemIcon* icon = ItemIcon::create();
    icon->updateInfo(source);
    return icon;
}

}  // namespace

ItemIcon* ItemIcon::create() {
    return make<ItemIcon>();
}

ItemIcon* ItemIcon::create(int itemId) {
    return iconOf(itemId);
}

ItemIcon* ItemIcon::create(const ItemInfo* item) {
    return iconOf(item);
}

ItemIcon* ItemIcon::create(const PlayerItem* owned) {
    return iconOf(owned);
}

ItemIcon::ItemIcon() : BaseIcon(IconType::item) {}

void ItemIcon::updateInfo() {
    BaseIcon::updateInfo();
    m_itemId = 0;
}

void ItemIcon::updateInfo(int itemId) {
    if (const ItemInfo* item = masterData()->getItemInfo(itemId)) updateInfo(item);
}

void ItemIcon::updateInfo(const ItemInfo* item) {
    // The new id is stored before the return, so null resets it to 0 while the picture stays.
    const int previousId = std::exchange(m_itemId, item ? item->getId() : 0);
    if (!item || m_itemId == previousId) return;
    setPic(pictures::item(item->getIconNum()));
    setGrade(item->getGrade());
}

void ItemIcon::updateInfo(const PlayerItem* owned) {
    if (!owned) return updateInfo();
    updateInfo(owned->getItemId());
    // Set even when the item is unchanged and its picture was skipped, since the count may differ.
    setCount(owned->getItemCount());
}

void ItemIcon::setCurAndNeed(int cur, int need) {
    BaseIcon::setCurAndNeed(cur, need);
    // Must follow the base call, whose text it replaces: with 3 and 5, coins read "5" and other
    // items "3/5".
    if (m_itemId == kCoinItem || m_itemId == kDiamondItem) getCountLabel()->setText(std::to_string(need));
}
