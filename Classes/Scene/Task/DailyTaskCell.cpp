/*
 * Fills one row of the daily list with a task, the claim of a month card or an offer of that card,
 * and acts on the row's button. Each updateInfo draws the texts and rewards first, then adds what
 * the state calls for: a go button, a claim button, or a clock that later gives way to the claim
 * button. Go buttons switch screens through leaveFor, or close the panel and post a topic for the
 * hub. Claims go through WebApi, and an accepted reply is stored before kUpdateDailyTask is
 * posted, so that listeners read the new records.
 */
#include "Scene/Task/DailyTaskCell.h"

#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Activity/SubscriptionEvents.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/TaskRecords.h"
#include "Scene/Hub/HubRules.h"
#include "Scene/Task/MainDailyTaskLayer.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/CountDown.h"

namespace {

constexpr int kChainTask = 1;
constexpr int kFromTown = 2;
constexpr float kButtonY = 65;

/// Tells the player when it is not.
bool requireOpen(MAJOR_BUILD place) {
    // An empty result means the place is open; otherwise it holds the text to show. Callers can
    // therefore just stop on false, since the player has already been told why.
    const auto refusal = buildingRefusal(place);
    if (refusal) TipsLayer::TipsOn(*refusal);
    return !refusal;
}

void leaveFor(SceneIdentifier screen, SceneParams params = {}) {
    TransitionScene::switchDirectlyTo(screen, SceneIdentifier::hub, std::move(params));
}

}  // namespace

DailyTaskCell::DailyTaskCell() : TaskRow("daily_bg_2.png") {}

void DailyTaskCell::setMainDailyTaskLayer(MainDailyTaskLayer* panel) {
    m_panel = panel;
}

// The state is tested in a fixed order: finished, then a window with an opening time, then the go
// button. A finished task therefore gets its claim button at once, even if it also has an opening
// time.
void DailyTaskCell::updateInfo(const DailyTaskInfo& task) {
    m_taskId = task.getId();
    if (task.getType1() == kChainTask) setPicture("daily_bg_1.png");
    // Icon number 0 means no picture. Other numbers are padded to two digits, so 7 loads dt07.png.
    if (task.getIconNum() != 0) addPicture(fmt::format("image/task/dt{:02}.png", task.getIconNum()));
    std::vector<Goods> items;
    // With item id 0 the list stays empty, and the reward line is given the experience alone.
    if (task.getItemId() != 0) items.push_back({.id = task.getItemId(), .count = task.getItemCounts()});
    describe(task.getTaskName(), task.getContent(), task.getExp(), items);

    const auto progress = tasks::progressOf(task);
    // Without progress the row keeps its texts and rewards but gets neither a count nor a button.
    if (!progress) return;
    addCount(*progress, 130);
    if (progress->finished) {
        addClaimButton();
    } else if (progress->opensAt) {
        addCountDown(*progress->opensAt);
    } else {
        addButton("daily_btn_go.png", kButtonY, [this] { gotoTaskTouched(); });
    }
}

// The day number is worked out once, as the row is filled; it does not move on while the row stays
// on screen.
void DailyTaskCell::updateInfo(const PlayerActivityYueka& card) {
    const int day = tasks::monthCardDay(card.getStartTime(), Util::getCurrentTime());
    describeCard(tr("STRING_ACTIVITY_YUEKA") + tr("STRING_ACTIVITY_YUEKA_TIPS_2", day), card.getEffect());
    addButton("daily_btn_get_reward.png", kButtonY, [this] { getYuekaRewardTouched(); });
}

void DailyTaskCell::updateInfo(const ActivityYuekaParams& offer) {
    describeCard(tr("STRING_ACTIVITY_YUEKA"), offer.getEffect());
    ui::label(this, tr("STRING_ACTIVITY_YUEKA_TIPS_4"), 20, {kButtonX, 110}, GAME_FLAG_RED);
    addButton("daily_btn_go.png", kButtonY, [this] { gotoYuekaTouched(); });
}

void DailyTaskCell::describe(const std::string& name, const std::string& content, int exp,
                             const std::vector<Goods>& items) {
    addText(name, 22, 147, GAME_DEFAULT_TIPS_COLOR_1, Anchor::left);
    addText(content, 20, 110, GAME_DEFAULT_CONTENT_COLOR_1);
    addRewardLine(exp, items);
}

void DailyTaskCell::describeCard(const std::string& title, int diamonds) {
    addPicture("image/task/dtyueka.png");
    // Unlike a task's, the card's title is centred and its content in the plain colour.
    addText(title, 22, 147, GAME_DEFAULT_TIPS_COLOR_1);
    addText(tr("STRING_ACTIVITY_YUEKA_TIPS_1", diamonds), 20, 110, GAME_WHITE);
    addRewardLine(0, {{.id = ItemIcon::kDiamondItem, .count = diamonds}});
}

