/*
 * Builds one row of the mount list from the player's mount and its master row. The row keeps both
 * ids, so its owner can tell which mount it stands for.
 */
#include "Scene/Mount/MountsCell.h"

#include "Manager/Stores.h"
#include "Model/Hero/MountRecords.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"

MountsCell::MountsCell(const PlayerMounts& mount) : m_playerMountsId(mount.getId()), m_mountsId(mount.getMountsId()) {
    // Size and ids are set before the lookup, so a mount without a master row still takes up its
    // place, with only the background.
    setContentSize(kSize);
    ui::sprite(this, "mounts_cell_bg.png");
    const MountsInfo* info = masterData()->getMountsInfo(m_mountsId);
    if (!info) return;

    BaseIcon* icon = ui::place(this, BaseIcon::create(), {50, 56}).scale(0.85f);
    icon->setBg("hero_border_2.png");
    icon->setGrade(info->getGrade());
    icon->getGradeFlag()->setScale(1.2f);
    icon->setPic(pictures::item(info->getIcon()));
    icon->getPic()->setScale(1.1f);
    ui::bitmapLabel(this, info->getName(), {170, 56}, "font/mounts_font.fnt").scale(0.9f);
}

void MountsCell::showSelected() {
    constexpr int kFlagTag = 200;
    // The tag lets the mark be found among the children, and the z order lifts it above the icon
    // and name.
    ui::sprite(this, "mounts_flag_select.png").scale(0.85f).z(10).tag(kFlagTag);
}
