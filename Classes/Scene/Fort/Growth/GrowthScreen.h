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
    /// The label is centred 50 points right of the caption, or starts there.
    void addRequiredLevel(Vec2 position, bool leftAnchored);
    /// An icon whose tooltip a tap shows.
    ItemIcon* addMaterial(Vec2 position);
    /// The disabled button, and the price to its right.
    MenuItem* addStepButton(const char* picture, Vec2 position, MenuCallback callback);
    void addRules(Vec2 buttonPosition, const Rules& rules);

    /// These set a colour only when one is given, since each screen recolours its labels in its own cases.
    void showRequiredLevel(int level, std::optional<Color3> color);
    void showNoRequiredLevel(std::optional<Color3> color = {});
    void showPrice(int price, std::optional<Color3> color);
    void showNoPrice(std::optional<Color3> color = {});
    void showCurrency(bool inCoins);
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
