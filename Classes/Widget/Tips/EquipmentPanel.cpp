#include "Widget/Tips/EquipmentPanel.h"

#include "Manager/Stores.h"
#include "Widget/Tips/EquipmentTipsPanel.h"

EquipmentPanel* EquipmentPanel::create() {
    return make<EquipmentPanel>();
}

EquipmentPanel::EquipmentPanel() : m_panel(addCentered(EquipmentTipsPanel::create())) {
    setEnabled(false);
}

void EquipmentPanel::updateInfo(int equipmentId) {
    if (const EquipmentInfo* equipment = masterData()->getEquipmentInfo(equipmentId)) updateInfo(equipment);
}

void EquipmentPanel::updateInfo(const EquipmentInfo* equipment) {
    m_panel->updateInfo(equipment);
}

Size EquipmentPanel::getPanelSize() const {
    return m_panel->getContentSize();
}

void EquipmentPanel::setEnabled(bool enabled) {
    m_panel->setTouchEnabled(enabled);
    setVisible(enabled);
}

void EquipmentPanel::setTouchPriority(int priority) {
    m_panel->setTouchPriority(priority);
}
