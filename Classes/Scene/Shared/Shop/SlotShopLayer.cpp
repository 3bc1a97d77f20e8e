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
    } else {
        DialogFrame frame = frames::kWide;
        frame.cornerPiecesCentred = look.frameCornersCentred;
        addFrame(frame, look.title);
    }
    ui::sprite(panel(), "image/ui/compaign_shop_bg.jpg", panel()->getContentCenter() + Vec2(0, -44));
    for (int slot = 1; slot <= SlotShop::kSlots; ++slot) {
        auto* shelf = make<SlotShopCell>(look, [this, slot] { cellTouched(slot); });
        m_cells.push_back(ui::place(menu(), shelf, ui::gridPosition(slot - 1, kColumns, {320, 326}, {192, 167})));
    }
    m_purchase = ui::place(this, make<SlotShopCommitLayer>(look));
}

void SlotShopLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    updateInfo();
}

void SlotShopLayer::updateInfo() {
    const SlotShop* shop = getShop();
    if (!shop) return;
    for (int slot = 1; slot <= SlotShop::kSlots; ++slot) {
        const int goodsId = shop->getShopItemId(slot);
        cell(slot)->updateInfo(goodsId, findOffer(goodsId), shop->getShopItemSold(slot) != 0, m_look.emptySlotsAct);
    }
}

void SlotShopLayer::cellTouched(int slot) {
    if (cell(slot)->isLocked()) return;
    if (m_look.cellPlaysOpenSound) AudioManager::playUIOpenEffect();
    activateCommitLayer(slot, cell(slot)->getGoodsId());
}

void SlotShopLayer::activateCommitLayer(int slot, int goodsId) {
    const auto offer = findOffer(goodsId);
    if (!offer && !m_look.emptySlotsAct) return;
    m_purchase->activate();
    const auto onBuy = [this, slot, goodsId] { buy(slot, goodsId); };
    offer ? m_purchase->updateInfo(*offer, onBuy) : m_purchase->keepShowing(onBuy);
}

void SlotShopLayer::buy(int slot, int goodsId) {
    const auto offer = findOffer(goodsId);
    if (!offer || !requirePayment(*offer) || !ui::requireBagRoom()) return;
    sendPurchase(slot, goodsId, {this, &SlotShopLayer::buyItemSuccessed, Reply::failed});
}

void SlotShopLayer::buyItemSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    storePurchase(*reply);
    reply->store(keys::playerItem.withNotices(), keys::playerBagItemArray, keys::annexArray);
    m_purchase->deactivate();
    refreshInfo();
}
