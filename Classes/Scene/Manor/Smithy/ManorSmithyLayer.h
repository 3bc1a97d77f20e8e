#pragma once

#include "Scene/Manor/Smithy/SmithyDecomposePage.h"
#include "Scene/Manor/Smithy/SmithyEnchantPage.h"
#include "Widget/Dialog/DialogLayer.h"

class RadioMenu;

/// The smithy's panel, with a page for enchanting and one for decomposing.
class ManorSmithyLayer : public DialogLayer {
public:
    ManorSmithyLayer();

    /// Always opens on enchanting, with no hero chosen.
    void activate(Object* sender = nullptr) override;
    void closeTouched() override;

    // Enchanting, which its page does: the hero chooser's choice, the hero's pieces, the chosen piece's costs, and the
    // buttons.
    void updateInfo(int heroId) { m_enchantPage->updateInfo(heroId); }
    void updateHeroInfo() { m_enchantPage->updateHeroInfo(); }
    void updateEquipmentInfo() { m_enchantPage->updateEquipmentInfo(); }
    void updateEnchantInfo() { m_enchantPage->updateEnchantInfo(); }
    void enchant(int type) { m_enchantPage->enchant(type); }
    void enchant1Touched() { m_enchantPage->enchant1Touched(); }
    void enchant2Touched() { m_enchantPage->enchant2Touched(); }
    void selectHeroTouched() { m_enchantPage->selectHeroTouched(); }

    // Decomposing, which its page does: the grid of spare pieces, the preview, the button and its question, the reply.
    void updateEquipment() { m_decomposePage->updateEquipment(); }
    void updateDecomposeInfo() { m_decomposePage->updateDecomposeInfo(); }
    void decomposeTouched() { m_decomposePage->decomposeTouched(); }
    void decompose() { m_decomposePage->decompose(); }
    void decomposeEquipmentSuccessed(const char* body) { m_decomposePage->decomposeEquipmentSuccessed(body); }
    void holdOn(const ManorSmithyCell* cell) { m_decomposePage->holdOn(cell); }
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
