#pragma once

// The small parts of which the bag, its panels and its dialogs are made.

#include "Model/Fwd.h"
#include "Prelude.h"
#include "Scene/Bag/BagRules.h"

class ItemIcon;

/// One cell of the bag's grid. It builds its picture when it first comes into view.
class BagItemIcon : public Sprite {
public:
    static BagItemIcon* create();
    BagItemIcon();

    void setInfo(const PlayerBagItem* entry);
    int getPlayerBagItemId() const { return m_entryId; }
    void setStatus(BAG_ITEM_STATUS status);
    BAG_ITEM_STATUS getStatus() const { return m_status; }
    /// For a buyable cell: the capacity that buying up to it gives.
    void setIdx(int capacity) { m_index = capacity; }
    int getIdx() const { return m_index; }

    void updateInfo();
    void setVisible(bool visible) override;

private:
    int m_entryId = 0;
    bool m_loaded = false;
    BAG_ITEM_STATUS m_status = BAG_ITEM_STATUS::open;
    int m_index = 0;
};

/// A number between two texts, as in "Owned: 12 pcs". The node's position is the line's start or its middle.
class CountLine : public Node {
public:
    struct Style {
        float fontSize = 16;
        Color3 color;
        bool centered = false;
    };

    /// The line that tells how many of an item the player has.
    static CountLine* owned(Color3 color);
    CountLine(const char* leadKey, const char* tailKey, Style style);

    void setCount(int count);
    void setCountColor(Color3 color) { m_count->setColor(color); }

private:
    Label* m_lead;
    Label* m_count;
    Label* m_tail;
    bool m_centered;
};

/// A caption, a coin and an amount, for the price box "bag_info_bg.png".
class PriceLine : public Node {
public:
    /// Adds the line to the box, `rise` above its middle.
    static PriceLine* addTo(Node* box, const char* caption, float rise = 0, float coinScale = 1);
    PriceLine(const char* caption, float coinScale);

    void setPrice(std::int64_t price);
    void setCurrency(const char* picture) { m_currency->setPicture(picture); }

private:
    Sprite* m_currency;
    Label* m_amount;
};

/// An item, an arrow and what the item turns into. The node's position is the middle between the two icons.
class ConversionRow : public Node {
public:
    explicit ConversionRow(const char* caption);

    /// The item is grey while the player has too few.
    void showAssembly(const ItemInfo& item, const Goods& recipe);
    void showDisassembly(const ItemInfo& item, const Goods& yield) { show(item, 1, yield.id, yield.count); }

    ItemIcon* getSource() const { return m_source; }
    ItemIcon* getProduct() const { return m_product; }

private:
    void show(const ItemInfo& source, int sourceCount, int productId, int productCount);

    ItemIcon* m_source;
    ItemIcon* m_product;
};
