/*
 * Shows the day's tasks, with at most one row for the month card above them. Each opening asks the
 * server for the list; the accepted reply is stored, and updateInfo then refreshes the panel from
 * the stores. collectRows takes the snapshot that makeRow reads by index, so the two must agree on
 * cardRows().
 */
#include "Scene/Task/MainDailyTaskLayer.h"

#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Activity/SubscriptionEvents.h"
#include "Model/Player/TaskRecords.h"
#include "Scene/Task/DailyTaskCell.h"
#include "Web/WebApi.h"

MainDailyTaskLayer::MainDailyTaskLayer() : TaskListLayer(Topic::kUpdateDailyTask) {
    assets::loadSheet("image/ui/daily_task-0");
    assets::loadAplSheet("image/ui/daily_task_apl-0");
    addList("daily_label_title.png", 180);
}

MainDailyTaskLayer::~MainDailyTaskLayer() = default;

void MainDailyTaskLayer::onactivatedEnd() {
    TaskListLayer::onactivatedEnd();
    WebApi::playerDailyList({this, &MainDailyTaskLayer::playerDailyTaskSuccessed, &MainDailyTaskLayer::apiFailed});
}

void MainDailyTaskLayer::playerDailyTaskSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerDailyTaskArray, keys::playerActivityYueka);
    updateInfo();
}

int MainDailyTaskLayer::collectRows() {
    PlayerActivityYueka* card = playerData()->getPlayerActivityYueka();
    // A card the player owns but that is not waiting gives neither row, since the offer is for
    // players without a card.
    m_card = tasks::isMonthCardWaiting() ? card : nullptr;
    m_cardOffer = card ? nullptr : playerData()->getActivityYueka();
    const std::vector<DailyTaskInfo*> shown = tasks::dailyTasksToShow();
    m_tasks.assign(shown.begin(), shown.end());
    return cardRows() + static_cast<int>(m_tasks.size());
}

Node* MainDailyTaskLayer::makeRow(int index) {
    auto* row = make<DailyTaskCell>();
    // Priority and panel are set before updateInfo, which adds the buttons.
    row->setTouchPriority(controlPriority());
    row->setMainDailyTaskLayer(this);
    if (index >= cardRows()) {
        // With a card row, index 1 reads m_tasks[0]; without one, index 0 does.
        row->updateInfo(*m_tasks[index - cardRows()]);
    } else if (m_card) {
        row->updateInfo(*m_card);
    } else {
        row->updateInfo(*m_cardOffer);
    }
    return row;
}
