#pragma once

#include "Scene/Expedition/ExpeditionOpponent.h"
#include "Widget/Dialog/RulesDialog.h"

class BasePic;
class MenuItemScaleImage;
class ExpeditionScene;
class PlayerExpedition;

/// The opponent of a fight node, with the health that each of their heroes has left.
class ExpeditionOpponentTips : public DialogLayer {
public:
    explicit ExpeditionOpponentTips(ExpeditionScene* scene);

    void updateInfo(ExpeditionOpponent opponent, const PlayerExpedition& stage);
    void closeTouched() override { deactivate(); }

private:
    void addPortrait();
    void onClickFight();

    ExpeditionScene* m_scene;
    ExpeditionOpponent m_opponent;
    int m_expeditionId = 0;
    BasePic* m_portrait;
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

    /// From the "expeditionReward" of a reply.
    void updateInfo(const JsonValue& reward);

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
