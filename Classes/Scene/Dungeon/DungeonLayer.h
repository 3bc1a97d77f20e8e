#pragma once

#include "Widget/Kit/ScreenLayer.h"

class DungeonInfo;
class DungeonScene;
class PlayerDungeon;
class TabView;

/// The cards of all dungeons, four to a page.
class DungeonLayer : public ScreenLayer {
public:
    explicit DungeonLayer(DungeonScene* scene);

    /// Makes the cards anew, and stays on the page.
    void updateInfo();
    void setPage(int page);
    /// Whether another screen than the hub sent the player here; kept, and read by nothing.
    void setFrom(bool from) { m_from = from; }
    bool getFrom() const { return m_from; }
    void setDungeonScene(DungeonScene* scene) { m_scene = scene; }
    /// Switches the touches of the layer, its return button and the cards on or off.
    void setEnable(bool on);

    void guide12_3Touched();
    void returnTouched();

private:
    void addPages();
    void dungeonTouched(int dungeonId);
    void getPlayerDungeonSuccessed(const char* body);
    void viewDungeonDetail(const DungeonInfo* info, const PlayerDungeon* playerDungeon);

    DungeonScene* m_scene;
    TabView* m_pages;
    Node* m_returnMenu;
    int m_page = 0;
    bool m_from = false;
};
