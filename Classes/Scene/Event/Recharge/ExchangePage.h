#pragma once

#include "Scene/Event/Recharge/EventPage.h"

/// The limited exchange: three rows, each with a recipe that can be drawn anew. A row's type counts from 1.
class ExchangePage : public EventPage {
public:
    explicit ExchangePage(MainActivityCumulateLayer& panel);
    void updateExchangeInfo();
    /// At the end of a touch: the first of the page's icons under the world point shows its tooltip.
    void showTipOver(Vec2 world);

private:
    void buildExchangeTab(int type, Menu* menu);
    /// Gives whether the player has all that the recipe costs.
    bool addRecipe(Node* row, const ActivityExchangeItem& recipe);
    void addRefreshPrice(Node* row, int refreshesDone);
    void onClickExchange(int type, bool enough);
    void onClickRefresh(int type);
    void exchangeSuccessed(const char* body);
    void refreshExchangeTimesSuccessed(const char* body);

    Node* m_content;
    std::vector<Weak<BaseIcon>> m_icons;
};
