/*
 * Moves the player between the guild's screens. The getters pass a member slot to host, which
 * makes the layer once and adds it as a child, and switchTo hides the layer in m_current before
 * showing the next. Most view and activate methods then tell the new layer to load or redraw its
 * data, since a kept layer still holds what it showed last time.
 */
#include "Scene/Guild/GuildScene.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Scene/Guild/Buildings/GuildBuildLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonListLayer.h"
#include "Scene/Guild/Home/GuildLayer.h"
#include "Scene/Guild/Joining/GuildNewLayer.h"
#include "Scene/Guild/League/GuildLeagueLayer.h"
#include "Scene/Guild/Shop/GuildShopLayer.h"

namespace {
/// Above the dialogs that are children of the scene itself.
constexpr int kFrontZ = 20;
}  // namespace

// The layer is chosen before the scene is returned to run, so the home already has its refresh
// flag when its onEnter reads it.
GuildScene* GuildScene::scene(bool needRefresh) {
    auto* scene = make<GuildScene>();
    scene->updateLayer(needRefresh);
    return scene;
}

void GuildScene::updateLayer(bool needRefresh) {
    const PlayerGuildInfo* membership = playerData()->getPlayerGuildInfo();
    // A stored record with guild id 0 counts as having no guild, just like a missing record.
    if (membership && membership->getGuildId() != 0) {
        getGuildLayer()->setNeedRefresh(needRefresh);
        m_current = m_home;
    } else {
        m_current = getGuildNewLayer();
    }
}

void GuildScene::viewGuildLayer() {
    switchTo(getGuildLayer());
    m_home->initDate();
}

void GuildScene::viewGuildLayerAndShowDungeon() {
    viewGuildLayer();
    m_home->viewGuildDungeonLayer();
}

void GuildScene::viewGuildNewLayer() {
    switchTo(getGuildNewLayer());
}

void GuildScene::viewGuildBuildLayer() {
    switchTo(getGuildBuildLayer());
    m_buildings->updateInfo();
}

void GuildScene::activateGuildShopLayer() {
    switchTo(getGuildShopLayer());
    m_shop->initData();
}

void GuildScene::activateGuildDungeonListLayer(int topDungeonId) {
    switchTo(getGuildDungeonListLayer(), false);
    // The chapter must be set before updateInfo, which would otherwise draw the list for the
    // previous one.
    m_dungeonList->setTopDungeonId(topDungeonId);
    m_dungeonList->updateInfo();
}

void GuildScene::activateGuildLeagueLayer() {
    switchTo(getGuildLeagueLayer());
    m_league->initData();
}

void GuildScene::switchTo(Node* layer, bool takesTouches) {
    if (m_current) {
        // Hiding comes first, so switching to the layer already shown leaves it visible.
        m_current->setVisible(false);
        m_current->setTouchEnabled(false);
    }
    m_current = layer;
    layer->setVisible(true);
    if (takesTouches) layer->setTouchEnabled(true);
}

template <class Screen>
Screen* GuildScene::host(Screen*& slot, int z) {
    if (!slot) {
        slot = make<Screen>();
        // The scene is set before addChild, because adding to a running scene enters the layer at
        // once.
        slot->setGuildScene(this);
        addChild(slot, z);
    }
    return slot;
}

GuildLayer* GuildScene::getGuildLayer() {
    return host(m_home);
}

GuildNewLayer* GuildScene::getGuildNewLayer() {
    return host(m_noGuild);
}

GuildBuildLayer* GuildScene::getGuildBuildLayer() {
    return host(m_buildings);
}

GuildShopLayer* GuildScene::getGuildShopLayer() {
    return host(m_shop);
}

GuildDungeonListLayer* GuildScene::getGuildDungeonListLayer() {
    return host(m_dungeonList, kFrontZ);
}

GuildLeagueLayer* GuildScene::getGuildLeagueLayer() {
    return host(m_league, kFrontZ);
}
