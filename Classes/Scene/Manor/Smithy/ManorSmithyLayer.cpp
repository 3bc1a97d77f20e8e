/*
 * Builds the smithy's panel and switches between its two pages, which both exist from the start
 * and of which one is visible at a time. Each tab carries its page's number as its tag. A touch on
 * a tab goes through `changeType`, which adds a sound to `showPage`, where the switch itself is
 * made.
 */
#include "Scene/Manor/Smithy/ManorSmithyLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Scene/Manor/ManorFrame.h"
#include "Scene/Manor/Smithy/SmithyDecomposePage.h"
#include "Scene/Manor/Smithy/SmithyEnchantPage.h"
#include "Widget/Button/RadioMenu.h"
#include "Widget/Kit/Build.h"

ManorSmithyLayer::ManorSmithyLayer() : DialogLayer(2) {
    addFrame(frames::kManor, "smithy_label_smithy.png");
    menu()->setTouchPriority(controlPriority(2));
    m_enchantPage = ui::place(panel(), make<SmithyEnchantPage>(this, panel()->getContentSize()));
    m_decomposePage = ui::place(panel(), make<SmithyDecomposePage>(this)).hidden();
    addTabs();
}

void ManorSmithyLayer::addTabs() {
    m_tabs = ui::radioMenu(panel(), controlPriority(2)).z(-1);
    const auto addTab = [this](const char* normal, const char* selected, Vec2 position, Page page) {
        MenuItem* tab = ui::tab(m_tabs, normal, selected, position, {}).tag(static_cast<int>(page));
        tab->setCallback([this, tab] { changeType(static_cast<Page>(tab->getTag())); });
        return tab;
    };
    m_enchantTab = addTab("smithy_btn_enchant_1.png", "smithy_btn_enchant_2.png", {852, 387}, Page::enchant);
    addTab("smithy_btn_decompose_1.png", "smithy_btn_decompose_2.png", {852, 303}, Page::decompose);
    changeType(Page::enchant);
}

void ManorSmithyLayer::activate(Object*) {
    // The panel may have been left on the other page, so tab, page and hero are all set back here.
    DialogLayer::activate();
    m_tabs->setSelectedItem_(m_enchantTab);
    showPage(Page::enchant);
    m_enchantPage->updateInfo(0);
}

void ManorSmithyLayer::closeTouched() {
    m_decomposePage->hideTips();
    DialogLayer::closeTouched();
}

void ManorSmithyLayer::changeType(Page page) {
    AudioManager::playUICloseEffect();
    showPage(page);
}

void ManorSmithyLayer::showPage(Page page) {
    // The tooltip hangs on this layer, not on the page, so hiding the page alone would leave it on
    // screen.
    m_decomposePage->hideTips();
    m_enchantPage->setVisible(page == Page::enchant);
    m_decomposePage->setVisible(page == Page::decompose);
    // The list is built afresh at each entry, which also drops earlier ticks.
    if (page == Page::decompose) m_decomposePage->updateEquipment();
}

void ManorSmithyLayer::apiFailed() {
    Reply::failed();
}
