/*
 * Holds the list and the detail side by side and shows one at a time. Both exist for the life of
 * the scene; switching sets visibility and touches together, so the hidden face takes no input.
 * The list calls back into the scene to open a detail, and the tutorial's calls are passed on to
 * the face concerned.
 */
#include "Scene/Dungeon/DungeonScene.h"

#include "Scene/Dungeon/DungeonDetailLayer.h"
#include "Scene/Dungeon/DungeonLayer.h"
#include "Scene/Dungeon/DungeonTopBanner.h"

namespace {
/// Above both faces, and above the detail's dialogs.
constexpr int kBannerZ = 100;
}  // namespace

Scene* DungeonScene::scene(int dungeonId, bool from, int page) {
    auto* scene = make<DungeonScene>();
    scene->m_list->setFrom(from);
    scene->m_list->setPage(page);
    dungeonId != 0 ? scene->activateDungeonDetailLayer(dungeonId) : scene->activateDungeonLayer();
    return scene;
}

// Members are built in the order of declaration, so the list receives the scene while m_detail is
// still unset and must not switch faces from its constructor.
DungeonScene::DungeonScene()
    : m_list(add(make<DungeonLayer>(this))), m_detail(add(make<DungeonDetailLayer>(this))),
      m_banner(add(make<DungeonTopBanner>(), {}, kBannerZ)) {}

void DungeonScene::activateDungeonLayer() {
    m_list->setEnable(true);
    m_list->setVisible(true);
    m_detail->setVisible(false);
    m_detail->setEnable(false);
}

void DungeonScene::activateDungeonDetailLayer(int dungeonId) {
    m_list->setEnable(false);
    m_list->setVisible(false);
    // Filled while still hidden, so the previous dungeon's content is not shown first.
    m_detail->updateInfo(dungeonId);
    m_detail->setVisible(true);
    m_detail->setEnable(true);
}

void DungeonScene::activateDungeonDetailLayer(const DungeonInfo* dungeon, const PlayerDungeon* playerDungeon) {
    m_list->setEnable(false);
    m_list->setVisible(false);
    m_detail->updateInfo(dungeon, playerDungeon);
    m_detail->setVisible(true);
    m_detail->setEnable(true);
}

void DungeonScene::updateDungeonLayer() {
    m_list->updateInfo();
}

void DungeonScene::guide12_3Touched() {
    m_list->guide12_3Touched();
}

void DungeonScene::guide12_5Touched() {
    m_detail->guide12_5Touched();
}

void DungeonScene::returnTouched() {
    m_list->returnTouched();
}
