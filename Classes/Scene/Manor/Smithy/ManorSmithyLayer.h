#pragma once

#include "Widget/Dialog/DialogLayer.h"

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
