#pragma once

#include "Model/Activity/ActivityRecords.h"
#include "Model/Shared/Rewards.h"

/// The rules of the timed events, which their panels and the hub's flags share.
namespace events {

// ---- Gifts

bool hasBoughtDiamonds();
/// Whether the calendar day on which the account was made is over.
bool isPastFirstDay();

// ---- The recharge ladder and the cumulative steps

/// The tier of that id, and the one that the player is on; null when there is none.
const ActivityRechargeItem* rechargeTier(int id);
const ActivityRechargeItem* currentTier();
bool isTierClaimable();

bool cumulateCompare(const ActivityCumulateSetCell* a, const ActivityCumulateSetCell* b);
std::vector<Ref<ActivityCumulateSetCell>> stepsInOrder(const ActivityCumulateParams& event);

// ---- The rebate and the turntable

struct TimeLeft {
    int days = 0;
    int hours = 0;
    int minutes = 0;

    static TimeLeft of(int seconds);
    bool operator==(const TimeLeft&) const = default;
};

/// Where a player stands with the turntable.
struct Spins {
    /// The currency counted so far, and how much of it earns a spin.
    int counted = 0;
    int price = 0;
    int cap = 0;
    int used = 0;

    /// Nothing without the turntable or the player's record of it.
    static std::optional<Spins> current();

    /// Not limited by the cap.
    int earned() const { return price > 0 ? counted / price : 0; }
    int left() const { return std::max(std::min(earned(), cap) - used, 0); }
    int stillToEarn() const { return std::max(cap - earned(), 0); }
    std::int64_t missingForNext() const;
    /// The text key that turns a spin down; null when it may be sent.
    const char* refusal() const;
};

const ActivityLuckyTableItem* turntable();
bool hasSpinLeft();

// ---- The exchange

inline constexpr int kFreeRefreshes = 5;
/// The diamonds that a row's next refresh costs.
int refreshCost(int refreshesDone);
/// The cost lines that are shown, and that count.
std::vector<Goods> costsOf(const ActivityExchangeItem& recipe);

// ---- The plan

/// How many levels come before the first that is unclaimed.
int settledLevels(const PlayerActivityPlan& plan);

// ---- The weekday dungeon

/// 0 for a number that is no grade.
int weekdayDungeonId(int grade);
std::string weekdayNames(const std::set<int>& weekdays);
/// Each item and piece of equipment that the highest grade can give, once and without a count.
std::vector<Goods> possibleRewards(const ActivityDungeon2Params& event);

// ---- Reward lines

std::vector<Goods> goodsOf(const RewardList& lines);
/// `shownId` tells which of a line's two ids names the goods.
std::vector<Goods> goodsOf(const std::vector<Ref<ActivityBaseReward>>& lines,
                           int (*shownId)(const ActivityBaseReward&));
/// Without the items and equipment that the master data lacks; lines of other kinds stay.
std::vector<Goods> withoutUnknown(std::vector<Goods> lines);

}  // namespace events
