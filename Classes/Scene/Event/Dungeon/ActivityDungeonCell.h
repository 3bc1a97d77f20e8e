#pragma once

#include "Model/Activity/DungeonEvents.h"
#include "Model/Fwd.h"
#include "Model/Shared/Rewards.h"

/// A dungeon task's two rewards, as the server numbers them.
enum class TaskReward { normal = 1, vip = 2 };

/// One dungeon of the dungeon-task event: the way there, and its two rewards.
class ActivityDungeonCell : public Sprite {
public:
    using ClaimHandler = std::function<void(TaskReward)>;

    /// `playerSum` is how many players have cleared it.
    ActivityDungeonCell(const ActivityDungeonTask& task, int playerSum, int touchPriority,
                        const ClaimHandler& reveiveTouched);

    /// Whether the player has cleared the dungeon and not yet had that reward.
    static bool isWaiting(int dungeonId, TaskReward reward);

private:
    void addDungeonButton(const DungeonInfo& dungeon);
    void addReward(const Goods& goods, float x);
    void addClaim(TaskReward reward, float x, void (ActivityDungeonCell::*touched)());
    void dungeonGoTouched();
    void reveiveTouched1() { m_reveiveTouched(TaskReward::normal); }
    void reveiveTouched2() { m_reveiveTouched(TaskReward::vip); }

    int m_dungeonId;
    Menu* m_menu;
    ClaimHandler m_reveiveTouched;
};
