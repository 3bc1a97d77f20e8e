#pragma once

#include "Scene/Fort/FortScreen.h"
#include "Widget/Dialog/RulesDialog.h"

class ItemIcon;
class ItemTips;

/// The rules of a growth screen: a heading over numbered texts. Its close button and page answer once its first pop-in
/// has ended.
class GrowthRules : public RulesDialog {
public:
    struct Content {
        const char* title;
        const char* heading;
        /// Filled with 1 to `count`.
        const char* keyFormat;
        int count;
    };

    explicit GrowthRules(const Content& content);
};

/// What advancing a hero and raising the castellan's star share: a board with the level and the materials that the
/// next step asks for, its button and price, and the rules.
class GrowthScreen : public FortScreen {
protected:
    GrowthScreen(const char* title, const char* boardPicture);

    Node* board() const { return m_board; }
    /// The label is centred 50 points right of the caption, or starts there.
    void addRequiredLevel(Vec2 position, bool leftAnchored);
    /// An icon whose tooltip a tap shows.
    ItemIcon* addMaterial(Vec2 position);
    /// The disabled button, and the price to its right: centred 20 points right of the coin, or starting there.
    MenuItem* addStepButton(const char* picture, Vec2 position, MenuCallback callback, bool priceLeftAnchored);
    /// The rules stand over the screen, and the button that opens them on the board.
    void addRules(Vec2 buttonPosition, GrowthRules* rules);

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
    GrowthRules* m_rules = nullptr;
    Label* m_requiredLevel = nullptr;
    Sprite* m_currency = nullptr;
    Label* m_price = nullptr;
};
