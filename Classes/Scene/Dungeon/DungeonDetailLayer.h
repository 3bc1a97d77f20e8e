#pragma once

#include "Model/Shared/Rewards.h"
#include "Widget/Kit/ScreenLayer.h"
#include "Widget/Tips/EquipmentPanel.h"

class BasePic;
class DungeonInfo;
class DungeonResetLayer;
class DungeonScene;
class IconTips;
class PlayerDungeon;
class TableView;

/// The tooltip of a dropped piece of equipment.
using DungeonDropEquDetailPanel = EquipmentPanel;

/// One dungeon with its drops and the player's run of it, which is started, continued or reset from here.
class DungeonDetailLayer : public ScreenLayer {
public:
    explicit DungeonDetailLayer(DungeonScene* scene);

    /// Does nothing unless both the dungeon and the player's record of it are known.
    void updateInfo(int dungeonId);
    /// Does nothing unless both are given.
    void updateInfo(const DungeonInfo* dungeon, const PlayerDungeon* playerDungeon);
    /// Lays out the player's run of the dungeon shown again.
    void updateInfo() { updateStatus(); }
    void guide12_5Touched();
    void setDungeonScene(DungeonScene* scene) { m_scene = scene; }
    /// Switches the touches of the layer and of its buttons on or off.
    void setEnable(bool on);

private:
    void addFrame();
    void addStatus();
    void addDrops();

    PlayerDungeon* run() const;
    bool runIs(int clearStatus) const;
    void updateStatus();
    /// Answers whether the formation meets the requirement.
    bool showEquipment(int required);
    void showRun(int clearStatus, bool equipped);
    void updateTime();
    /// The drop row of that index, equipment first.
    Node* tableCellAtIndex(int index) const;
    void tableCellTouched(int index);
    /// Hides the item and the equipment tooltip.
    void hidePanel();

    void startTouched();
    void startDungeonSuccessed(const char* body);
    void continueTouched();
    void checkResource();
    void preloadResource();
    void dungeonBattle();

    void resetTouched();
    void reset();
    void resetDungeonSuccessed(const char* body);
    /// Takes the player's hints from a reply; no request of this screen answers to it.
    void updateTipsSuccess(const char* body);
    void returnTop();

    DungeonScene* m_scene;
    int m_dungeonId = 0;
    std::vector<Goods> m_drops;

    Label* m_title;
    BasePic* m_thumbnail;
    Node* m_equipmentLine;
    Label* m_requirement;
    Label* m_formationScore;
    Node* m_resetLine;
    Label* m_countDown;
    Label* m_status;
    Node* m_startCost;
    Node* m_startButton;
    Node* m_continueButton;
    Node* m_resetButton;
    TableView* m_dropTable;
    IconTips* m_tips;
    DungeonResetLayer* m_resetDialog;
};
