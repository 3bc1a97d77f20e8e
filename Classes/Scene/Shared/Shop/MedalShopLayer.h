#pragma once

#include "Scene/Shared/Shop/SlotShopLayer.h"
#include "Util/Colors.h"

class MedalShopResetLayer;

/// The shop of a mode that pays in medals of its own. A subclass adds its shopkeeper and its note on restocking to
/// `panel()`; CompaignShopLayer is the model.
class MedalShopLayer : public SlotShopLayer {
public:
    struct Mode {
        Look look;
        const char* medalIcon;
        float medalIconScale = 1;
        Color3 balanceColor = GAME_WHITE;
        /// The tip when the medals do not suffice.
        const char* tooPoorKey = "STRING_ERROR_MEDAL_NOT_ENOUGH";
        /// Nothing without the record that holds the medals.
        std::function<std::optional<int>()> balance;
        std::function<const SlotShop*()> shop;
        std::function<const MedalGoods*(int goodsId)> goods;
        std::function<void(int slot, int goodsId, const WebCallbacks&)> buy;
        /// Stores the shop and the medals from the reply to a purchase or a restock.
        std::function<void(const Reply&)> store;
    };

    /// New goods for medals, a few times a day.
    struct Restock {
        const char* button;
        int level;
        int limit;
        /// The tip of the button once the limit is reached.
        const char* usedUpKey = "STRING_COMPAIGN_SHOP_TIPS_5";
        /// Of the next restock. It is asked only while there is a shop.
        std::function<int()> price;
        std::function<void(const WebCallbacks&)> send;
    };

    void updateInfo() override;
    void refreshInfo() override;
    /// Runs after each purchase and restock. Make it with `weakCall`.
    void setOnChanged(std::function<void()> callback) { m_onChanged = std::move(callback); }

protected:
    explicit MedalShopLayer(Mode mode);

    void addRestock(Restock restock);

    const SlotShop* getShop() const override { return m_mode.shop(); }
    std::optional<SlotOffer> findOffer(int goodsId) const override;
    bool requirePayment(const SlotOffer& offer) const override { return requireMedals(offer.price); }
    void sendPurchase(int slot, int goodsId, const WebCallbacks& callbacks) const override;
    void storePurchase(const Reply& reply) const override { m_mode.store(reply); }

private:
    bool requireMedals(int price) const;
    bool requireRestockLeft(const char* tipKey) const;
    void resetTouched();
    void showRestockPrice();
    void restock();
    void resetItemSuccessed(const char* body);

    Mode m_mode;
    Restock m_restock{};
    std::function<void()> m_onChanged;
    Label* m_balance;
    MedalShopResetLayer* m_restockDialog = nullptr;
};
