/*
 * Adds a medal purse and an optional paid restock to the slot shop, reading balance, goods and
 * prices through the callbacks of `Mode` and `Restock`. The restock button opens a dialog if
 * restocks are left; its commit button checks the limit and the medals before the request goes
 * out. An accepted reply is stored first, then the dialog closes and the shop redraws from the
 * store. `addRestock` has to run before anything else touches the restock dialog, which is null
 * until then.
 */
#include "Scene/Shared/Shop/MedalShopLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Model/Shared/SlotShop.h"
#include "Scene/Shared/Shop/SlotShopParts.h"
#include "Web/WebCallbacks.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

/// Asks whether to pay for new goods.
class MedalShopResetLayer : public DialogLayer {
public:
    /// `onShown` fills the dialog once it has popped in.
    MedalShopResetLayer(int level, std::function<void()> onCommit, std::function<void()> onShown)
        : DialogLayer(level), m_onCommit(std::move(onCommit)), m_onShown(std::move(onShown)) {
        addAlertPanel({330, 200});
        m_lines = ui::node(panel());
        ui::button(menu(), "btn_commit_2.png", ui::midline(panel(), 46, -68),
                   {this, &MedalShopResetLayer::commitTouched});
        ui::button(menu(), "btn_cancel_2.png", ui::midline(panel(), 46, 68),
                   {this, &MedalShopResetLayer::cancelTouched});
    }

    // Fills the lines at each opening rather than in the constructor, so the price and the
    // restocks left are those of the moment.
    void onactivatedEnd() override {
        DialogLayer::onactivatedEnd();
        m_onShown();
    }

    void updateInfo(int price, int left, int limit) {
        m_lines->removeAllChildren();
        addLine(156, {words(tr("STRING_COMPAIGN_SHOP_TIPS_2_1")), words(std::to_string(price), GAME_FLAG_GREEN),
                      words(tr("STRING_COMPAIGN_SHOP_TIPS_2_2"))});
        addLine(128, {words(tr("STRING_COMPAIGN_SHOP_TIPS_3"))});
        addLine(100, {words(tr("STRING_COMPAIGN_SHOP_TIPS_4")), words(fmt::format("{}/{}", left, limit))});
    }

    /// Pays for the restock.
    void commitTouched() { m_onCommit(); }
    void cancelTouched() { closeTouched(); }

private:
    // Makes a label without a place of its own; `addLine` sets the parts side by side once they
    // all exist, because the row is centred as a whole.
    Node* words(const std::string& text, Color3 color = GAME_DEFAULT_CONTENT_COLOR_1) {
        return ui::label(m_lines, text, 18, {}, color);
    }
    void addLine(float y, const std::vector<Node*>& parts) { ui::lineUpCentered(parts, ui::midline(panel(), y)); }

    std::function<void()> m_onCommit;
    std::function<void()> m_onShown;
    Node* m_lines;
};

// The base class is initialised before `m_mode`, so `mode.look` is read before `mode` is moved
// from. Swapping that dependency would read a moved-from object.
MedalShopLayer::MedalShopLayer(Mode mode) : SlotShopLayer(mode.look), m_mode(std::move(mode)) {
    ui::sprite(panel(), m_mode.medalIcon, {266, 45}).scale(m_mode.medalIconScale);
    m_balance = ui::bitmapLabel(panel(), "", {308, 45}).anchor(Anchor::left).color(m_mode.balanceColor);
}

void MedalShopLayer::updateInfo() {
    const auto medals = m_mode.balance();
    // A missing record gives a blank text, which keeps it distinct from a balance of 0.
    m_balance->setText(medals ? std::to_string(*medals) : "");
    SlotShopLayer::updateInfo();
}

void MedalShopLayer::refreshInfo() {
    updateInfo();
    if (m_onChanged) m_onChanged();
}

// ---- Buying

std::optional<SlotOffer> MedalShopLayer::findOffer(int goodsId) const {
    const MedalGoods* goods = m_mode.goods(goodsId);
    if (!goods) return std::nullopt;
    return medalOffer(*goods);
}

// Without a record this refuses before `ui::require` is reached, so the tip about too few medals
// is kept for a balance that is really known.
bool MedalShopLayer::requireMedals(int price) const {
    const auto medals = m_mode.balance();
    return medals && ui::require(*medals >= price, m_mode.tooPoorKey);
}

void MedalShopLayer::sendPurchase(int slot, int goodsId, const WebCallbacks& callbacks) const {
    m_mode.buy(slot, goodsId, callbacks);
}

// ---- Restocking

void MedalShopLayer::addRestock(Restock restock) {
    // Stored first, because the button and the dialog below read their picture and level from
    // `m_restock`, and the parameter is moved from.
    m_restock = std::move(restock);
    ui::button(menu(), m_restock.button, {730, 45}, {this, &MedalShopLayer::resetTouched});
    m_restockDialog =
        ui::place(this, make<MedalShopResetLayer>(m_restock.level, weakCall(this, &MedalShopLayer::restock),
                                                  weakCall(this, &MedalShopLayer::showRestockPrice)));
}

void MedalShopLayer::showRestockPrice() {
    if (const SlotShop* shop = getShop())
        m_restockDialog->updateInfo(m_restock.price(), m_restock.limit - shop->getResetTimes(), m_restock.limit);
}

// With a limit of 3 and 2 restocks made, 2 < 3 passes and the dialog shows 1/3; after the third, 3
// < 3 fails. No shop counts as a refusal.
bool MedalShopLayer::requireRestockLeft(const char* tipKey) const {
    const SlotShop* shop = getShop();
    return shop && ui::require(shop->getResetTimes() < m_restock.limit, tipKey);
}

void MedalShopLayer::resetTouched() {
    AudioManager::playUIOpenEffect();
    if (!requireRestockLeft(m_restock.usedUpKey)) return;
    m_restockDialog->activate();
}

void MedalShopLayer::restock() {
    AudioManager::playUIOpenEffect();
    // Both conditions are tested at the commit, since the dialog may have stood open for a while.
    // The limit comes first: it fails without a shop, and so `price()` is not asked then.
    if (!requireRestockLeft("STRING_COMPAIGN_SHOP_TIPS_5") || !requireMedals(m_restock.price())) return;
    m_restock.send({this, &MedalShopLayer::resetItemSuccessed, Reply::failed});
}

void MedalShopLayer::resetItemSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A reply that is not accepted leaves the store, the dialog and the shelves as they are.
    if (!reply) return;
    m_mode.store(*reply);
    m_restockDialog->deactivate();
    refreshInfo();
}
