/*
 * Asks the player to confirm the purchase of bag slots and sends it. updateInfo sets the target
 * capacity and shows the number of new slots and their price in coins and diamonds, which the bag
 * works out. Committing checks both balances, sends the target capacity, and on success stores the
 * player record, closes the dialog and refreshes the bag.
 */
#include "Scene/Bag/BagExpandLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Bag/BagWidgets.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

// A price of 0 hides its line; otherwise the colour tells whether the balance covers it.
void showPrice(CountLine* line, int price, int balance) {
    line->setVisible(price > 0);
    line->setCount(price);
    line->setCountColor(ui::enoughColor(balance >= price));
}

}  // namespace

BagExpandLayer::BagExpandLayer(MainBagLayer* bag) : DialogLayer(2), m_bag(bag) {
    setIsMask(false);
    keepPanelUnscaled();
    addAlertPanel({400, 240});
    m_slots = addLine("STRING_BAG_TIPS_5", "STRING_BAG_TIPS_6", 175);
    m_coins = addLine("STRING_BAG_TIPS_7_0", "STRING_BAG_TIPS_7_1", 145);
    m_diamonds = addLine("STRING_BAG_TIPS_7_0", "STRING_BAG_TIPS_7_2", 145);
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 45, -80), {this, &BagExpandLayer::commitTouched});
    ui::button(menu(), "btn_cancel.png", ui::midline(panel(), 45, 80), {this, &BagExpandLayer::cancelTouched});
}

CountLine* BagExpandLayer::addLine(const char* leadKey, const char* tailKey, float y) {
    const CountLine::Style style{.fontSize = 18, .color = GAME_DEFAULT_CONTENT_COLOR_1, .centered = true};
    return ui::place(panel(), make<CountLine>(leadKey, tailKey, style), ui::midline(panel(), y));
}

void BagExpandLayer::updateInfo(int targetCapacity) {
    if (targetCapacity == m_target) return;
    m_target = targetCapacity;
    const PlayerInfo* player = playerData()->getPlayerInfo();
    const bag::Price price = m_bag->getUnlockSumCost(m_target);
    // The line shows the slots to be added, not the total: a target of 60 with a capacity of 50
    // reads 10.
    m_slots->setCount(m_target - player->getMaxBagCapacity());
    showPrice(m_coins, price.coins, player->getCoin());
    showPrice(m_diamonds, price.diamonds, player->getDiamond());
    // With both prices shown, diamonds stand at 125 below the coins at 145; alone, they move up
    // into the coins' place.
    m_diamonds->setPositionY(m_coins->isVisible() ? 125 : 145);
}

void BagExpandLayer::commitTouched() {
    // The target is 0 until updateInfo has set one, so there is nothing to buy yet.
    if (m_target == 0) return;
    AudioManager::playUIOpenEffect();
    const bag::Price price = m_bag->getUnlockSumCost(m_target);
    // Coins are checked first, and if they fall short the diamonds are not checked. Either
    // shortage closes the dialog without a request.
    if (!ui::requireCoins(price.coins) || !ui::requireDiamonds(price.diamonds)) return deactivate();
    WebApi::buyBagCapacity(m_target, {this, &BagExpandLayer::expandSuccessed, &BagExpandLayer::apiFailed});
}

void BagExpandLayer::apiFailed() {
    Reply::failed();
}

void BagExpandLayer::expandSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Stored before the bag is refreshed, so that the refresh can read the new capacity.
    reply->storeAsPlayerInfo();
    deactivate();
    if (m_bag) m_bag->updateInfo(BAG_TYPE::refresh);
}
