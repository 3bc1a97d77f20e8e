/*
 * Lays out the shelves and one shared purchase dialog, and carries a purchase from the touch to
 * the stored reply. A touched shelf hands over its slot and goods id, the dialog describes them,
 * and its button calls `buy`, which looks the offer up again and checks payment and bag room
 * before sending. The reply comes back through the dialog to `buyItemSuccessed`, which stores it,
 * closes the dialog and redraws. Subclasses supply the shop, the offers and the payment.
 */
#include "Scene/Shared/Shop/SlotShopLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Model/Shared/SlotShop.h"
#include "Scene/Shared/Shop/SlotShopParts.h"
#include "Web/WebCallbacks.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {
constexpr int kColumns = 3;
}  // namespace

SlotShopLayer::SlotShopLayer(const Look& look) : DialogLayer(look.level), m_look(look) {
    if (look.centredCorners) {
        constexpr int kTrimZ = 2;
        DialogFrame frame = frames::kWide;
        frame.cornerPieces = false;
        addFrame(frame, look.title);
        ui::sprite(panel(), "icon_decoration.png", {17, 467}).z(kTrimZ);
        ui::sprite(panel(), "icon_decoration.png", {821, 467}).flipped().z(kTrimZ);
    } else if (look.bareFrame) {
        DialogFrame frame = frames::kWide;
        frame.titlePlate = nullptr;
        frame.titleOffset = {177.5f, -75};
        frame.cornerPieces = false;
        addFrame(frame, look.title);
    } else {
        DialogFrame frame = frames::kWide;
        frame.cornerPiecesCentred = look.frameCornersCentred;
        addFrame(frame, look.title);
    }
    ui::sprite(panel(), "image/ui/compaign_shop_bg.jpg", panel()->getContentCenter() + Vec2(0, -44));
    for (int slot = 1; slot <= SlotShop::kSlots; ++slot) {
        // The shelf starts without a callback because the callback needs the shelf itself as its
        // target.
        auto* shelf = make<SlotShopCell>(look, nullptr);
        shelf->setCallback({shelf, &SlotShopCell::cellTouched});
        shelf->setIdx(slot);
        shelf->setShopLayer(this);
        // Slots count from 1, the grid and `m_cells` from 0: slot 4 is put at index 3, and
        // `cell(4)` reads that index.
        m_cells.push_back(ui::place(menu(), shelf, ui::gridPosition(slot - 1, kColumns, {320, 326}, {192, 167})));
    }
    m_purchase = ui::place(this, make<SlotShopCommitLayer>(look));
    m_purchase->setShopLayer(this);
}

void SlotShopLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    updateInfo();
}

void SlotShopLayer::updateInfo() {
    const SlotShop* shop = getShop();
    // Until the shop has arrived the shelves keep what they show.
    if (!shop) return;
    for (int slot = 1; slot <= SlotShop::kSlots; ++slot) cell(slot)->updateInfo(shop->getShopItemId(slot));
}

void SlotShopLayer::cellTouched(int slot) {
    if (cell(slot)->isLocked()) return;
    if (m_look.cellPlaysOpenSound) AudioManager::playUIOpenEffect();
    activateCommitLayer(slot, cell(slot)->getGoodsId());
}

void SlotShopLayer::activateCommitLayer(int slot, int goodsId) {
    const auto offer = findOffer(goodsId);
    // A slot without goods opens the dialog only if the look asks for it; `buy` still stops there,
    // as it finds no offer either.
    if (!offer && !m_look.emptySlotsAct) return;
    m_purchase->activate();
    m_purchase->updateInfo(slot, goodsId);
}

void SlotShopLayer::buy(int slot, int goodsId) {
    const auto offer = findOffer(goodsId);
    // The checks stop at the first that fails, so a player short of both money and room is told
    // about the payment alone.
    if (!offer || !requirePayment(*offer) || !ui::requireBagRoom()) return;
    // The request keeps the shop alive, and with it its dialog.
    SlotShopCommitLayer* purchase = m_purchase;
    sendPurchase(
        slot, goodsId,
        {this, [purchase](const char* body) { purchase->buyItemSuccessed(body); }, SlotShopCommitLayer::apiFailed});
}

void SlotShopLayer::buyItemSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The stores are filled before `refreshInfo`, which draws from them; redrawing earlier would
    // show the old purse and an unsold shelf.
    storePurchase(*reply);
    reply->store(keys::playerItem.withNotices(), keys::playerBagItemArray, keys::annexArray);
    m_purchase->deactivate();
    refreshInfo();
}
