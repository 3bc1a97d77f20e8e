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
    friend class MainActivityCumulateLayer;

    /// Builds the row of that index (0 to 2) into the content node.
    void buildExchangeTab(int row);
    /// Gives whether the player has all that the recipe costs.
    bool addRecipe(Node* row, const ActivityExchangeItem& recipe);
    void addRefreshPrice(Node* row, int refreshesDone);
    /// The row buttons, whose tag is their row's index.
    void onClickExchange(Node* sender);
    void onClickRefresh(Node* sender);
    void exchangeSuccessed(const char* body);
    void refreshExchangeTimesSuccessed(const char* body);

    Node* m_content;
    Menu* m_menu = nullptr;
    std::vector<Weak<BaseIcon>> m_icons;
    /// Per row, whether the player had all that its recipe costs at the last rebuild; an empty row has not.
    std::array<bool, 3> m_enough{};
};
