#pragma once

#include "Scene/Event/Recharge/EventPage.h"

class TabView;

/// Lists the rewards of one tier.
class ActivityRewardLayer : public DialogLayer {
public:
    ActivityRewardLayer();
    void updateInfo(const ActivityRechargeItem* tier);
    /// Closes without a sound.
    void closeTouched() override { deactivate(); }

private:
    Node* m_icons;
};

/// The ladder of recharge tiers: the one that the player is on, and a tile for each.
class RechargeRewardPage : public EventPage {
public:
    friend class MainActivityCumulateLayer;

    explicit RechargeRewardPage(MainActivityCumulateLayer& panel);
    void updateRechargeInfo();

private:
    void addProgress(Node* board, Menu* menu);
    void addTiles(Node* board, Menu* menu);
    void onClickPrePage();
    void onClickNextPage();
    void onClickShowDetail(const Node* tile);
    void activateRewardLayer(const ActivityRechargeItem* tier);
    void onClickGetReward();
    void getActivityChargeRewardSuccessed(const char* body);

    Label* m_caption = nullptr;
    Label* m_count = nullptr;
    Label* m_target = nullptr;
    MenuItem* m_claimButton = nullptr;
    Node* m_rewards = nullptr;
    TabView* m_tiles = nullptr;
    ActivityRewardLayer* m_rewardLayer = nullptr;
};
