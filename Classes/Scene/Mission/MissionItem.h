#pragma once

#include "Widget/Button/MenuItemScaleImage.h"

class GraySprite;
class MissionInfo;

/// One mission on its chapter's map. It is grey and disabled until `updateInfo`.
class MissionItem : public MenuItemScaleImage {
public:
    /// Null for a mission of an unknown type.
    static MissionItem* create(const MissionInfo& mission, MenuCallback callback);
    MissionItem(const MissionInfo& mission, MenuCallback callback);

    /// Opens the mission and shows its stars. A special mission that has been won stays shut.
    void updateInfo(int stars);

private:
    bool m_rated;
    GraySprite* m_picture;
};
