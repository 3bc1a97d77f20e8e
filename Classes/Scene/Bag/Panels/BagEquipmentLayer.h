#pragma once

#include "Scene/Bag/Panels/BagBaseActivateLayer.h"
#include "Widget/Tips/EquipmentPanel.h"

class EquipmentTips;

/// The tooltip that the bag shows over an equipment icon.
using BagEquipmentTips = EquipmentPanel;

/// The side panel of a piece of equipment: sell it, or go to the hero screen to put it on.
class BagEquipmentLayer : public BagBaseActivateLayer {
public:
    BagEquipmentLayer();

    using BagBaseActivateLayer::updateInfo;
    void updateInfo(int playerEquipmentId) override;
    /// For a `PlayerEquipment`; nothing for another record or none.
    void updateInfo(Object* record) override;

private:
    void soldTouched();
    void equipTouched();

    int m_pieceId = 0;
    EquipmentTips* m_details;
    PriceLine* m_price;
};
