#pragma once

// The events that are bought once and pay back over time: the investment plan and the month card.

#include "Model/Activity/ActivityParams.h"

/// One level of the plan on offer.
class ActivityBasePlan : public Record<ActivityBasePlan> {
    RECORD(ActivityBasePlan);
    FIELD(int, Level, "level");    // the player level at which the return is due
    FIELD(int, Reward, "reward");  // diamonds
};

class ActivityPlanParams : public Record<ActivityPlanParams, ActivityParams> {
    RECORD(ActivityPlanParams);
    PROPERTY(int, VipRequire);
    PROPERTY(int, Cost);
    PROPERTY(std::vector<Ref<ActivityBasePlan>>, Plan);

protected:
    void initParams() override;
};

/// One level of the plan that the player has bought.
class ActivityPlan : public Record<ActivityPlan, ActivityBasePlan> {
    RECORD(ActivityPlan);
    FIELD(int, Status, "status");

    /// The statuses.
    enum : int { unclaimed = 0, claimed = 1 };
};

/// Exists once the plan has been bought.
class PlayerActivityPlan : public Record<PlayerActivityPlan> {
    RECORD(PlayerActivityPlan);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, Status, "status");  // the hub offers the plan's entry while this is 0
    PROPERTY(std::vector<Ref<ActivityPlan>>, Plan);

protected:
    void finishReading(const RecordSource& source) override;
};

/// The month card on offer.
class ActivityYuekaParams : public Record<ActivityYuekaParams, ActivityParams> {
    RECORD(ActivityYuekaParams);
    PROPERTY(int, Duration);
    PROPERTY(int, Effect);  // diamonds a day

    /// The id of the card among the shop's goods.
    static constexpr int kShopItemId = 123;

    /// Null when the parameters do not parse.
    ShopItemInfo* getShopItemInfo() const { return m_shopItemInfo; }
    void setShopItemInfo(Ref<ShopItemInfo> goods) { m_shopItemInfo = std::move(goods); }

protected:
    void initParams() override;

private:
    Ref<ShopItemInfo> m_shopItemInfo;
};

/// The player's month card.
class PlayerActivityYueka : public Record<PlayerActivityYueka> {
    RECORD(PlayerActivityYueka);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, Effect, "effect");                            // diamonds a day
    TIME_FIELD(UpdateTime, "update_time", .shifted = true);  // when they were last received
    TIME_FIELD(StartTime, "start_time", .shifted = true);
    TIME_FIELD(EndTime, "end_time", .shifted = true);  // exclusive

    void adjustTime() { shiftServerTimes(); }
    /// Whether the card is valid now.
    bool isEffect() const;
    /// Whether it is, and today's diamonds have been received.
    bool isReceive() const;
};
