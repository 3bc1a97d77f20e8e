#include "Scene/Manor/Smithy/ManorSmithyLayer.h"

#include "Manager/AudioManager.h"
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
    m_enchantTab = ui::tab(m_tabs, "smithy_btn_enchant_1.png", "smithy_btn_enchant_2.png", {852, 387},
                           [this] { changeType(Page::enchant); });
    ui::tab(m_tabs, "smithy_btn_decompose_1.png", "smithy_btn_decompose_2.png", {852, 303},
            [this] { changeType(Page::decompose); });
    changeType(Page::enchant);
}

void ManorSmithyLayer::activate() {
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
    m_decomposePage->hideTips();
    m_enchantPage->setVisible(page == Page::enchant);
    m_decomposePage->setVisible(page == Page::decompose);
    if (page == Page::decompose) m_decomposePage->updateEquipment();
}
