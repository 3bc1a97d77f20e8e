#pragma once

#include "Widget/Tips/EquipmentPanel.h"

/// The tooltip of a piece of equipment among a mission's rewards. The result screen shows its tooltips through the
/// shared `IconTips`; this holds the same panel for whoever wants one of its own. Enabling it shows it and lets this
/// node take touches.
class MissionResultEquPanel : public EquipmentPanel {
public:
    static MissionResultEquPanel* create();
    MissionResultEquPanel() : EquipmentPanel(Touches::node) {}
};
