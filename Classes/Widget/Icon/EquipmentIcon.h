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

    void updateInfo() override;
    void updateInfo(int equipmentId) override;
    /// Null empties the icon.
    void updateInfo(const EquipmentInfo* equipment);
    void updateInfo(const PlayerEquipment* piece);

    /// 0 clears the mark, 1 and 2 show theirs, and any other number changes nothing.
    void setEnchantFlag(int flag);
    Sprite* getEnchantFlag();

    int getEquipmentId() const { return m_equipmentId; }
    void setEquipmentId(int id) { m_equipmentId = id; }
    int getPlayerEquipmentId() const { return m_pieceId; }
    void setPlayerEquipmentId(int id) { m_pieceId = id; }

private:
    int m_equipmentId = 0;
    int m_pieceId = 0;
    Sprite* m_enchantMark = nullptr;
};
