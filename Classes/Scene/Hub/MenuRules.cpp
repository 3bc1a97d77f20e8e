// Which items of the slide-out menu have something waiting.

#include "Manager/Stores.h"
#include "Model/Activity/SubscriptionEvents.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/TaskRecords.h"
#include "Scene/Hub/HubRules.h"
#include "Util/Util.h"

namespace {

bool isUnclaimed(const DailyTaskInfo* task) {
    const PlayerDailyTask* progress = playerData()->getPlayerDailyTaskById(task->getId());
    return !progress || !progress->isClaimed();
}

bool isMonthCardWaiting() {
    const PlayerActivityYueka* card = playerData()->getPlayerActivityYueka();
    return card && card->isEffect() && !card->isReceive();
}

bool hasReachedCount(const PlayerDailyTask* progress) {
    const DailyTaskInfo* task = masterData()->getDailyTaskInfo(progress->getDailyTaskId());
    if (!task || progress->isClaimed()) return false;
    const JsonValue count = JsonValue::parse(task->getComplete())["count"];
    return !count.isNull() && progress->getStep() >= count.asInt();
}

bool isInItsHours(const DailyTaskInfo* task) {
    const JsonValue condition = JsonValue::parse(task->getComplete());
    if (!isUnclaimed(task) || !condition.has("startTime") || !condition.has("endTime")) return false;
    const int now = Util::getCurrentTime();
    return Util::getFormationTime(condition["startTime"].asInt(), 0, true) < now &&
           now < Util::getFormationTime(condition["endTime"].asInt(), 0, true);
}

bool isWon(const MissionInfo* mission) {
    const PlayerMission* played = playerData()->getPlayerMissionById(mission->getId());
    return played && played->getStar() >= 1;
}

/// Only the first unclaimed task of the chain counts.
bool isNextChapterDone() {
    const std::vector<DailyTaskInfo*> chain = masterData()->getDailyTaskInfoType1Array();
    const auto next = std::ranges::find_if(chain, isUnclaimed);
    if (next == chain.end()) return false;
    const JsonValue condition = JsonValue::parse((*next)->getComplete());
    if (!condition.has("topMissionId") || !condition.has("grade")) return false;
    return std::ranges::all_of(
        masterData()->getMissionInfoArrayByTopIdAndGrade(condition["topMissionId"].asInt(), condition["grade"].asInt()),
        isWon);
}

}  // namespace

bool hasFlag(MenuEntry entry) {
    switch (entry) {
    case MenuEntry::friends: return playerData()->getFriendEnergy() + playerData()->getFriendRequire() >= 1;
    case MenuEntry::dailyTasks:
        return isMonthCardWaiting() || std::ranges::any_of(playerData()->getPlayerDailyTaskArray(), hasReachedCount) ||
               std::ranges::any_of(masterData()->getDailyTaskInfoType2Array(), isInItsHours) || isNextChapterDone();
    default: return false;
    }
}
