#pragma once

#include "Prelude.h"

class EquipmentInfo;
class EquipmentTipsPanel;

/// The tooltip of a piece of equipment among a mission's rewards. The result screen shows its tooltips through the
/// shared `IconTips`; this holds the same panel for whoever wants one of its own.
class MissionResultEquPanel : public Node {
public:
    static MissionResultEquPanel* create();
    MissionResultEquPanel();

    /// Fills the panel when the master data has the piece; otherwise it stays as it was.
    void updateInfo(int equipmentId);
    void updateInfo(const EquipmentInfo* equipment);
    Size getPanelSize() const;
    /// Shows the panel and lets it take touches, or neither.
    void setEnabled(bool on);
    void setTouchPriority(int priority) override;

private:
    EquipmentTipsPanel* m_panel;
};
