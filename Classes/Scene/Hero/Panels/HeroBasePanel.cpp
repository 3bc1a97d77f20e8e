/*
 * Gives the hero panels their common board, menu and optional list, and keeps only the hero's id
 * between calls, so that each use of the hero looks the record up afresh.
 */
#include "Scene/Hero/Panels/HeroBasePanel.h"

#include "Manager/Stores.h"
#include "Widget/Kit/Build.h"

HeroBasePanel::HeroBasePanel(HeroLayer* heroLayer) : m_heroLayer(heroLayer), m_menu(ui::menu(this).z(2)) {
    ui::sprite(this, "hero_panel_bg.png", {0, 0});
}

void HeroBasePanel::setEnabled(bool enabled) {
    setVisible(enabled);
    m_menu->setEnabled(enabled);
}

void HeroBasePanel::setTouchPriority(int priority) {
    m_menu->setTouchPriority(priority - 1);
    if (m_list) m_list->setTouchPriority(priority);
}

void HeroBasePanel::addList(Rect frame) {
    m_list = ui::scrollView(this, frame, 0);
}

// The list must exist by now, so a constructor calls addList first.
void HeroBasePanel::clearList(float height) {
    m_list->getContainer()->removeAllChildren();
    m_list->setContainerSize({m_list->getViewSize().width, height});
    m_list->scrollToTop();
}

PlayerHero* HeroBasePanel::hero() const {
    return playerData()->getPlayerHeroById(m_heroId);
}
