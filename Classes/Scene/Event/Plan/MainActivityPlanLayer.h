#pragma once

#include "Model/Activity/SubscriptionEvents.h"
#include "Scene/Event/EventPanel.h"

class MainActivityPlanLayer;
class TableView;

/// One level's row: the return, and its claim.
class ActivityPlanCell : public Sprite {
public:
    ActivityPlanCell();

    /// The panel that it belongs to.
    void setMainActivityPlanLayer(MainActivityPlanLayer* panel) { m_panel = panel; }
    /// Of its claim button's menu; given before the row is filled.
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    /// A level of the plan on offer, whose button does nothing.
    void updateInfo(const ActivityBasePlan* level);
    /// A level of the bought plan.
    void updateInfo(const ActivityPlan* level);
    /// The claim button: only a level not yet claimed asks the panel.
    void receiveTouched();

private:
    void addReturn(const ActivityBasePlan& level);

    MainActivityPlanLayer* m_panel = nullptr;
    int m_touchPriority = 0;
    int m_level = 0;
    /// -1 for a level of a plan not bought; else the level's status.
    int m_claimState = -1;
};

/// Asks before the plan is bought.
class ActivityPlanCommitLayer : public EventQuestion {
public:
    ActivityPlanCommitLayer();
    void updateInfo(int cost);
    /// What a yes runs.
    void setTarget(std::function<void()> onCommit) { m_onCommit = std::move(onCommit); }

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

    /// Buys the plan.
    void reveivePlan();
    /// Claims the return of a level, once the player has reached it.
    void reveivePlan(int level);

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
    void startPlanInfoSuccessed(const char* body);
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
