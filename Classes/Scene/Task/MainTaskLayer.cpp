/*
 * Lists the player's current story tasks and lets each row claim its reward or lead to the place
 * where the task is done. Each opening requests the tasks; the accepted reply is stored and the
 * rows are collected from the stores again. A row keeps its task's id and looks the record up when
 * its go button is touched. After a claim the row stores the reply and posts two topics, one of
 * which, kUpdateMainTaskInfo, is the topic this panel gave its base class.
 */
#include "Scene/Task/MainTaskLayer.h"

#include "Manager/GameConstantManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/TaskRecords.h"
#include "Scene/Transition/TransitionScene.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/RewardRow.h"

namespace {

/// Empty for a task whose mission does not exist.
std::string contentOf(const MainTaskInfo& task) {
    // The type picks the text and also the meaning of getLevel(): a player level, a dungeon id or
    // otherwise a mission id. gotoTaskTouched reads the field in the same way, so a new type needs
    // a case in both.
    const std::string key = fmt::format("STRING_MAIN_TASK_TIPS_CONTENT_{}", task.getTaskType());
    if (task.getTaskType() == tasks::MainKind::playerLevel) return tr(key, task.getLevel());
    if (task.getTaskType() == tasks::MainKind::dungeon) {
        const DungeonInfo* dungeon = masterData()->getDungeonInfo(task.getLevel());
        return tr(key, dungeon ? dungeon->getTitle() : "");
    }
    // The first number in the text is one less than the mission's top id, so top id 5 reads as 4.
    // gotoMission passes the top id on unchanged.
    const MissionInfo* mission = masterData()->getMissionInfo(task.getLevel());
    // A mission that the master data lacks would be read through none.
    return mission ? tr(key, mission->getTopMissionId() - 1, mission->getTitle()) : "";
}

void gotoDungeon(int dungeonId) {
    const DungeonInfo* dungeon = masterData()->getDungeonInfo(dungeonId);
    // A dungeon that the master data lacks is judged by the general opening level, and the dungeon
    // screen can still be opened.
    const int openLevel = dungeon ? dungeon->getOpenLevel() : gameConstant(KEY_DUNGEON_OPEN_LEVEL);
    // The opening level itself is enough: with 10 required, level 9 gets the tip and level 10 goes
    // on.
    if (playerData()->getPlayerInfo()->getPlayerLevel() < openLevel) return ui::tip("STRING_DAILY_TIPS_2");
    TransitionScene::switchDirectlyTo(SceneIdentifier::dungeons, SceneIdentifier::hub);
}

void gotoMission(int missionId) {
    const MissionInfo* mission = masterData()->getMissionInfo(missionId);
    if (!mission) return;
    TransitionScene::switchDirectlyTo(SceneIdentifier::missions, SceneIdentifier::hub,
                                      {{"topMissionId", mission->getTopMissionId()}, {"grade", mission->getGrade()}});
}

}  // namespace

MainTaskLayer::MainTaskLayer() : TaskListLayer(Topic::kUpdateMainTaskInfo) {
    assets::loadSheet("image/ui/main_task-0");
    // A copy, so that the change of rise stays with this panel and leaves the shared frame alone.
    DialogFrame centred = frames::kWide;
    centred.rise = 0;
    addList("main_task_lbl_title.png", 120, centred);
}

MainTaskLayer::~MainTaskLayer() = default;

void MainTaskLayer::onactivatedEnd() {
    TaskListLayer::onactivatedEnd();
    WebApi::playerMainTask({this, &MainTaskLayer::playerTaskSuccessed, &MainTaskLayer::apiFailed});
}

void MainTaskLayer::playerTaskSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerMainTaskArray);
    updateInfo();
    // Posted after the store, so that whoever listens finds the new tasks there.
    Notifications::post(Topic::kUpdateMainTask);
}

int MainTaskLayer::collectRows() {
    // The tasks are copied into references of the panel's own, and makeRow indexes this copy. The
    // count returned must stay that of m_tasks.
    const std::vector<MainTaskInfo*> current = playerData()->getCurrentTaskArray();
    m_tasks.assign(current.begin(), current.end());
    return static_cast<int>(m_tasks.size());
}

Node* MainTaskLayer::makeRow(int index) {
    constexpr int kRowTag = 100;
    auto* row = make<TaskCell>(controlPriority());
    row->setTag(kRowTag);
    row->updateInfo(*m_tasks[index]);
    return row;
}

TaskCell::TaskCell(int touchPriority) : TaskRow("main_task_bk_2.png", touchPriority) {}

void TaskCell::updateInfo(const MainTaskInfo& task) {
    m_taskId = task.getId();
    const int type = task.getTaskType();
    addPicture(fmt::format("image/task/dtx{:02}.png", type));
    addText(tr(fmt::format("STRING_MAIN_TASK_TIPS_TITLE_{}", type)), 20, 100, GAME_DEFAULT_TIPS_COLOR_1);
    addText(contentOf(task), 18, 70, GAME_DEFAULT_CONTENT_COLOR_1);
    const Node* caption = ui::sprite(this, "main_task_label_reward.png", {kTextX, 33}).anchor(Anchor::left);
    addRewards("main_task_label_exp.png", task.getExp(), ui::goodsOf(task), 0.5f, ui::rightOf(caption, 5));

    // Unlike a daily task, a story task always has progress here, so the count is drawn in every
    // case.
    const tasks::Progress progress = tasks::progressOf(task);
    addCount(progress, 90);
    if (progress.finished) {
        addButton("main_task_btn_get_reward.png", 45, [this] { getRewardTouched(); });
    } else if (type != tasks::MainKind::playerLevel) {
        addButton("main_task_btn_go.png", 45, [this] { gotoTaskTouched(); });
    }
}

void TaskCell::gotoTaskTouched() {
    const MainTaskInfo* task = masterData()->getMainTaskInfo(m_taskId);
    if (!task) return;
    if (task->getTaskType() == tasks::MainKind::dungeon) {
        gotoDungeon(task->getLevel());
    } else {
        gotoMission(task->getLevel());
    }
}

void TaskCell::getRewardTouched() {
    WebApi::completeMainTask(m_taskId, {this, &TaskCell::completeTaskSuccessed, &TaskCell::apiFailed});
}

// A reply that is not accepted ends before the store and both topics, so the row keeps its claim
// button.
void TaskCell::completeTaskSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo.withNotices(), keys::playerHero, keys::playerMainTask.named("playerTask"),
                 keys::playerItemArray, keys::playerBagItemArray);
    Notifications::post(Topic::kUpdateMainTask);
    Notifications::post(Topic::kUpdateMainTaskInfo);
}
