#pragma once

#include "Model/Activity/SubscriptionEvents.h"
#include "Scene/Event/EventPanel.h"

class MainActivityPlanLayer;
class TableView;

/// One level's row: the return, and its claim.
class ActivityPlanCell : public Sprite {
public:
    /// A level of the plan on offer, whose button does nothing.
    explicit ActivityPlanCell(const ActivityBasePlan& level);
    /// A level of the bought plan.
    ActivityPlanCell(const ActivityPlan& level, int touchPriority, MenuCallback receiveTouched);

    /// The panel that it belongs to.
    void setMainActivityPlanLayer(MainActivityPlanLayer* panel) { m_panel = panel; }

private:
    void addReturn(const ActivityBasePlan& level);

    MainActivityPlanLayer* m_panel = nullptr;
};

/// Asks before the plan is bought.
class ActivityPlanCommitLayer : public EventQuestion {
public:
    explicit ActivityPlanCommitLayer(std::function<void()> onCommit);
    void updateInfo(int cost);

private:
    void commitTouched() override;

    std::function<void()> m_onCommit;
};

/// The investment plan: bought once, it returns diamonds at each of its levels.
class MainActivityPlanLayer : public EventPanel {
public:
    MainActivityPlanLayer();
    void onEnter() override;
    void onactivatedEnd() override;

private:
    /// Takes the stored definition, or an empty one once the event is over.
    void getPlanInfo();
    /// The confirmation of a purchase, made on first use.
    ActivityPlanCommitLayer* getActivityPlanCommitLayer();
    void addTerms(Node* board);
    /// Those of the bought plan, or else of the one on offer.
    std::vector<const ActivityBasePlan*> levels() const;
    Node* makeRow(int index);
    void updateInfo(bool keepOffset);

    void reveiveTouched();
    void reveivePlan();
    void startPlanInfoSuccessed(const char* body);
    void reveivePlanLevel(int level);
    void receivePlanInfoSuccessed(const char* body);

    /// An empty offer stands in once the event is over.
    Ref<ActivityPlanParams> m_offer;
    Label* m_cost = nullptr;
    Label* m_totalReturn = nullptr;
    Label* m_vipRequirement = nullptr;
    MenuItem* m_buyButton = nullptr;
    TableView* m_table = nullptr;
    ActivityPlanCommitLayer* m_question = nullptr;
};
