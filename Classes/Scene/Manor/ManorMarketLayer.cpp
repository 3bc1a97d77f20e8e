/*
 * Runs the market and the dialog that resets its goods, on top of the shared slot shop. The
 * overrides give the base class what is particular to the market: its record, the offer behind a
 * goods id, the payment check, the request and the storing of the reply. Opening the market asks
 * the server for the goods, and the reply is stored before the slots are drawn. A reset goes
 * through MarketResetLayer, which stores the new goods and calls back for a redraw.
 */
#include "Scene/Manor/ManorMarketLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Manor/ManorRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Manor/ManorRules.h"
#include "Scene/Shared/Shop/SlotShopParts.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Kit/CountDown.h"

MarketResetLayer::MarketResetLayer(std::function<void()> onReset) : DialogLayer(2), m_onReset(std::move(onReset)) {
    addAlertPanel({360, 190});
    const auto words = [this](const std::string& text, Vec2 place, Color3 color = GAME_DEFAULT_CONTENT_COLOR_1) {
        return ui::label(panel(), text, 18, place, color);
    };
    words(tr("STRING_MARKET_TIPS_6_1"), {122, 144});
    // A label of its own between two parts of one sentence, so that the number can be green and be
    // filled in later by updateInfo.
    m_price = words("", {215, 144}, GAME_FLAG_GREEN);
    words(tr("STRING_MARKET_TIPS_6_2"), {250, 144});
    words(tr("STRING_MARKET_TIPS_7"), ui::midline(panel(), 120));
    m_secondLine = words("", {214, 96});
    ui::button(menu(), "btn_commit_2.png", ui::midline(panel(), 50, -68), {this, &MarketResetLayer::commitTouched});
    ui::button(menu(), "btn_cancel_2.png", ui::midline(panel(), 50, 68), {this, &MarketResetLayer::cancelTouched});
}

void MarketResetLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    updateInfo();
}

void MarketResetLayer::updateInfo() {
    if (!playerData()->getPlayerMarket()) return;
    // A fixed price: the reset costs of the constants are not read here.
    m_price->setText(std::to_string(manor::kMarketResetPrice));
    m_secondLine->setText("");
}

void MarketResetLayer::cancelTouched() {
    DialogLayer::closeTouched();
}

void MarketResetLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    // Checked before anything is sent: 199 diamonds end here with a message, 200 go on to the
    // request.
    const bool affordable = playerData()->getPlayerInfo()->getDiamond() >= manor::kMarketResetPrice;
    if (!ui::require(affordable, "STRING_ERROR_DIAMOND_NOT_ENOUGH")) return;
    WebApi::marketReset({this, &MarketResetLayer::resetItemSuccessed, &MarketResetLayer::apiFailed});
}

void MarketResetLayer::resetItemSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Both records must be stored before m_onReset runs, because the redraw reads the market
    // through getShop.
    reply->store(keys::playerInfo, keys::playerMarket);
    deactivate();
    m_onReset();
}

void MarketResetLayer::apiFailed() {
    ManorMarketLayer::apiFailed();
}

ManorMarketLayer::ManorMarketLayer()
    : SlotShopLayer({.title = "manor_market_label_market.png",
                     .pricePlate = "count_bg.png",
                     .emptySlotsAct = true,
                     .emptySlotsMarked = true,
                     .frameCornersCentred = true,
                     .severalCurrencies = true}) {
    ui::aplSprite(panel(), "image/npc/npc500", {146, 18}).anchor(Anchor::bottom);
    ui::bitmapLabel(panel(), tr("STRING_DUNGEON_TIPS_2"), {460, 45});
    m_countDown = ui::bitmapLabel(panel(), "", {560, 45});
    ui::button(menu(), "manor_market_btn_refresh.png", {730, 45}, {this, &ManorMarketLayer::resetTouched});
    // Called once, here, so the locks show the missions won at the time the layer was built.
    lockSlots();
}

