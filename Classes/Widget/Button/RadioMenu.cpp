#include "Widget/Button/RadioMenu.h"

RadioMenu* RadioMenu::create(std::initializer_list<MenuItem*> items) {
    return createWithArray(items);
}

RadioMenu* RadioMenu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = make<RadioMenu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

void RadioMenu::setSelectedItem_(MenuItem* item, bool keepPrevious) {
    if (m_chosen && !keepPrevious) std::exchange(m_chosen, nullptr)->unselected();
    if (!item || !item->isEnabled()) return;
    m_chosen = item;
    item->selected();
}

bool RadioMenu::onTouchBegan(Touch& touch) {
    MenuItem* item = acceptsTouch() ? getItemAt(touch.getLocation()) : nullptr;
    if (!item) return false;
    item->selected();
    m_underFinger = item;
    if (m_chosen && m_chosen != item) m_chosen->unselected();
    setTracking(true);
    return true;
}

void RadioMenu::onTouchMoved(Touch& touch) {
    if (!isTrackingFor("onTouchMoved")) return;
    MenuItem* item = getItemAt(touch.getLocation());
    if (!m_underFinger || !item || item == m_underFinger) return;
    m_underFinger->unselected();
    item->selected();
    m_underFinger = item;
}

void RadioMenu::onTouchEnded(Touch& touch) {
    if (!isTrackingFor("onTouchEnded")) return;
    MenuItem* item = getItemAt(touch.getLocation());
    if (!m_underFinger || (item && item != m_underFinger)) return abandonPress();
    setTracking(false);
    const Ref<MenuItem> chosen = m_chosen = std::exchange(m_underFinger, nullptr);
    chosen->activate();
}

void RadioMenu::onTouchCancelled(Touch&) {
    if (isTrackingFor("onTouchCancelled")) abandonPress();
}

void RadioMenu::onTouchesLost() {
    abandonPress();
}

bool RadioMenu::isTrackingFor(std::string_view event) const {
    // A move, end or cancel comes only after a touch that the menu has claimed; anything else is a fault of the caller,
    // logged, and left without effect.
    if (!isTracking()) logError("RadioMenu::{}: invalid state", event);
    return isTracking();
}

void RadioMenu::abandonPress() {
    setTracking(false);
    if (!m_underFinger) return;
    // The pressed item first, then the chosen one: the other way round, a press on the chosen tab given up would leave
    // no tab shown as chosen.
    std::exchange(m_underFinger, nullptr)->unselected();
    if (m_chosen) m_chosen->selected();
}
