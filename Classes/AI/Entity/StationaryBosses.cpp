/*
 * Puts a boss's own stand, chase and attack states in the place of the general monster ones, both
 * when a state is entered and when it is asked about, so that callers can go on naming the general
 * states.
 */
#include "AI/Entity/StationaryBosses.h"

#include "AI/State/BossStates.h"
#include "AI/State/MonsterStates.h"

namespace {

// States are told apart by the identity of their shared instances. One that is none of these three
// comes back unchanged.
template <class Stand, class Chase, class Attack>
MonsterState* ownVersionOf(MonsterState* state) {
    if (state == MonsterStandState::sharedInstance()) return Stand::sharedInstance();
    if (state == MonsterChaseState::sharedInstance()) return Chase::sharedInstance();
    if (state == MonsterAttackState::sharedInstance()) return Attack::sharedInstance();
    return state;
}

}  // namespace

HKMonsterEntity* HKMonsterEntity::createWithData(MonsterInfo* info, MonsterItem* item) {
    return make<HKMonsterEntity>(info, item);
}

HKMonsterEntity::~HKMonsterEntity() = default;

// Has to translate just as `changeState` does: asked about the general chase state, it must look
// for the state that was entered in its stead.
bool HKMonsterEntity::isInState(MonsterState* state) const {
    return MonsterEntity::isInState(
        ownVersionOf<HKMonsterStandState, HKMonsterChaseState, HKMonsterAttackState>(state));
}

void HKMonsterEntity::changeState(MonsterState* state) {
    MonsterEntity::changeState(ownVersionOf<HKMonsterStandState, HKMonsterChaseState, HKMonsterAttackState>(state));
}

HYZWMonsterEntity* HYZWMonsterEntity::createWithData(MonsterInfo* info, MonsterItem* item) {
    return make<HYZWMonsterEntity>(info, item);
}

HYZWMonsterEntity::~HYZWMonsterEntity() = default;

bool HYZWMonsterEntity::isInState(MonsterState* state) const {
    return MonsterEntity::isInState(
        ownVersionOf<HYZWMonsterStandState, HYZWMonsterChaseState, HYZWMonsterAttackState>(state));
}

void HYZWMonsterEntity::changeState(MonsterState* state) {
    MonsterEntity::changeState(
        ownVersionOf<HYZWMonsterStandState, HYZWMonsterChaseState, HYZWMonsterAttackState>(state));
}
