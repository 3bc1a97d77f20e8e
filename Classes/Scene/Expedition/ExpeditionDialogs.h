#pragma once

#include "Scene/Expedition/ExpeditionOpponent.h"
#include "Widget/Dialog/RulesDialog.h"
#include "Widget/Icon/PictureRequest.h"

class MenuItemScaleImage;
class ExpeditionScene;
class PlayerExpedition;

/// The opponent of a fight node, with the health that each of their heroes has left.
class ExpeditionOpponentTips : public DialogLayer {
public:
    ExpeditionOpponentTips();

    /// The scene that opens the choice of heroes.
    void setExpeditionScene(ExpeditionScene* scene) { m_scene = scene; }
    /// Holds the opponent until the dialog closes.
    void updateInfo(ExpeditionOpponent* opponent, const PlayerExpedition& stage);
    /// Puts the portrait, once it has come, on the frame.
    void showPic(Texture* texture);
    /// Closes the dialog and lets go of the opponent.
    void onClickClose();
    void closeTouched() override { onClickClose(); }

private:
    void addPortrait();
    void onClickFight();

    ExpeditionScene* m_scene = nullptr;
    Ref<ExpeditionOpponent> m_opponent;
    int m_expeditionId = 0;
    Sprite* m_portrait;
    PictureRequest m_portraitRequest;
    Label* m_level;
    Label* m_name;
    Label* m_stage;
    Node* m_heroes;
    MenuItemScaleImage* m_fightButton;
};

/// What a chest held.
class ExpeditionRewardLayer : public DialogLayer {
public:
    ExpeditionRewardLayer();

    /// Nothing for no reward.
    void updateInfo(const ExpeditionReward* reward);

private:
    Node* m_spoils;
};

/// The tip that tells what a shut chest holds.
class RewardTips : public NineSlice {
public:
    RewardTips();

    void show(int coins);

private:
    Label* m_coins;
};

class ExpeditionRuleLayer : public RulesDialog {
public:
    ExpeditionRuleLayer();
};
