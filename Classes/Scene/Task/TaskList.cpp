/*
 * Keeps a scrolling list in step with the stores and builds the parts of its rows. A subclass
 * calls addList once to create the table, then updateInfo collects its rows and reloads; before
 * addList there is no table to reload. While the layer is on stage, a notification on its topic
 * runs the same updateInfo. The table asks back for the row count, the row size and each row node,
 * so collectRows must finish before the reload.
 */
#include "Scene/Task/TaskList.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Widget/Icon/BasePic.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr Size kListSize{792, 394};
constexpr int kListZ = 100;
}  // namespace

void TaskListLayer::addList(const std::string& titlePicture, float rowHeight, const DialogFrame& frame) {
    addFrame(frame, titlePicture);
    m_rowSize = {kListSize.width, rowHeight};
    const ui::Rows rows{.size = cellSizeForTable(),
                        .count = [this] { return numberOfCellsInTableView(); },
                        .make = [this](int index) { return makeRow(index); }};
    m_table = ui::table(panel(), {ui::midline(panel(), 20, -kListSize.width / 2), kListSize}, controlPriority(), rows)
                  .z(kListZ);
}

void TaskListLayer::updateInfo() {
    m_rowCount = collectRows();
    // Read before the reload, because the offset that the table reports afterwards is taken as the
    // new top. On the first call there is nothing to keep, and the list starts at that top.
    if (m_scrollOffset != kNoOffset) m_scrollOffset = m_table->getContentOffset();
    m_table->reloadData();
    const Vec2 top = m_table->getContentOffset();
    if (m_scrollOffset == kNoOffset) m_scrollOffset = top;
    // A list that got shorter has a higher top: a kept y of -606 with a new top of -106 becomes
    // -106, so no gap opens above the first row.
    m_scrollOffset.y = std::max(m_scrollOffset.y, top.y);
    m_table->setContentOffset(m_scrollOffset);
}

void TaskListLayer::closeTouched() {
    AudioManager::playUIOpenEffect();
    deactivate();
}

void TaskListLayer::apiFailed() {
    Reply::failed();
}

void TaskListLayer::onEnter() {
    DialogLayer::onEnter();
    // Paired with removeAll in onExit, so a layer off the stage is not redrawn.
    Notifications::observe(m_topic, this, &TaskListLayer::updateInfo);
}

void TaskListLayer::onExit() {
    Notifications::removeAll(this);
    DialogLayer::onExit();
}

TaskRow::TaskRow(const std::string& background, int touchPriority) : m_menu(ui::gameMenu(this, touchPriority)) {
    setPicture(background);
}

void TaskRow::setTouchPriority(int priority) {
    m_menu->setTouchPriority(priority);
}

void TaskRow::addPicture(const std::string& path) {
    m_picture = ui::remotePicture(this, path, {60, getHeight() / 2});
}

void TaskRow::apiFailed() {
    Reply::failed();
}

void TaskRow::showPic(Texture* texture) {
    if (texture && m_picture) m_picture->showPic(texture);
}

void TaskRow::addText(const std::string& text, float fontSize, float y, Color3 color, Vec2 anchor) {
    ui::label(this, text, fontSize, {kTextX, y}, color).anchor(anchor);
}

void TaskRow::addRewards(const std::string& expPicture, int exp, const std::vector<Goods>& items, float iconScale,
                         Vec2 start) {
    // Pictures and amounts alternate here in the order shown; they get their places only when
    // lineUp sets the whole line out from `start`, 5 apart.
    std::vector<Node*> line;
    const auto addReward = [&](Node* picture, int amount) {
        line.push_back(picture);
        line.push_back(ui::bitmapLabel(this, fmt::format("x{}", amount), {}).scale(0.85f));
    };
    if (exp != 0) addReward(ui::sprite(this, expPicture), exp);
    for (const Goods& item : items) addReward(ui::place(this, ItemIcon::create(item.id)).scale(iconScale), item.count);
    ui::lineUp(line, start, 5);
}

void TaskRow::addCount(const tasks::Progress& progress, float y) {
    // Tasks without a count, such as those of a chapter or of certain hours, get no label.
    if (!progress.count) return;
    ui::label(this, fmt::format("{}/{}", progress.count->done, progress.count->needed), 20, {kButtonX, y},
              ui::enoughColor(progress.finished));
}

void TaskRow::addButton(const std::string& picture, float y, std::function<void()> action) {
    ui::button(m_menu, picture, {kButtonX, y}, [action = std::move(action)] {
        AudioManager::playUIOpenEffect();
        action();
    });
}
