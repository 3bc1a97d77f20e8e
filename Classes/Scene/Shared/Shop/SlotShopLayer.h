#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class Reply;
class SlotShopCell;
class SlotShopCommitLayer;
struct WebCallbacks;

/// What one slot of a shop sells.
struct SlotOffer {
    int itemId = 0;
    int count = 0;
    int price = 0;
    /// For a shop of several currencies: which one it is, and the picture that goes on the price plate.
    int currency = 0;
    const char* currencyIcon = nullptr;
};

/// A stall of six goods, each to be bought once, with its purchase dialog. A subclass adds its shopkeeper and its
/// bottom line, and says where the goods come from and how they are paid for.
class SlotShopLayer : public DialogLayer {
public:
    struct Look {
        const char* title;
        const char* pricePlate;
        int level = 0;
        int purchaseLevel = 1;
        /// The text that says how many of an item the player has.
        const char* ownedKey = "STRING_COMPAIGN_SHOP_TIPS_1";
        float cellNameSize = 20;
        float nameSize = 20;
        float descriptionSize = 18;
        /// Whether a touched shelf plays the open sound.
        bool cellPlaysOpenSound = false;
        /// Whether a slot without goods still opens a purchase dialog that shows what it showed before and cannot
        /// buy. The arena's medal shop does not.
        bool emptySlotsAct = false;
        /// Whether a slot without goods still takes its sold mark and its enabled state from the slot's sold flag;
        /// if not, it keeps them as they were.
        bool emptySlotsMarked = false;
        /// Whether the two corner pieces stand centred on (17, 467) and, mirrored, (821, 467), rather than where the
        /// wide frame hangs them by their outer corners.
        bool centredCorners = false;
        /// Whether the wide frame's corner pieces stand centred on their points rather than hung there by their outer
        /// corners.
        bool frameCornersCentred = false;
        /// Whether the wide frame goes without its title plate and corner pieces, the title standing where the plate
        /// would have carried it.
        bool bareFrame = false;
        /// Whether the purchase dialog hangs the small frame's ornament.
        bool purchaseOrnament = true;
        /// Whether the purchase dialog's buttons answer only once its first pop-in has ended.
        bool purchaseButtonsAfterPopIn = false;
        /// For the market, whose prices are in one of several currencies: the price stands at x 95 of its plate from
        /// the start, and a price in no known currency empties a shelf's currency picture.
        bool severalCurrencies = false;
        /// Whether a price with a currency icon moves beside the icon; if not, the price stands in the plate's middle.
        bool priceBesideIcon = true;
    };

    /// Redraws from the store.
    virtual void updateInfo();
    /// The same after a purchase or a restock, which the screen behind the shop may have to show too.
    virtual void refreshInfo() { updateInfo(); }
    void onactivatedEnd() override;

protected:
    explicit SlotShopLayer(const Look& look);

    /// Null until the server has sent it.
    virtual const SlotShop* getShop() const = 0;
    /// Nothing for an id without a master row.
    virtual std::optional<SlotOffer> findOffer(int goodsId) const = 0;
    /// Tells the player when they cannot.
    virtual bool requirePayment(const SlotOffer& offer) const = 0;
    virtual void sendPurchase(int slot, int goodsId, const WebCallbacks& callbacks) const = 0;
    /// Stores the shop and the purse; the item and its bag slot are stored afterwards.
    virtual void storePurchase(const Reply& reply) const = 0;

    /// Slots count from 1.
    SlotShopCell* cell(int slot) const { return m_cells.at(slot - 1); }
    /// Opens the purchase dialog on those goods, which a touched shelf holds.
    void activateCommitLayer(int slot, int goodsId);

private:
    friend class SlotShopCell;
    friend class SlotShopCommitLayer;

    void cellTouched(int slot);
    void buy(int slot, int goodsId);
    void buyItemSuccessed(const char* body);

    Look m_look;
    std::vector<SlotShopCell*> m_cells;
    SlotShopCommitLayer* m_purchase;
};
