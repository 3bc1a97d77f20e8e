#pragma once

#include "Model/Activity/GiftEvents.h"

class EventPanel;
class MainSevenDayLayer;

/// One day's row, with its reward and its VIP reward. Only today's can be claimed.
class SevenDayCell : public Sprite {
public:
    static constexpr Size kSize{792, 135};

    explicit SevenDayCell(EventPanel& panel);

    /// The panel that it belongs to.
    void setMainSevenDayLayer(MainSevenDayLayer* panel) { m_sevenDays = panel; }
    /// That of its claim buttons.
    void setTouchPriority(int priority) override;

    /// Once, on a new row: the day's model and the player's record of it, if any. Without a model the row stays
    /// empty.
    void updateInfo(int index, const SevenDayModel* model, const SevenDayRecord* record);

private:
    /// As the server numbers them.
    enum class Reward { normal = 0, vip = 1 };

    /// False when one of them is unknown, after its empty icon.
    bool addItems(const std::vector<RewardItem>& items, float firstX);
    void addClaim(Reward reward, float x, bool qualifies, const SevenDayRecord* record);
    static void onClickTip(EventPanel& panel, Node* area);
    void onClickSign();
    void onClickVipSign();
    void sign(Reward reward);
    void signUpSuccessed(const char* body);
    static void apiFailed();

    EventPanel& m_panel;
    MainSevenDayLayer* m_sevenDays = nullptr;
    int m_day = 0;
    Menu* m_menu;
};
