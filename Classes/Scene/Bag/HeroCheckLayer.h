#pragma once

#include "Scene/Bag/MainBagLayer.h"

class ItemIcon;
class ScrollView;

/// An item's icon, name and description on a board.
/// An entry of a pack: its icon, name and description, on no board.
class HeroCheckDetail : public Node {
public:
    HeroCheckDetail();

    void updateInfo(int itemId);

private:
    ItemIcon* m_icon;
    Label* m_name;
    Label* m_description;
};

/// The same on a board of its own.
class HeroDetailInfo : public NineSlice {
public:
    HeroDetailInfo();

    void updateInfo(int itemId) { m_detail->updateInfo(itemId); }

private:
    HeroCheckDetail* m_detail;
};

/// Lets the player pick one entry of a hero pack.
class HeroCheckLayer : public DialogLayer {
public:
    explicit HeroCheckLayer(MainBagLayer* bag);
    /// The bag that the chosen hero's reply refreshes.
    void setMainBagLayer(MainBagLayer* bag);

    /// Lists the pack's entries and chooses the first.
    void updateInfo(int packItemId);
    void closeTouched() override;

private:
    void clickBagItem(ItemIcon* icon);
    void clearChoice();
    void openTouched();
    void openSuccessed(const char* body);
    void apiFailed();
    void finish();

    Weak<MainBagLayer> m_bag;
    int m_packItemId = 0;
    int m_chosenItemId = 0;
    int m_chosenCount = 0;
    ScrollView* m_list;
    /// Holds the icons, each tagged with its entry's count.
    Node* m_entries;
    Sprite* m_selection;
    HeroCheckDetail* m_detail;
};
