// The store's merges and queries of missions, tasks and rewards.

#include "Manager/CacheManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Notifications.h"
#include "Manager/Store/PlayerState.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/RewardRecords.h"
#include "Model/Player/TaskRecords.h"

namespace {

constexpr int kFirstChapter = 1;
constexpr int kFirstGrade = 1;
// Finishing a chapter in grade 3 opens grade 4, and grade 4 opens nothing further.
constexpr int kLastGradeThatOpensAnother = 3;

constexpr int kTaskTypeCount = 6;
constexpr int kLevelTaskType = 3;

constexpr int kUnclaimed = 0;
constexpr int kClaimed = 1;

// Takes the mission whose sort order equals the number of missions in that chapter and grade as
// its last: order 10 of 10. This relies on sort orders that count from 1 without gaps.
bool endsChapter(int chapter, int grade, int sortOrder) {
    return sortOrder == std::ssize(CacheManager::sharedInstance()->getMissionInfoArrayByTopIdAndGrade(chapter, grade));
}

bool awaitsClaim(const PlayerMainTask* task) {
    return !task->isClaimed();
}

/// Among the tasks of one type: the first whose reward waits, else the one after the last that the player has.
MainTaskInfo* currentTask(const std::vector<MainTaskInfo*>& rows, const std::vector<PlayerMainTask*>& progress) {
    if (progress.empty()) return rows.empty() ? nullptr : rows.front();
    // With rows 1, 2, 3 and records for 1 and 2, an unclaimed 2 gives row 2. Once both are claimed
    // the result is row 3, and null when no row is left.
    if (const PlayerMainTask* waiting = firstOf(progress, awaitsClaim)) {
        return firstOf(rows, [=](auto* row) { return row->getId() == waiting->getMainTaskId(); });
    }
    // Relies on the last record having the highest id and on rows in ascending order.
    return firstOf(rows, [&progress](auto* row) { return row->getId() > progress.back()->getMainTaskId(); });
}

// Picks the rewards whose signed value equals the state; a reward with any value other than the
// two constants would appear in neither list.
template <class Reward>
std::vector<Reward*> withState(const IdMap<Reward>& rewards, int state) {
    return filtered(rewards.records(), [=](auto* reward) { return reward->getSigned() == state; });
}

}  // namespace

// Missions

void DataManager::setPlayerMission(PlayerMission* mission) {
    if (!mission) return;
    const MissionInfo* row = CacheManager::sharedInstance()->getMissionInfo(mission->getMissionId());
    // Only the first grade moves the furthest mission, so progress in a higher grade never opens a
    // chapter.
    if (row && row->getGrade() == kFirstGrade) {
        const std::pair place(row->getTopMissionId(), row->getSortOrder());
        // Pairs compare by chapter first, so 2, 1 beats 1, 10. Taking the maximum keeps an earlier
        // mission, merged later, from moving the mark back.
        m_session->furthestMission = std::max(m_session->furthestMission, place);
    }
    m_session->missions.set(mission->getMissionId(), mission);
}

void DataManager::updatePlayerMission(PlayerMission* mission) {
    if (!mission) return;
    const MissionInfo* row = CacheManager::sharedInstance()->getMissionInfo(mission->getMissionId());
    // Must be read before `setPlayerMission` below stores the mission, after which every win would
    // look like a repeat.
    const bool firstWin = !m_session->missions.contains(mission->getMissionId());
    if (row && firstWin && endsChapter(row->getTopMissionId(), row->getGrade(), row->getSortOrder())) {
        // A first win of the last mission of chapter 2 in grade 1 sets the new grade to 2 and the
        // new chapter to 3. In grade 2 it sets only the grade, to 3.
        if (row->getGrade() <= kLastGradeThatOpensAnother) m_session->newMissionGrade = row->getGrade() + 1;
        if (row->getGrade() == kFirstGrade) m_session->newTopMission = row->getTopMissionId() + 1;
    }
    setPlayerMission(mission);
}

int DataManager::getCurTopMissionId() const {
    const auto [chapter, sortOrder] = m_session->furthestMission;
    if (chapter == 0) return kFirstChapter;
    // The last chapter has no successor, so it is returned even when finished. The test relies on
    // chapter ids that count from 1.
    if (chapter == std::ssize(CacheManager::sharedInstance()->getTopMissionInfoArray())) return chapter;
    return endsChapter(chapter, kFirstGrade, sortOrder) ? chapter + 1 : chapter;
}

PlayerMissionChest* DataManager::getPlayerMissionChestByIdAndGrade(int topMissionId, int grade) const {
    return firstOf(getPlayerMissionChestArray(),
                   [=](auto* chest) { return chest->getTopMissionId() == topMissionId && chest->getGrade() == grade; });
}

// Tasks

void DataManager::updatePlayerTask(PlayerTask* task) {
    // Stored first, so that the listeners and the guide checks find the new task in the store.
    setPlayerTask(task);
    Notifications::post(Topic::kUpdateTaskInfo);
    GuideManager::sharedInstance()->checkGuide3();
    GuideManager::sharedInstance()->checkGuide12();
}

bool DataManager::hasMainTaskReward() const {
    if (std::ranges::any_of(getPlayerMainTaskArray(), awaitsClaim)) return true;
    const PlayerInfo* player = getPlayerInfo();
    // A level task also counts before the player has a record of it, but only when its level
    // equals the player's: at level 11 a row for level 10 does not match.
    return player && std::ranges::any_of(CacheManager::sharedInstance()->getMainTaskArray(), [&](auto* row) {
               return !getPlayerMainTask(row->getId()) && row->getTaskType() == kLevelTaskType &&
                      row->getLevel() == player->getPlayerLevel();
           });
}

std::vector<MainTaskInfo*> DataManager::getCurrentTaskArray() const {
    const std::vector<MainTaskInfo*> rows = CacheManager::sharedInstance()->getMainTaskArray();
    const std::vector<PlayerMainTask*> progress = getPlayerMainTaskArray();
    std::vector<MainTaskInfo*> tasks;
    for (int type = 1; type <= kTaskTypeCount; ++type) {
        // Generic because it filters both the definitions and the player's records by type.
        const auto ofType = [type](auto* task) { return task->getTaskType() == type; };
        // Each type gives at most one task, in the order of the types; a type with nothing left is
        // skipped, so the result holds no nulls.
        if (MainTaskInfo* task = currentTask(filtered(rows, ofType), filtered(progress, ofType))) tasks.push_back(task);
    }
    return tasks;
}

// Rewards

std::vector<PlayerSignReward*> DataManager::getPlayerUnSignedRewardArray() const {
    return withState(m_session->signRewards, kUnclaimed);
}

std::vector<PlayerSignReward*> DataManager::getPlayerSignedRewardArray() const {
    return withState(m_session->signRewards, kClaimed);
}

std::vector<PlayerLevelReward*> DataManager::getPlayerUnSignedLevelRewardArray() const {
    return withState(m_session->levelRewards, kUnclaimed);
}

std::vector<PlayerLevelReward*> DataManager::getPlayerSignedLevelRewardArray() const {
    return withState(m_session->levelRewards, kClaimed);
}
