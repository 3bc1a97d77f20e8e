/*
 * Builds the reusable pieces of the bag: grid cells, count lines, price lines and conversion rows.
 * A grid cell is given a status and perhaps an entry id, and waits until its first showing to look
 * the entry up and add an icon. The lines and rows are made once and then refilled through their
 * setters, which also redo the layout where the width of the text matters.
 */
#include "Scene/Bag/BagWidgets.h"

#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Util/Codes.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"

BagItemIcon* BagItemIcon::create() {
    return make<BagItemIcon>();
}

BagItemIcon::BagItemIcon() : Sprite("icon_border.png") {}

void BagItemIcon::setInfo(const PlayerBagItem* entry) {
    // Keeps the id and not the pointer, so that later lookups go to the current player data. An id
    // of 0 marks a cell without an entry.
    m_entryId = entry ? entry->getId() : 0;
}

void BagItemIcon::setStatus(BAG_ITEM_STATUS status) {
    m_status = status;
    switch (status) {
    case BAG_ITEM_STATUS::open: return setPicture("icon_border.png");
    case BAG_ITEM_STATUS::buyable: return setPicture("bag_block.png");
    case BAG_ITEM_STATUS::locked: return setPicture("bag_lock.png");
    // A filled cell keeps its border, and updateInfo adds the entry's icon on top.
    case BAG_ITEM_STATUS::filled: return;
    }
}

void BagItemIcon::updateInfo() {
    if (m_entryId == 0) return setStatus(BAG_ITEM_STATUS::open);
    const PlayerBagItem* entry = playerData()->getPlayerBagItemById(m_entryId);
    // An entry that is gone by now leaves the cell as it was, so it does not become filled and a
    // touch does not select it.
    if (!entry) return;

    setStatus(BAG_ITEM_STATUS::filled);
    if (entry->getType() == GoodsKind::item) {
        addCentered(ItemIcon::create(entry->getRealId()))->setCount(entry->getStackSize());
    } else if (entry->getType() == GoodsKind::equipment) {
        addCentered(EquipmentIcon::create(playerData()->getPlayerEquipmentById(entry->getRealId())));
    }
}

void BagItemIcon::setVisible(bool visible) {
    Sprite::setVisible(visible);
    // The order of the tests matters: the exchange runs only for a cell that is being shown and
    // has an entry, so hiding a cell does not use up its one load. setInfo must therefore come
    // before the first showing.
    if (visible && m_entryId != 0 && !std::exchange(m_loaded, true)) updateInfo();
}

CountLine* CountLine::owned(Color3 color) {
    return make<CountLine>("STRING_BAG_TIPS_1_1", "STRING_BAG_TIPS_1_2", Style{.color = color});
}

CountLine::CountLine(const char* leadKey, const char* tailKey, Style style)
    : m_lead(ui::label(this, tr(leadKey), style.fontSize, {}, style.color)), m_count(ui::bitmapLabel(this, "0", {})),
      m_tail(ui::label(this, tr(tailKey), style.fontSize, {}, style.color)), m_centered(style.centered) {
    setCount(0);
}

void CountLine::setCount(int count) {
    constexpr float kGap = 5;
    // The text changes before the parts are lined up, since going from 9 to 10 widens the number
    // and moves the tail.
    m_count->setText(std::to_string(count));
    if (m_centered) {
        ui::lineUpCentered({m_lead, m_count, m_tail}, {}, kGap);
    } else {
        ui::lineUp({m_lead, m_count, m_tail}, {}, kGap);
    }
}

PriceLine* PriceLine::addTo(Node* box, const char* caption, float rise, float coinScale) {
    return ui::place(box, make<PriceLine>(caption, coinScale), box->getContentCenter() + Vec2(0, rise));
}

PriceLine::PriceLine(const char* caption, float coinScale)
    : m_currency(ui::sprite(this, "icon_coin.png", {14, 0}).scale(coinScale)),
      m_amount(ui::label(this, "", 20, {38, 0}, GAME_DEFAULT_CONTENT_COLOR_2).anchor(Anchor::left)) {
    ui::sprite(this, caption, {-14, 0}).anchor(Anchor::right);
}

void PriceLine::setPrice(std::int64_t price) {
    // Takes 64 bits because a sale's total can exceed an int.
    m_amount->setText(std::to_string(price));
}

ConversionRow::ConversionRow(const char* caption)
    : m_source(ui::place(this, ItemIcon::create(), {-104, 0}).scale(0.7f)),
      m_product(ui::place(this, ItemIcon::create(), {104, 0}).scale(0.7f)) {
    m_source->setGray(true);
    ui::sprite(ui::sprite(this, "bag_icon_progress.png", {0, 11}), caption);
    // Starts hidden, so a row shows no empty icons before its owner fills it and makes it visible.
    setVisible(false);
}

void ConversionRow::showAssembly(const ItemInfo& item, const Goods& recipe) {
    // The recipe's count belongs to the source and its id to the product: a count of 10 shows ten
    // of the item turning into one of the product.
    show(item, recipe.count, recipe.id, 1);
    const bool enough = ownedCount(item.getId()) >= recipe.count;
    m_source->setPicEnable(enough);
    m_source->setCountColor(enough ? GAME_WHITE : GAME_FLAG_RED);
}

void ConversionRow::show(const ItemInfo& source, int sourceCount, int productId, int productCount) {
    m_source->updateInfo(&source);
    m_source->setCount(sourceCount);
    m_product->updateInfo(productId);
    m_product->setCount(productCount);
}
