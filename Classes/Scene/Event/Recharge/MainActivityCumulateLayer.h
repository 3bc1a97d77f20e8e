#pragma once

#include "Scene/Event/EventPanel.h"

class CumulatePage;
class ExchangePage;
class MenuItemSelectImage;
class RebatePage;
class RechargeRewardPage;
class Reply;
class TurntablePage;
class ActivityParams;
class ActivityRechargeItem;

/// The recharge events: a tab and a page for each of the five that was running when the panel was built.
class MainActivityCumulateLayer : public EventPanel {
public:
    MainActivityCumulateLayer();

    void activate(Object* sender = nullptr) override;
    void onactivatedEnd() override;
    void onTouchEnded(Touch& touch) override;
    /// A spin that is still running pays out first.
    void closeTouched() override;

    /// Stores what a running spin has won, so that it is not lost, nor laid over a later reply.
    void settleSpin();
    /// As `Reply::accept`; after a refusal the panel closes, after a body that cannot be read it stays.
    std::optional<Reply> acceptOrClose(const char* body);
    /// Shows the network alert and closes.
    void apiFailed();
    /// Shows the network alert only: the claims of a step and the exchanges leave the panel open.
    void apiFailed2();
    /// Claims a cumulative step, by its id.
    void getCumulateReward(int stepId);

    /// The tab buttons: each opens its page unless it is open already.
    void tabRecharge();
    void tabRebate();
    void tabCumulate();
    void tabTurntable();
    void tabExchange();
    /// Kept, and read by nothing.
    void setMainMenuLayer(Node* layer) { m_mainMenuLayer = layer; }

    /// Shows the page of the current tab; an index outside the five tabs changes nothing.
    void changeTab();
    /// Shows the tooltip of the reward icon that a touch area of the recharge or turntable page holds.
    void onClickTips(Node* sender);

    // What each page does, by the names the panel gives it. A button of a page acts only while its tab is current.
    void updateRechargeInfo();
    void onClickGetReward();
    void onClickPrePage();
    void onClickNextPage();
    void onClickShowDetail(const Node* tile);
    void activateRewardLayer(const ActivityRechargeItem* tier);
    /// Rebuilds the cumulative steps; true keeps the table's scroll position.
    void updateInfo(bool keepOffset);
    void updateRebateInfo();
    void onClickGet();
    void onClickBuy();
    void updateLuckyInfo();
    void onClickLuckyReward();
    void changePosition();
    void visibleLuckyItem();
    void showReward();
    void onClickHelp();
    void activateLuckyRuleLayer();
    void updateExchangeInfo();
    void buildExchangeTab(int row);
    void onClickExchange(Node* sender);
    void onClickRefresh(Node* sender);

private:
    struct Tab {
        Node* page;
        /// Null while the event is not stored.
        std::function<const ActivityParams*()> definition;
        bool showsPeriod;
        MenuItemSelectImage* button = nullptr;
    };

    void addPeriod();
    void addPages();
    void addTab(const std::string& picture, Tab tab, void (MainActivityCumulateLayer::*press)());
    void pressTab(std::size_t index);
    void getCumulateInfo();
    void getActivityCumulateInfoSuccessed(const char* body);
    bool isOnTab(const Node* page) const;

    std::vector<Tab> m_tabs;
    std::size_t m_currentTab = 0;
    Node* m_periodLine = nullptr;
    Label* m_period = nullptr;
    RechargeRewardPage* m_recharge = nullptr;
    RebatePage* m_rebate = nullptr;
    CumulatePage* m_cumulate = nullptr;
    TurntablePage* m_turntable = nullptr;
    ExchangePage* m_exchange = nullptr;
    Node* m_mainMenuLayer = nullptr;
};
