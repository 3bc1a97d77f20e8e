#pragma once

// The events that are bought once and pay back over time: the investment plan and the month card.

#include "Model/Activity/ActivityParams.h"

/// One level of the plan on offer.
class ActivityBasePlan : public Record<ActivityBasePlan> {
    RECORD(ActivityBasePlan);
    VIRTUAL_FIELD(int, Level, "level");    // the player level at which the return is due
    VIRTUAL_FIELD(int, Reward, "reward");  // diamonds

    /// Only made empty: the plan and the player's record fill their levels.
    using Record::create;
    WITHOUT_ROW_FACTORY(ActivityBasePlan);
    WITHOUT_JSON_FACTORY(ActivityBasePlan);
};

class ActivityPlanParams : public Record<ActivityPlanParams, ActivityParams> {
    RECORD(ActivityPlanParams);
    VIRTUAL_PROPERTY(int, VipRequire);
    VIRTUAL_PROPERTY(int, Cost);
    VIRTUAL_LIST_PROPERTY(std::vector<Ref<ActivityBasePlan>>, Plan);

protected:
    void initParams() override;
};

/// One level of the plan that the player has bought.
class ActivityPlan : public Record<ActivityPlan, ActivityBasePlan> {
    RECORD(ActivityPlan);
    VIRTUAL_FIELD(int, Status, "status");

    /// The statuses.
    enum : int { unclaimed = 0, claimed = 1 };

    using Record::create;
    WITHOUT_ROW_FACTORY(ActivityPlan);
    WITHOUT_JSON_FACTORY(ActivityPlan);
};

/// Exists once the plan has been bought.
class PlayerActivityPlan : public Record<PlayerActivityPlan> {
    RECORD(PlayerActivityPlan);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, Status, "status");  // the hub offers the plan's entry while this is 0
    using Levels = std::vector<Ref<ActivityPlan>>;

    /// A copy, which a caller may keep after the store has replaced the record.
    Levels getPlan() const { return m_Plan; }
    void setPlan(const Levels& plan) { m_Plan = plan; }

    void dump() const override {}
    /// Made from replies only: a row gives it nothing.
    bool initWithDictionary(const DbRow&) { return true; }

protected:
    void finishReading(const RecordSource& source);

    Levels m_Plan;
};

/// The month card on offer.
class ActivityYuekaParams : public Record<ActivityYuekaParams, ActivityParams> {
    RECORD(ActivityYuekaParams);
    VIRTUAL_PROPERTY(int, Duration);
    VIRTUAL_PROPERTY(int, Effect);  // diamonds a day

    /// The id of the card among the shop's goods.
    static constexpr int kShopItemId = 123;

    /// Null when the parameters do not parse.
    virtual ShopItemInfo* getShopItemInfo() const { return m_shopItemInfo; }
    virtual void setShopItemInfo(Ref<ShopItemInfo> goods) { m_shopItemInfo = std::move(goods); }

protected:
    void initParams() override;

private:
    Ref<ShopItemInfo> m_shopItemInfo;
};

/// The player's month card.
class PlayerActivityYueka : public Record<PlayerActivityYueka> {
    RECORD(PlayerActivityYueka);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, PlayerId, "player_id");
    VIRTUAL_FIELD(int, Effect, "effect");                            // diamonds a day
    VIRTUAL_TIME_FIELD(UpdateTime, "update_time", .shifted = true);  // when they were last received
    VIRTUAL_TIME_FIELD(StartTime, "start_time", .shifted = true);
    VIRTUAL_TIME_FIELD(EndTime, "end_time", .shifted = true);  // exclusive

    void dump() const override {}
    /// Made from replies only: a row gives it nothing.
    bool initWithDictionary(const DbRow&) { return true; }

    void adjustTime() { shiftServerTimes(); }
    /// Whether the card is valid now.
    bool isEffect() const;
    /// Whether it is, and today's diamonds have been received.
    bool isReceive() const;
};
