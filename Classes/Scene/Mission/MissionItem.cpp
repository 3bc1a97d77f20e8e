/*
 * Draws one mission as a map button that starts grey and disabled, and opens it once updateInfo
 * brings the star count.
 */
#include "Scene/Mission/MissionItem.h"

#include "Model/Mode/MissionRecords.h"
#include "Scene/Mission/MissionRules.h"
#include "Widget/Kit/Build.h"

MissionItem* MissionItem::create(const MissionInfo& mission, MenuCallback callback) {
    // Checked here because a constructor cannot return null; callers must expect it.
    if (!missionRules::isShown(mission)) return nullptr;
    return make<MissionItem>(mission, std::move(callback));
}

MissionItem::MissionItem(const MissionInfo& mission, MenuCallback callback)
    : MenuItemScaleImage(mission.getType() == MissionInfo::rated ? "mission_item_bg_1.png" : "mission_item_bg_2.png",
                         std::move(callback), false),
      m_rated(mission.getType() == MissionInfo::rated) {
    if (m_rated) {
        ui::sprite(this, "mission_item_star_bg.png", ui::midline(this, 20));
        m_picture = ui::graySprite(this, mission.getIconName() + ".png", ui::midline(this, 122));
    } else {
        m_picture = ui::graySprite(this, "mission_item_icon_1.png", ui::midline(this, 62));
    }
    m_picture->setIsGray(true);
    setEnabled(false);
}

void MissionItem::updateInfo(int stars) {
    m_picture->setIsGray(false);
    // Rated missions can be played again; an unrated one is enabled only with 0 stars.
    setEnabled(m_rated || stars == 0);
    if (m_rated) {
        // Stars are added without removing earlier ones, so an item expects a single call; they
        // stand at x = 34, 59 and so on.
        for (int i = 0; i < std::min(stars, missionRules::kMaxStars); ++i)
            ui::sprite(this, "mission_icon_star.png", {34 + 25 * i, 24}).scale(0.75f);
    } else if (stars > 0) {
        m_picture->setPicture("mission_item_icon_2.png");
    }
}
