#pragma once

#include "Model/Activity/ActivityFwd.h"
#include "Scene/Task/TaskList.h"

enum class MAJOR_BUILD;
class MainDailyTaskLayer;

/// A row of the daily tasks, which is made empty, given its priority and panel, and filled once.
class DailyTaskCell : public TaskRow {
public:
    static DailyTaskCell* create() { return make<DailyTaskCell>(); }
    DailyTaskCell();

    /// The panel that a go button closes on its way to the hub's own panels.
    void setMainDailyTaskLayer(MainDailyTaskLayer* panel);

    void updateInfo(const DailyTaskInfo& task);
    /// Today's diamonds of the player's month card.
    void updateInfo(const PlayerActivityYueka& card);
    /// The advertisement of the card.
    void updateInfo(const ActivityYuekaParams& offer);

private:
    void describe(const std::string& name, const std::string& content, int exp, const std::vector<Goods>& items);
    void describeCard(const std::string& title, int diamonds);
    void addRewardLine(int exp, const std::vector<Goods>& items);
    void addClaimButton();
    void addCountDown(int opensAt);
    /// Every frame until the task's window opens: the time left, then the claim button.
    void updateCountDown(float dt);

    void getRewardTouched();
    void getYuekaRewardTouched();
    /// To the shop, where the card is sold.
    void gotoYuekaTouched();
    void gotoTaskTouched();
    void gotoChapter(const DailyTaskInfo& task);
    /// Closes the panel and has the hub open one of its own.
    void gotoBuilding(MAJOR_BUILD place, const char* topic);
    void completeTaskSuccessed(const char* body);
    void receiveActivityYuekaSuccessed(const char* body);

    Weak<ActivateLayer> m_panel;
    int m_taskId = 0;
    int m_opensAt = 0;
    Label* m_clock = nullptr;
};
