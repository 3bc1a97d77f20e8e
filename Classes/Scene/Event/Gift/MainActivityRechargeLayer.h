#pragma once

#include "Model/Shared/Rewards.h"
#include "Scene/Event/EventPanel.h"

/// The gift that comes, once, with a recharge.
class MainActivityRechargeLayer : public EventPanel {
public:
    MainActivityRechargeLayer();
    void onactivatedEnd() override;
    void onTouchEnded(Touch& touch) override;

private:
    void addPoster();
    void getRechargeInfo();
    void updateInfo();
    void reveiveTouched();
    /// Leaves for the shop's diamonds.
    void shopTouched();
    void getActivityRechargeRewardSuccessed(const char* body);

    /// Nothing while no gift is on offer.
    std::optional<std::vector<Goods>> m_gift;
    Node* m_icons;
};
