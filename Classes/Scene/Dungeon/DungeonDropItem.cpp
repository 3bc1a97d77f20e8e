/*
 * Turns one drop into a row. The kind picks the master table, the record found there is kept, and
 * show lays out the icon and two labels from it. Construction and later changes share updateInfo,
 * which empties the row first, so one sprite can show a series of drops.
 */
#include "Scene/Dungeon/DungeonDropItem.h"

#include "Manager/Stores.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"

DungeonDropItem::DungeonDropItem(const Goods& drop) : Sprite("dungeon_drop_info.png") {
    updateInfo(drop);
}

void DungeonDropItem::updateInfo(const Goods& drop) {
    removeAllChildren();
    m_type = drop.type;
    // Set to null before the lookup, so an id without a master row never leaves the previous
    // drop's record behind.
    m_info = nullptr;
    if (drop.type == GoodsKind::item) {
        if (ItemInfo* item = masterData()->getItemInfo(drop.id)) {
            m_info = item;
            show(ItemIcon::create(item), item->getName(), item->getGrade(), Util::getItemTypeStr(item->getType()));
        }
    } else if (EquipmentInfo* piece = masterData()->getEquipmentInfo(drop.id)) {
        m_info = piece;
        show(EquipmentIcon::create(piece), piece->getName(), piece->getGrade(),
             Util::getEquipmentTypeStr(piece->getType()));
    }
}

void DungeonDropItem::show(Node* icon, const std::string& name, int grade, const std::string& kind) {
    // Subtracting the icon's centre puts its middle at (85, 89), whatever its size.
    add(icon, Vec2(85, 89) - icon->getContentCenter());
    ui::label(this, name, 20, {100, 65}, Util::getGradeColor(grade)).wrap(220).anchor(Anchor::left);
    ui::label(this, kind, 20, {100, 28}, {241, 236, 208}).anchor(Anchor::left);
}
