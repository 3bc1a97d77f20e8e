#pragma once

#include "Widget/Tips/EquipmentTips.h"

/// The frame around an `EquipmentTips`, sized to it.
class EquipmentTipsPanel : public NineSlice {
public:
    static EquipmentTipsPanel* create();
    EquipmentTipsPanel();

    void updateInfo(const EquipmentInfo* equipment);
    /// The comparing form; `wide` leaves room for buttons beside the text.
    void updateInfo(const PlayerEquipment* piece, const PlayerEquipment* worn, const PlayerHero* hero, bool isWorn,
                    bool wide);

    /// Fits the frame to the text's view.
    void adjustContent();
    void adjustContent(Size content);
    void adjustViewSize(Size view);
    void setPanelSize(Size size) { setContentSize(size); }

    Size getTipsContentSize() const { return m_tips->getTipsContentSize(); }
    bool bIsEquipEnable() const { return m_tips->bIsEquipEnable(); }
    void setTouchEnabled(bool enabled) override { m_tips->setTouchEnabled(enabled); }
    void setTouchPriority(int priority) override { m_tips->setTouchPriority(priority); }

private:
    EquipmentTips* m_tips;
    bool m_wide = false;
};
