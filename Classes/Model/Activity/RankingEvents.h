#pragma once

// The two events that reward a place in a ranking: by battle power and in the arena.

#include "Model/Activity/ActivityParams.h"

/// The rewards of the places from the top rank to the bottom rank.
class ActivityRankCell : public Record<ActivityRankCell, RewardingRecord> {
    RECORD(ActivityRankCell);
    FIELD(int, TopRank, "topRank");
    FIELD(int, BottomRank, "bottomRank");
};

using ActivityRankBattlePowerCell = ActivityRankCell;
using ActivityRankCompaignCell = ActivityRankCell;

/// What both definitions hold.
class ActivityRankParams : public Record<ActivityRankParams, ActivityParams> {
    RECORD(ActivityRankParams);
    PROPERTY(std::vector<Ref<ActivityRankCell>>, RankVector);

protected:
    void initParams() override;
};

class ActivityRankBattlePowerParams : public Record<ActivityRankBattlePowerParams, ActivityRankParams> {
    RECORD(ActivityRankBattlePowerParams);
};

class ActivityRankCompaignParams : public Record<ActivityRankCompaignParams, ActivityRankParams> {
    RECORD(ActivityRankCompaignParams);
};
