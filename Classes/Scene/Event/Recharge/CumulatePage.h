#pragma once

#include "Scene/Event/Recharge/EventPage.h"

class TableView;

/// One step's row: its target, its rewards and the player's progress.
class ActivityCumulateCell : public Sprite {
public:
    ActivityCumulateCell(const ActivityCumulateSetCell& step, EventPanel& panel, MenuCallback getTouched);

    /// The panel that it belongs to.
    void setMainActivityCumulateLayer(MainActivityCumulateLayer* panel) { m_panel = panel; }

private:
    void addTarget(const ActivityCumulateSetCell& step);
    void addClaim(const ActivityCumulateSetCell& step, int touchPriority, MenuCallback getTouched);

    MainActivityCumulateLayer* m_panel = nullptr;
};

/// The cumulative steps, in a table.
class CumulatePage : public EventPage {
public:
    explicit CumulatePage(MainActivityCumulateLayer& panel);
    void updateInfo(bool keepOffset);
    void scrollToClaimableStep();

private:
    Node* makeRow(int index);
    void getCumulateReward(const ActivityCumulateSetCell& step);
    void getActivityCumulateRewardSuccessed(const char* body);

    std::vector<Ref<ActivityCumulateSetCell>> m_steps;
    TableView* m_table;
};
