#pragma once

#include "Scene/Event/Dungeon/ActivityDungeonCell.h"
#include "Scene/Event/EventPanel.h"

class TableView;

/// Tells of the VIP level that a reward needs, and offers the way to the shop.
class ActivityDungeonAlertLayer : public EventQuestion {
public:
    static ActivityDungeonAlertLayer* create() { return make<ActivityDungeonAlertLayer>(); }
    ActivityDungeonAlertLayer();
    void updateInfo(int vipLevel);

private:
    void commitTouched() override;
};

/// The dungeon-task event: rewards for the dungeons that are cleared while it runs.
class MainActivityDungeonLayer : public EventPanel {
public:
    static MainActivityDungeonLayer* create() { return make<MainActivityDungeonLayer>(); }
    MainActivityDungeonLayer();
    void onEnter() override;
    void onactivatedEnd() override;

    /// How many players have cleared the dungeon; 0 when the server has not named it.
    int getPlayerSum(int dungeonId) const;
    /// Made on first use.
    ActivityDungeonAlertLayer* getActivityDungeonAlertLayer();
    void activateActivityDungeonAlertLayer(int vipLevel);
    /// Sends the claim; the row has made the checks.
    void getActivityDungeonReward(int dungeonId, TaskReward reward);

private:
    void addHeader(Node* banner);
    void updateTime();
    /// Rebuilds the rows, where the list stands when `keepOffset`, else from its top.
    void updateInfo(bool keepOffset);
    Node* makeRow(int index);
    void getDungeonDetailInfo();
    void getDungeonDetailInfoSuccessed(const char* body);
    void getActivityDungeonRewardSuccessed(const char* body);
    /// The network alert, without a re-send.
    static void apiFailed();

    /// How many players have cleared each dungeon.
    std::map<int, int> m_playerSums;
    Label* m_timeCaption = nullptr;
    Label* m_timeLeft = nullptr;
    Label* m_ended = nullptr;
    TableView* m_table = nullptr;
    ActivityDungeonAlertLayer* m_vipAlert = nullptr;
};
