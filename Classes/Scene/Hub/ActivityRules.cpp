// Which events have a button in the hub, and which of them have something waiting.

#include "Manager/Stores.h"
#include "Model/Activity/ActivityRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/RewardRecords.h"
#include "Scene/Event/EventRules.h"
#include "Scene/Hub/HubRules.h"

namespace {

constexpr int kClaimed = 1;

// Compares how many rewards have been taken with how many exist. One unfinished list, daily or by
// level, is enough.
bool hasRewardsLeft() {
    return playerData()->getPlayerSignedRewardArray().size() < masterData()->getSignUpInfoArray().size() ||
           playerData()->getPlayerSignedLevelRewardArray().size() < masterData()->getLevelRewardInfoArray().size();
}

// A step is due once the player has reached its level and has not claimed it. Without a plan
// nothing is due.
bool isPlanReturnDue(const PlayerInfo& player) {
    const PlayerActivityPlan* plan = playerData()->getPlayerActivityPlan();
    return plan && std::ranges::any_of(plan->getPlan(), [&](const Ref<ActivityPlan>& step) {
               return step->getLevel() <= player.getPlayerLevel() && step->getStatus() == ActivityPlan::unclaimed;
           });
}

// Looks for a task of this dungeon whose VIP requirement the player meets. Without the event the
// answer is no.
bool isVipRewardOpen(int dungeonId, const PlayerInfo& player) {
    const ActivityDungeonParams* event = playerData()->getActivityDungeon();
    return event && std::ranges::any_of(event->getTaskVector(), [&](const Ref<ActivityDungeonTask>& task) {
               return task->getDungeonId() == dungeonId && task->getVRequire() <= player.getVipLevel();
           });
}

bool isDungeonRewardWaiting(const PlayerInfo& player) {
    for (const PlayerActivityDungeon* cleared : playerData()->getPlayerActivityDungeonInfos().records()) {
        // The first item counts for everyone; the second only when the player's VIP level opens
        // it.
        if (cleared->getItem1Status() == 0) return true;
        if (cleared->getItem2Status() == 0 && isVipRewardOpen(cleared->getDungeonId(), player)) return true;
    }
    return false;
}

bool canAffordWeekdayDungeon(const PlayerInfo& player) {
    const ActivityDungeon2Params* event = playerData()->getActivityDungeon2();
    // Level and energy must both suffice for the same grade. A level 30 player with 10 energy gets
    // no flag from one grade at level 20 for 12 energy and another at level 40 for 8.
    return event && std::ranges::any_of(event->getDungeonSetMap(), [&](const auto& grade) {
               return grade.second->getLevel() <= player.getPlayerLevel() &&
                      grade.second->getEnergy() <= player.getEnergy();
           });
}

bool isTodaysRewardWaiting(const PlayerInfo& player) {
    const SevenDayParams* event = playerData()->getSevenDayParams();
    const SevenDayRecord* record = playerData()->getSevenDayRecord(player.getSignUp());
    // A missing event, record or day counts as waiting. The test for the day also keeps the at()
    // below from throwing.
    if (!event || !record || !event->getSevenDayMap().contains(player.getSignUp())) return true;
    const bool hasVipReward = player.getVipLevel() >= event->getSevenDayMap().at(player.getSignUp())->getVip();
    // The day stays flagged until the plain reward is claimed and, for a player with the VIP
    // level, the VIP one too.
    return record->getStatus() != kClaimed || (hasVipReward && record->getVipStatus() != kClaimed);
}

bool isCumulateStepReached() {
    const ActivityCumulateParams* event = playerData()->getActivityCumulateParams();
    return event && std::ranges::any_of(event->getCumulateSetMap(), [](const auto& step) {
               // Progress is kept apart from the event's steps, so a step without a progress
               // record is passed over.
               const PlayerActivityCumulate* progress = playerData()->getPlayerActivityCumulate(step.second->getId());
               return progress && progress->getStatus() == PlayerActivityCumulate::claimable;
           });
}

}  // namespace

// Mostly answers from which records the store holds: a null pointer means that the event is not
// running or that the player has no record of it.
bool isOffered(ActivityKind kind) {
    using enum ActivityKind;
    const DataManager* store = playerData();
    switch (kind) {
    case signIn: return hasRewardsLeft();
    // The player's own record ends this offer, even while the event is still there. The initial
    // gift works the same way.
    case rechargeGift: return store->getActivityRecharge() && !store->getPlayerActivityRecharge();
    case investmentPlan:
        // Once the player has a plan, its status alone decides and the event is no longer
        // consulted. Without one, the button depends on the event.
        if (const PlayerActivityPlan* bought = store->getPlayerActivityPlan()) return bought->getStatus() == 0;
        return store->getActivityPlan() != nullptr;
    case dungeonTasks: return store->getActivityDungeon() != nullptr;
    case weekdayDungeons: return store->getActivityDungeon2() != nullptr;
    case sevenDays: return store->getSevenDayParams() != nullptr;
    case rechargeEvents:
        // Five events share one button, so it stays as long as one of them is there.
        return store->getActivityCumulateParams() || store->getActivityRebateParams() ||
               store->getActivityRechargeRewardParams() || store->getActivityLuckyTableParams() ||
               store->getActivityExchangeParams();
    case rankings: return store->getActivityRankCompaignParams() || store->getActivityRankBattlePowerParams();
    case initialGift: return store->getActivityInitialParams() && !store->getPlayerActivityInitial();
    case limitedSale: return store->getActivitySpecialParams() != nullptr;
    }
    return false;
}

// This does not ask isOffered. The seven days, for example, are flagged even when their event is
// absent, so a true answer does not mean that the event has a button.
bool hasFlag(ActivityKind kind) {
    using enum ActivityKind;
    const DataManager* store = playerData();
    const PlayerInfo* player = store->getPlayerInfo();
    // The helpers take the player by reference, so a missing one has to be caught here.
    if (!player) return false;
    switch (kind) {
    case signIn:
        return !store->getPlayerUnSignedRewardArray().empty() || !store->getPlayerUnSignedLevelRewardArray().empty();
    case rechargeGift: return events::hasBoughtDiamonds();
    case investmentPlan: return isPlanReturnDue(*player);
    case dungeonTasks: return isDungeonRewardWaiting(*player);
    case weekdayDungeons: return canAffordWeekdayDungeon(*player);
    case sevenDays: return isTodaysRewardWaiting(*player);
    case rechargeEvents:
        // As the button is shared, something waiting in one of these events is enough to flag it.
        return isCumulateStepReached() || !store->getPlayerActivityRebateArray().empty() || events::isTierClaimable() ||
               events::hasSpinLeft();
    case initialGift: return events::isPastFirstDay();
    // Rankings and the limited sale end up here and are never flagged.
    default: return false;
    }
}
