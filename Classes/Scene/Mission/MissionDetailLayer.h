#pragma once

#include "Scene/Mission/MissionRules.h"
#include "Widget/Dialog/DialogLayer.h"
#include "Widget/Tips/EquipmentPanel.h"

class BaseIcon;
class IconTips;
class MissionCdCommitLayer;
class MissionScene;
class MissionSweepLayer;

/// The tooltip of a possible drop that is a piece of equipment.
using MissionDetailEquPanel = EquipmentPanel;

/// One mission with its rewards, from where it is fought or, once it has three stars, swept.
class MissionDetailLayer : public DialogLayer {
public:
    MissionDetailLayer();

    /// The screen that holds the detail.
    void setMissionScene(MissionScene* scene) { m_missionScene = scene; }

    /// False, with nothing changed, for an unknown mission.
    bool updateInfo(int missionId);
    void guide2_6Touched() { battleTouched(); }
    void closeTouched() override;
    /// A touch that ends over a drop, wherever it began, shows the drop's tooltip.
    void onTouchEnded(Touch& touch) override;

private:
    void addBoard();
    void addFigures();
    void addSweep();
    void addFightButton();

    void showDrops(const MissionInfo& mission);
    void showRating(bool rated, int stars);
    void updateCd();

    void battleTouched();
    void checkResource();
    void battleOn();

    void sweepTouched();
    void sweepSuccessed(const char* body);
    /// The network alert, without sending the sweep again.
    void apiFailed();

    MissionScene* m_missionScene = nullptr;
    int m_missionId = 0;
    Label* m_title;
    std::array<Sprite*, missionRules::kMaxStars> m_stars;
    Label* m_description;
    Label* m_exp;
    Label* m_coin;
    Label* m_grade;
    Node* m_drops;
    std::vector<BaseIcon*> m_dropIcons;
    IconTips* m_tips;
    Node* m_sweepButton;
    Node* m_sweepNote;
    Label* m_coolDownTime;
    Node* m_coolDownTip;
    MissionSweepLayer* m_sweepDialog = nullptr;
    MissionCdCommitLayer* m_coolDownDialog = nullptr;
};
