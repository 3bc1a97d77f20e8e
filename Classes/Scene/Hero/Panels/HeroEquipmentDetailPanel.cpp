/*
 * Shows one or two equipment descriptions as a floating panel and passes its buttons' taps on to
 * the equipment panel. updateInfo must come before showBeside: it fills and sizes the descriptions
 * and picks the button, and showBeside chooses the place from those sizes and that button. The
 * piece's id travels in the button's tag, from which the tap handlers take it back.
 */
#include "Scene/Hero/Panels/HeroEquipmentDetailPanel.h"

#include "Manager/AudioManager.h"
#include "Model/Item/EquipmentRecords.h"
#include "Scene/Hero/HeroRules.h"
#include "Scene/Hero/Panels/HeroEquipmentPanel.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/EquipmentTipsPanel.h"

namespace {

/// The buttons carry the piece's id above this.
constexpr int kPieceTagBase = 100;

/// A long description scrolls, so that the frame and its buttons stay on screen.
void fit(EquipmentTipsPanel* panel, Size content) {
    constexpr float kFrameAndMargins = 75;
    // With a visible height of 640 the room is 565: a text 700 high gets a view of 565, and one
    // 500 high is left whole.
    const float room = ui::visibleRect().size.height - kFrameAndMargins;
    panel->adjustContent(content);
    if (content.height > room) panel->adjustViewSize({content.width, room});
}

}  // namespace

HeroEquipmentDetailPanel::HeroEquipmentDetailPanel(HeroEquipmentPanel* equipmentPanel)
    : m_equipmentPanel(equipmentPanel), m_main(ui::place(this, EquipmentTipsPanel::create())),
      m_comparison(ui::place(this, EquipmentTipsPanel::create()).hidden()), m_menu(ui::menu(this)),
      m_closeButton(ui::button(m_menu, "tips_close.png", {}, {this, &HeroEquipmentDetailPanel::hideTouched})),
      m_equipButton(ui::button(m_menu, "tips_equip.png", {}, {this, &HeroEquipmentDetailPanel::equipTouched}).hidden()),
      m_unloadButton(
          ui::button(m_menu, "tips_unload.png", {}, {this, &HeroEquipmentDetailPanel::unloadTouched}).hidden()) {
    setEnabled(false);
}

// A listed piece offers equip, with the comparison if another is worn; a worn piece alone offers
// unload. With neither, the unload tag below would read a null piece.
void HeroEquipmentDetailPanel::updateInfo(const PlayerEquipment* listed, const PlayerEquipment* worn,
                                          const PlayerHero* hero) {
    const bool comparing = listed && worn;
    const PlayerEquipment* shown = listed ? listed : worn;
    m_pieceId = listed ? listed->getId() : 0;
    // Piece 7 gets the tag 107, and equipTouched takes the 100 off again. The button that is not
    // in use carries no piece.
    m_equipButton->setTag(listed ? listed->getId() + kPieceTagBase : MenuItem::kNoTag);
    m_unloadButton->setTag(listed ? MenuItem::kNoTag : worn->getId() + kPieceTagBase);
    m_main->updateInfo(shown, comparing ? worn : nullptr, hero, false, true);
    m_comparison->setVisible(comparing);
    if (comparing) m_comparison->updateInfo(worn, nullptr, hero, true, false);
    fitPanels(comparing, worn != nullptr);

    m_equipButton->setVisible(listed != nullptr);
    m_equipButton->setEnabled(m_main->bIsEquipEnable());
    m_unloadButton->setVisible(listed == nullptr);
    // The buttons come last, since they are placed from the size that fitPanels gave the main
    // description.
    placeButtons();
}

void HeroEquipmentDetailPanel::fitPanels(bool comparing, bool widened) {
    constexpr float kExtraWidth = 40;
    Size main = m_main->getTipsContentSize();
    if (comparing) {
        const Size other = m_comparison->getTipsContentSize();
        // Both get the taller height so that their edges line up: 300 and 420 both become 420.
        main.height = std::max(main.height, other.height);
        fit(m_comparison, {other.width, main.height});
    }
    fit(m_main, {main.width + (widened ? kExtraWidth : 0), main.height});
    setLeft();
}

void HeroEquipmentDetailPanel::setLeft() {
    // Both descriptions are placed by their middles, so half of each width brings the edges
    // together: widths of 300 and 340 give -320. The sizes must be final by then.
    m_comparison->setPositionX(-getPanelSize2().width / 2 - getPanelSize().width / 2);
}

void HeroEquipmentDetailPanel::placeButtons() {
    // Offsets run from the panel's middle: a size of 340 by 420 puts the close button at (146,
    // 175) and the other at (130, -176).
    const Vec2 half = getPanelSize().center();
    m_closeButton->setPosition(half - Vec2(24, 35));
    for (MenuItem* button : {m_equipButton, m_unloadButton}) button->setPosition({half.x - 40, 34 - half.y});
}

void HeroEquipmentDetailPanel::showBeside(const Node* icon) {
    DetailPlacement placement{icon->getWorldBoundingBox(), getPanelSize(), ui::visibleRect(), 10};
    // A visible equip button means a listed piece, and only such a piece can have a comparison
    // that needs room at the left.
    if (m_equipButton->isVisible()) {
        placement.topMargin = 30;
        placement.roomAtLeft = isPanel2Visible() ? getPanelSize2().width : 0;
    }
    setPosition(placement.center());
    setEnabled(true);
}

void HeroEquipmentDetailPanel::setEnabled(bool enabled) {
    setVisible(enabled);
    m_main->setTouchEnabled(enabled);
    // The comparison keeps its own visible flag while the whole panel is hidden, so showing the
    // panel again restores the right touches.
    m_comparison->setTouchEnabled(enabled && isPanel2Visible());
    m_menu->setEnabled(enabled);
}

void HeroEquipmentDetailPanel::setTouchPriority(int priority) {
    m_main->setTouchPriority(priority);
    m_comparison->setTouchPriority(priority);
    m_menu->setTouchPriority(priority - 1);
}

Size HeroEquipmentDetailPanel::getPanelSize() const {
    return m_main->getContentSize();
}

Size HeroEquipmentDetailPanel::getPanelSize2() const {
    return m_comparison->getContentSize();
}

bool HeroEquipmentDetailPanel::isPanel2Visible() const {
    return m_comparison->isVisible();
}

void HeroEquipmentDetailPanel::equipTouched() {
    AudioManager::playUIOpenEffect();
    m_equipmentPanel->equip(m_equipButton->getTag() - kPieceTagBase);
}

void HeroEquipmentDetailPanel::unloadTouched() {
    AudioManager::playUIOpenEffect();
    m_equipmentPanel->unload(m_unloadButton->getTag() - kPieceTagBase);
}

void HeroEquipmentDetailPanel::hideTouched() {
    AudioManager::playUICloseEffect();
    setEnabled(false);
}
