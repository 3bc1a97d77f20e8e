#pragma once

#include "Model/Fwd.h"
#include "Widget/Icon/BaseIcon.h"

/// The icon of an equipment template, or of an owned piece with its enchantment mark.
class EquipmentIcon : public BaseIcon {
public:
    static EquipmentIcon* create();
    /// Empty, on another border.
    static EquipmentIcon* create(const std::string& border);
    static EquipmentIcon* create(int equipmentId);
    static EquipmentIcon* create(const EquipmentInfo* equipment);
    static EquipmentIcon* create(const PlayerEquipment* piece);
    EquipmentIcon();

    virtual int getEquipmentId() const { return m_equipmentId; }
    virtual void setEquipmentId(int id) { m_equipmentId = id; }
    virtual int getPlayerEquipmentId() const { return m_pieceId; }
    virtual void setPlayerEquipmentId(int id) { m_pieceId = id; }
    /// Null empties the icon.
    virtual void updateInfo(const EquipmentInfo* equipment);
    virtual void updateInfo(const PlayerEquipment* piece);

    void updateInfo() override;
    void updateInfo(int equipmentId) override;

    /// 0 clears the mark, 1 and 2 show theirs, and any other number changes nothing.
    void setEnchantFlag(int flag);
    Sprite* getEnchantFlag();

private:
    int m_equipmentId = 0;
    int m_pieceId = 0;
    Sprite* m_enchantMark = nullptr;
};
