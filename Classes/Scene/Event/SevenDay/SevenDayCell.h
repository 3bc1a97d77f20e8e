#pragma once

#include "Model/Activity/GiftEvents.h"

class EventPanel;

/// One day's row, with its reward and its VIP reward. Only today's can be claimed.
class SevenDayCell : public Sprite {
public:
    static constexpr Size kSize{792, 135};

    /// Without a model the row stays empty.
    SevenDayCell(const SevenDayModel* model, EventPanel& panel);

private:
    /// As the server numbers them.
    enum class Reward { normal = 0, vip = 1 };

    /// False when one of them is unknown, after its empty icon.
    bool addItems(const std::vector<RewardItem>& items, float firstX, EventPanel& panel);
    void addClaim(Reward reward, float x, bool qualifies);
    static void onClickTip(EventPanel& panel, Node* area);
    void onClickSign();
    void onClickVipSign();
    void sign(Reward reward);
    void signUpSuccessed(const char* body);

    int m_day = 0;
    Menu* m_menu;
};
