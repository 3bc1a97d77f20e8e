#pragma once

#include "Scene/Event/Recharge/EventPage.h"

class TableView;

/// One step's row: its target, its rewards and the player's progress.
class ActivityCumulateCell : public Sprite {
public:
    ActivityCumulateCell();

    /// The panel that it belongs to, and whose tooltips its rewards show; given before the row is filled.
    void setMainActivityCumulateLayer(MainActivityCumulateLayer* panel) { m_panel = panel; }
    /// The row's own; its claim button's menu takes the one below it.
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    /// Shows the step; nothing for none.
    void updateInfo(const ActivityCumulateSetCell* step);
    /// The claim button: the panel claims the row's step.
    void getTouched();

private:
    void addTarget(const ActivityCumulateSetCell& step);
    void addClaim(const ActivityCumulateSetCell& step);

    MainActivityCumulateLayer* m_panel = nullptr;
    int m_touchPriority = 0;
    int m_stepId = 0;
};

/// The cumulative steps, in a table.
class CumulatePage : public EventPage {
public:
    explicit CumulatePage(MainActivityCumulateLayer& panel);
    void updateInfo(bool keepOffset);
    void scrollToClaimableStep();
    /// Claims the step with that id, unless its rewards would not fit into the bag.
    void getCumulateReward(int stepId);

private:
    Node* makeRow(int index);
    void getActivityCumulateRewardSuccessed(const char* body);

    std::vector<Ref<ActivityCumulateSetCell>> m_steps;
    TableView* m_table;
};
