/*
 * Steps a battle's monsters once a frame and keeps their alarm groups and patrols. The monster
 * list owns its entries, while groups and patrols hold only entity ids that are looked up again at
 * each use, so a monster that is no longer registered simply drops out of them. Set-up has an
 * order: a placement's patrol is noted first, then its monster's id is added to it, and once all
 * are registered the patrols are started. After that the step places the followers before the
 * monsters move.
 */
#include "AI/Entity/MonsterTeamEntity.h"

#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Item/GameItem.h"
#include "AI/State/MonsterStates.h"
#include "AI/State/TeamStates.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Mode/DungeonRecords.h"
#include "Util/RecordLists.h"

namespace {

// A placement's leader flag is one of these, or the id of the placement whose patrol it joins.
constexpr int kNoPatrol = 0;
constexpr int kLeadsPatrol = -1;

constexpr int kNoGroup = 0;

// A leader and its followers arrive at the same key: placement 12 with flag -1 gives 12, and so
// does a placement with flag 12.
int patrolKeyOf(const DungeonMonsterInfo& placement) {
    return placement.getLeaderFlag() == kLeadsPatrol ? placement.getId() : placement.getLeaderFlag();
}

/// Those of the monsters that are still registered.
template <class Ids>
std::vector<MonsterEntity*> findMonsters(const Ids& ids) {
    std::vector<MonsterEntity*> monsters;
    for (const EntityId id : ids) {
        if (MonsterEntity* monster = findMonster(id)) monsters.push_back(monster);
    }
    return monsters;
}

// Members that have left the follow state, for instance to fight, are skipped and get no place in
// the line. The leader is skipped too, since it patrols.
std::vector<MonsterEntity*> followersOf(const PatrolInfo& patrol) {
    return filtered(findMonsters(patrol.getEntityIdArray()), [](const MonsterEntity* member) {
        return member->isInState(MonsterFollowState::sharedInstance());
    });
}

// Needs at least one registered member, because `members.back()` has no meaning on an empty list.
// `processPartrolGroup` sees to that before it calls.
void startPatrol(int key, const PatrolInfo& patrol) {
    const std::vector<MonsterEntity*> members = findMonsters(patrol.getEntityIdArray());
    const MonsterEntity* marked =
        firstOf(members, [](const MonsterEntity* member) { return member->getMonsterInfo()->getIsLeader(); });
    // Without a marked member the last one leads: of ids 5, 6 and 7 with no mark, 7 does.
    const MonsterEntity* leader = marked ? marked : members.back();

    for (MonsterEntity* member : members) {
        member->getMonsterInfo()->setPatrolGroupId(key);
        member->setRealLeader(member == leader);
        if (member == leader) {
            // The route goes in before the state changes, so that it is there as soon as the
            // patrol state reads it.
            member->setPatrolPointArray(patrol.getPatrolPointArray());
            member->changeState(MonsterPatrolState::sharedInstance());
        } else {
            member->setFollowTargetEntityId(leader->getEntityId());
            member->changeState(MonsterFollowState::sharedInstance());
        }
    }
}

}  // namespace

MonsterTeamEntity* MonsterTeamEntity::createWithData() {
    return make<MonsterTeamEntity>();
}

MonsterTeamEntity::MonsterTeamEntity()
    : BaseEntity(EntityType::team),
      m_machine(StateMachine<MonsterTeamEntity>::createWithData(this, MonsterTeamGlobalState::sharedInstance(),
                                                                MonsterTeamGlobalState::sharedInstance())) {}

MonsterTeamEntity::~MonsterTeamEntity() = default;

void MonsterTeamEntity::setBaseBattleEntity(BaseBattleEntity* controller) {
    m_controller = controller;
}

// The team owns the monster, and the monster points back only weakly, so the two do not keep each
// other alive.
void MonsterTeamEntity::addMonsterEntity(MonsterEntity* monster) {
    m_monsters.emplace_back(monster);
    monster->setMonsterTeamEntity(this);
}

void MonsterTeamEntity::removeUselessEntity(BaseEntity* entity) {
    // The list's reference may be the last one, while a raw pointer to the entity may still stand
    // in the copy that `updateGame` is walking. The entity must therefore be kept before the
    // erase. Its id stays in groups and patrols, where lookups pass over it once it is
    // unregistered.
    ReleasePool::keep(entity);
    std::erase(m_monsters, entity);
}

std::vector<MonsterEntity*> MonsterTeamEntity::getMonsterEntityArray() const {
    return borrowed(m_monsters);
}

void MonsterTeamEntity::swapMonsterWithLast(EntityId monsterId) {
    const auto found = std::ranges::find(m_monsters, monsterId, &MonsterEntity::getEntityId);
    // A found monster means that the list is not empty, so `end() - 1` is valid. An unknown id
    // changes nothing.
    if (found != m_monsters.end()) std::iter_swap(found, m_monsters.end() - 1);
}

