#pragma once

#include "Model/Activity/DungeonEvents.h"
#include "Model/Fwd.h"
#include "Model/Shared/Rewards.h"

class MainActivityDungeonLayer;

/// A dungeon task's two rewards, as the server numbers them.
enum class TaskReward { normal = 1, vip = 2 };

/// One dungeon of the dungeon-task event: the way there, and its two rewards. Made empty; the panel sets its
/// priority and itself, then fills it.
class ActivityDungeonCell : public Sprite {
public:
    static ActivityDungeonCell* create() { return make<ActivityDungeonCell>(); }
    ActivityDungeonCell();

    void updateInfo(const ActivityDungeonTask& task);
    void setMainActivityDungeonLayer(MainActivityDungeonLayer* panel) { m_panel = panel; }
    int getDungeonId() const { return m_dungeonId; }
    void setDungeonId(int dungeonId) { m_dungeonId = dungeonId; }
    int getVipRequire() const { return m_vipRequire; }
    void setVipRequire(int vipLevel) { m_vipRequire = vipLevel; }
    /// That of the row's menu, made by `updateInfo`.
    int getPriority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }

    /// Whether the player has cleared the dungeon and not yet had that reward.
    static bool isWaiting(int dungeonId, TaskReward reward);

private:
    void addDungeonButton(const DungeonInfo& dungeon);
    /// The dungeon's picture, centred behind the button's other children.
    void showThumbnail(Node* button);
    void addReward(const Goods& goods, float x);
    void addClaim(TaskReward reward, float x, void (ActivityDungeonCell::*touched)());
    void dungeonGoTouched();
    void reveiveTouched1();
    void reveiveTouched2();

    int m_dungeonId = 0;
    int m_vipRequire = 0;
    int m_priority = 0;
    MainActivityDungeonLayer* m_panel = nullptr;
    Menu* m_menu = nullptr;
};
