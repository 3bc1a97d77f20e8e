#pragma once

#include "Scene/Task/TaskList.h"

/// The hub's panel of the story tasks: the current one of each type.
class MainTaskLayer : public TaskListLayer {
public:
    static MainTaskLayer* create() { return make<MainTaskLayer>(); }
    MainTaskLayer();
    ~MainTaskLayer() override;

    void onactivatedEnd() override;

private:
    int collectRows() override;
    Node* makeRow(int index) override;
    void playerTaskSuccessed(const char* body);

    std::vector<Ref<MainTaskInfo>> m_tasks;
};

/// One of its rows.
class TaskCell : public TaskRow {
public:
    explicit TaskCell(int touchPriority);

    /// Once, on a new row.
    void updateInfo(const MainTaskInfo& task);

private:
    void getRewardTouched();
    void gotoTaskTouched();
    void completeTaskSuccessed(const char* body);

    int m_taskId = 0;
};
