#pragma once

#include "Scene/TeamCampaign/TeamCell.h"
#include "Scene/TeamCampaign/TeamCompaignOpponent.h"
#include "Widget/Kit/ScreenLayer.h"

class FightAllowance;
class MenuItemScaleImage;
class OpponentSearchLayer;

class TeamCompaignScene : public Scene {
public:
    static Scene* scene();
};

/// The team campaign: the player's grade and three teams, and the way into a best-of-three match.
class TeamCompaignLayer : public ScreenLayer {
public:
    TeamCompaignLayer();

    /// Redraws from the store.
    void updatePlayerCompaign();
    /// Opens the team editor, unless it is open already.
    void activateSettingLayer();
    /// Removes the team editor.
    void deactivateSettingLayer();

private:
    void addStanding();
    void addButtons();
    void addTeams();
    void addFightColumn();

    void getCompaignInfo();
    void getCompaignInfoSuccessed(const char* body);
    void getCompaignInfoFailed(HttpResponse* response);
    void returnTouched();

    void changeTouched();
    void setChanging(bool changing);
    void showSelect(int team);
    void changeFormation(int target);
    void showTeams(const teamRules::Teams& teams);
    void saveFormationSuccessed(const char* body);

    void onClickFight();
    void searchOpponentSuccessed(const char* body);
    void battleTouched();
    void checkResource();
    void downloadFail();
    void startBattle();
    void startBattleSuccessed(const char* body);
    void battleOn();
    void apiFailed();

    bool m_changing = false;
    int m_pickedTeam = 0;
    /// What the rows show, which a swap changes before the server has it.
    teamRules::Teams m_shownTeams;
    Ref<TeamCompaignOpponent> m_opponent;

    Node* m_panel;
    Label* m_grade;
    Label* m_score;
    MenuItemScaleImage* m_changeButton;
    std::array<TeamCell*, teamRules::kTeams> m_rows;
    FightAllowance* m_allowance;
    OpponentSearchLayer* m_search;
    Weak<Node> m_editor;
};
