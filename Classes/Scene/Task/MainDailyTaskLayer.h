#pragma once

#include "Model/Activity/ActivityFwd.h"
#include "Scene/Task/TaskList.h"

/// The hub's panel of the day's tasks, which the month card heads.
class MainDailyTaskLayer : public TaskListLayer {
public:
    static MainDailyTaskLayer* create() { return make<MainDailyTaskLayer>(); }
    MainDailyTaskLayer();
    ~MainDailyTaskLayer() override;

    void onactivatedEnd() override;

private:
    int collectRows() override;
    Node* makeRow(int index) override;
    int cardRows() const { return m_card || m_cardOffer ? 1 : 0; }
    void playerDailyTaskSuccessed(const char* body);

    /// At most one of the two is shown.
    Ref<PlayerActivityYueka> m_card;
    Ref<ActivityYuekaParams> m_cardOffer;
    std::vector<Ref<DailyTaskInfo>> m_tasks;
};
