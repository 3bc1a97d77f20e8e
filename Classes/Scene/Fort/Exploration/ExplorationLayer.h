#pragma once

#include "Scene/Fort/FortRules.h"
#include "Scene/Fort/FortScreen.h"

class ExplorationDetailLayer;
class ExplorationRewardLayer;
class MenuItemScaleImage;
class TableView;

/// The trips that heroes are sent on: those on offer, those under way and the finished ones.
class ExplorationLayer : public FortScreen {
public:
    ExplorationLayer();

    // What the rows ask for. The questions and dialogs are the screen's, since any reload destroys the rows.

    /// Asks the server how the trips stand, unless it is being asked.
    void checkExploration();
    void askToRecall(int tripId);
    void activateExplorationRewardLayer(int tripId);

    /// Changes the tab without listing its trips, and gives the tabs the look of the running one: only the send dialog
    /// calls it, on its way to the running trips.
    void setType(fort::TripTab tab);
    /// Lists the trips of the tab from the store.
    void updateInfo();
    /// Offers a trip of the task, for the record, in the send dialog.
    void activateExplorationDetailLayer(int tripId, int taskId);
    /// Closes the send dialog, if there is one.
    void deactivateExplorationDetailLayer();

private:
    void deactivateFrom(FortScene& scene) const override;
    void addTabs(Node* board);
    void addTable(Node* board);
    Node* makeCell(const PlayerExploration& trip);

    /// The tab buttons, the hint and the table's height as for that tab.
    void showTab(fort::TripTab look);
    void tabTouched(fort::TripTab tab);

    void checkSuccessed(const char* body);
    void checkFailed();
    void callbackSuccessed(const char* body);

    fort::TripTab m_tab = fort::TripTab::offered;
    std::vector<Ref<PlayerExploration>> m_trips;
    bool m_checking = false;
    std::map<fort::TripTab, MenuItemScaleImage*> m_tabs;
    Node* m_hint = nullptr;
    TableView* m_table = nullptr;
    ExplorationDetailLayer* m_sendDialog = nullptr;
    ExplorationRewardLayer* m_rewardDialog = nullptr;
};
