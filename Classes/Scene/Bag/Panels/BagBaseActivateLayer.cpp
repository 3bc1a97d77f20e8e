/*
 * Slides a panel in from the left of the screen and out again, and gives it a background, a menu
 * and the usual buttons. Construction leaves it parked, hidden and with its menu off; activating
 * fills it through the virtual updateInfo, then shows and moves it. Either direction first stops a
 * running slide, so the last call wins.
 */
#include "Scene/Bag/Panels/BagBaseActivateLayer.h"

#include "Scene/Bag/BagWidgets.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr int kMenuPriority = -130;

// At a scale factor of 0.5 the shift from the anchor is (-150, -9).
Vec2 parkedPlace() {
    return ui::visiblePoint(Anchor::left) + Vec2(-300, -18) * ui::scaleFactor();
}

Vec2 shownPlace() {
    return ui::visibleCenter() + Vec2(-242, -18) * ui::scaleFactor();
}

}  // namespace

BagBaseActivateLayer::BagBaseActivateLayer(Kind kind) {
    BagBaseActivateLayer::initWithData(static_cast<int>(kind));
}

BagBaseActivateLayer* BagBaseActivateLayer::create(int kind) {
    if (kind != static_cast<int>(Kind::plain) && kind != static_cast<int>(Kind::workshop)) return nullptr;
    return make<BagBaseActivateLayer>(static_cast<Kind>(kind));
}

bool BagBaseActivateLayer::initWithData(int kind) {
    if (kind != static_cast<int>(Kind::plain) && kind != static_cast<int>(Kind::workshop)) return false;
    m_kind = static_cast<Kind>(kind);
    setPicture(m_kind == Kind::plain ? "bag_bg_2.png" : "bag_bg_3.png");
    // Made once, so a second call can change the kind without adding another menu; setDeactivate
    // below needs it.
    if (!m_menu) m_menu = ui::menu(this, kMenuPriority);
    setScale(ui::scaleFactor());
    setDeactivate();
    return true;
}

void BagBaseActivateLayer::activate(int id) {
    // A slide out that is still running would otherwise hide the panel at its end.
    stopAllActions();
    updateInfo(id);
    setVisible(true);
    runAction(moveTo(kSlideSeconds, shownPlace()));
    m_menu->setEnabled(true);
}

void BagBaseActivateLayer::deactivate() {
    stopAllActions();
    runAction(sequence(moveTo(kSlideSeconds, parkedPlace()), hideSelf()));
    // Off at once, so the buttons don't answer during the slide out.
    m_menu->setEnabled(false);
}

void BagBaseActivateLayer::setActivate(int id) {
    // Already in place, so the slide that activate starts covers no distance.
    setPosition(shownPlace());
    activate(id);
}

void BagBaseActivateLayer::setDeactivate() {
    stopAllActions();
    setPosition(parkedPlace());
    setVisible(false);
    m_menu->setEnabled(false);
}

MenuItem* BagBaseActivateLayer::addLeftButton(const char* picture, MenuCallback callback) {
    return ui::button(m_menu, picture, ui::midline(this, 74, -90), std::move(callback));
}

MenuItem* BagBaseActivateLayer::addRightButton(const char* picture, MenuCallback callback) {
    return ui::button(m_menu, picture, ui::midline(this, 74, 90), std::move(callback));
}

Sprite* BagBaseActivateLayer::addPriceBox() {
    return ui::sprite(this, "bag_info_bg.png", ui::midline(this, 166));
}

PriceLine* BagBaseActivateLayer::addSaleBox() {
    return PriceLine::addTo(addPriceBox(), "bag_label_sold_per.png");
}

Color3 BagBaseActivateLayer::textColor() const {
    return m_kind == Kind::plain ? Color3{234, 220, 185} : Color3{226, 186, 167};
}
