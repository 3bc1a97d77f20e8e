/*
 * Shows one of the shop's goods on a card whose fixed parts are built once, while the lines under
 * the name are rebuilt in `m_info` at each update. `updateInfo` first resets the button and the
 * recommendation, then lets the type of the goods add its lines and change those defaults.
 * Recharges write their own price and end there; the other types go on to `describePrices`. The
 * button passes the id of the goods last shown to the callback.
 */
#include "Scene/Shop/ShopItem.h"

#include "Manager/Stores.h"
#include "Model/Item/ShopRecords.h"
#include "Scene/Shop/ShopLines.h"
#include "Scene/Shop/ShopRules.h"
#include "Util/Codes.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr const char* kShopFont = "font/shop_font.fnt";
constexpr Vec2 kIconPosition{62, 119};
constexpr float kLineSize = 15;

// Rows run downwards, 20 points apart: row 0 is at y 128, row 1 at 108 and row 2 at 88.
Vec2 linePosition(int row) {
    return {184, 128.0f - 20 * row};
}

}  // namespace

ShopItem::ShopItem(std::function<void(int)> onBuy) : m_onBuy(std::move(onBuy)) {
    setPicture("shop_item_bg.png");
    m_itemIcon = ui::place(this, ItemIcon::create(), kIconPosition).scale(1.1f);
    // Both icons stand on the same spot, and `showIcon` leaves just one of them visible.
    m_equipmentIcon = ui::place(this, EquipmentIcon::create(), kIconPosition).scale(1.1f);
    m_name = ui::bitmapLabel(this, "", {177, 152}, kShopFont).scale(0.95f);
    m_info = ui::node(this);
    m_recommendation = ui::sprite(this, "shop_recommend_icon.png", {24, 150});
    m_buyButton = ui::button(ui::menu(this), "shop_btn_buy.png", {184, 50}, {this, &ShopItem::buyTouched});
}

void ShopItem::buyTouched() {
    m_onBuy(m_goodsId);
}

void ShopItem::updateInfo(int goodsId) {
    updateInfo(masterData()->getShopItemInfo(goodsId));
}

void ShopItem::updateInfo(const ShopItemInfo* goods) {
    // Null hides the whole card, so its old contents and id may stay until goods are shown again.
    setVisible(goods != nullptr);
    if (!goods) return;
    m_goodsId = goods->getId();
    showIcon(*goods);
    m_name->setText(goods->getName());
    m_info->removeAllChildren();
    // Has to come before the switch: the goods shown before may have disabled the button, and
    // several paths below do not set it.
    m_buyButton->setEnabled(true);
    m_recommendation->setVisible(goods->getIsHot() == 1);

    switch (static_cast<SHOP_TYPE>(goods->getType())) {
    case SHOP_TYPE::recharge: return describeRecharge(*goods);
    case SHOP_TYPE::daily: describeDailyLimit(*goods); break;
    case SHOP_TYPE::vipPacks: describeVipLimit(*goods); break;
    case SHOP_TYPE::hero: break;
    }
    describePrices(*goods);
}

void ShopItem::showIcon(const ShopItemInfo& goods) {
    const bool isItem = goods.getShopItemType() == GoodsKind::item;
    m_itemIcon->setVisible(isItem);
    m_equipmentIcon->setVisible(!isItem);
    // The cast gives both branches a common type; the conditional operator does not find the
    // shared base of two sibling pointers by itself.
    BaseIcon* shown = isItem ? static_cast<BaseIcon*>(m_itemIcon) : m_equipmentIcon;
    shown->updateInfo(goods.getShopItemId());
}

