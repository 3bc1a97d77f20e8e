#pragma once

#include "Scene/Fort/FortScreen.h"

class ItemIcon;
class ItemTips;
class RulesDialog;

/// What advancing a hero and raising the castellan's star share: a board with the level and the materials that the
/// next step asks for, its button and price, and the rules.
class GrowthScreen : public FortScreen {
protected:
    struct Rules {
        const char* title;
        const char* heading;
        /// Filled with 1 to `count`.
        const char* keyFormat;
        int count;
    };

    GrowthScreen(const char* title, const char* boardPicture);

    Node* board() const { return m_board; }
    void addRequiredLevel(Vec2 position);
    /// An icon whose tooltip a tap shows.
    ItemIcon* addMaterial(Vec2 position);
    /// The disabled button, and the price to its right.
    MenuItem* addStepButton(const char* picture, Vec2 position, MenuCallback callback);
    void addRules(Vec2 buttonPosition, const Rules& rules);

    /// Both show dashes for nothing, and are red when the player falls short.
    void showRequiredLevel(std::optional<int> level, int have = 0);
    void showPrice(std::optional<int> price, int have = 0, bool inCoins = true);
    /// An unknown item empties the icon.
    static void showMaterial(ItemIcon* icon, int itemId, int needed);

private:
    void onClickTips();
    void showItemTips(int itemId);

    Node* m_board;
    Menu* m_boardMenu;
    ItemTips* m_itemTips;
    RulesDialog* m_rules = nullptr;
    Label* m_requiredLevel = nullptr;
    Sprite* m_currency = nullptr;
    Label* m_price = nullptr;
};
