#pragma once

// The five tabs of the recharge events panel.

#include "Model/Activity/ActivityParams.h"

/// One tier of the recharge ladder.
class ActivityRechargeItem : public Record<ActivityRechargeItem, RewardingRecord> {
    RECORD(ActivityRechargeItem);
    VIRTUAL_GETTER_FIELD(int, Id, "id");
    VIRTUAL_GETTER_FIELD(int, Count, "count");  // the amount that it asks for

    /// A copy, which a caller may keep after the record is gone.
    virtual RewardList getRewardVector() const { return m_RewardVector; }
};

/// A ladder of tiers, which the player climbs one at a time.
class ActivityRechargeRewardParams : public Record<ActivityRechargeRewardParams, ActivityParams> {
    RECORD(ActivityRechargeRewardParams);
    using TiersById = std::map<int, Ref<ActivityRechargeItem>>;

    /// A copy, which a caller may keep after the store has replaced the definition.
    TiersById getRechargeItemMap() const { return m_RechargeItemMap; }

protected:
    void initParams() override;

    TiersById m_RechargeItemMap;
};

/// The player's place on the ladder.
class PlayerActivityRechargeReward : public Record<PlayerActivityRechargeReward> {
    RECORD(PlayerActivityRechargeReward);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, RewardId, "reward_id");  // the tier
    FIELD(int, Count, "count");
    FIELD(int, Status, "status");  // 0 until the tier is claimed
    FIELD(int, UpdateTime, "update_time");
    FIELD(int, CreateTime, "create_time");
};

/// One step of the cumulative event.
class ActivityCumulateSetCell : public Record<ActivityCumulateSetCell, RewardingRecord> {
    RECORD(ActivityCumulateSetCell);
    VIRTUAL_GETTER_FIELD(int, Id, "id");
    VIRTUAL_GETTER_FIELD(int, Sort, "sort");
    VIRTUAL_GETTER_FIELD(int, Type, "type");      // picks the caption
    VIRTUAL_GETTER_FIELD(int, Target, "target");  // an `ActivityCurrency`
    VIRTUAL_GETTER_FIELD(int, Count, "count");

    /// A copy, which a caller may keep after the record is gone.
    virtual RewardList getRewardVector() const { return m_RewardVector; }
};

/// Steps with a target each; any that is reached can be claimed.
class ActivityCumulateParams : public Record<ActivityCumulateParams, ActivityParams> {
    RECORD(ActivityCumulateParams);
    using StepsById = std::map<int, Ref<ActivityCumulateSetCell>>;

    /// A copy, which a caller may keep after the store has replaced the definition.
    StepsById getCumulateSetMap() const { return m_CumulateSetMap; }

protected:
    void initParams() override;

    StepsById m_CumulateSetMap;
};

/// The player's progress on one step.
class PlayerActivityCumulate : public Record<PlayerActivityCumulate, IntegerRecord> {
    RECORD(PlayerActivityCumulate);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, PlayerId, "player_id");
    VIRTUAL_FIELD(int, CumulateId, "cumulate_id");
    VIRTUAL_FIELD(int, Progress, "progress");
    VIRTUAL_FIELD(int, Status, "status");
    VIRTUAL_TIME_FIELD(UpdateTime, "update_time");
    VIRTUAL_TIME_FIELD(CreateTime, "create_time");

    /// The statuses.
    enum : int { claimable = 1, claimed = 2 };

    /// This record logs nothing.
    void dump() const override {}
    /// Made from replies only: a row gives it nothing.
    bool initWithDictionary(const DbRow&) { return true; }
};

/// Items credited back for recharges.
class ActivityRebateParams : public Record<ActivityRebateParams, ActivityParams> {
    RECORD(ActivityRebateParams);
    VIRTUAL_PROPERTY(int, DelayTime);

protected:
    void initParams() override;
};

/// One rebate that waits to be claimed.
class PlayerActivityRebate : public Record<PlayerActivityRebate> {
    RECORD(PlayerActivityRebate);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, ItemId, "item_id");
    FIELD(int, ItemCount, "item_count");
    FIELD(int, Status, "status");
    FIELD(int, UpdateTime, "update_time");
    FIELD(int, CreateTime, "create_time");
};

/// The turntable, whose rewards are its prizes in slot order.
class ActivityLuckyTableItem : public Record<ActivityLuckyTableItem, RewardingRecord> {
    RECORD(ActivityLuckyTableItem);
    VIRTUAL_GETTER_FIELD(int, Id, "id");  // the `ActivityCurrency` that earns spins; an unknown one means diamonds
    VIRTUAL_GETTER_FIELD(int, Count, "count");  // for each spin
    VIRTUAL_GETTER_FIELD(int, Times, "times");  // the most spins

    /// A copy, which a caller may keep after the record is gone.
    virtual RewardList getRewardVector() const { return m_RewardVector; }
};

class ActivityLuckyTableParams : public Record<ActivityLuckyTableParams, ActivityParams> {
    RECORD(ActivityLuckyTableParams);

    /// Null when the parameters do not parse.
    ActivityLuckyTableItem* getLuckyTableItem() const { return m_item; }

protected:
    void initParams() override;

private:
    Ref<ActivityLuckyTableItem> m_item;
};

/// What the player has spent towards spins, and the spins used.
class PlayerActivityLuckyTable : public Record<PlayerActivityLuckyTable> {
    RECORD(PlayerActivityLuckyTable);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, ItemId, "item_id");
    FIELD(int, ItemCount, "item_count");
    FIELD(int, Times, "times");
    FIELD(int, UpdateTime, "update_time");
    FIELD(int, CreateTime, "create_time");
};

/// One recipe of the limited exchange.
class ActivityExchangeItem : public Record<ActivityExchangeItem> {
    RECORD(ActivityExchangeItem);
    GETTER_FIELD(int, Id, "id");
    GETTER_FIELD(int, Atype, "atype");
    GETTER_FIELD(int, ItemType, "item_type");  // the result: 1 an item, anything else equipment
    GETTER_FIELD(int, ItemId, "item_id");
    GETTER_FIELD(int, ItemCount, "item_count");
    GETTER_FIELD(int, NeedCount, "need_count");  // the cost lines that count: 3, 4, or else 2
    GETTER_FIELD(int, Rate, "rate");
    GETTER_FIELD(int, ExchangeCount, "exchange_count");

    /// The cost lines.
    const RewardList& getItemSet() const { return m_ItemSet; }

    bool initWithJson(const JsonValue& object);

private:
    RewardList m_ItemSet;
};

class ActivityExchangeParams : public Record<ActivityExchangeParams, ActivityParams> {
    RECORD(ActivityExchangeParams);

    const std::vector<Ref<ActivityExchangeItem>>& getDataSet() const { return m_DataSet; }

    /// The first recipe with that id, or null.
    ActivityExchangeItem* getActivityExchangeItem(int id) const;

protected:
    void initParams() override;

private:
    std::vector<Ref<ActivityExchangeItem>> m_DataSet;
};

/// The player's state of one of the three exchange rows.
class PlayerActivityExchange : public Record<PlayerActivityExchange> {
    RECORD(PlayerActivityExchange);
    FIELD(int, Id, "id");
    FIELD(int, ExchangeType, "exchange_type");  // the row
    FIELD(int, PlayerId, "player_id");
    FIELD(int, ExchangeId, "exchange_id");  // the recipe on offer
    FIELD(int, ExchangeTimes, "exchange_times");
    FIELD(int, RefreshTimes, "refresh_times");
    FIELD(int, UpdateTime, "update_time");
    FIELD(int, CreateTime, "create_time");
};
