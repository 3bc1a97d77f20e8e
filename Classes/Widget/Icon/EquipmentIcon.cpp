/*
 * Fills an icon either from an equipment template or from a piece the player owns, and remembers
 * the ids of what it shows. The factories that take a source build an empty icon and hand the
 * source to the matching updateInfo, so new and reused icons are filled by the same code. Picture,
 * grade frame and count belong to BaseIcon; the enchantment mark is added here.
 */
#include "Widget/Icon/EquipmentIcon.h"

#include "Manager/Stores.h"
#include "Model/Item/EquipmentRecords.h"
#include "Widget/Kit/Layout.h"

namespace {

// The type of the source picks the updateInfo overload at compile time. An unknown id leaves the
// new icon as it was created.
template <class Source>
EquipmentIcon* iconOf(Source source) {
    EquipmentIcon* icon = EquipmentIcon::create();
    icon->updateInfo(source);
    return icon;
}

}  // namespace

EquipmentIcon* EquipmentIcon::create() {
    return make<EquipmentIcon>();
}

EquipmentIcon* EquipmentIcon::create(const std::string& border) {
    EquipmentIcon* icon = create();
    icon->setBg(border);
    return icon;
}

EquipmentIcon* EquipmentIcon::create(int equipmentId) {
    return iconOf(equipmentId);
}

EquipmentIcon* EquipmentIcon::create(const EquipmentInfo* equipment) {
    return iconOf(equipment);
}

EquipmentIcon* EquipmentIcon::create(const PlayerEquipment* piece) {
    return iconOf(piece);
}

EquipmentIcon::EquipmentIcon() : BaseIcon(IconType::equipment) {}

void EquipmentIcon::updateInfo() {
    BaseIcon::updateInfo();
    // With the id back at 0, the same template is drawn again next time and not taken for the one
    // on show.
    m_equipmentId = 0;
    m_pieceId = 0;
    setEnchantFlag(0);
}

void EquipmentIcon::updateInfo(int equipmentId) {
    if (const EquipmentInfo* equipment = masterData()->getEquipmentInfo(equipmentId)) updateInfo(equipment);
}

void EquipmentIcon::updateInfo(const EquipmentInfo* equipment) {
    if (!equipment) return updateInfo();
    if (equipment->getId() == m_equipmentId) return;
    m_equipmentId = equipment->getId();
    // The icon no longer shows a piece of the player's, so it answers none.
    m_pieceId = 0;
    setPic(fmt::format("image/equipment/zb{}.png", equipment->getIconNum()));
    setGrade(equipment->getGrade());
    setEnchantFlag(0);
}

void EquipmentIcon::updateInfo(const PlayerEquipment* piece) {
    if (!piece) return updateInfo();
    // There is no early return for an equal template id here: two pieces of one template can
    // differ in their enchantment.
    m_equipmentId = piece->getEquipmentId();
    m_pieceId = piece->getId();
    setPic(pictures::equipment(piece->getIconNum()));
    setGrade(piece->getGrade());
    setEnchantFlag(piece->getEnchantFlag());
}

void EquipmentIcon::setEnchantFlag(int flag) {
    // Clearing does not go through getEnchantFlag, which would make a sprite just to leave it
    // empty.
    if (flag == 0 && m_enchantMark) m_enchantMark->setTexture(nullptr);
    if (flag == 1 || flag == 2) getEnchantFlag()->setPicture(fmt::format("enchant_flag_{}.png", flag));
}

Sprite* EquipmentIcon::getEnchantFlag() {
    if (!m_enchantMark) m_enchantMark = add(Sprite::create(), ui::fromTopRight(this, {7, 7}), 10);
    return m_enchantMark;
}