/// Monsters that are summoned during the step take their first in the next frame.
void MonsterTeamEntity::updateGame(float dt) {
    m_machine->updateGame(dt);
    // Comes before the monsters' steps so that followers head for this frame's places, not the
    // last frame's.
    if (currentBattleType() == BattleType::dungeon) calcFollowTargetPosition();
    for (MonsterEntity* monster : getMonsterEntityArray()) monster->updateGame(dt);
}

void MonsterTeamEntity::moveTeamToPointInMap(Vec2 point) {
    if (m_monsters.empty()) return;
    m_monsters.front()->setTargetPosition(point);
    m_monsters.front()->changeState(MonsterMoveState::sharedInstance());
}

// Groups

void MonsterTeamEntity::processMonsterGroup(int groupId, EntityId monsterId) {
    m_groups[groupId].insert(monsterId);
}

void MonsterTeamEntity::processMonsterGroupAttack(int groupId, EntityId targetId) {
    const auto group = m_groups.find(groupId);
    // Group 0 is refused even if ids were filed under it.
    if (groupId == kNoGroup || group == m_groups.end()) return;
    for (MonsterEntity* member : findMonsters(group->second)) {
        // Members that already chase or attack keep their own target.
        if (!member->isIdle()) continue;
        member->setVisible(true);
        member->chase(targetId);
    }
}

void MonsterTeamEntity::processBossGroup() {
    for (const auto& [groupId, ids] : m_groups) {
        const std::vector<MonsterEntity*> members = findMonsters(ids);
        // With ids 3, 4 and 5 and the boss at 4, monsters 3 and 5 stop reporting. A group without
        // a boss keeps its reports.
        const MonsterEntity* boss = firstOf(members, std::mem_fn(&MonsterEntity::isBoss));
        if (!boss) continue;
        for (MonsterEntity* member : members) {
            if (member != boss) member->setConnectServerAfterDie(false);
        }
    }
}

// Patrols

void MonsterTeamEntity::addMonsterPartrolGroup(const DungeonMonsterInfo* placement) {
    if (placement->getLeaderFlag() == kNoPatrol) return;
    const int key = patrolKeyOf(*placement);
    PatrolInfo* patrol = m_patrols.find(key);
    // Placements may come in any order. A follower with flag 12 creates patrol 12 without a route,
    // and placement 12 fills the route in when its turn comes.
    if (!patrol) patrol = &(m_patrols[key] = PatrolInfo::create(key));
    if (placement->getLeaderFlag() == kLeadsPatrol) patrol->setPatrolPointArray(placement->getPatrolPointArray());
}

void MonsterTeamEntity::addMonsterIdToPartrolGroup(const DungeonMonsterInfo* placement, EntityId monsterId) {
    // Adds nothing if `addMonsterPartrolGroup` has not noted the patrol before.
    if (PatrolInfo* patrol = m_patrols.find(patrolKeyOf(*placement))) patrol->addEntityId(monsterId);
}

void MonsterTeamEntity::processPartrolGroup() {
    for (const int key : m_patrols.keys()) {
        PatrolInfo& patrol = m_patrols[key];
        // Ids without a registered monster go first, since `startPatrol` needs a member. A patrol
        // left empty is dropped.
        std::erase_if(patrol.getEntityIdArray(), [](EntityId id) { return !findMonster(id); });
        if (patrol.getEntityIdArray().empty()) {
            m_patrols.erase(key);
        } else {
            startPatrol(key, patrol);
        }
    }
}

Vec2 MonsterTeamEntity::getPatrolLeaderPosition(int key) const {
    const MonsterEntity* leader = findPatrolLeader(key);
    return leader ? leader->getPosition() : Vec2();
}

MoveDirection MonsterTeamEntity::getPatrolLeaderDirection(int key) const {
    const MonsterEntity* leader = findPatrolLeader(key);
    return leader ? leader->getGameItem()->getDirection() : MoveDirection::upRight;
}

int MonsterTeamEntity::getPartrolFollowMonsterCount(int key) const {
    const PatrolInfo* patrol = m_patrols.find(key);
    const MonsterEntity* leader = findPatrolLeader(key);
    // Only a leader that is present but not patrolling forces 0. With the leader gone, members
    // still in the follow state are counted.
    if (!patrol || (leader && !leader->isInState(MonsterPatrolState::sharedInstance()))) return 0;
    return static_cast<int>(followersOf(*patrol).size());
}

// Nobody is promoted when the leader is lost: the mark is set once, in `startPatrol`, and this
// then finds no one.
MonsterEntity* MonsterTeamEntity::findPatrolLeader(int key) const {
    const PatrolInfo* patrol = m_patrols.find(key);
    return patrol ? firstOf(findMonsters(patrol->getEntityIdArray()), std::mem_fn(&MonsterEntity::isRealLeader))
                  : nullptr;
}

void MonsterTeamEntity::calcFollowTargetPosition() {
    for (const auto& [key, patrol] : m_patrols) {
        const std::vector<MonsterEntity*> followers = followersOf(patrol);
        if (const MonsterEntity* leader = findPatrolLeader(key)) {
            leader->lineUpBehind({followers.begin(), followers.end()});
        } else {
            for (MonsterEntity* follower : followers) follower->stand();
        }
    }
}
