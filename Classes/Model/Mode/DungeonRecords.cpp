/*
 * Parses patrol routes and keeps a player's dungeon progress in periods of one to three days.
 * Reading a record copies the refresh type from the dungeon's template, and that type sets the
 * period length behind both the countdown and the reset.
 */
#include "Model/Mode/DungeonRecords.h"

#include "Manager/CacheManager.h"
#include "Model/Shared/DailyReset.h"
#include "Util/Saturated.h"
#include "Util/Util.h"

namespace {

constexpr int kLongestPeriodDays = 3;
constexpr int kSkillStatusCount = 4;

}  // namespace

std::vector<Vec2> DungeonMonsterInfo::getPatrolPointArray() const {
    std::vector<Vec2> route;
    for (const JsonValue& point : JsonValue::parse(m_PatrolInfo))
        route.emplace_back(point["x"].asFloat(), point["y"].asFloat());
    return route;
}

bool PlayerDungeon::isMonsterAlive(int dungeonMonsterId) const {
    // The set holds the dead, so an id it has never seen counts as alive.
    return !m_MonsterStatus.contains(dungeonMonsterId);
}

void PlayerDungeon::addKillMonster(int dungeonMonsterId) {
    m_MonsterStatus.insert(dungeonMonsterId);
}

int PlayerDungeon::getResetTime() const {
    return saturated::narrow(std::int64_t{m_StartTime} + periodSeconds() - Util::getCurrentTime());
}

bool PlayerDungeon::refreshPlayerDungeon() {
    const int period = periodSeconds();
    const int now = Util::getCurrentTime();
    const std::int64_t elapsed = std::int64_t{now} - m_StartTime;
    // The zero test also protects the remainder below from dividing by zero.
    if (period == 0 || elapsed <= period) return false;

    // Whole missed periods are skipped and the rhythm is kept: with a period of 86400 and 200000
    // seconds elapsed, the new start lies 27200 seconds back.
    m_StartTime = now - static_cast<int>(elapsed % period);
    m_MonsterStatus.clear();
    m_SkillStatus.assign(kSkillStatusCount, 0);
    m_ResetTimes = 0;
    m_ClearStatus = notStarted;
    return true;
}

void PlayerDungeon::finishReading(const RecordSource&) {
    // Without a template the refresh type keeps its former value, initially 1.
    if (const DungeonInfo* dungeon = CacheManager::sharedInstance()->getDungeonInfo(m_DungeonId))
        m_refreshType = dungeon->getRefreshType();
}

int PlayerDungeon::periodSeconds() const {
    return m_refreshType >= 1 && m_refreshType <= kLongestPeriodDays ? m_refreshType * kSecondsPerDay : 0;
}

void PlayerDungeonChest::adjustData() {
    if (!dayHasTurnedSince(m_UpdateTime, NewDay::afterMidnight)) return;
    m_OpenTimes = 0;
    m_UpdateTime = Util::getCurrentTime();
}