void ShopItem::describeRecharge(const ShopItemInfo& goods) {
    // The first-purchase gift takes precedence over the standing one. With a first gift of 60 and
    // an extra gift of 10, the card offers 60 until the first purchase and 10 afterwards. If the
    // gift that applies is 0, no gift line appears.
    if (shop::timesBought(goods) == 0 && goods.getFirstGive() != 0) {
        addLine(tr("STRING_SHOP_TIPS_3_1", 1), 0, GAME_FLAG_GREEN);
        addLine(tr("STRING_SHOP_TIPS_2", goods.getFirstGive()), 1, GAME_DEFAULT_CONTENT_COLOR_1);
    } else if (goods.getExtraGive() != 0) {
        addLine(tr("STRING_SHOP_TIPS_2", goods.getExtraGive()), 1, GAME_DEFAULT_CONTENT_COLOR_1);
    }
    const std::string price =
        fmt::format("{}:{}{}", tr("STRING_SHOP_TIPS_5_1"), goods.getMoneyCount(), tr("STRING_SHOP_TIPS_5_2"));
    ui::bitmapLabel(m_info, price, linePosition(2), kShopFont).scale(0.7f);
    // Overrides what `updateInfo` set from `getIsHot()`, so it must run after that: a recharge
    // with a purchase record is no longer recommended.
    if (playerData()->getPlayerShopRecordById(goods.getId())) m_recommendation->setVisible(false);
}

void ShopItem::describeDailyLimit(const ShopItemInfo& goods) {
    // 0 stands for no limit, so there is no line and the button keeps its enabled state.
    if (goods.getMaxTimes() == 0) return;
    shop::addPurchasesLeft(m_info, goods, kLineSize, linePosition(0));
    m_buyButton->setEnabled(shop::purchasesLeftToday(goods) > 0);
}

void ShopItem::describeVipLimit(const ShopItemInfo& goods) {
    // Returns early so that the VIP tip and the remaining purchases do not both land on row 0.
    if (shop::vipLevel() < goods.getVipLimit()) return addLine(tr("STRING_SHOP_TIPS_9"), 0, GAME_FLAG_RED);
    if (goods.getMaxTimes() == 0) return;
    // Counts against `timesBought`, not against today's purchases as the daily goods do. A limit
    // of 3 with 3 bought leaves 0, which shows the red text and disables the button.
    const int left = goods.getMaxTimes() - shop::timesBought(goods);
    if (left > 0) {
        addLine(tr("STRING_SHOP_TIPS_3_1", left), 0, GAME_DEFAULT_CONTENT_COLOR_1);
    } else {
        addLine(tr("STRING_SHOP_TIPS_3_2"), 0, GAME_FLAG_RED);
    }
    m_buyButton->setEnabled(left > 0);
}

void ShopItem::describePrices(const ShopItemInfo& goods) {
    // A cost price of 0 means that there is no former price; row 1 then stays empty and the
    // current price keeps row 2.
    if (goods.getCostPrice() != 0) {
        const Node* former = addPrice("STRING_SHOP_TIPS_7", goods.getMoneyType(), goods.getCostPrice(), 1);
        // The line is centred on the number alone, not on its caption or icon. It can share the
        // number's coordinates because both are children of `m_info`.
        ui::sprite(m_info, "shop_line.png", former->getBoundingBox().center());
    }
    addPrice("STRING_SHOP_TIPS_8", goods.getMoneyType(), goods.getMoneyCount(), 2);
}

void ShopItem::addLine(const std::string& text, int row, Color3 color) {
    ui::label(m_info, text, kLineSize, linePosition(row), color);
}

Node* ShopItem::addPrice(const char* captionKey, int moneyType, int amount, int row) {
    // Made ahead of the row so that it can be returned; by then `lineUpCentered` has placed it,
    // and `describePrices` can read its final box.
    Node* number = ui::bitmapLabel(m_info, std::to_string(amount), {}, kShopFont).scale(0.7f);
    ui::lineUpCentered({ui::label(m_info, tr(captionKey), kLineSize, {}, GAME_DEFAULT_CONTENT_COLOR_1),
                        shop::addCurrencyIcon(m_info, moneyType), number},
                       linePosition(row), 3);
    return number;
}
