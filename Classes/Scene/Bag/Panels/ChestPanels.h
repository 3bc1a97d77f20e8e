#pragma once

// The side panels of items that open into other items.

#include "Scene/Bag/Panels/BagItemLayer.h"

/// A chest, which may need keys.
class BagChestLayer : public BagItemLayer {
public:
    BagChestLayer();

private:
    void showItem(const ItemInfo& chest) override;
    void openTouched();
    void openSuccessed(const char* body) { useSuccessed(body); }

    Node* m_keyRow;
    ItemIcon* m_keyIcon;
    Label* m_keyName;
};

/// A pack, which lists what it holds.
class BagPackLayer : public BagItemLayer {
public:
    BagPackLayer();

private:
    void showItem(const ItemInfo& pack) override;
    void openTouched();
    void openSuccessed(const char* body) { useSuccessed(body); }

    Node* m_lines;
};

/// A dungeon chest, of which the VIP level allows so many a day.
class BagDungeonChestLayer : public BagItemLayer {
public:
    BagDungeonChestLayer();

private:
    void showItem(const ItemInfo& chest) override;
    void useSuccessed(const char* body) override;
    void showHint(int vipLevel);
    void openTouched();
    void openSuccessed(const char* body) { useSuccessed(body); }

    Label* m_vipLine;
    Label* m_openings;
    Label* m_hint;
};

/// Whether the bag has a free slot for each entry of a pack or fate box; a tip tells when it has not. An item whose
/// entries cannot be read does not open.
bool requireRoomToOpen(const ItemInfo& pack);
