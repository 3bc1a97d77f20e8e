/*
 * Works out the state of a chapter's missions from the master data and the player's records. It
 * keeps nothing between calls, so a list from stagesOf is a snapshot to be built again once a
 * mission has been won. That list feeds the star count, the choice of the next mission and the
 * check for leaving a chapter. The remaining functions look up grades and chapters, judge a swipe,
 * and time the sweep.
 */
#include "Scene/Mission/MissionRules.h"

#include "Manager/Stores.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/PlayerRecord.h"
#include "Util/Saturated.h"
#include "Util/Util.h"

namespace missionRules {
namespace {

// Chapter 1 is open in every grade. Elsewhere grade 1 waits for grade 1 of the chapter before, and
// a higher grade for the one below it: chapter 3, grade 2 needs chapter 3, grade 1.
bool isFirstMissionOpen(int chapter, int grade) {
    if (chapter == 1) return true;
    return grade == 1 ? isGradeCleared(chapter - 1, 1) : isGradeCleared(chapter, grade - 1);
}

}  // namespace

bool isShown(const MissionInfo& mission) {
    return mission.getType() == MissionInfo::rated || mission.getType() == MissionInfo::unrated;
}

std::vector<Stage> stagesOf(int chapter, int grade) {
    std::vector<Stage> stages;
    bool reachable = isFirstMissionOpen(chapter, grade);
    for (const MissionInfo* mission : masterData()->getMissionInfoArrayByTopIdAndGrade(chapter, grade)) {
        const PlayerMission* result = playerData()->getPlayerMissionById(mission->getId());
        if (result) {
            stages.push_back({mission, Stage::State::cleared, result->getStar()});
        } else {
            stages.push_back({mission, reachable ? Stage::State::open : Stage::State::locked, 0});
        }
        // A record for one mission opens the one after it. With a record for only the first of
        // three, the list reads cleared, open, locked.
        reachable = result != nullptr;
    }
    return stages;
}

StarCount countStars(const std::vector<Stage>& stages) {
    StarCount count;
    for (const Stage& stage : stages) {
        // Unrated missions add to neither side: rated ones with 3 and 1 stars beside an unrated
        // one give 4 of 6. An empty list gives 0 of 0, which counts as complete.
        if (stage.mission->getType() != MissionInfo::rated) continue;
        count.gathered = saturated::sum(count.gathered, stage.stars);
        count.possible += kMaxStars;
    }
    return count;
}

const MissionInfo* nextMission(const std::vector<Stage>& stages) {
    // An empty list also ends here with null.
    if (std::ranges::all_of(stages, [](const Stage& stage) { return stage.state == Stage::State::cleared; }))
        return nullptr;
    const MissionInfo* next = nullptr;
    for (const Stage& stage : stages) {
        if (stage.state == Stage::State::locked || !isShown(*stage.mission)) continue;
        // The highest id wins, not the last position. Cleared missions compete too, so if the only
        // open mission is of a type not shown, the highest shown cleared one is returned.
        if (!next || stage.mission->getId() > next->getId()) next = stage.mission;
    }
    return next;
}

bool hasGrade(int chapter, int grade) {
    return masterData()->getLastMissionInfoByTopIdAndGrade(chapter, grade) != nullptr;
}

bool isGradeCleared(int chapter, int grade) {
    const MissionInfo* last = masterData()->getLastMissionInfoByTopIdAndGrade(chapter, grade);
    return last && playerData()->getPlayerMissionById(last->getId());
}

bool isLastChapter(int chapter) {
    return masterData()->getTopMissionInfo(chapter + 1) == nullptr;
}

bool canLeaveChapter(int chapter) {
    // A cleared mission with 0 stars still holds the player back.
    return !isLastChapter(chapter) &&
           std::ranges::all_of(stagesOf(chapter, 1), [](const Stage& stage) { return stage.stars >= 1; });
}

std::set<int> downloadedModelsOf(int chapter) {
    switch (chapter) {
    case 3: return {77, 79, 4, 13, 80, 5, 66, 70, 17};
    case 4: return {37, 3, 7, 39, 9, 29, 69};
    case 5: return {40, 41, 16, 37, 29, 57, 9, 39, 69, 21};
    default: return {};
    }
}

// Expects the distance without its sign, as a negative one never passes. A move of 100 in 0.1 s
// beats 600 * 0.1 = 60 and turns the chapter; in 0.2 s it would have to beat 120 and does not.
bool isSwipe(float distance, float seconds) {
    constexpr float kLongSwipe = 150;
    constexpr float kShortestFlick = 40;
    constexpr float kFlickSpeed = 600;
    return distance >= kLongSwipe || (distance > kShortestFlick && distance > kFlickSpeed * seconds);
}

int sweepCoolDownLeft() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    const PlayerRecord* record = playerData()->getPlayerRecord();
    const VipInfo* vip = player ? masterData()->getVipInfo(player->getVipLevel()) : nullptr;
    if (!record || !vip) return 0;
    // The VIP level is read at each call, so a change of level alters a running cool-down at once.
    // Start 1000, 5 minutes and now 1200 leave 1000 + 300 - 1200 = 100 seconds.
    return saturated::sum(record->getSweepCdTime(), vip->getSweepTime() * kSecondsPerMinute, -Util::getCurrentTime());
}

}  // namespace missionRules
