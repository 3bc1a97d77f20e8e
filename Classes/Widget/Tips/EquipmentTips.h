#pragma once

#include "Model/Fwd.h"
#include "Widget/Tips/TipsPanel.h"

/// The description of a piece of equipment, in three forms. No record leaves it empty.
class EquipmentTips : public TipsPanel {
public:
    static EquipmentTips* create();

    /// A template.
    void updateInfo(const EquipmentInfo* equipment);
    /// An owned piece, with what enchanting it to `previewFlag` would add, unless that is 0.
    void updateInfo(const PlayerEquipment* piece, int previewFlag);
    /// A piece compared with the `worn` one, for a `hero`; either may be null. `isWorn` says that it is the worn one.
    void updateInfo(const PlayerEquipment* piece, const PlayerEquipment* worn, const PlayerHero* hero, bool isWorn);

    /// After a comparison: whether the hero's occupation and level allow the piece.
    bool bIsEquipEnable() const { return m_equipEnabled; }

    using TipsPanel::adjustContent;
    /// Fits the view to the content, within what the screen has room for.
    void adjustContent(Size content);

private:
    bool m_equipEnabled = false;
};
