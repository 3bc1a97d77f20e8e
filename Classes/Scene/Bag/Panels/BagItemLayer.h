#pragma once

#include "Model/Fwd.h"
#include "Scene/Bag/Panels/BagBaseActivateLayer.h"

class CountLine;
class Reply;
class ItemIcon;

/// What the side panels of all items share: the header, an optional description and sale price, and the ways to sell
/// and use the item. A subclass adds its own parts and fills them in `showItem`.
class BagItemLayer : public BagBaseActivateLayer {
public:
    /// An item without a master row changes nothing.
    void updateInfo(int itemId) final;
    void updateInfo() final { updateInfo(m_itemId); }
    /// For an `ItemInfo`; nothing for another record or none.
    void updateInfo(Object* record) final;
    int getItemId() const { return m_itemId; }

    /// After an action: builds the grid again, and refills this panel or, when the item is used up, closes it.
    /// Answers whether some of the item is left.
    bool refreshBag();
    /// The same, but refills the open panel before it closes (after a conversion, which refreshes the panel first).
    bool refreshBagAndPanel();

protected:
    /// What a fill shows of an item that the player owns none of.
    enum class Unowned {
        shown,
        /// The owned count keeps what it showed.
        countKept,
        /// The fill stops after the name.
        stopsAfterName,
    };

    struct Header {
        Vec2 icon{124, 466};
        Vec2 name{271, 488};
        Vec2 owned{222, 444};
        /// For the plate behind the name, which only workshop panels have.
        float narrowestPlate = 0;
        Color3 ownedColor{255, 255, 255};
        Unowned unowned = Unowned::shown;
    };

    explicit BagItemLayer(Kind kind);
    BagItemLayer(Kind kind, const Header& header);

    virtual void showItem(const ItemInfo& /*item*/) {}
    /// Null before the first fill.
    const ItemInfo* item() const;

    Label* addDescription(float y = 370);
    /// The sale price in its box, and the sell button on the left.
    void addSale();
    /// Opens the sale dialog, with and without the open sound.
    void soldTouched();
    void offerSale();

    /// Asks the server to use or open one of the item.
    void useItem();
    virtual void useSuccessed(const char* body);
    /// The failure handler of the panels' calls: the network alert, without a re-send.
    static void apiFailed();
    /// The item-use reply's records, gain notices on; it adds "playerDungeonChest" right after the player's info.
    static void storeUseReply(const Reply& reply, bool withDungeonChest = false);

    /// Shows the item's cost, in a panel that has it.
    PriceLine* m_salePrice = nullptr;

private:
    int m_itemId = 0;
    float m_narrowestPlate;
    Unowned m_unowned;
    ItemIcon* m_icon;
    Node* m_namePlate = nullptr;
    Label* m_name;
    CountLine* m_owned;
    Label* m_description = nullptr;
};
