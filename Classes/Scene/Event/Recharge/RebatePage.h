/*
 * Lists the stored rebates, with buttons to claim them or open the shop.
 */
#pragma once

#include "Scene/Event/Recharge/EventPage.h"

/// The rebates that wait to be claimed.
class RebatePage : public EventPage {
public:
    // Lets the panel forward to the private button handlers.
    friend class MainActivityCumulateLayer;

    explicit RebatePage(MainActivityCumulateLayer& panel);
    void updateRebateInfo();

private:
    void addTexts(Node* board);
    void onClickBuy();
    void onClickGet();
    void getActivityRebateRewardSuccessed(const char* body);

    Label* m_count = nullptr;
    Node* m_icons = nullptr;
};