void DailyTaskCell::addRewardLine(int exp, const std::vector<Goods>& items) {
    ui::sprite(this, "daily_label_reward.png", {kTextX, 55});
    addRewards("daily_label_exp.png", exp, items, 0.75f, {210, 55});
}

void DailyTaskCell::addClaimButton() {
    addButton("daily_btn_get_reward.png", kButtonY, [this] { getRewardTouched(); });
}

void DailyTaskCell::addCountDown(int opensAt) {
    m_opensAt = opensAt;
    m_clock = ui::bitmapLabel(this, "", {kButtonX, getHeight() / 2});
    // The label starts empty, and even a window that has opened already waits for the first update.
    schedule(&DailyTaskCell::updateCountDown);
}

void DailyTaskCell::updateCountDown(float) {
    // A time already past is clamped to 0: 12 seconds left shows the clock, while 5 seconds too
    // late goes straight on to the claim button.
    const int left = std::max(0, ui::secondsUntil(m_opensAt));
    if (left > 0) return m_clock->setText(Util::getFormatTimeStr(left));
    // This has to stop here, or each further frame would add another claim button on top of the
    // last.
    unschedule(&DailyTaskCell::updateCountDown);
    m_clock->setVisible(false);
    addClaimButton();
}

// ---- Going to where the task is done

void DailyTaskCell::gotoYuekaTouched() {
    leaveFor(SceneIdentifier::shop);
}

void DailyTaskCell::gotoTaskTouched() {
    using Kind = tasks::DailyKind;
    // The row keeps just the task's id, so the record is looked up again at the touch. A kind
    // without a case below leaves the touch without effect.
    const DailyTaskInfo* task = masterData()->getDailyTaskInfo(m_taskId);
    if (!task) return;
    switch (task->getType2()) {
    case Kind::chapter: gotoChapter(*task); break;
    case Kind::taxes: gotoBuilding(MAJOR_BUILD::castle, Topic::kMajorOpenCastle); break;
    case Kind::mining: gotoBuilding(MAJOR_BUILD::mine, Topic::kMajorOpenMine); break;
    case Kind::missions: leaveFor(SceneIdentifier::missions); break;
    case Kind::recruits:
        if (requireOpen(MAJOR_BUILD::recruit)) leaveFor(SceneIdentifier::recruit, {{"from", kFromTown}});
        break;
    case Kind::dungeons:
    case Kind::dungeonResets:
        if (requireOpen(MAJOR_BUILD::dungeon)) leaveFor(SceneIdentifier::dungeons);
        break;
    }
}

// A stage counts as reached when the player has a record of the last mission of the stage before
// it. That mission is found by the chapter and grade of previous(), while the screen is opened on
// the task's own stage.
void DailyTaskCell::gotoChapter(const DailyTaskInfo& task) {
    const auto stage = tasks::stageOf(task);
    if (!stage) return;
    const tasks::Stage before = stage->previous();
    const MissionInfo* gate = masterData()->getLastMissionInfoByTopIdAndGrade(before.chapter, before.grade);
    if (!gate) return;
    if (!playerData()->getPlayerMissionById(gate->getId())) return ui::tip("STRING_DAILY_TIPS_2");
    leaveFor(SceneIdentifier::missions, {{"topMissionId", stage->chapter}, {"grade", stage->grade}});
}

void DailyTaskCell::gotoBuilding(MAJOR_BUILD place, const char* topic) {
    // The check comes before the panel is closed, so a refusal leaves the player on the task list
    // with the tip.
    if (!requireOpen(place)) return;
    // The panel is held weakly and may be gone or never set; the topic is posted all the same.
    if (m_panel) m_panel->deactivate();
    Notifications::post(topic);
}

// ---- Claiming

void DailyTaskCell::getRewardTouched() {
    WebApi::completeDaily(m_taskId, {this, &DailyTaskCell::completeTaskSuccessed, Reply::failed});
}

// A reply that is not accepted changes no records and posts nothing, so the row stays as it was
// with its claim button.
void DailyTaskCell::completeTaskSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo.withNotices(), keys::playerHero, keys::playerDailyTask,
                 keys::playerItem.withNotices(), keys::playerBagItemArray);
    Notifications::post(Topic::kUpdateDailyTask);
}

void DailyTaskCell::getYuekaRewardTouched() {
    WebApi::receiveActivityYueka({this, &DailyTaskCell::receiveActivityYuekaSuccessed, Reply::failed});
}

void DailyTaskCell::receiveActivityYuekaSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo.withNotices(), keys::playerActivityYueka);
    Notifications::post(Topic::kUpdateDailyTask);
}
