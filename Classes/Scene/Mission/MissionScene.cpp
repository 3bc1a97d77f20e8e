/*
 * Joins the map of a chapter with the detail of one mission. The map exists from construction and
 * gets a callback that opens the detail, so it needs no knowledge of the scene. The detail is
 * built when first asked for, whether by the map, by a factory or by the tutorial.
 */
#include "Scene/Mission/MissionScene.h"

#include "Manager/AudioManager.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Mission/MissionDetailLayer.h"
#include "Scene/Mission/MissionLayer.h"
#include "Widget/Kit/Build.h"

Scene* MissionScene::scene(int chapter, int grade) {
    auto* scene = make<MissionScene>();
    scene->updateInfo(chapter, grade);
    return scene;
}

Scene* MissionScene::scene(int missionId, bool showDetail, bool loadHubResources) {
    auto* scene = make<MissionScene>();
    scene->updateInfo(missionId);
    scene->m_map->setLoadHubResources(loadHubResources);
    // The map is set first, so the detail opens over the chapter of its mission.
    if (showDetail) scene->activateMissionDetailLayer(missionId);
    return scene;
}

MissionScene::MissionScene()
    : m_map(add(make<MissionLayer>(weakCall(this, &MissionScene::activateMissionDetailLayer)))) {}

void MissionScene::updateInfo(int missionId) {
    m_map->updateInfo(missionId);
}

void MissionScene::updateInfo(int chapter, int grade) {
    m_map->updateInfo(chapter, grade);
}

MissionDetailLayer* MissionScene::detailLayer() {
    if (!m_detail) ui::lazyChild(this, m_detail)->setMissionScene(this);
    return m_detail;
}

void MissionScene::activateMissionDetailLayer(int missionId) {
    // The call in the condition also fills m_detail, so it can be used right after. When the
    // detail's updateInfo returns false, nothing opens.
    if (detailLayer()->updateInfo(missionId)) m_detail->activate();
}

void MissionScene::guide2_5Touched() {
    AudioManager::playUIOpenEffect();
    activateMissionDetailLayer(GUIDE_MISSION_ID);
}

void MissionScene::guide2_6Touched() {
    detailLayer()->guide2_6Touched();
}
