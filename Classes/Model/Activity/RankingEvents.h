#pragma once

// The two events that reward a place in a ranking: by battle power and in the arena.

#include "Model/Activity/ActivityParams.h"

/// The rewards of the places from the top rank to the bottom rank.
class ActivityRankCell : public Record<ActivityRankCell, RewardingRecord> {
    RECORD(ActivityRankCell);
    VIRTUAL_GETTER_FIELD(int, TopRank, "topRank");
    VIRTUAL_GETTER_FIELD(int, BottomRank, "bottomRank");

    /// A copy, which a caller may keep after the record is gone.
    virtual RewardList getRewardVector() const { return m_RewardVector; }

    /// Made from a reply's object only.
    using Record::create;
    WITHOUT_EMPTY_FACTORY(ActivityRankCell);
    WITHOUT_ROW_FACTORY(ActivityRankCell);
};

using ActivityRankBattlePowerCell = ActivityRankCell;
using ActivityRankCompaignCell = ActivityRankCell;

/// What both definitions hold.
class ActivityRankParams : public Record<ActivityRankParams, ActivityParams> {
    RECORD(ActivityRankParams);
    using Bands = std::vector<Ref<ActivityRankCell>>;

    /// A copy, which a caller may keep after the store has replaced the definition.
    virtual Bands getRankVector() const { return m_RankVector; }

protected:
    void initParams() override;

    Bands m_RankVector;
};

class ActivityRankBattlePowerParams : public Record<ActivityRankBattlePowerParams, ActivityRankParams> {
    RECORD(ActivityRankBattlePowerParams);
};

class ActivityRankCompaignParams : public Record<ActivityRankCompaignParams, ActivityRankParams> {
    RECORD(ActivityRankCompaignParams);
};
