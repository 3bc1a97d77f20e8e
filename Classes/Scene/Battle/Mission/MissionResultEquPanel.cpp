/*
 * Creates the panel, whose look and behaviour come from `EquipmentPanel`.
 */
#include "Scene/Battle/Mission/MissionResultEquPanel.h"

MissionResultEquPanel* MissionResultEquPanel::create() {
    return make<MissionResultEquPanel>();
}
