/*
 * Lets the player step a count between buttons, shows the total for it and hands the goods id and
 * the count to the callback given at construction. `updateInfo` has to find its goods before a
 * step or a purchase, because `showCount` and `commitTouched` both read `m_goods`. Too little
 * money only changes the colour of the total; the count is passed on regardless, and judging it is
 * left to the callback.
 */
#include "Scene/Shop/ShopBuyNumLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Item/ShopRecords.h"
#include "Scene/Shop/ShopLines.h"
#include "Scene/Shop/ShopRules.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kLevel = 1;
constexpr int kMostAtOnce = 99;
constexpr float kCountY = 172;
}  // namespace

ShopBuyNumLayer::ShopBuyNumLayer(std::function<void(int, int)> onBuy) : DialogLayer(kLevel), m_onBuy(std::move(onBuy)) {
    addPanel(frames::kSmall.picture);
    m_heading = ui::node(panel());
    Node* plate = ui::sprite(panel(), "shop_num_bg.png", ui::midline(panel(), kCountY));
    m_countLabel = ui::label(plate, "", 20, plate->getContentCenter());
    addStepButton("btn_minus_10.png", -170, -10);
    addStepButton("btn_minus_1.png", -100, -1);
    addStepButton("btn_plus_1.png", 100, 1);
    addStepButton("btn_plus_10.png", 170, 10);
    m_total = ui::node(panel());
    ui::button(menu(), "btn_cancel.png", ui::midline(panel(), 52, -100), {this, &ShopBuyNumLayer::closeTouched});
    ui::button(menu(), "btn_buy.png", ui::midline(panel(), 52, 100), {this, &ShopBuyNumLayer::commitTouched});
}

// Defined here, where `ShopRecords.h` is included, so that the `Ref<ShopItemInfo>` is released
// with the full type known.
ShopBuyNumLayer::~ShopBuyNumLayer() = default;

void ShopBuyNumLayer::addStepButton(const char* picture, float dx, int step) {
    // Captures `this`, not the numbers, so one button serves whichever goods and maximum are set
    // when it is pressed.
    ui::button(menu(), picture, ui::midline(panel(), kCountY, dx), [this, step] {
        AudioManager::playUIOpenEffect();
        m_count = shop::steppedCount(m_count, step, m_maximum);
        showCount();
    });
}

void ShopBuyNumLayer::updateInfo(int goodsId) {
    ShopItemInfo* goods = masterData()->getShopItemInfo(goodsId);
    if (!goods) return;
    m_goods = goods;
    m_heading->removeAllChildren();
    ui::lineUpCentered(
        shop::addSentence(m_heading, tr("STRING_SHOP_TIPS_10_1"), goods->getName(), tr("STRING_SHOP_TIPS_10_2"), 22),
        ui::midline(panel(), 270), 5);

    const bool limited = goods->getMaxTimes() != 0;
    if (limited) shop::addPurchasesLeft(m_heading, *goods, 18, ui::midline(panel(), 230));
    m_count = 1;
    // A `getMaxTimes()` of 0 means no daily limit, and the count may then go up to 99. With a
    // limit, the maximum is what is left of it today.
    m_maximum = limited ? shop::purchasesLeftToday(*goods) : kMostAtOnce;
    showCount();
}

void ShopBuyNumLayer::showCount() {
    m_countLabel->setText(fmt::format("{}/{}", m_count, m_maximum));
    // The row is built anew for each count, as a longer total shifts the caption and the icon when
    // the row is centred.
    m_total->removeAllChildren();
    // Multiplied in 64 bits: 99 goods at 30,000,000 make 2,970,000,000, more than a 32-bit `int`
    // holds.
    const std::string total = std::to_string(std::int64_t{m_count} * m_goods->getMoneyCount());
    ui::lineUpCentered({ui::label(m_total, tr("STRING_SHOP_TIPS_11"), 20, {}, GAME_DEFAULT_CONTENT_COLOR_1),
                        shop::addCurrencyIcon(m_total, m_goods->getMoneyType()),
                        ui::label(m_total, total, 20, {}, ui::enoughColor(shop::canAfford(*m_goods, m_count)))},
                       ui::midline(panel(), 112), 6);
}

void ShopBuyNumLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    m_onBuy(m_goods->getId(), m_count);
    // Closes right after the callback returns, without waiting for any result of the purchase.
    deactivate();
}
