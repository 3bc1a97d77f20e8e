/*
 * Turns a mission's timetable into marching monsters. In each frame the open records collect time,
 * and a record that is due spawns a rank of monsters around its start point and sends them toward
 * the building. The number of groups goes to the controller, which must be set before the first
 * update that spawns. An empty timetable means that all groups have come.
 */
#include "AI/Entity/MonsterCreatorEntity.h"

#include "AI/Controller/DefenceBattles.h"
#include "AI/Entity/AncientEntity.h"
#include "AI/Item/FighterItems.h"
#include "AI/State/MonsterStates.h"
#include "Manager/CacheManager.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Mode/MissionRecords.h"

namespace {

// A group arrives in one rank, which lies at this angle to its march.
constexpr float kRankAngle = -1.1347964f;
constexpr float kRankSpacing = 60;

/// The places of a rank, in spacings from its middle; a larger group is cut to seven.
std::span<const float> rankPlaces(int count) {
    // A count of 3 gives 0, 1, -1; a count of 4 gives 0.5, -0.5, 1.5, -1.5, which is 30 and 90 to
    // either side at a spacing of 60. Only even counts above seven reach the 0 that ends kEven.
    // The arrays are static because the returned span points into them.
    static constexpr std::array kOdd{0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 3.0f, -3.0f};
    static constexpr std::array kEven{0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.5f, 0.0f};
    return std::span(count % 2 == 0 ? kEven : kOdd).first(std::clamp<int>(count, 0, kOdd.size()));
}

bool isFinished(const MissionMonsterInfo* record) {
    return record->getCurrentTimes() >= record->getRefreshTimes();
}

/// Lets time pass for the record; true when that makes a group due.
bool advance(MissionMonsterInfo& record, float dt) {
    record.addAllSecond(dt);
    if (record.getAllSecond() < record.getRefreshStartSecond()) return false;
    const float waited = record.getCurrentSecond() + dt;
    const bool due = waited > record.getRefreshStepSecond();
    // The excess is carried over, so the rhythm does not drift: with a step of 5, 4.75 waited and
    // a frame of 0.5 make 5.25, a group is due and 0.25 stays. However long the frame, one call
    // brings at most one group.
    record.setCurrentSecond(due ? waited - record.getRefreshStepSecond() : waited);
    if (due) record.setCurrentTimes(static_cast<int>(record.getCurrentTimes()) + 1);
    return due;
}

}  // namespace

MonsterCreatorEntity* MonsterCreatorEntity::createWithData(int missionId) {
    return make<MonsterCreatorEntity>(CacheManager::sharedInstance()->getMissionMonsterArray(missionId));
}

MonsterCreatorEntity::MonsterCreatorEntity(const std::vector<MissionMonsterInfo*>& timetable)
    : BaseEntity(EntityType::monster), m_timetable(timetable.begin(), timetable.end()) {}

MonsterCreatorEntity::~MonsterCreatorEntity() = default;

void MonsterCreatorEntity::setBaseBattleEntity(DefenceBattleEntity* controller) {
    m_controller = controller;
}

void MonsterCreatorEntity::updateGame(float dt) {
    // This comes before time passes, so a record that brings its last group now leaves the
    // timetable in the next update.
    std::erase_if(m_timetable, isFinished);
    int groups = 0;
    for (auto record = m_timetable.rbegin(); record != m_timetable.rend(); ++record) {
        if (!advance(**record, dt)) continue;
        refreshMonster(**record);
        ++groups;
    }
    if (groups > 0) m_controller->addCreateMonsterGroup(groups);
}

void MonsterCreatorEntity::refreshMonster(const MissionMonsterInfo& record) {
    const MonsterInfo* original = CacheManager::sharedInstance()->getMonsterInfo(record.getMonsterId());
    if (!original) return logError("A wave's monster {} has no record", record.getMonsterId());

    const Vec2 origin(record.getPositionX(), record.getPositionY());
    // Measured from the group's origin, not from each monster's place, so the whole rank marches
    // in parallel.
    const Vec2 toward = (m_controller->getAncientEntity()->getPosition() - origin).normalized();
    const Vec2 across = Vec2::fromAngle(toward.angle() + kRankAngle);
    for (const float place : rankPlaces(record.getRefreshCount())) {
        MonsterInfo* info = MonsterInfo::create(*original);
        MonsterItem* item = MonsterItem::createFor(*info, origin + across * (place * kRankSpacing));
        MonsterEntity* monster = MonsterEntity::createWithData(info, item);
        m_controller->addMonsterEntity(monster);
        monster->setTroopDirection(toward);
        monster->changeState(MonsterTroopState::sharedInstance());
    }
}

int MonsterCreatorEntity::getAllGroupCount() const {
    int groups = 0;
    // Records of 3 and 5 groups give 8, even after some have come, and 5 once the first is
    // finished and dropped.
    for (const MissionMonsterInfo* record : m_timetable) groups += record->getRefreshTimes();
    return groups;
}
