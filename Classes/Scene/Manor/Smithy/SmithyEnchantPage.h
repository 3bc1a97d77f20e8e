#pragma once

#include "Scene/Manor/Smithy/SmithyRules.h"

class EquipmentIcon;
class EquipmentTips;
class HeroViewItem;
class ItemIcon;
class ManorSmithyPreviewLayer;
class ManorSmithySelectLayer;
class TouchLayer;

/// The smithy's first page: a hero, the pieces that the hero wears, and what enchanting the chosen one costs.
class SmithyEnchantPage : public Node {
public:
    /// `owner` is the smithy, which gets the page's dialogs and reports its taps.
    SmithyEnchantPage(TouchLayer* owner, Size size);

    /// Shows a hero, or none for 0, with no piece chosen.
    void updateInfo(int heroId);
    /// Shows the chosen hero's pieces with none of them chosen, or an empty page once the hero has gone.
    void updateHeroInfo();
    void updateEquipmentInfo();
    void updateEnchantInfo();
    void selectHeroTouched();
    void enchant1Touched() { enchant(smithy::normalEnchant); }
    void enchant2Touched() { enchant(smithy::seniorEnchant); }
    void enchant(int type);

private:
    /// What one of the two enchantments costs.
    struct CostView {
        ItemIcon* material = nullptr;
        Label* name = nullptr;
        Label* price = nullptr;

        void show(const smithy::EnchantCost& cost) const;
        void clear() const;
    };

    void addHero();
    void addSlots(TouchLayer* owner);
    void addCosts();

    void slotTouched(const EquipmentIcon* icon);

    int m_heroId = 0;
    int m_pieceId = 0;
    Menu* m_menu;
    HeroViewItem* m_heroCard = nullptr;
    /// By slot.
    std::map<int, EquipmentIcon*> m_slots;
    Node* m_selection = nullptr;
    EquipmentTips* m_pieceTips;
    CostView m_normalCost;
    CostView m_seniorCost;
    ManorSmithySelectLayer* m_chooser;
    ManorSmithyPreviewLayer* m_preview;
};
