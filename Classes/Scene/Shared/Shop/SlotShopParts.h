#pragma once

#include "Scene/Shared/Shop/SlotShopLayer.h"

class ItemIcon;

/// What a master row of medal goods offers.
SlotOffer medalOffer(const MedalGoods& goods);

/// A price on its plate.
class PricePlate : public Sprite {
public:
    /// What the currency picture does for a price in no known currency.
    enum class Unknown { hidden, empty, unchanged };

    /// A plate of several currencies has their picture at its left and the price at x 95 from the start; any other
    /// plate moves its price there once it is given a currency picture, unless `priceBesideIcon` is false: then the
    /// price stands in the plate's middle and stays there.
    PricePlate(const char* picture, bool withCurrencies, Unknown unknown = Unknown::hidden,
               bool priceBesideIcon = true);

    void updateInfo(const SlotOffer& offer);

private:
    Unknown m_unknown;
    Sprite* m_currency;
    Label* m_price;
    bool m_priceBesideIcon;
};

/// One of the six shelves. It cannot be pressed while its goods are sold.
class SlotShopCell : public MenuItemSprite {
public:
    SlotShopCell(const SlotShopLayer::Look& look, MenuCallback onTouched);

    /// The slot it shows, from 1.
    void setIdx(int slot) { m_slot = slot; }
    int getIdx() const { return m_slot; }
    /// The shop whose goods it shows and sells.
    void setShopLayer(SlotShopLayer* shop) { m_shop = shop; }
    void setGuildLeagueShopLayer(SlotShopLayer* shop) { setShopLayer(shop); }
    void setCompaignShopLayer(SlotShopLayer* shop) { setShopLayer(shop); }
    void setManorMarketLayer(SlotShopLayer* shop) { setShopLayer(shop); }

    /// Shows the goods of that id in its slot of the shop; without their row it forgets the id.
    void updateInfo(int goodsId);
    /// The same for the goods of a master row.
    void updateInfo(const MedalGoods* goods);
    /// The same for the market's goods; none for no row.
    void updateInfo(const MarketList* goods);
    /// Opens the shop's purchase dialog on its goods. A press runs it.
    void cellTouched();
    /// Without an offer the shelf is bare and sells nothing.
    /// Without goods the cell forgets the id and keeps what it showed; its sold mark follows the slot only when
    /// `markEmpty` says so.
    void updateInfo(int goodsId, const std::optional<SlotOffer>& offer, bool sold, bool markEmpty);
    /// 0 while it sells nothing.
    int getGoodsId() const { return m_goodsId; }
    /// Closes the shelf for good: it shows that picture, and the reason in place of a price.
    void lock(const std::string& picture, const std::string& reason);
    bool isLocked() const { return m_locked; }

private:
    SlotShopLayer* m_shop = nullptr;
    int m_slot = 0;
    int m_goodsId = 0;
    bool m_locked = false;
    Label* m_name;
    ItemIcon* m_icon;
    PricePlate* m_price;
    Node* m_soldOut;
};

/// Describes the goods of one slot and asks whether to buy them.
class SlotShopCommitLayer : public DialogLayer {
public:
    explicit SlotShopCommitLayer(const SlotShopLayer::Look& look);

    /// The shop that it buys from.
    void setShopLayer(SlotShopLayer* shop) { m_shop = shop; }
    void setGuildLeagueShopLayer(SlotShopLayer* shop) { setShopLayer(shop); }
    void setCompaignShopLayer(SlotShopLayer* shop) { setShopLayer(shop); }
    void setManorMarketLayer(SlotShopLayer* shop) { setShopLayer(shop); }

    /// Describes the goods of that slot of the shop, for the button to buy them.
    void updateInfo(int slot, int goodsId);
    void updateInfo(const SlotOffer& offer, std::function<void()> onBuy);
    /// For a slot without goods: shows what it showed before, with a new button action.
    void keepShowing(std::function<void()> onBuy) { m_onBuy = std::move(onBuy); }
    void commitTouched();
    /// Takes in the reply to a purchase, which the shop stores and shows.
    void buyItemSuccessed(const char* body);
    /// The network alert, without a re-send; the dialog stays open.
    static void apiFailed();

private:
    SlotShopLayer* m_shop = nullptr;
    int m_slot = 0;
    int m_goodsId = 0;
    const char* m_ownedKey;
    std::function<void()> m_onBuy;
    ItemIcon* m_icon;
    Label* m_name;
    Label* m_owned;
    Label* m_description;
    PricePlate* m_price;
};
