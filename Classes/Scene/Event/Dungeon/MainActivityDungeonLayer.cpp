/*
 * Shows the event's tasks as a scrolling list under a countdown. Once the panel has opened it asks
 * the server for details; the reply fills the stores and the map of player counts, and then the
 * rows are rebuilt from both. A row holds a pointer to this layer, through which it can read its
 * count, send a claim or raise the VIP question. An accepted claim updates the stores and redraws
 * the list where it stands.
 */
#include "Scene/Event/Dungeon/MainActivityDungeonLayer.h"

#include "Manager/Stores.h"
#include "Scene/Event/EventRewards.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/CountDown.h"

namespace {

/// The tag of a table cell's row.
constexpr int kRowTag = 100;

// Also sets the view's height: the table shows two rows at a time, 2 * 159 = 318.
constexpr Size kRowSize{708, 159};

// Read from the store at each call, so the table follows a changed event; without an event the
// list is simply empty.
int taskCount() {
    const ActivityDungeonParams* event = playerData()->getActivityDungeon();
    return event ? static_cast<int>(event->getTaskVector().size()) : 0;
}

}  // namespace

ActivityDungeonAlertLayer::ActivityDungeonAlertLayer() : EventQuestion("btn_recharge.png", GAME_WHITE) {}

void ActivityDungeonAlertLayer::updateInfo(int vipLevel) {
    showText(tr("STRING_ACTICITY_DUNGEON_TIPS_4", vipLevel));
}

void ActivityDungeonAlertLayer::commitTouched() {
    events::openShop();
}

MainActivityDungeonLayer::MainActivityDungeonLayer() : EventPanel({"activity_dungeon-0"}) {
    addFrame(frames::kEvent, "activity_dungeon_title.png");
    Node* banner = ui::sprite(panel(), "image/ui/activity_recharge_icon_bg.jpg", ui::midline(panel(), 200));
    addHeader(banner);
    const float left = (banner->getWidth() - kRowSize.width) / 2;
    m_table = ui::table(banner, {left, 0, kRowSize.width, 2 * kRowSize.height}, controlPriority(2),
                        {kRowSize, taskCount, [this](int index) { return makeRow(index); }});
}

// The caption and the end notice share one place, {20, 330}, so just one of them may be visible.
// The time is placed by the caption's right edge, which is why the caption is made first.
void MainActivityDungeonLayer::addHeader(Node* banner) {
    const auto addText = [banner](const std::string& text, Vec2 position, const std::string& font) {
        return ui::bitmapLabel(banner, text, position, font).anchor(Anchor::left).scale(0.85f);
    };
    addText(tr("STRING_ACTICITY_DUNGEON_TIPS_1"), {20, 352}, "font/ui_font_yellow.fnt");
    m_timeCaption = addText(tr("STRING_ACTICITY_DUNGEON_TIPS_2"), {20, 330}, "font/ui_font_green.fnt");
    m_timeLeft = addText("", ui::rightOf(m_timeCaption, 5), "font/ui_font_green.fnt");
    m_ended = addText(tr("STRING_ACTIVITY_TIPS_6"), {20, 330}, "font/ui_font_red.fnt").hidden();
}

void MainActivityDungeonLayer::onEnter() {
    EventPanel::onEnter();
    // The timer starts before the first update, since that update may stop it again when the event
    // is over. The direct call fills the label at once instead of a second later.
    schedule(&MainActivityDungeonLayer::updateTime, 1);
    updateTime();
}

void MainActivityDungeonLayer::updateTime() {
    const ActivityDungeonParams* event = playerData()->getActivityDungeon();
    // A missing event gets -1 and so looks like one that has ended; at exactly 0 seconds the
    // countdown is still shown.
    const int left = event ? ui::secondsUntil(event->getEndTime()) : -1;
    if (left >= 0) return m_timeLeft->setText(Util::getFormatTimeStr4(left));
    m_timeCaption->setVisible(false);
    m_timeLeft->setVisible(false);
    m_ended->setVisible(true);
    unschedule(&MainActivityDungeonLayer::updateTime);
}

void MainActivityDungeonLayer::updateInfo(bool keepOffset) {
    keepOffset ? m_table->reloadKeepingOffset() : m_table->reloadData();
}

Node* MainActivityDungeonLayer::makeRow(int index) {
    // This also guards the next line: without an event the count is 0, so the null event is not
    // reached.
    if (index >= taskCount()) return nullptr;
    const Ref<ActivityDungeonTask> task = playerData()->getActivityDungeon()->getTaskVector()[index];
    auto* row = make<ActivityDungeonCell>();
    row->setPriority(controlPriority(3));
    row->setMainActivityDungeonLayer(this);
    row->setTag(kRowTag);
    row->updateInfo(*task);
    return row;
}

// Gives 0 until the details have arrived, so rows built before then can still ask.
int MainActivityDungeonLayer::getPlayerSum(int dungeonId) const {
    return m_playerSums.contains(dungeonId) ? m_playerSums.at(dungeonId) : 0;
}

void MainActivityDungeonLayer::onactivatedEnd() {
    EventPanel::onactivatedEnd();
    getDungeonDetailInfo();
}

void MainActivityDungeonLayer::getDungeonDetailInfo() {
    WebApi::getActivityDungeonDetailInfo(
        {this, &MainActivityDungeonLayer::getDungeonDetailInfoSuccessed, &MainActivityDungeonLayer::apiFailed});
}

// A refused reply leaves the old counts and rows as they are. Otherwise the map is emptied first,
// so that a dungeon the server no longer names falls back to 0, and the rows are rebuilt last,
// when the records and counts are both new.
void MainActivityDungeonLayer::getDungeonDetailInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerActivityDungeonArray);
    m_playerSums.clear();
    for (const JsonValue& entry : reply->get("activityDungeonDetailInfo")) {
        m_playerSums[entry["dungeonId"].asInt()] = entry["playerSum"].asInt();
    }
    updateInfo(false);
}

void MainActivityDungeonLayer::getActivityDungeonReward(int dungeonId, TaskReward reward) {
    WebApi::getActivityDungeonReward(
        dungeonId, static_cast<int>(reward),
        {this, &MainActivityDungeonLayer::getActivityDungeonRewardSuccessed, &MainActivityDungeonLayer::apiFailed});
}

ActivityDungeonAlertLayer* MainActivityDungeonLayer::getActivityDungeonAlertLayer() {
    return ui::lazyChild(this, m_vipAlert);
}

void MainActivityDungeonLayer::activateActivityDungeonAlertLayer(int vipLevel) {
    // The getter must run first: it makes the dialog, and m_vipAlert is null until then.
    getActivityDungeonAlertLayer()->activate();
    m_vipAlert->updateInfo(vipLevel);
}

void MainActivityDungeonLayer::apiFailed() {
    Reply::failed();
}

// Stores the player's new state before the rows are redrawn from it. The offset is kept so that
// the list does not jump away from the row whose reward was just claimed.
void MainActivityDungeonLayer::getActivityDungeonRewardSuccessed(const char* body) {
    events::settleClaim(body,
                        {keys::playerActivityDungeon, keys::playerInfo.withNotices(), keys::playerItem.withNotices(),
                         keys::playerEquipmentArray.withNotices(), keys::playerBagItemArray},
                        [this] { updateInfo(true); });
}
