#pragma once

#include "Widget/Kit/ScreenLayer.h"

class ExpeditionMap;
class ExpeditionOpponentTips;
class ExpeditionRewardLayer;
class ExpeditionScene;
class ExpenditonShopLayer;
class RewardTips;
class ScrollView;

/// The expedition's chain of fights and chests on its long map.
class ExpeditionLayer : public ScreenLayer {
public:
    ExpeditionLayer();

    /// Also hands the scene to the opponent dialog.
    void setExpeditionScene(ExpeditionScene* scene);

    void onEnter() override;

private:
    void addMap();
    void addSideBar();

    void updateInfo();
    void markNext(int nodeId, Vec2 position);
    void updateResetsLeft();
    void getExpeditionInfoSuccess(const char* body);

    void onClickItem(int nodeId);
    void chestTouched(const ExpeditionMap& chest);
    void getExpeditionOpponentSuccessed(const char* body);
    void getExpeditionRewardSuccessed(const char* body);

    void onClickReset();
    void resetExpeditionMapSuccessed(const char* body);
    void onClickRule();
    void onClickShop();
    void onClickReturn();
    /// Every call of the map offers to send it again.
    void apiFailed(HttpResponse* response);

    ExpeditionScene* m_scene = nullptr;
    int m_chosenNode = 0;
    ScrollView* m_map;
    Menu* m_nodes;
    Node* m_arrow;
    RewardTips* m_coinTip;
    Label* m_resetsLeft;
    ExpeditionOpponentTips* m_opponentDialog;
    ExpeditionRewardLayer* m_rewardDialog;
    ExpenditonShopLayer* m_shop = nullptr;
};
