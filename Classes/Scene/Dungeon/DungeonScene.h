#pragma once

#include "Prelude.h"

class DungeonDetailLayer;
class DungeonInfo;
class DungeonLayer;
class DungeonTopBanner;
class PlayerDungeon;

/// The dungeon screen, which shows either the list or the detail of one dungeon.
class DungeonScene : public Scene {
public:
    /// Opens on that dungeon's detail, or for 0 on the list.
    static Scene* scene(int dungeonId, bool from, int page);

    DungeonScene();

    void activateDungeonLayer();
    void activateDungeonDetailLayer(int dungeonId);
    void activateDungeonDetailLayer(const DungeonInfo* dungeon, const PlayerDungeon* playerDungeon);
    void updateDungeonLayer();

    DungeonLayer* getDungeonLayer() const { return m_list; }
    void setDungeonLayer(DungeonLayer* layer) { m_list = layer; }
    DungeonDetailLayer* getDungeonDetailLayer() const { return m_detail; }
    void setDungeonDetailLayer(DungeonDetailLayer* layer) { m_detail = layer; }

    /// For the tutorial: the first dungeon's card, its start button, and the way back to the hub.
    void guide12_3Touched();
    void guide12_5Touched();
    void returnTouched();

private:
    DungeonLayer* m_list;
    DungeonDetailLayer* m_detail;
    DungeonTopBanner* m_banner;
};
