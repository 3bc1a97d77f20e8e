#pragma once

#include "Prelude.h"

class MissionDetailLayer;
class MissionLayer;

/// The mission screen: the map of a chapter and, over it, the detail of one mission.
class MissionScene : public Scene {
public:
    static Scene* scene(int chapter, int grade);
    /// Opens on the mission's chapter, or for mission 0 on the player's current one.
    static Scene* scene(int missionId, bool showDetail, bool loadHubResources);

    MissionScene();

    /// These pass to the map.
    void updateInfo(int missionId);
    void updateInfo(int chapter, int grade);
    void activateMissionDetailLayer(int missionId);

    /// For the tutorial: the first mission, and then its fight button.
    void guide2_5Touched();
    void guide2_6Touched();

private:
    /// Made on first use.
    MissionDetailLayer* detailLayer();

    MissionLayer* m_map;
    MissionDetailLayer* m_detail = nullptr;
};
