#include "Scene/Battle/Mission/MissionResultEquPanel.h"

#include "Manager/Stores.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/EquipmentTipsPanel.h"

MissionResultEquPanel* MissionResultEquPanel::create() {
    return make<MissionResultEquPanel>();
}

MissionResultEquPanel::MissionResultEquPanel() : m_panel(ui::place(this, EquipmentTipsPanel::create())) {}

void MissionResultEquPanel::updateInfo(int equipmentId) {
    if (const EquipmentInfo* equipment = masterData()->getEquipmentInfo(equipmentId)) updateInfo(equipment);
}

void MissionResultEquPanel::updateInfo(const EquipmentInfo* equipment) {
    m_panel->updateInfo(equipment);
}

Size MissionResultEquPanel::getPanelSize() const {
    return m_panel->getContentSize();
}

void MissionResultEquPanel::setEnabled(bool on) {
    setVisible(on);
    setTouchEnabled(on);
}

void MissionResultEquPanel::setTouchPriority(int priority) {
    Node::setTouchPriority(priority);
    m_panel->setTouchPriority(priority);
}
