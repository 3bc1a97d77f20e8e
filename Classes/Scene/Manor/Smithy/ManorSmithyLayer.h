#pragma once

#include "Widget/Dialog/DialogLayer.h"

class ManorSmithyCell;
class RadioMenu;
class SmithyDecomposePage;
class SmithyEnchantPage;

/// The smithy's panel, with a page for enchanting and one for decomposing.
class ManorSmithyLayer : public DialogLayer {
public:
    ManorSmithyLayer();

    /// Always opens on enchanting, with no hero chosen.
    void activate(Object* sender = nullptr) override;
    void closeTouched() override;

    // Enchanting: the hero chooser's choice, the hero's pieces, the chosen piece's costs, and the buttons.
    void updateInfo(int heroId);
    void updateHeroInfo();
    void updateEquipmentInfo();
    void updateEnchantInfo();
    void enchant(int type);
    void enchant1Touched();
    void enchant2Touched();
    void selectHeroTouched();

    // Decomposing: the grid of spare pieces, the preview, the button and its question, the reply.
    void updateEquipment();
    void updateDecomposeInfo();
    void decomposeTouched();
    void decompose();
    void decomposeEquipmentSuccessed(const char* body);
    void holdOn(const ManorSmithyCell* cell);
    /// The network alert, without a re-send; the selection stays.
    static void apiFailed();

private:
    /// Also the tags of the two tabs.
    enum class Page { enchant = 1, decompose = 2 };

    void addTabs();
    void changeType(Page page);
    void showPage(Page page);

    SmithyEnchantPage* m_enchantPage;
    SmithyDecomposePage* m_decomposePage;
    RadioMenu* m_tabs = nullptr;
    MenuItem* m_enchantTab = nullptr;
};
