#pragma once

#include "Model/Shared/Rewards.h"
#include "Scene/Task/TaskRules.h"
#include "Widget/Dialog/DialogLayer.h"

class BasePic;

class TableView;

/// What the panels of the daily and the main tasks share: a wide frame around a list that is redrawn on a notification.
class TaskListLayer : public DialogLayer {
public:
    /// Takes the rows from the stores; the list stays where the player left it.
    void updateInfo();

    void closeTouched() override;
    void onEnter() override;
    void onExit() override;
    /// A request of the panel that never got its answer.
    static void apiFailed();

protected:
    /// The list keeps its offset from the bottom, raised to the new top when that lies higher.
    explicit TaskListLayer(const char* topic) : m_topic(topic) {}

    void addList(const std::string& titlePicture, float rowHeight, const DialogFrame& frame = frames::kWide);
    /// Gives the number of rows.
    virtual int collectRows() = 0;
    virtual Node* makeRow(int index) = 0;
    /// The table's rows, as collected last.
    int numberOfCellsInTableView() const { return m_rowCount; }
    Size cellSizeForTable() const { return m_rowSize; }

private:
    /// Stands for no offset kept yet.
    static constexpr Vec2 kNoOffset{-1, -1};

    const char* m_topic;
    TableView* m_table = nullptr;
    int m_rowCount = 0;
    Size m_rowSize;
    Vec2 m_scrollOffset = kNoOffset;
};

/// A row of either list: a picture at the left, texts and rewards in the middle, progress and a button at the right.
class TaskRow : public Sprite {
public:
    /// That of the row's buttons.
    void setTouchPriority(int priority) override;
    /// Puts a loaded picture on the row's picture; nothing without one.
    void showPic(Texture* texture);
    /// A claim that never got its answer.
    static void apiFailed();

protected:
    static constexpr float kTextX = 147;
    static constexpr float kButtonX = 708;

    TaskRow(const std::string& background, int touchPriority = Menu::kDefaultPriority);

    void addPicture(const std::string& path);
    /// Centred on x `kTextX` unless `anchor` says otherwise.
    void addText(const std::string& text, float fontSize, float y, Color3 color, Vec2 anchor = Anchor::center);
    /// From `start` rightwards: the experience, unless it is 0, and the items, each with its amount.
    void addRewards(const std::string& expPicture, int exp, const std::vector<Goods>& items, float iconScale,
                    Vec2 start);
    void addCount(const tasks::Progress& progress, float y);
    /// The button plays the open sound before its action.
    void addButton(const std::string& picture, float y, std::function<void()> action);

private:
    Menu* m_menu;
    BasePic* m_picture = nullptr;
};
