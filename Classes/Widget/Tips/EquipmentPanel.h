#pragma once

#include "Model/Fwd.h"

class EquipmentTipsPanel;

/// An equipment tooltip in a node of its own, which shows and answers touches only while enabled. It starts disabled.
class EquipmentPanel : public Node {
public:
    static EquipmentPanel* create();
    EquipmentPanel();

    /// An unknown id changes nothing.
    void updateInfo(int equipmentId);
    void updateInfo(const EquipmentInfo* equipment);
    Size getPanelSize() const;
    /// Its touches and its visibility together.
    void setEnabled(bool enabled);
    void setTouchPriority(int priority) override;

private:
    EquipmentTipsPanel* m_panel;
};
