/*
 * Draws a frame around the equipment text and keeps the two sizes in step. Each change goes to the
 * text first, because the frame is then computed from the view size the text ended up with.
 */
#include "Widget/Tips/EquipmentTipsPanel.h"

#include "Widget/Kit/Build.h"

EquipmentTipsPanel* EquipmentTipsPanel::create() {
    return make<EquipmentTipsPanel>();
}

EquipmentTipsPanel::EquipmentTipsPanel()
    : NineSlice(ui::kAlertPicture, ui::kAlertInsets), m_tips(ui::place(this, EquipmentTips::create(), {18, 10})) {}

void EquipmentTipsPanel::updateInfo(const EquipmentInfo* equipment) {
    m_wide = false;
    m_tips->updateInfo(equipment);
    adjustContent();
}

void EquipmentTipsPanel::updateInfo(const PlayerEquipment* piece, const PlayerEquipment* worn, const PlayerHero* hero,
                                    bool isWorn, bool wide) {
    m_wide = wide;
    m_tips->updateInfo(piece, worn, hero, isWorn);
    adjustContent();
}

// A view of 280 x 300 gets a frame of 315 x 335, or 370 x 335 when wide. m_wide is kept, so later
// resizing preserves the room for buttons.
void EquipmentTipsPanel::adjustContent() {
    constexpr float kMargins = 35;
    constexpr float kWideMargins = 90;
    const Size view = m_tips->getViewSize();
    setPanelSize({view.width + (m_wide ? kWideMargins : kMargins), view.height + kMargins});
}

void EquipmentTipsPanel::adjustContent(Size content) {
    m_tips->adjustContent(content);
    adjustContent();
}

void EquipmentTipsPanel::adjustViewSize(Size view) {
    m_tips->adjustViewSize(view);
    adjustContent();
}