void ManorMarketLayer::lockSlots() {
    constexpr int kFirstLockable = 3;
    for (int slot = kFirstLockable; slot <= SlotShop::kSlots; ++slot) {
        if (manor::isMarketSlotOpen(slot)) continue;
        // The texts count from 1 while the lockable slots count from 3: slot 3 takes
        // STRING_MARKET_TIPS_1, slot 4 takes STRING_MARKET_TIPS_2.
        cell(slot)->lock("manor_market_lock.png", tr(fmt::format("STRING_MARKET_TIPS_{}", slot - kFirstLockable + 1)));
    }
}

void ManorMarketLayer::onactivatedEnd() {
    // The cells wait for the server's offer, unlike the medal shops that redraw from the store here.
    DialogLayer::onactivatedEnd();
    getMarketInfo();
    // Starts at once if a market is already stored from before. Otherwise it does nothing, and
    // getMarketInfoSuccessed starts the countdown when the goods arrive.
    showCountDown();
}

void ManorMarketLayer::getMarketInfo() {
    WebApi::getMarketInfo({this, &ManorMarketLayer::getMarketInfoSuccessed, &ManorMarketLayer::apiFailed});
}

void ManorMarketLayer::ondeactivatedEnd() {
    SlotShopLayer::ondeactivatedEnd();
    ui::stopCountDown(m_countDown);
}

// Both conditions matter: without a market there is nothing to renew, and a reply that comes after
// the layer has closed must not restart what ondeactivatedEnd stopped. The rule is handed over as
// a function, so the seconds can be asked for anew.
void ManorMarketLayer::showCountDown() {
    if (getShop() && isActivate()) ui::startCountDown(m_countDown, {.secondsLeft = manor::secondsUntilRestock});
}

void ManorMarketLayer::getMarketInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerMarket);
    updateInfo();
    showCountDown();
}

void ManorMarketLayer::resetTouched() {
    AudioManager::playUIOpenEffect();
    const SlotShop* market = getShop();
    if (!market) return;
    // With a limit of 5, four resets made still open the dialog and the fifth made closes the way.
    if (!ui::require(market->getResetTimes() < gameConstant(KEY_MARKET_RESET_TIMES), "STRING_MARKET_TIPS_5")) return;
    // The dialog is made on the first touch and kept in m_resetDialog for later ones. The weak
    // call to updateInfo is its onReset.
    ui::lazyChild(this, m_resetDialog, weakCall(this, &ManorMarketLayer::updateInfo))->setManorMarketLayer(this);
    m_resetDialog->activate();
}

const SlotShop* ManorMarketLayer::getShop() const {
    return playerData()->getPlayerMarket();
}

// Nothing for goods without a master row. Goods in a currency other than diamonds or coins keep
// the icon that SlotOffer starts with.
std::optional<SlotOffer> ManorMarketLayer::findOffer(int goodsId) const {
    const MarketList* goods = masterData()->getMarketList(goodsId);
    if (!goods) return std::nullopt;
    SlotOffer offer{goods->getItemId(), goods->getCount(), goods->getCost(), goods->getType()};
    if (offer.currency == MarketList::costsDiamonds) offer.currencyIcon = "icon_diamond.png";
    if (offer.currency == MarketList::costsCoins) offer.currencyIcon = "icon_coin.png";
    return offer;
}

// The || keeps requireCoins from running for goods that do not cost coins.
bool ManorMarketLayer::requirePayment(const SlotOffer& offer) const {
    if (offer.currency == MarketList::costsDiamonds) return ui::requireDiamonds(offer.price);
    return offer.currency != MarketList::costsCoins || ui::requireCoins(offer.price);
}

void ManorMarketLayer::sendPurchase(int slot, int goodsId, const WebCallbacks& callbacks) const {
    WebApi::marketBuyItem(slot, goodsId, callbacks);
}

void ManorMarketLayer::storePurchase(const Reply& reply) const {
    reply.store(keys::playerMarket, keys::playerInfo.withNotices());
}

// Static, so that MarketResetLayer can share it without going through its market pointer.
void ManorMarketLayer::apiFailed() {
    Reply::failed();
}
