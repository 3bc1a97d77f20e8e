#pragma once

// The recharge gift, the limited sale, the mount gift and the seven-day rewards.

#include "Model/Activity/ActivityParams.h"

/// One reward line. The recharge gift shows what `RealId` names, the limited sale what `Id` names.
class ActivityBaseReward : public Record<ActivityBaseReward> {
    RECORD(ActivityBaseReward);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, Type, "type");  // a `GoodsKind`
    VIRTUAL_FIELD(int, RealId, "realId");
    VIRTUAL_FIELD(int, Count, "count");

    /// Only made empty: the definitions fill their lines.
    using Record::create;
    WITHOUT_ROW_FACTORY(ActivityBaseReward);
    WITHOUT_JSON_FACTORY(ActivityBaseReward);
};

/// A gift, once, for a player who has bought diamonds.
class ActivityRechargeParams : public Record<ActivityRechargeParams, ActivityParams> {
    RECORD(ActivityRechargeParams);
    VIRTUAL_LIST_PROPERTY(std::vector<Ref<ActivityBaseReward>>, Reward);

protected:
    void initParams() override;
};

/// Exists once the recharge gift has been claimed.
class PlayerActivityRecharge : public Record<PlayerActivityRecharge> {
    RECORD(PlayerActivityRecharge);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, PlayerId, "player_id");
    VIRTUAL_FIELD(int, Status, "status");

    void dump() const override {}
    /// Made from replies only: a row gives it nothing.
    bool initWithDictionary(const DbRow&) { return true; }
};

/// The limited sale: one bundle for diamonds, a few times.
class ActivitySpecialParams : public Record<ActivitySpecialParams, ActivityParams> {
    RECORD(ActivitySpecialParams);
    VIRTUAL_PROPERTY(int, Idx);
    VIRTUAL_PROPERTY(int, MaxTimes);
    VIRTUAL_PROPERTY(int, Price);
    VIRTUAL_LIST_PROPERTY(std::vector<Ref<ActivityBaseReward>>, Reward);

protected:
    void initParams() override;
};

/// The player's purchases in the sale; absent before the first.
class PlayerActivitySale : public Record<PlayerActivitySale> {
    RECORD(PlayerActivitySale);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, SaleId, "sale_id");
    FIELD(int, Times, "times");
    FIELD(int, UpdateTime, "update_time");
    FIELD(int, CreateTime, "create_time");
};

/// The mount gift for new players. Only its presence matters.
class ActivityInitialParams : public Record<ActivityInitialParams, ActivityParams> {
    RECORD(ActivityInitialParams);
};

/// Exists once the mount gift has been claimed.
class PlayerActivityInitial : public Record<PlayerActivityInitial> {
    RECORD(PlayerActivityInitial);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, PlayerId, "player_id");

    void dump() const override {}

    // Read from replies only.
    using Record::create;
    WITHOUT_EMPTY_FACTORY(PlayerActivityInitial);
    WITHOUT_ROW_FACTORY(PlayerActivityInitial);
};

/// One reward of a day, which is shown as an item whatever its type.
struct RewardItem {
    int type = 0;
    int id = 0;
    int count = 0;
};

/// One day of the seven-day rewards.
class SevenDayModel : public Record<SevenDayModel, IntegerRecord> {
    RECORD(SevenDayModel);
    VIRTUAL_FIELD(int, Id, "id");    // the day, from 1
    VIRTUAL_FIELD(int, Vip, "vip");  // the VIP level that the second reward needs
    VIRTUAL_LIST_PROPERTY(std::vector<RewardItem>, RewardSet);
    VIRTUAL_LIST_PROPERTY(std::vector<RewardItem>, VipRewardSet);

    bool initWithJson(const JsonValue& object);
};

class SevenDayParams : public Record<SevenDayParams, ActivityParams> {
    RECORD(SevenDayParams);
    using Days = std::map<int, Ref<SevenDayModel>>;

    /// A copy, read only.
    Days getSevenDayMap() const { return m_SevenDayMap; }

protected:
    void initParams() override;

private:
    Days m_SevenDayMap;
};
