#pragma once

#include "Widget/Kit/ScreenLayer.h"

class ActivateLayer;
class FightAllowance;
class FormationStrip;
class GuildCompaignOpponent;
class GuildCompaignPanel;
class OpponentSearchLayer;

/// The guild campaign: a ladder across servers, in which the host picks each opponent.
class GuildCompaignScene : public Scene {
public:
    static Scene* scene();
};

class GuildCompaignLayer : public ScreenLayer {
public:
    GuildCompaignLayer();
    ~GuildCompaignLayer() override;

    void onEnter() override;
    /// The fight against the opponent found, once the search has shown how strong they are.
    void battleTouched();

private:
    void addFightControls();
    void addDialogs();
    /// A button of the top row.
    void addDoor(int index, const char* picture, MenuCallback touched);
    void openDialog(ActivateLayer* dialog);
    void ruleTouched();
    void chartsTouched();
    void logTouched();
    void exchangeTouched();

    void getCompaignInfo();
    void getCompaignInfoSuccessed(const char* body);
    /// The standing could not be fetched: the request may be sent again.
    void apiFailed2(HttpResponse* response);
    void updatePlayerCompaign();

    // A fight, step by step.
    void onClickFight();
    void searchOpponentSuccessed(const char* body);
    /// Downloads the packs that the heroes of both sides need, then starts.
    void checkResource();
    void downloadFail() { hideSearch(); }
    void startBattle();
    void startBattleSuccessed(const char* body);
    void hideSearch();
    void apiFailed();

    void returnMain();

    bool m_canBattle = false;
    Ref<GuildCompaignOpponent> m_opponent;
    GuildCompaignPanel* m_panel;
    FormationStrip* m_formation;
    FightAllowance* m_allowance = nullptr;
    MenuItem* m_fightButton = nullptr;
    OpponentSearchLayer* m_search = nullptr;
    ActivateLayer* m_rules = nullptr;
    ActivateLayer* m_ranking = nullptr;
    ActivateLayer* m_log = nullptr;
    ActivateLayer* m_shop = nullptr;
};
