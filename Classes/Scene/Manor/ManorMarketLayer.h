#pragma once

#include "Scene/Shared/Shop/SlotShopLayer.h"

class ManorMarketLayer;

/// Asks whether to pay diamonds for new goods.
class MarketResetLayer : public DialogLayer {
public:
    explicit MarketResetLayer(std::function<void()> onReset);

    /// The market whose goods a reset renews.
    void setManorMarketLayer(ManorMarketLayer* market) { m_market = market; }
    ManorMarketLayer* getManorMarketLayer() const { return m_market; }

    /// Fills the price once the dialog has popped in.
    void onactivatedEnd() override;
    void updateInfo();

private:
    void commitTouched();
    /// The close sound, and the dialog goes.
    void cancelTouched();
    void resetItemSuccessed(const char* body);
    /// The network alert, without a re-send: the market's own.
    static void apiFailed();

    std::function<void()> m_onReset;
    ManorMarketLayer* m_market = nullptr;
    Label* m_price;
    /// Says nothing.
    Label* m_secondLine;
};

/// The market: six goods for coins or diamonds, which the server renews three times a day.
class ManorMarketLayer : public SlotShopLayer {
public:
    ManorMarketLayer();

    void onactivatedEnd() override;
    void ondeactivatedEnd() override;
    void activateMarketCommitLayer(int slot, int goodsId) { activateCommitLayer(slot, goodsId); }
    /// The network alert, without a re-send, for the market and its dialogs.
    static void apiFailed();

protected:
    const SlotShop* getShop() const override;
    std::optional<SlotOffer> findOffer(int goodsId) const override;
    bool requirePayment(const SlotOffer& offer) const override;
    void sendPurchase(int slot, int goodsId, const WebCallbacks& callbacks) const override;
    void storePurchase(const Reply& reply) const override;

private:
    void lockSlots();
    void showCountDown();
    /// Asks for the goods on offer.
    void getMarketInfo();
    void getMarketInfoSuccessed(const char* body);
    void resetTouched();

    Label* m_countDown;
    MarketResetLayer* m_resetDialog = nullptr;
};

/// The shelves and the purchase dialog are those of every stall.
using MarketCell = SlotShopCell;
using MarketCommitLayer = SlotShopCommitLayer;
