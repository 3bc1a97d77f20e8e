/*
 * Passes item data, size queries and touch settings on to a framed tooltip held as a child. The
 * touch mode chosen at construction decides whether enabling switches the text's touches or this
 * node's own; visibility follows in both modes.
 */
#include "Widget/Tips/EquipmentPanel.h"

#include "Manager/Stores.h"
#include "Widget/Tips/EquipmentTipsPanel.h"

EquipmentPanel* EquipmentPanel::create() {
    return make<EquipmentPanel>();
}

// Only this constructor hides the panel; one built through the protected constructor stays visible
// until setEnabled says otherwise.
EquipmentPanel::EquipmentPanel() : EquipmentPanel(Touches::text) {
    setEnabled(false);
}

EquipmentPanel::EquipmentPanel(Touches touches) : m_panel(add(EquipmentTipsPanel::create())), m_touches(touches) {}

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
    if (m_touches == Touches::text) {
        m_panel->setTouchEnabled(enabled);
    } else {
        setTouchEnabled(enabled);
    }
    setVisible(enabled);
}

void EquipmentPanel::setTouchPriority(int priority) {
    if (m_touches == Touches::node) Node::setTouchPriority(priority);
    m_panel->setTouchPriority(priority);
}
